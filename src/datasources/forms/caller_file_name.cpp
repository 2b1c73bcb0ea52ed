/*
 * Fetches a file name from another form's dialog, looked up by name in the form registry. The list
 * overload picks the form name by the state's InputCaller and leaves the rest to the single-name
 * one.
 */
#include "datasources/forms/caller_file_name.h"

#include "platform/ui/common_dialog.h"
#include "platform/ui/form_registry.h"
#include "state/program_state.h"

namespace tolvane::datasources::forms {

QString callerFileName(const char* formName) {
    if (auto* form = ui::forms::find(QString::fromLatin1(formName))) {
        if (auto* dialog = form->findChild<ui::CommonDialog*>(QStringLiteral("CommonDialog1"))) {
            return dialog->FileName;
        }
    }
    return {};
}

QString callerFileName(
    std::initializer_list<std::pair<state::InputCallerCode, const char*>> formsByCaller) {
    for (const auto& [caller, formName] : formsByCaller) {
        // The first match decides, even when its file name is empty.
        if (caller == state::programState().InputCaller) {
            return callerFileName(formName);
        }
    }
    return {};
}

} // namespace tolvane::datasources::forms
