// F1 on any form opens the user guide, as the HELP buttons do.  The shell installs the handler.
#pragma once

#include <functional>

namespace tolvane::ui {

void setHelpKeyHandler(std::function<void()> handler);

// Runs the installed handler; nothing when none is installed.
void runHelpKey();

} // namespace tolvane::ui
