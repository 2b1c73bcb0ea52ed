// The bare freexl loop, the floor of an .xls read: the workbook at `path` opened by freexl, and
// every cell of its active sheet's first `columns` columns summed.  Nothing when freexl cannot
// open the sheet.  Used in the benchmark's process and in a program of its own.
#pragma once

#include <freexl.h>

#include <optional>

namespace tolvane::bench {

inline std::optional<double> bareFreexlSum(const char* path, unsigned columns) {
    const void* handle = nullptr;
    unsigned int rows = 0;
    unsigned short lastColumn = 0;
    if (freexl_open(path, &handle) != FREEXL_OK ||
        freexl_select_active_worksheet(handle, 0) != FREEXL_OK ||
        freexl_worksheet_dimensions(handle, &rows, &lastColumn) != FREEXL_OK)
        return std::nullopt;
    double sum = 0.0;
    for (unsigned int r = 0; r < rows; ++r) {
        for (unsigned short c = 0; c < columns && c < lastColumn; ++c) {
            FreeXL_CellValue cell{};
            if (freexl_get_cell_value(handle, r, c, &cell) != FREEXL_OK)
                continue;
            if (cell.type == FREEXL_CELL_DOUBLE)
                sum += cell.value.double_value;
            else if (cell.type == FREEXL_CELL_INT)
                sum += cell.value.int_value;
        }
    }
    freexl_close(handle);
    return sum;
}

} // namespace tolvane::bench
