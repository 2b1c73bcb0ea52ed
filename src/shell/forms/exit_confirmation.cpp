#include "shell/forms/exit_confirmation.h"

#include "platform/ui/message_box.h"
#include "shell/forms/end_program.h"

namespace tolvane::shell::forms {

bool ExitConfirmation(bool& cancel) {
    const ui::MsgResult answer =
        ui::msgBox(QStringLiteral("Do you want to exit TOLVANE?"), ui::MsgButtons::YesNo,
                   ui::MsgIcon::Question, QStringLiteral("TOLVANE"));
    // Yes never comes back from EndProgram in the program; the form stays as it is either way.
    cancel = true;
    if (answer == ui::MsgResult::Yes) {
        EndProgram();
        return false;
    }
    return true;
}

} // namespace tolvane::shell::forms
