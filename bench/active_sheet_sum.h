// The benchmarks' reading of a workbook: its active sheet opened and every cell of its first
// `columns` columns summed, as a caller of the workbook interface reads it.  Nothing, with the
// benchmark skipped and the reason given, when the workbook cannot be read.
#pragma once

#include "platform/workbook/workbook.h"

#include <benchmark/benchmark.h>

#include <optional>
#include <string>

namespace tolvane::bench {

inline std::optional<double> sumOfActiveSheet(const std::string& path, int columns,
                                              benchmark::State& state) {
    auto workbook = platform::workbook::openWorkbook(path);
    if (!workbook) {
        state.SkipWithError(workbook.error().c_str());
        return std::nullopt;
    }
    auto sheet = (*workbook)->activeSheet();
    if (!sheet) {
        state.SkipWithError(sheet.error().c_str());
        return std::nullopt;
    }
    double total = 0.0;
    for (int row = 1; row <= (*sheet)->lastRow(); ++row)
        for (int column = 1; column <= columns; ++column)
            total += (*sheet)->cell(row, column).number;
    return total;
}

} // namespace tolvane::bench
