// Reading a large numeric sheet: 1,000,000 rows of 3 columns of amounts, as an auditor's full
// ledger export would be.  Goal: at most 1.2 s on one core, memory in proportion to the cells.
// The workbook is generated once (libxlsxwriter) into a temp folder beside this program.
#include "platform/workbook/workbook.h"

#include "active_sheet_sum.h"

#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

using namespace tolvane::platform::workbook;

constexpr int kRows = 1'000'000;
constexpr int kColumns = 3;

std::string benchmarkWorkbook() {
    const auto folder = std::filesystem::canonical("/proc/self/exe").parent_path() / "temp";
    std::filesystem::create_directories(folder);
    const auto path = folder / "numbers-1000000x3.xlsx";
    if (std::filesystem::exists(path))
        return path.string();
    const auto partial = folder / "numbers-1000000x3.xlsx.partial";
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    lxw_workbook* workbook = workbook_new_opt(partial.c_str(), &options);
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, "Ledger");
    std::uint64_t state = 12345;
    for (int row = 0; row < kRows; ++row) {
        worksheet_write_number(sheet, static_cast<lxw_row_t>(row), 0, row + 1, nullptr);
        for (int column = 1; column < kColumns; ++column) {
            state = state * 6364136223846793005ull + 1442695040888963407ull;
            const double amount = static_cast<double>((state >> 33) % 10'000'000) / 100.0;
            worksheet_write_number(sheet, static_cast<lxw_row_t>(row),
                                   static_cast<lxw_col_t>(column), amount, nullptr);
        }
    }
    if (workbook_close(workbook) != LXW_NO_ERROR)
        throw std::runtime_error("cannot write " + partial.string());
    std::filesystem::rename(partial, path);
    return path.string();
}

void BM_ReadNumericSheet(benchmark::State& state) {
    const std::string path = benchmarkWorkbook();
    for (auto _ : state) {
        const auto total = tolvane::bench::sumOfActiveSheet(path, kColumns, state);
        if (!total)
            return;
        benchmark::DoNotOptimize(*total);
    }
    state.SetItemsProcessed(state.iterations() * kRows * kColumns);
}
BENCHMARK(BM_ReadNumericSheet)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
