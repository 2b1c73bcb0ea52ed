// The program-wide state record: the variables that all forms share while the process runs.
// Nothing here is ever stored.  Each subsystem keeps its own part in a struct of its own header
// and adds one member below.
#pragma once

#include "state/codes.h"
#include "state/shell_state.h"

#include <string>

namespace tolvane::state {

struct ProgramState {
    // Application shell.
    std::string AppFolder; // the current folder when the main menu loaded
    FileNamesRandomCaller FileNamesCallerRandom = FileNamesRandomCaller::None;
    FileNamesFramesCaller FileNamesCallerFrames = FileNamesFramesCaller::None;
    FileNamesRhcCaller FileNamesCallerRHC = FileNamesRhcCaller::None;
    ShellHelpState Help;

    // Shared input dialogs.
    InputCallerCode InputCaller = InputCallerCode::None;
    DataFormatCode DataFormat = DataFormatCode::None;
    OutputDeviceLetter OutputDevice = OutputDeviceLetter::Screen;
};

// The one program-wide record.
ProgramState& programState();

// Puts the record back as at process start (tests use it between cases).
void resetProgramState();

} // namespace tolvane::state
