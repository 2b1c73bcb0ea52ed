// A small .xls workbook (19 KB, the tests' two-sheet fixture) opened and its active sheet read:
// what one read costs in starting its reader program, confining it and taking its answer.
#include "child_processor_time.h"
#include "platform/workbook/workbook.h"

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

namespace {

using namespace tolvane::platform;

void BM_ReadSmallXlsWorkbook(benchmark::State& state) {
    const std::string path = std::string(TOLVANE_SOURCE_DIR) +
                             "/tests/fixtures/workbook/long-list-active-second-sheet.xls";
    const tolvane::bench::ChildProcessorTime children;
    for (auto _ : state) {
        auto book = workbook::openWorkbook(path);
        if (!book)
            throw std::runtime_error(book.error());
        auto sheet = (*book)->activeSheet();
        if (!sheet)
            throw std::runtime_error(sheet.error());
        benchmark::DoNotOptimize(sheet);
    }
    children.report(state);
}
BENCHMARK(BM_ReadSmallXlsWorkbook)->Unit(benchmark::kMillisecond);

} // namespace
