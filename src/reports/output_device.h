// The "OUTPUT TO" choice of a form as an output device letter.
#pragma once

#include "state/codes.h"

namespace tolvane::reports {

// The letter of the chosen "OUTPUT TO" option, the options tested in the program's order:
// "Text File and Screen" (D), then "Text File, Printer, and Screen" (A), then "Printer and
// Screen" (P); with none of them chosen, "Screen Only" (S).
inline state::OutputDeviceLetter outputDeviceFromOptions(bool textFileChosen, bool allChosen,
                                                         bool printerChosen) {
    using state::OutputDeviceLetter;
    if (textFileChosen) {
        return OutputDeviceLetter::TextFile;
    }
    if (allChosen) {
        return OutputDeviceLetter::All;
    }
    if (printerChosen) {
        return OutputDeviceLetter::Printer;
    }
    return OutputDeviceLetter::Screen;
}

} // namespace tolvane::reports
