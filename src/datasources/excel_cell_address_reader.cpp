/*
 * Reads sample items from a workbook sheet, one row for each call, starting at a typed cell
 * address. openDataSheetReader resolves the sheet and the addresses first and builds the reader
 * only when all of them hold. Each next() then judges the row's one or two cells through
 * judgedCellNumber and fills the record, returning true for a record, false at the end of the data
 * and an error for a refusal. The totals watch gathers the items on the way and is asked for its
 * verdict at a group marker and at the empty cell that ends the data.
 */
#include "datasources/excel_cell_address_reader.h"

#include "datasources/free_form_text_reader.h"
#include "datasources/free_form_tokenizer.h"
#include "datasources/numeric_text.h"
#include "datasources/workbook_refusal.h"
#include "platform/format/quoted_excerpt.h"

namespace tolvane::datasources {

using platform::workbook::CellAddress;
using platform::workbook::CellValue;

Result<CellAddress> resolveCellAddress(const std::string& address) {
    const auto resolved = platform::workbook::parseA1(address);
    if (!resolved) {
        return Error{platform::quotedExcerpt(address) +
                     " is not a cell location of a spreadsheet (such as A1)."};
    }
    return *resolved;
}

std::string spreadsheetNotNumericMessage(long row) {
    return "A data value in spreadsheet line " + std::to_string(row) +
           " is not a valid numeric value.";
}

Result<double> judgedCellNumber(const CellValue& cell, long row, int column, CurrencyMarks& marks,
                                const std::string& notNumeric) {
    ValueReading reading = readCell(cell);
    // Only a text cell carries a written currency mark to compare with the earlier ones of its
    // column. A mark that varies turns a number already read into a refusal, so both kinds of
    // failure leave through the one message below.
    if (reading.number && cell.kind == CellValue::Kind::Text) {
        if (auto varies = marks.note(reading, cell.text)) {
            reading.number.reset();
            reading.refusal = std::move(*varies);
        }
    }
    if (!reading.number) {
        return Error{notNumeric + "  " + cellRefusalSentence(row, column, reading.refusal)};
    }
    return *reading.number;
}

bool holdsNoItem(const CellValue& cell) {
    if (cell.isEmpty()) {
        return true;
    }
    // A cell holding a number counts as naming an item; only a text can be a totals word.
    return cell.kind == CellValue::Kind::Text && namesNoItem(cell.text);
}

std::optional<std::string> workbookTotalsMessage(TotalsRecordWatch& totals) {
    if (auto refused = totals.itemsEnd()) {
        return std::string(kTroubleReadingInputFile) + "  " + *refused;
    }
    return std::nullopt;
}

std::string spreadsheetCellFormatMessage(long row, int column, const std::string& what) {
    return "The cell in row " + std::to_string(row) + " and in column " + std::to_string(column) +
           " is " + what + ".  This is not compatible with your specified data format.";
}

ExcelCellAddressReader::ExcelCellAddressReader(const platform::workbook::Sheet& sheet,
                                               CellAddress firstValue,
                                               std::optional<int> secondValueColumn)
    : sheet_(sheet), column_(firstValue.column), secondColumn_(secondValueColumn),
      row_(firstValue.row) {}

Result<bool> ExcelCellAddressReader::next(SampleRecord& record) {
    if (row_ > platform::workbook::kMaxRows) {
        return false;
    }
    const CellValue firstCell = sheet_.cell(row_, column_);
    if (firstCell.isEmpty()) {
        if (auto totals = workbookTotalsMessage(totals_)) {
            return Error{*totals};
        }
        return false;
    }
    // A number stored as text reads as that number.
    const auto first =
        judgedCellNumber(firstCell, row_, column_, marks_[0], spreadsheetNotNumericMessage(row_));
    if (!first) {
        return Error{first.error()};
    }
    record.position = row_;
    // The caller may pass the same record again, so assign drops the values of the row before.
    record.values.assign(1, *first);
    if (secondColumn_) {
        const CellValue secondCell = sheet_.cell(row_, *secondColumn_);
        if (secondCell.isEmpty()) {
            // Beside a group marker the second cell may be empty, and the record then carries one
            // value. Beside an item it is an error, and the flag is set first so that
            // failedOnEmptySecondValue() can tell this failure from the others.
            if (*first <= kGroupMarkerThreshold) {
                emptySecondValue_ = true;
                return Error{spreadsheetCellFormatMessage(row_, *secondColumn_, "empty")};
            }
        } else {
            // The second column has its own currency marks, so the two columns may differ in
            // currency without a refusal.
            const auto second = judgedCellNumber(secondCell, row_, *secondColumn_, marks_[1],
                                                 spreadsheetNotNumericMessage(row_));
            if (!second) {
                return Error{second.error()};
            }
            record.values.push_back(*second);
        }
    }
    // No column names the items here: a row of sums that ends them is a totals row.
    if (*first > kGroupMarkerThreshold) {
        // The marker closes the items noted so far, so the watch is asked here and the marker
        // itself is never noted as an item.
        if (auto totals = workbookTotalsMessage(totals_)) {
            return Error{*totals};
        }
    } else {
        totals_.note(record.values, "row " + std::to_string(row_), true);
    }
    // Reached only on success: after an error the reader still stands on the refused row.
    ++row_;
    return true;
}

std::string ExcelCellAddressReader::valuesAfterMarkerMessage(const SampleRecord& record) const {
    return "Your spreadsheet holds more sample items than the sample sizes add up to.  The "
           "first item too many is in row " +
           std::to_string(record.position) + ".";
}

Result<std::unique_ptr<ExcelCellAddressReader>>
openDataSheetReader(platform::workbook::Workbook& workbook, const std::string& sheet,
                    const std::string& firstValueCell,
                    const std::optional<std::string>& secondValueCell) {
    auto dataSheet = workbook.sheet(sheet);
    if (!dataSheet) {
        return Error{cannotOpenInputWorkbook(dataSheet.error())};
    }
    const auto firstValue = resolveCellAddress(firstValueCell);
    if (!firstValue) {
        return Error{firstValue.error()};
    }
    std::optional<int> secondColumn;
    if (secondValueCell) {
        const auto secondValue = resolveCellAddress(*secondValueCell);
        if (!secondValue) {
            return Error{secondValue.error()};
        }
        // Only the column counts: "C7" gives column 3, and the rows follow the first value's cell.
        secondColumn = secondValue->column;
    }
    return std::make_unique<ExcelCellAddressReader>(**dataSheet, *firstValue, secondColumn);
}

} // namespace tolvane::datasources
