// The data text readers over a file of a million sample items (about 23 MB): the free-form
// reader, the multi-column reader, and an unrestricted appraisal refused for passing its item
// limit.  Goals: the free-form reader at 300 MB/s or more on one core; the refusal as soon as
// the limit is passed, not after reading the whole file.
#include "appraisal/variable/unrestricted/unrestricted_appraisal.h"
#include "datasources/free_form_text_reader.h"
#include "datasources/multi_column_text_reader.h"
#include "platform/files/text_file.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace tolvane::appraisal::variable;

constexpr int kLines = 1000000;

// Item number, examined and audited amounts, as users write them; one file per process.
struct MillionLineFile {
    fs::path path =
        fs::temp_directory_path() / ("text-reader-bench-" + std::to_string(::getpid()) + ".txt");
    std::int64_t bytes = 0;

    MillionLineFile() {
        std::ofstream out(path, std::ios::binary);
        unsigned state = 12345;
        for (int i = 1; i <= kLines; ++i) {
            state = state * 1103515245u + 12345u;
            const double examined = 100.0 + (state % 900000) / 100.0;
            const double audited = (i % 7 == 0) ? examined - (state % 5000) / 100.0 : examined;
            char line[96];
            std::snprintf(line, sizeof line, "%d %.2f %.2f\n", i, examined, audited);
            out << line;
        }
        out.close();
        bytes = static_cast<std::int64_t>(fs::file_size(path));
    }
    ~MillionLineFile() { fs::remove(path); }
};

const MillionLineFile& millionLineFile() {
    static const MillionLineFile file;
    return file;
}

void FreeFormTextMillionLines(benchmark::State& state) {
    const MillionLineFile& file = millionLineFile();
    for (auto _ : state) {
        auto reader = tolvane::datasources::FreeFormTextReader::open(file.path.string(), true);
        tolvane::datasources::SampleRecord record;
        long records = 0;
        while (*(*reader)->next(record)) {
            ++records;
        }
        if (records != kLines) {
            state.SkipWithError("not every line was read");
        }
        benchmark::DoNotOptimize(record);
    }
    state.SetBytesProcessed(state.iterations() * file.bytes);
}
BENCHMARK(FreeFormTextMillionLines)->Unit(benchmark::kMillisecond);

void MultiColumnTextMillionLines(benchmark::State& state) {
    const MillionLineFile& file = millionLineFile();
    for (auto _ : state) {
        auto stream = tolvane::platform::files::openTextStream(file.path.string(), "cannot open");
        tolvane::datasources::MultiColumnTextReader reader(std::move(*stream), {3, 2, 3});
        tolvane::datasources::SampleRecord record;
        long records = 0;
        while (*reader.next(record)) {
            ++records;
        }
        if (records != kLines) {
            state.SkipWithError("not every record was read");
        }
        benchmark::DoNotOptimize(record);
    }
    state.SetBytesProcessed(state.iterations() * file.bytes);
}
BENCHMARK(MultiColumnTextMillionLines)->Unit(benchmark::kMillisecond);

void FreeFormTextPastItemLimit(benchmark::State& state) {
    const MillionLineFile& file = millionLineFile();
    for (auto _ : state) {
        auto reader = tolvane::datasources::FreeFormTextReader::open(file.path.string(), true);
        const auto sample = readSample(**reader, tolvane::state::DataFormatCode::ExaminedAudited, 1,
                                       unrestrictedItemLimit());
        if (sample || sample.error() != kSampleSizesInExcess) {
            state.SkipWithError("the file was not refused for its size");
        }
    }
}
BENCHMARK(FreeFormTextPastItemLimit)->Unit(benchmark::kMillisecond);

} // namespace
