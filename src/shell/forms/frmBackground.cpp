/*
 * Brings up the main menu, frmTOLVANE, from the load handler of the background form.
 */
#include "shell/forms/frmBackground.h"

#include "platform/ui/form_registry.h"
#include "shell/forms/frmTOLVANE.h"

namespace tolvane::shell::forms {

TOLVANE_REGISTER_FORM(frmBackground)

frmBackground::frmBackground() = default;

void frmBackground::Form_Load() {
    ui::forms::show<frmTOLVANE>();
}

} // namespace tolvane::shell::forms
