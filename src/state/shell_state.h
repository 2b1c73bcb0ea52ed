// The application shell's part of the program-wide state: what remains of the help engine,
// which does not exist on this platform.
#pragma once

#include <cstdint>
#include <string>

namespace tolvane::state {

struct ShellHelpState {
    std::int32_t HelpOwnerWindow = 0; // the owner passed to every help call
    std::string AppHelpFile;          // the help file named at start-up
    bool HelpQuitSent = false;        // the help engine has been told to quit
};

} // namespace tolvane::state
