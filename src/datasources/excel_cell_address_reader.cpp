#include "datasources/excel_cell_address_reader.h"

#include "datasources/free_form_tokenizer.h"
#include "datasources/numeric_text.h"
#include "datasources/workbook_refusal.h"

namespace tolvane::datasources {

using platform::workbook::CellAddress;
using platform::workbook::CellValue;

Result<CellAddress> resolveCellAddress(const std::string& address) {
    const auto resolved = platform::workbook::parseA1(address);
    if (!resolved) {
        return Error{"\"" + address + "\" is not a cell location of a spreadsheet (such as A1)."};
    }
    return *resolved;
}

std::string spreadsheetNotNumericMessage(long row) {
    return "A data value in spreadsheet line " + std::to_string(row) +
           " is not a valid numeric value.";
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
        return false;
    }
    // A number stored as text reads as that number.
    const auto first = cellNumber(firstCell);
    if (!first) {
        return Error{spreadsheetNotNumericMessage(row_)};
    }
    record.position = row_;
    record.values.assign(1, *first);
    if (secondColumn_) {
        const CellValue secondCell = sheet_.cell(row_, *secondColumn_);
        const auto second = cellNumber(secondCell);
        if (secondCell.isEmpty()) {
            if (*first <= kGroupMarkerThreshold) {
                emptySecondValue_ = true;
                return Error{spreadsheetCellFormatMessage(row_, *secondColumn_, "empty")};
            }
        } else if (!second) {
            return Error{spreadsheetNotNumericMessage(row_)};
        } else {
            record.values.push_back(*second);
        }
    }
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
        secondColumn = secondValue->column;
    }
    return std::make_unique<ExcelCellAddressReader>(**dataSheet, *firstValue, secondColumn);
}

} // namespace tolvane::datasources
