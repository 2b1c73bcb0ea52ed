// The floor of an .xls read done in a process of its own: a program started afresh for each
// read, as the reader program is, that opens the workbook named by its argument with freexl,
// sums every cell of the active sheet's first columns (the second argument) and writes the sum.
// It links freexl alone and confines nothing: what a reader costs beyond it is the reader's.
#include <freexl.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 3)
        return 2;
    const unsigned long columns = std::strtoul(argv[2], nullptr, 10);
    const void* handle = nullptr;
    unsigned int rows = 0;
    unsigned short lastColumn = 0;
    if (freexl_open(argv[1], &handle) != FREEXL_OK ||
        freexl_select_active_worksheet(handle, 0) != FREEXL_OK ||
        freexl_worksheet_dimensions(handle, &rows, &lastColumn) != FREEXL_OK)
        return 1;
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
    std::printf("%.17g\n", sum);
    return 0;
}
