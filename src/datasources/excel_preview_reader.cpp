/*
 * Joins the display texts of a sheet's top-left cells into one string for each row.
 */
#include "datasources/excel_list_reader.h"

namespace tolvane::datasources {

std::array<std::string, 3> excelPreviewRows(const platform::workbook::Sheet& sheet) {
    std::array<std::string, 3> rows;
    for (int row = 1; row <= 3; ++row) {
        std::string& text = rows[static_cast<std::size_t>(row - 1)];
        for (int column = 1; column <= 3; ++column) {
            // Blanks go in even beside empty cells, so an empty row gives six.
            if (column > 1) {
                text += "   ";
            }
            text += sheet.cell(row, column).displayText();
        }
    }
    return rows;
}

} // namespace tolvane::datasources
