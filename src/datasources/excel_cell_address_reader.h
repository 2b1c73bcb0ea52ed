// The sheet-and-cell workbook layout of the stratified and multistage appraisals: a universe
// sheet with the groups' universe and sample sizes down from two cells, and a data sheet with
// one sample item a row down from the first value's cell, the second value (two-value formats)
// in another column of the same row.  The first empty first-value cell ends the data.
#pragma once

#include "datasources/sample_record_source.h"
#include "datasources/totals_record.h"
#include "datasources/value_reading.h"
#include "platform/workbook/workbook.h"

#include <memory>
#include <optional>
#include <string>

namespace tolvane::datasources {

// The boxes of the workbook-layout dialog, as typed.
struct ExcelCellAddressLayout {
    std::string universeSheet;
    std::string universeCell; // first universe size, "A1"
    std::string sampleCell;   // first sample size
    std::string dataSheet;
    std::string firstValueCell;                 // first value of the first item
    std::optional<std::string> secondValueCell; // any cell of the second value's column
};

// A typed address as a row and a column, or the message that names the box's text.
Result<platform::workbook::CellAddress> resolveCellAddress(const std::string& address);

// "A data value in spreadsheet line " & row & " is not a valid numeric value."
std::string spreadsheetNotNumericMessage(long row);

// The number of the cell at `row`, `column` of a column whose texts' currency `marks` holds, or
// the message refusing it: `notNumeric`, then the sentence naming the cell, what it holds and
// why ("The cell B5 holds \"318.40-\", a number with its minus sign after it; ...").
Result<double> judgedCellNumber(const platform::workbook::CellValue& cell, long row, int column,
                                CurrencyMarks& marks, const std::string& notNumeric);

// Whether a workbook row's item cell names no item: empty, or a text holding a totals word
// ("TOTAL", "Subtotal:").
bool holdsNoItem(const platform::workbook::CellValue& cell);

// The message ending a workbook's read at a totals row (TotalsRecordWatch), or nothing.
std::optional<std::string> workbookTotalsMessage(TotalsRecordWatch& totals);

// "The cell in row R and in column C is <what>.  This is not compatible with your specified
// data format."
std::string spreadsheetCellFormatMessage(long row, int column, const std::string& what);

// ExcelCellAddressReader: one record a row, from the first value's row downward.
class ExcelCellAddressReader : public SampleRecordSource {
public:
    ExcelCellAddressReader(const platform::workbook::Sheet& sheet,
                           platform::workbook::CellAddress firstValue,
                           std::optional<int> secondValueColumn);

    Result<bool> next(SampleRecord& record) override;
    // Rows beyond the sample: the message names the first extra row.
    std::string valuesAfterMarkerMessage(const SampleRecord& record) const override;

    // True after next() failed on an empty second-value cell beside an item (the layout's
    // addresses are then cleared, so that the user gives them again).
    bool failedOnEmptySecondValue() const { return emptySecondValue_; }

private:
    const platform::workbook::Sheet& sheet_;
    int column_;
    std::optional<int> secondColumn_;
    CurrencyMarks marks_[2]; // of the first and the second value's column
    TotalsRecordWatch totals_;
    int row_;
    bool emptySecondValue_ = false;
};

// The reader of a workbook's data sheet named in a layout dialog: the sheet by name, the first
// value's cell and, when `secondValueCell` is given (two-value formats), its column; a sheet or
// an address that cannot be used is refused with its message.  The workbook must outlive it.
Result<std::unique_ptr<ExcelCellAddressReader>>
openDataSheetReader(platform::workbook::Workbook& workbook, const std::string& sheet,
                    const std::string& firstValueCell,
                    const std::optional<std::string>& secondValueCell);

} // namespace tolvane::datasources
