// The run's answer to a workbook it cannot open or read: the sentence the user knows first, then
// the reader's reason (a cut-short archive, too many cells, a text that is not there, elements
// nested too deep ...), so that the user learns what to mend.
#pragma once

#include <string>

namespace tolvane::datasources {

// "The program cannot open your input file.  " followed by `reason`, the workbook reader's
// message.
std::string cannotOpenInputWorkbook(const std::string& reason);

} // namespace tolvane::datasources
