// Ending the process at once, as every EXIT button does: no form is asked, nothing further runs.
// Tests replace the ending with a recorder, in which case the call returns: call it last.
#pragma once

#include <functional>

namespace tolvane::ui {

// Ends the program (never returns unless a test handler is installed).
void endProgram();

// Tests: replaces the ending; an empty function restores the real one.
void setProgramEndHandler(std::function<void()> handler);

} // namespace tolvane::ui
