// TOLVANE: the process starts on its title form.
#include "platform/ui/form_registry.h"
#include "platform/ui/forms_font.h"
#include "platform/ui/long_work_pointer.h"
#include "platform/ui/program_application.h"
#include "platform/ui/program_title.h"
#include "shell/forms/frmTOLVANEjazzy.h"

int main(int argc, char* argv[]) {
    tolvane::ui::ProgramApplication app(argc, argv);
    QApplication::setApplicationName(tolvane::ui::programTitle());
    tolvane::ui::applyFormsFont();
    tolvane::ui::showLongWork();
    // Forms are hidden and shown in turn; the program ends only through EXIT, the confirmed
    // close box, or the close of its last visible form.
    QApplication::setQuitOnLastWindowClosed(false);
    tolvane::ui::forms::show<tolvane::shell::forms::frmTOLVANEjazzy>();
    return app.exec();
}
