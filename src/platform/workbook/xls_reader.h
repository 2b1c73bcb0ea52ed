// Reading legacy .xls workbooks through freexl, with what freexl does not tell read from the
// sheet's own records: logical and error values, numbers shown as dates, times or percentages,
// and the results formulas keep (xls_globals.h).
#pragma once

#include "platform/isolation/child_stream.h"
#include "platform/workbook/stored_sheet.h"
#include "platform/workbook/workbook.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace tolvane::platform::workbook {

// freexl runs only in child processes under `limits` (xls_child.h): one opens the file, sends
// the sheets' names and reads the first sheet asked for; any later sheet read starts one of
// its own.  A file on which freexl crashes, hangs or runs out of memory is refused with a
// message naming the file; a file that is no longer the one chosen, at any of these reads, is
// refused as changed while it was read (isolation::WatchedFile).
Result<std::unique_ptr<Workbook>>
openXls(const std::string& path, const isolation::ChildLimits& limits = isolation::defaultLimits());

// The program's side of a sheet's read, apart for the fuzzing harness.  What a child may send
// for a sheet of a file of `fileSize` bytes, `columns` asked for:
isolation::ReadBudget xlsSheetBudget(std::int64_t fileSize, ColumnRange columns);
// Takes the rows the child sends into `sheet` until the stream ends; the refusal, naming `path`,
// when they are not what a reader of .xls sends.
std::optional<std::string> takeXlsRows(isolation::ChildStream& stream, StoredSheet& sheet,
                                       const std::string& path, ColumnRange columns);

} // namespace tolvane::platform::workbook
