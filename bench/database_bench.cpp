// Reading a 1,000,000-record SQLite table of three numeric fields through the database
// interface beside its opening alone and a bare loop over SQLite's C interface (the floor), one
// of its fields through the run's reader beside Python's sqlite3, and opening a 1 GB Access
// database to read one field.  The files are written once, in a temporary folder, before the
// first run.
#include "child_processor_time.h"
#include "datasources/access_field_reader.h"
#include "platform/database/database.h"
#include "platform/database/sqlite_library.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace tolvane::platform::database;

constexpr std::int64_t kRecords = 1'000'000;

// A file of the benchmark's own, in a folder of its own removed with it.
class BenchmarkFile {
public:
    explicit BenchmarkFile(const std::string& name) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tolvane-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed");
        }
        folder_ = pattern;
        path_ = (folder_ / name).string();
    }
    ~BenchmarkFile() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    BenchmarkFile(const BenchmarkFile&) = delete;
    BenchmarkFile& operator=(const BenchmarkFile&) = delete;
    const std::string& path() const { return path_; }

private:
    std::filesystem::path folder_;
    std::string path_;
};

class BenchmarkTable : public BenchmarkFile {
public:
    BenchmarkTable() : BenchmarkFile("bench.sqlite") {
        auto database = createDatabase(path());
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
};

// The database at `path` opened, or nothing, the benchmark told why.
std::unique_ptr<Database> openedOrSkipped(benchmark::State& state, const std::string& path) {
    auto database = openDatabase(path);
    if (!database.ok()) {
        state.SkipWithError(database.error().c_str());
        return nullptr;
    }
    return std::move(*database);
}

const BenchmarkTable& table() {
    static const BenchmarkTable instance;
    return instance;
}

void BM_ReadSqliteTableOfAMillionRecords(benchmark::State& state) {
    const std::string& path = table().path();
    const tolvane::bench::ChildProcessorTime children;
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
    children.report(state);
}
BENCHMARK(BM_ReadSqliteTableOfAMillionRecords)->Unit(benchmark::kMillisecond);

// The fixed cost of every read above: opening the database, its catalog read by a reader started
// for it, and closing it again (the reader, which waits to read a table, is stopped).
void BM_OpenSqliteDatabase(benchmark::State& state) {
    const std::string& path = table().path();
    const tolvane::bench::ChildProcessorTime children;
    for (auto _ : state) {
        if (!openedOrSkipped(state, path))
            return;
    }
    children.report(state);
}
BENCHMARK(BM_OpenSqliteDatabase)->Unit(benchmark::kMillisecond);

// The floor of the read above: the same table read by a bare loop over SQLite's C interface
// (open, prepare, step, the columns' values), adding the same values up.
void BM_ReadSqliteTableWithTheCInterface(benchmark::State& state) {
    const std::string& path = table().path();
    for (auto _ : state) {
        sqlite3* db = nullptr;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
            sqlite3_prepare_v2(db, "SELECT \"ItemNo\", \"Examined\", \"Audited\" FROM \"Sample\"",
                               -1, &statement, nullptr) != SQLITE_OK) {
            state.SkipWithError("the C interface could not open the table");
            sqlite3_close(db);
            return;
        }
        std::int64_t records = 0;
        double total = 0.0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            total += static_cast<double>(sqlite3_column_int64(statement, 0));
            total += sqlite3_column_double(statement, 1) + sqlite3_column_double(statement, 2);
            ++records;
        }
        sqlite3_finalize(statement);
        sqlite3_close(db);
        if (records != kRecords) {
            state.SkipWithError("wrong record count");
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_ReadSqliteTableWithTheCInterface)->Unit(benchmark::kMillisecond);

// The reader's job on the same table run in this process, its frames encoded and dropped chunk by
// chunk: the engine's scan and the encoding without the pipe, the reader's start or the program's
// side, to compare with the bare loop (callgrind:
// --toggle-collect='*encodeTheTableInThisProcess*').
class DroppingSink final : public tolvane::platform::isolation::RecordSink {
public:
    DroppingSink() { encodeInto(encoder_, 64, tolvane::platform::isolation::kPipeChunkBytes); }
    bool send(const tolvane::platform::isolation::PlainRecord&) override { return true; }
    tolvane::platform::isolation::RecordEncoder& encoder() override { return encoder_; }
    std::optional<tolvane::platform::isolation::ChildRequest> awaitRequest() override {
        return std::nullopt;
    }
    std::size_t bytes = 0;

private:
    void encodedMany() override {
        if (encoder_.bytes() < tolvane::platform::isolation::kPipeChunkBytes)
            return;
        encoder_.closeKeepingRoom();
        bytes += encoder_.bytes();
        encoder_.clear();
    }
    std::string gathered_;
    tolvane::platform::isolation::RecordEncoder encoder_{gathered_};
};

[[gnu::noinline]] std::size_t encodeTheTableInThisProcess(const std::string& path) {
    DroppingSink sink;
    const auto reason =
        sqlite_library::sendRecords(sink, path, "Sample", {0, 1, 2}, kLongestFieldValue);
    sink.encoder().closeKeepingRoom();
    return reason.code == 0 ? sink.bytes + sink.encoder().bytes() : 0;
}

void BM_EncodeSqliteTableWithTheJobInThisProcess(benchmark::State& state) {
    const std::string& path = table().path();
    for (auto _ : state) {
        const std::size_t bytes = encodeTheTableInThisProcess(path);
        if (bytes == 0) {
            state.SkipWithError("the job could not read the table");
            return;
        }
        state.counters["bytes"] = static_cast<double>(bytes);
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_EncodeSqliteTableWithTheJobInThisProcess)->Unit(benchmark::kMillisecond);

// What an appraisal does with a sample in a SQLite table: one numeric field of every record read
// through the run's reader, from opening the database to the last record.
void BM_ReadOneSqliteFieldThroughTheRunsReader(benchmark::State& state) {
    const std::string& path = table().path();
    const tolvane::bench::ChildProcessorTime children;
    for (auto _ : state) {
        auto reader =
            tolvane::datasources::AccessFieldReader::open(path, "Sample", "Examined", std::nullopt);
        if (!reader.ok()) {
            state.SkipWithError(reader.error().c_str());
            return;
        }
        tolvane::datasources::SampleRecord record;
        std::int64_t records = 0;
        double total = 0.0;
        for (auto more = (*reader)->next(record); more.ok() && *more;
             more = (*reader)->next(record)) {
            total += record.values[0];
            ++records;
        }
        if (records != kRecords) {
            state.SkipWithError("wrong record count");
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
    children.report(state);
}
BENCHMARK(BM_ReadOneSqliteFieldThroughTheRunsReader)->Unit(benchmark::kMillisecond);

// The same field read by Python's sqlite3 module (bench/sqlite3_one_field.py), the reference the
// reader is measured against in the same run; the time is Python's own, without its start.
void BM_ReadOneSqliteFieldWithPythonSqlite3(benchmark::State& state) {
    const std::string command = "python3 '" + std::string(TOLVANE_SOURCE_DIR) +
                                "/bench/sqlite3_one_field.py' '" + table().path() +
                                "' Sample Examined";
    for (auto _ : state) {
        FILE* output = ::popen(command.c_str(), "r");
        double seconds = 0.0;
        long long records = 0;
        const bool read =
            output != nullptr && std::fscanf(output, "%lf %lld", &seconds, &records) == 2;
        // The rest of its line is read too, so that Python's writing it never meets a closed pipe.
        while (output != nullptr && std::fgetc(output) != EOF) {
        }
        const bool ended = output != nullptr && ::pclose(output) == 0;
        if (!read || !ended || records != kRecords) {
            state.SkipWithError("python3 with its sqlite3 module did not read the table");
            return;
        }
        state.SetIterationTime(seconds);
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_ReadOneSqliteFieldWithPythonSqlite3)->UseManualTime()->Unit(benchmark::kMillisecond);

// The Northwind sample database followed by unused (zero) pages up to 1 GiB, as a database
// that once held much more is left.
class GigabyteAccessDatabase : public BenchmarkFile {
public:
    static constexpr std::uintmax_t kBytes = std::uintmax_t{1} << 30;

    GigabyteAccessDatabase() : BenchmarkFile("nwind-1gb.mdb") {
        std::filesystem::copy_file(
            std::string(TOLVANE_SOURCE_DIR) + "/tests/fixtures/access/nwind.mdb", path());
        std::ofstream out(path(), std::ios::binary | std::ios::app);
        const std::vector<char> zeros(std::size_t{1} << 20, '\0');
        for (auto size = std::filesystem::file_size(path()); size < kBytes;) {
            const auto chunk = std::min<std::uintmax_t>(zeros.size(), kBytes - size);
            out.write(zeros.data(), static_cast<std::streamsize>(chunk));
            size += chunk;
        }
        if (!out.flush()) {
            throw std::runtime_error("the 1 GB database could not be written");
        }
    }
};

const GigabyteAccessDatabase& gigabyteDatabase() {
    static const GigabyteAccessDatabase instance;
    return instance;
}

// What the Access picker and an appraisal do: open the database, then read one field of a table
// (mdb-export of "Order Details": 2,155 records whose Quantity sums to 51,317).
void BM_OpenGigabyteAccessDatabaseReadOneField(benchmark::State& state) {
    const std::string& path = gigabyteDatabase().path();
    const tolvane::bench::ChildProcessorTime children;
    for (auto _ : state) {
        const auto database = openedOrSkipped(state, path);
        if (!database)
            return;
        auto cursor = database->openFields("Order Details", {"Quantity"});
        if (!cursor.ok()) {
            state.SkipWithError(cursor.error().c_str());
            return;
        }
        RecordCursor& reader = **cursor;
        std::int64_t records = 0;
        std::int64_t total = 0;
        for (auto more = reader.next(); more.ok() && *more; more = reader.next()) {
            total += std::get<std::int64_t>(reader.value(0));
            ++records;
        }
        if (records != 2155 || total != 51317) {
            state.SkipWithError("wrong records read");
        }
    }
    children.report(state);
}
BENCHMARK(BM_OpenGigabyteAccessDatabaseReadOneField)->Unit(benchmark::kMillisecond);

} // namespace
