// Reading legacy .xls workbooks through freexl.  Formula cells come back empty (freexl keeps no
// cached results).
#pragma once

#include "platform/isolation/child_check.h"
#include "platform/workbook/workbook.h"

#include <memory>
#include <string>

namespace tolvane::platform::workbook {

// freexl first opens the file and reads every sheet in a child process under `limits`: a file
// on which it crashes, hangs or runs out of memory is refused with a message naming the file.
// The child and the program read one private copy of the file (isolation::FileSnapshot); a file
// that changes while it is read is refused.
Result<std::unique_ptr<Workbook>>
openXls(const std::string& path, const isolation::ChildLimits& limits = isolation::defaultLimits());

} // namespace tolvane::platform::workbook
