#include "datasources/forms/caller_file_name.h"

#include "platform/ui/common_dialog.h"
#include "platform/ui/form_registry.h"

namespace tolvane::datasources::forms {

QString callerFileName(const char* formName) {
    if (auto* form = ui::forms::find(QString::fromLatin1(formName))) {
        if (auto* dialog = form->findChild<ui::CommonDialog*>(QStringLiteral("CommonDialog1"))) {
            return dialog->FileName;
        }
    }
    return {};
}

} // namespace tolvane::datasources::forms
