#include "platform/ui/program_application.h"

namespace tolvane::ui {

ProgramApplication::ProgramApplication(int& argc, char** argv) : QApplication(argc, argv) {}

} // namespace tolvane::ui
