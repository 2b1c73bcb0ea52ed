// The Excel list layout: values down one or two columns of the active sheet, optionally under
// a row of labels and right of a column of line numbers.
#pragma once

#include <functional>

#include "datasources/sample_record_source.h"
#include "datasources/totals_record.h"
#include "datasources/value_reading.h"
#include "platform/workbook/workbook.h"

#include <array>
#include <string>

namespace tolvane::datasources {

struct ExcelListLayout {
    bool labelsRow = true;   // row 1 holds labels: the sample starts in row 2
    bool lineNumbers = true; // column A holds line numbers: the values start in column B
    long sampleSize = 0;     // n, the number of sample rows

    int firstRow() const { return labelsRow ? 2 : 1; }
    int valueColumn() const { return lineNumbers ? 2 : 1; }
};

// ExcelPreviewReader: rows 1 to 3 of the sheet, the texts of columns A to C joined by three
// blanks (an empty cell gives an empty text).
std::array<std::string, 3> excelPreviewRows(const platform::workbook::Sheet& sheet);

// For a one-column format the cell right of the value column in the first sample row must be
// empty; the message says which cell is not.
Status checkExcelOneColumnLayout(const platform::workbook::Sheet& sheet,
                                 const ExcelListLayout& layout);

// The rows of the layout's value column that hold values: from firstRow() down to the row above
// the first empty cell (its sample size, for a list that is read until its first empty row).
long excelFilledRows(const platform::workbook::Sheet& sheet, const ExcelListLayout& layout);

// ExcelColumnReader: rows firstRow() to firstRow() + n - 1; the first value in the value
// column, with `twoColumns` the second in the column right of it (empty only beside a group
// marker).  Each message names the spreadsheet row and column.
class ExcelColumnReader : public SampleRecordSource {
public:
    ExcelColumnReader(const platform::workbook::Sheet& sheet, ExcelListLayout layout,
                      bool twoColumns);

    Result<bool> next(SampleRecord& record) override;
    std::string valuesAfterMarkerMessage(const SampleRecord& record) const override;

    // The message for a value that is not a number, given its spreadsheet row; a caller whose
    // screen words it otherwise (the probe sample) passes its own.
    void setNotNumericMessage(std::function<std::string(long row)> message) {
        notNumericMessage_ = std::move(message);
    }

private:
    std::function<std::string(long)> notNumericMessage_;
    const platform::workbook::Sheet& sheet_;
    ExcelListLayout layout_;
    bool twoColumns_;
    CurrencyMarks marks_[2]; // of the first and the second value's column
    TotalsRecordWatch totals_;
    long row_;
};

} // namespace tolvane::datasources
