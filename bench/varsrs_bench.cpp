// The unrestricted variable appraisal at the largest sample allowed: reading a 10,000-item
// free-form file, the moments, the Student t searches and the limits.
#include "appraisal/variable/unrestricted/unrestricted_appraisal.h"
#include "datasources/free_form_text_reader.h"
#include "stats/student_t.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace tolvane::appraisal::variable;
using tolvane::state::DataFormatCode;

// A two-column file as users write it: line number, examined and audited amounts.
std::string writeSampleFile() {
    const auto path = std::filesystem::temp_directory_path() / "varsrs_bench_10000.txt";
    std::ofstream out(path);
    unsigned state = 12345;
    for (int i = 1; i <= 10000; ++i) {
        state = state * 1103515245u + 12345u;
        const double examined = 100.0 + (state % 900000) / 100.0;
        const double audited = (i % 7 == 0) ? examined - (state % 5000) / 100.0 : examined;
        char line[96];
        std::snprintf(line, sizeof line, "%d $%.2f %.2f\n", i, examined, audited);
        out << line;
    }
    out << "10001 3E33\n";
    return path.string();
}

void BM_ReadAndAppraise10000Items(benchmark::State& state) {
    const std::string path = writeSampleFile();
    for (auto _ : state) {
        auto reader = tolvane::datasources::FreeFormTextReader::open(path, true);
        auto sample = readSample(**reader, DataFormatCode::ExaminedAudited);
        auto run = estimateUnrestricted(*sample, 250000);
        benchmark::DoNotOptimize(run);
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_ReadAndAppraise10000Items)->Unit(benchmark::kMillisecond);

void BM_StudentTValueSearch(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(tolvane::stats::studentTValue(9999));
    }
}
BENCHMARK(BM_StudentTValueSearch)->Unit(benchmark::kMicrosecond);

} // namespace
