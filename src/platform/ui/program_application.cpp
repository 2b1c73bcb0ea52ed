#include "platform/ui/program_application.h"

#include <csignal>

namespace tolvane::ui {

ProgramApplication::ProgramApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // Under a file-size limit (managed desktops set one) a write past it would raise SIGXFSZ,
    // which ends the program and all the user's open work; ignored, the write fails with
    // "File too large" and the output is refused like any other failed write.
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace tolvane::ui
