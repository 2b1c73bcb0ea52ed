// The file that a data-source form works on: the one named in the file dialog of the form that
// opened it.
#pragma once

#include "state/codes.h"

#include <QString>

#include <initializer_list>
#include <utility>

namespace tolvane::datasources::forms {

// The FileName of the "CommonDialog1" of the form named `formName` (loaded when it is not yet);
// empty when no such form or dialog exists.
QString callerFileName(const char* formName);

// The same for the form that `formsByCaller` gives for the state's InputCaller; empty for a
// caller it does not name.
QString
callerFileName(std::initializer_list<std::pair<state::InputCallerCode, const char*>> formsByCaller);

} // namespace tolvane::datasources::forms
