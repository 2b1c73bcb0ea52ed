// The file that a data-source form works on: the one named in the file dialog of the form that
// opened it.
#pragma once

#include <QString>

namespace tolvane::datasources::forms {

// The FileName of the "CommonDialog1" of the form named `formName` (loaded when it is not yet);
// empty when no such form or dialog exists.
QString callerFileName(const char* formName);

} // namespace tolvane::datasources::forms
