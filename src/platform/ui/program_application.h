// The program's application object.  Running out of memory is caught where each handler's work
// starts (handler_entry.h), never here after it has unwound through Qt's event code.
#pragma once

#include <QApplication>

namespace tolvane::ui {

class ProgramApplication final : public QApplication {
public:
    ProgramApplication(int& argc, char** argv);
};

} // namespace tolvane::ui
