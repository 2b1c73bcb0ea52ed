// Reading legacy .xls workbooks through freexl.  Formula cells come back empty (freexl keeps no
// cached results).
#pragma once

#include "platform/workbook/workbook.h"

#include <memory>
#include <string>

namespace tolvane::platform::workbook {

Result<std::unique_ptr<Workbook>> openXls(const std::string& path);

} // namespace tolvane::platform::workbook
