/*
 * Finds frmTOLVANE by its registered name and shows it; a null lookup does nothing.
 */
#include "shell/forms/show_main_menu.h"

#include "platform/ui/form_registry.h"

namespace tolvane::shell::forms {

void ShowMainMenu() {
    if (ui::TolvaneForm* menu = ui::forms::find(QStringLiteral("frmTOLVANE"))) {
        ui::forms::show(*menu);
    }
}

} // namespace tolvane::shell::forms
