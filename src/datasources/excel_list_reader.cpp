/*
 * Reads a list of known length from one or two neighbouring columns of a sheet. The layout fixes
 * the first row and the value column, and ExcelColumnReader walks down from there, turning each
 * row into a record through the cell checks shared with the cell address reader. Unlike that
 * reader it ends by row count, so an empty value cell inside the count is an error.
 * excelFilledRows and checkExcelOneColumnLayout look at the sheet without reading any records.
 */
#include "datasources/excel_list_reader.h"

#include "datasources/excel_cell_address_reader.h"
#include "datasources/free_form_tokenizer.h"
#include "datasources/numeric_text.h"

#include <optional>

namespace tolvane::datasources {

namespace {

using platform::workbook::CellValue;

// A text cell with no characters counts as empty too, which isEmpty() is not relied on to report.
bool cellIsEmpty(const CellValue& cell) {
    return cell.isEmpty() || (cell.kind == CellValue::Kind::Text && cell.text.empty());
}

// Added to the message of a value that is not a number when its cell is empty.
std::string emptyCellNote(long row, int column) {
    return "  The cell in row " + std::to_string(row) + " and in column " + std::to_string(column) +
           " is empty.";
}

} // namespace

// With labels and values in rows 2 to 11, the loop stops at row 12 and gives 12 - 2 = 10. An empty
// first cell gives 0.
long excelFilledRows(const platform::workbook::Sheet& sheet, const ExcelListLayout& layout) {
    const int first = layout.firstRow();
    const int last = sheet.lastRow();
    int row = first;
    while (row <= last && !cellIsEmpty(sheet.cell(row, layout.valueColumn()))) {
        ++row;
    }
    return row - first;
}

Status checkExcelOneColumnLayout(const platform::workbook::Sheet& sheet,
                                 const ExcelListLayout& layout) {
    const int row = layout.firstRow();
    const int column = layout.valueColumn() + 1;
    if (!cellIsEmpty(sheet.cell(row, column))) {
        return Error{spreadsheetCellFormatMessage(row, column, "not empty")};
    }
    return {};
}

ExcelColumnReader::ExcelColumnReader(const platform::workbook::Sheet& sheet, ExcelListLayout layout,
                                     bool twoColumns)
    : notNumericMessage_(spreadsheetNotNumericMessage), sheet_(sheet), layout_(layout),
      twoColumns_(twoColumns), row_(layout.firstRow()) {}

Result<bool> ExcelColumnReader::next(SampleRecord& record) {
    // With a labels row and a sample size of 10 this is 2 + 10 - 1 = 11. A size of 0 puts it above
    // the first row, so the first call already ends the data.
    const long lastRow = layout_.firstRow() + layout_.sampleSize - 1;
    if (row_ > lastRow) {
        if (auto totals = workbookTotalsMessage(totals_)) {
            return Error{*totals};
        }
        return false;
    }
    const long row = row_;
    // Rows beyond the sheet's limit cannot hold values.
    if (row > 1048576) {
        return Error{notNumericMessage_(row)};
    }
    const int column = layout_.valueColumn();
    // The row is held as a long and narrowed only here, after the limit test has kept it within an
    // int.
    const CellValue firstCell = sheet_.cell(static_cast<int>(row), column);
    if (cellIsEmpty(firstCell)) {
        // An empty cell is said so: the list is shorter than the sample size given.
        return Error{notNumericMessage_(row) + emptyCellNote(row, column)};
    }
    const auto first = judgedCellNumber(firstCell, row, column, marks_[0], notNumericMessage_(row));
    if (!first) {
        return Error{first.error()};
    }
    record.position = row;
    record.values.assign(1, *first);
    if (twoColumns_) {
        const CellValue second = sheet_.cell(static_cast<int>(row), column + 1);
        if (cellIsEmpty(second)) {
            // Beside a group marker the second cell may stay empty; the marker ends the pair.
            if (!(*first > kGroupMarkerThreshold)) {
                return Error{spreadsheetCellFormatMessage(row, column + 1, "empty")};
            }
        } else {
            const auto value =
                judgedCellNumber(second, row, column + 1, marks_[1], notNumericMessage_(row));
            if (!value) {
                return Error{value.error()};
            }
            record.values.push_back(*value);
        }
    }
    // A marker ends a run of items, so the totals watch is asked about them now; any other row is
    // handed to it as an item.
    if (*first > kGroupMarkerThreshold) {
        if (auto totals = workbookTotalsMessage(totals_)) {
            return Error{*totals};
        }
    } else {
        // The line numbers' column, where there is one, names the items.
        const bool withoutItem =
            !layout_.lineNumbers || holdsNoItem(sheet_.cell(static_cast<int>(row), 1));
        // Without a column of line numbers nothing can name an item, so each row counts as
        // unnamed.
        totals_.note(record.values, "row " + std::to_string(row), withoutItem);
    }
    ++row_;
    return true;
}

std::string ExcelColumnReader::valuesAfterMarkerMessage(const SampleRecord& record) const {
    return "The data values in spreadsheet line " + std::to_string(record.position) +
           " follow the group marker that ends the sample.";
}

} // namespace tolvane::datasources
