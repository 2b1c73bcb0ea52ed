// Reading a 1,000,000-record SQLite table of three numeric fields through the database
// interface.  The table is written once, in a temporary folder, before the first run.
#include "platform/database/database.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

using namespace tolvane::platform::database;

constexpr std::int64_t kRecords = 1'000'000;

class BenchmarkTable {
public:
    BenchmarkTable() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tolvane-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed");
        }
        folder_ = pattern;
        path_ = (folder_ / "bench.sqlite").string();
        auto database = createDatabase(path_);
        if (!database.ok()) {
            throw std::runtime_error(database.error());
        }
        Database& db = **database;
        const tolvane::Status created =
            db.createTable("Sample", {{"ItemNo", FieldType::Long, 0},
                                      {"Examined", FieldType::Double, 0},
                                      {"Audited", FieldType::Double, 0}});
        if (!created.ok()) {
            throw std::runtime_error(created.error());
        }
        constexpr std::int64_t kChunk = 100'000;
        for (std::int64_t first = 0; first < kRecords; first += kChunk) {
            std::vector<std::vector<Value>> rows;
            rows.reserve(kChunk);
            for (std::int64_t i = first; i < first + kChunk; ++i) {
                const double examined = 100.0 + static_cast<double>(i % 997) * 0.25;
                rows.push_back({Value(i + 1), Value(examined), Value(examined - 0.5)});
            }
            const tolvane::Status appended = db.appendRecords("Sample", rows);
            if (!appended.ok()) {
                throw std::runtime_error(appended.error());
            }
        }
    }
    ~BenchmarkTable() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    const std::string& path() const { return path_; }

private:
    std::filesystem::path folder_;
    std::string path_;
};

const BenchmarkTable& table() {
    static const BenchmarkTable instance;
    return instance;
}

void BM_ReadSqliteTableOfAMillionRecords(benchmark::State& state) {
    const std::string& path = table().path();
    for (auto _ : state) {
        auto database = openDatabase(path);
        auto cursor = (*database)->openTable("Sample");
        RecordCursor& reader = **cursor;
        std::int64_t records = 0;
        double total = 0.0;
        while (*reader.next()) {
            total += static_cast<double>(std::get<std::int64_t>(reader.value(0)));
            total += std::get<double>(reader.value(1)) + std::get<double>(reader.value(2));
            ++records;
        }
        if (records != kRecords) {
            state.SkipWithError("wrong record count");
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_ReadSqliteTableOfAMillionRecords)->Unit(benchmark::kMillisecond);

} // namespace
