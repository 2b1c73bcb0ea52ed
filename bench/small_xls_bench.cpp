// A small .xls workbook (19 KB, the tests' two-sheet fixture) opened and its active sheet read:
// what one read costs in starting its reader program, confining it and taking its answer.
#include "child_processor_time.h"
#include "platform/isolation/child_stream.h"
#include "platform/workbook/workbook.h"
#include "platform/workbook/xls_child.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <unistd.h>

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

// The reader's start alone, as near as the program sees it: the reader started on the same
// workbook, its first record (the sheets' names, sent once it has confined itself and freexl has
// opened the 19 KB file) taken, and the reader, which then waits for a sheet to be asked, ended.
void BM_StartAReaderAndTakeItsFirstRecord(benchmark::State& state) {
    const std::string path = std::string(TOLVANE_SOURCE_DIR) +
                             "/tests/fixtures/workbook/long-list-active-second-sheet.xls";
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        throw std::runtime_error("the workbook cannot be opened");
    const tolvane::bench::ChildProcessorTime children;
    for (auto _ : state) {
        isolation::ChildStream stream(workbook::xls_child::workbookJob(std::nullopt),
                                      isolation::defaultLimits(), {}, file);
        if (stream.next() == nullptr)
            throw std::runtime_error("the reader sent no names");
    }
    children.report(state);
    ::close(file);
}
BENCHMARK(BM_StartAReaderAndTakeItsFirstRecord)->Unit(benchmark::kMillisecond);

} // namespace
