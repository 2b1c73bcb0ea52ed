// Reading workbooks (.xlsx, .xls) and writing .xlsx: the replacement of the spreadsheet
// service.  Rows and columns are numbered from 1, as in a spreadsheet.
#pragma once

#include "platform/result.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane::platform::workbook {

struct CellValue {
    // Date: a number the cell's format shows as a date or a time (its serial, days since
    // 1899-12-30); Percent: a number its format shows as a percentage (0.156 shown 15.6%).
    enum class Kind { Empty, Number, Text, Boolean, Error, Date, Percent };
    Kind kind = Kind::Empty;
    double number = 0.0; // Number, Date, Percent, and Boolean (1 or 0)
    std::string text;    // Text, and the error text ("#DIV/0!") of Error

    bool isNumber() const { return kind == Kind::Number; }
    bool isEmpty() const { return kind == Kind::Empty; }
    // The text a spreadsheet would show in a cell of general format: numbers with up to 15
    // significant digits ("1234.56", "1E-05"), "TRUE"/"FALSE", the text, the error text, "" for
    // an empty cell.  A caller that needs a number's exact value reads `number`.
    std::string displayText() const;
};

// How a cell's number format shows its number.
enum class NumberLook : std::uint8_t { Plain, Date, Percent };

// The look of a number format: `id` a built-in format's number (14 to 22 and 45 to 47 dates and
// times, 27 to 36 and 50 to 58 those of East Asian workbooks, 9 and 10 percentages), `code` a
// format's code, whose "%" makes a percentage and whose d, m, y, h or s a date or a time, outside
// quoted text, an escaped character and brackets (a colour, a currency's locale; [h], [m] and [s]
// are elapsed time).  An empty code is looked up by `id`.
NumberLook numberLookOf(int id, std::string_view code);

// The largest sheet a workbook may hold.
inline constexpr int kMaxRows = 1048576;
inline constexpr int kMaxColumns = 16384;

struct CellAddress {
    int row = 0;    // 1-based
    int column = 0; // 1-based
};

// "A1", "$B$12", "xfd1048576" -> row and column; nothing for anything else or beyond the
// sheet's limits (1,048,576 rows, 16,384 columns).
std::optional<CellAddress> parseA1(const std::string& address);
// Column number -> letters (1 -> "A", 28 -> "AB").
std::string columnLetters(int column);

class Sheet {
public:
    virtual ~Sheet() = default;
    virtual const std::string& name() const = 0;
    virtual CellValue cell(int row, int column) const = 0; // Empty outside the used range
    virtual int lastRow() const = 0;                       // 0 for an empty sheet
    virtual int lastColumn() const = 0;
};

// The columns of a sheet to keep when it is read; cells outside them are skipped, so a caller
// that needs two columns of a wide sheet holds only those two in memory.
struct ColumnRange {
    int first = 1;
    int last = kMaxColumns;
};

class Workbook {
public:
    virtual ~Workbook() = default;
    virtual std::vector<std::string> sheetNames() const = 0; // worksheets, in workbook order
    // The sheet the workbook marks active, else the first.  A sheet is read on first use and
    // stays valid as long as the workbook; a failure to read it is the error.
    virtual Result<const Sheet*> activeSheet(ColumnRange columns = {}) = 0;
    // The sheet of that name (letter case aside), or an error naming the missing sheet.
    virtual Result<const Sheet*> sheet(const std::string& name, ColumnRange columns = {}) = 0;
};

// Opens a .xlsx or .xls file (chosen by content, not by extension).
Result<std::unique_ptr<Workbook>> openWorkbook(const std::string& path);

struct CellFormat {
    enum class Align { General, Left, Center, Right };
    bool bold = false;
    Align align = Align::General;
    std::string numberFormat; // spreadsheet number format, "" for general
};

class SheetWriter {
public:
    virtual ~SheetWriter() = default;
    virtual void writeNumber(int row, int column, double value, const CellFormat& format = {}) = 0;
    virtual void writeText(int row, int column, const std::string& text,
                           const CellFormat& format = {}) = 0;
    virtual void setColumnWidth(int column, double widthInCharacters) = 0;
    // The cell left selected when the workbook is opened (A1 unless set).
    virtual void select(int row, int column) = 0;
    // Makes this the sheet shown when the workbook is opened (the first sheet unless set).
    virtual void activate() = 0;
};

// Builds a new .xlsx workbook; save() writes it whole (temporary file, then rename) or not at all.
class WorkbookWriter {
public:
    virtual ~WorkbookWriter() = default;
    // Adds a sheet after the others.  Names are checked by save() (1 to 31 characters, none of
    // : \ / ? * [ ], unique regardless of letter case); cells beyond the sheet's limits, values
    // that are not finite and text that is not UTF-8 are reported by save() too.
    virtual SheetWriter& addSheet(const std::string& name) = 0;
    // Adds a sheet placed just before `next`, a sheet of this writer.
    virtual SheetWriter& addSheetBefore(const SheetWriter& next, const std::string& name) = 0;
    virtual Status save(const std::string& path) = 0;
};

std::unique_ptr<WorkbookWriter> createWorkbookWriter();

} // namespace tolvane::platform::workbook
