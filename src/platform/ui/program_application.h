// The program's application object.  Running out of memory is caught where each handler's work
// starts (handler_entry.h), never here after it has unwound through Qt's event code.
#pragma once

#include <QApplication>

namespace tolvane::ui {

class ProgramApplication final : public QApplication {
public:
    // Also makes a write past the file-size limit fail with its reason instead of ending the
    // program.
    ProgramApplication(int& argc, char** argv);
};

} // namespace tolvane::ui
