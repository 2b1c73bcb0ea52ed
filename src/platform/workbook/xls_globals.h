// What freexl does not report about an .xls workbook: which sheet it shows when opened, and how
// many cells its sheets declare (freexl allocates room for all of them when it opens the file).
#pragma once

#include "platform/workbook/workbook.h"
#include <cstddef>
#include <cstdint>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tolvane::platform::workbook {

struct XlsGlobals {
    std::vector<bool> isWorksheet;          // per sheet record, in workbook order (false: chart...)
    std::optional<std::size_t> activeTab;   // index into isWorksheet
    std::uint64_t declaredCells = 0;        // rows x columns declared by the sheets, summed
    bool hasSharedTexts = false;            // the globals hold a table of shared texts (SST)
    std::optional<unsigned int> codePage;   // the code page its CODEPAGE record states
    std::vector<std::uint32_t> sheetStarts; // per sheet record, its substream's offset
    bool biff5 = false;                     // an older workbook (BIFF5)
    std::vector<NumberLook> formatLooks;    // per cell format (XF record), how it shows numbers
};

// A cell of a sheet that freexl reads as a plain number, or not at all, though it holds
// something else: a logical or error value (freexl reads both as a whole number), a number
// shown as a date, a time or a percentage, or the result a formula keeps (freexl reads none).
struct XlsCellKind {
    enum class Kind : std::uint8_t { Boolean, Error, Date, Percent, Number, Text };
    std::uint32_t place = 0; // row * 256 + column, both from 0
    Kind kind = Kind::Number;
    double number = 0.0;    // Boolean (1 or 0), Date, Percent, Number
    std::uint32_t text = 0; // Error and Text: the index of its text in XlsCellKinds::texts
};
struct XlsCellKinds {
    std::vector<XlsCellKind> cells; // in the order of their places
    std::vector<std::string> texts; // error values ("#N/A") and formulas' texts, in UTF-8
};

// The cells above of the sheet of the workbook's sheet record `sheet` (globals.sheetStarts),
// read from its substream in place; none from a substream that cannot be followed.
XlsCellKinds readXlsCellKinds(const std::string& path, const XlsGlobals& globals,
                              std::size_t sheet);

// Reads the workbook stream of a BIFF8 or BIFF5 file in place, only the records above; nothing
// when the file cannot be followed.
std::optional<XlsGlobals> readXlsGlobals(const std::string& path);

// Adds to `pages` the code pages named where a workbook states its code page in the workbook
// stream ("Workbook", or "Book" of an older workbook) of the compound file at `descriptor`, in
// what a look at the file's bytes in their order (isolation::codePagesNamedIn) does not see: a
// record across two sectors of the stream that lie apart in the file (followed by the stream's
// chain of sectors), and a small stream kept in the mini stream.  Nothing is added from a file
// whose streams cannot be followed.
void addCodePagesOfWorkbookStreams(int descriptor, std::set<unsigned int>& pages);

// The active sheet's index in freexl's list of `listed` sheets, or nothing when unknown.
std::optional<std::size_t> activeSheetIndex(const XlsGlobals& globals, std::size_t listed);

} // namespace tolvane::platform::workbook
