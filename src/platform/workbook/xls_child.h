// The reading of .xls workbooks through freexl, done in a child process alone (xls_reader.cpp
// starts it): freexl crashes and loops on crafted files, and the program never calls into it.
// The child says why it stopped in a reason and numbers (XlsReason); the program words it.
#pragma once

#include "platform/isolation/child_stream.h"
#include "platform/workbook/xls_globals.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace tolvane::platform::workbook::xls_child {

// The formats's own limits: a BIFF8 sheet has 65,536 rows of 256 columns.
inline constexpr int kXlsRows = 65536;
inline constexpr int kXlsColumns = 256;
// One full sheet, about 270 MB inside freexl: more declared cells are refused before it opens.
inline constexpr std::uint64_t kMaxDeclaredCells = std::uint64_t{kXlsRows} * kXlsColumns;

enum class XlsReason : std::uint16_t {
    Read = 0,
    NotFound = 1,            // freexl found no file
    NoMemory = 2,            // freexl ran out of memory
    NoWorkbook = 3,          // no workbook stream: a protected file
    NotReadable = 4,         // numbers[0]: freexl's error
    Protected = 5,           // the workbook is protected by a password
    SheetWithoutName = 6,    // numbers[0]: the sheet's number from 1
    SheetUnreadable = 7,     // the sheet asked for cannot be selected
    CellUnreadable = 8,      // a cell of the sheet asked for cannot be read
    NamesTooLong = 9,        // the sheets' names do not fit in a frame
    TooManyCells = 10,       // numbers[0]: the cells the sheets declare
    DamagedStringTable = 11, // the shared texts cannot be read
    SheetsUnreadable = 12,   // the workbook names worksheets that freexl could not list
    UnconvertedCodePage = 13 // numbers[0]: the code page its texts are in, which cannot be
                             // converted, so that freexl could list no sheet
};

// Whether `reason` is one the child can give, with its numbers in their range and the numbers
// it does not use 0: before it named the sheets (`afterNames` false), or after, when only the
// sheet asked for can fail.
bool possibleReason(const isolation::ChildReason& reason, bool afterNames);

// The letter by which the child tells a cell of `kind` (xls_globals.h), and the kind of a
// letter.
char kindLetter(XlsCellKind::Kind kind);
std::optional<XlsCellKind::Kind> kindOfLetter(char letter);

// Which sheet to read, and the columns: {index in the list of names, first column, last}.
using SheetRequest = std::array<std::int64_t, 3>;

// The child's work on the workbook held at `held`: opens it, sends one record of the active
// sheet's index and the sheets' names, then reads the sheet of `request`, or, when none is
// given, of the request the program sends (none: the work ends there).  A sheet is sent as a
// record per row that holds something: its number from 1, then its cells from the first column
// asked for (trailing empty cells left out).
isolation::ChildReason readWorkbook(isolation::RecordSink& sink, const std::string& held,
                                    std::optional<SheetRequest> request);

// readWorkbook as the reader program's job "xls workbook", its parameters the sheet asked for
// (none, or the three numbers of a SheetRequest).
extern const isolation::JobKind kWorkbookJob;
isolation::ChildJob workbookJob(std::optional<SheetRequest> request);

} // namespace tolvane::platform::workbook::xls_child
