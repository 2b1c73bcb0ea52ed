// The cost of the report channel on the largest reports the program writes: number pictures
// for every figure, and a 10,000-line report (the largest random-number list) laid out in
// columns and written to a text file through the temporary-file-and-rename route.
#include "platform/format/number_picture.h"
#include "reports/report_run.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

void BM_FormatGroupedWholeNumber(benchmark::State& state) {
    double value = 1234567.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tolvane::platform::formatNumber(value, "###,###,###,###"));
        value += 1.0;
    }
}
BENCHMARK(BM_FormatGroupedWholeNumber);

void BM_FormatDecimalAndPercent(benchmark::State& state) {
    double value = 0.123456;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tolvane::platform::formatNumber(value, "###,###,###.00"));
        benchmark::DoNotOptimize(tolvane::platform::formatNumber(value, "###,###,###,###.00%"));
        value += 0.001;
    }
}
BENCHMARK(BM_FormatDecimalAndPercent);

void BM_TenThousandLineTextReport(benchmark::State& state) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "tolvane-bench-XXXXXX").string();
    const std::filesystem::path folder = ::mkdtemp(pattern.data());
    tolvane::reports::ReportRequest request;
    request.device = tolvane::state::OutputDeviceLetter::TextFile;
    request.textFilePath = (folder / "report.txt").string();
    request.heading = tolvane::reports::ReportHeader::appraisal("BENCHMARK", 9, 14, "AUDIT", "x");
    for (auto _ : state) {
        const auto status = tolvane::reports::writeReport(request, [](auto& w) {
            for (int i = 1; i <= 10000; ++i) {
                w.number(i, "#####0", 6).number(i * 7919.0, "###########0", 11).endLine();
                w.blockTest(1);
                w.addLines(1);
            }
        });
        benchmark::DoNotOptimize(status.ok());
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_TenThousandLineTextReport)->Unit(benchmark::kMillisecond);

} // namespace
