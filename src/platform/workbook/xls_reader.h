// Reading legacy .xls workbooks through freexl.  Formula cells come back empty (freexl keeps no
// cached results).
#pragma once

#include "platform/isolation/child_check.h"
#include "platform/workbook/workbook.h"

#include <memory>
#include <string>

namespace tolvane::platform::workbook {

// freexl runs only in child processes under `limits`: one opens the file and sends the sheets'
// names, and one for each sheet read sends its cells.  A file on which freexl crashes, hangs or
// runs out of memory is refused with a message naming the file; a file that is no longer the
// one chosen, at any of these reads, is refused as changed while it was read
// (isolation::WatchedFile).
Result<std::unique_ptr<Workbook>>
openXls(const std::string& path, const isolation::ChildLimits& limits = isolation::defaultLimits());

} // namespace tolvane::platform::workbook
