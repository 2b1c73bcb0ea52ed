/*
 * Registers the two-number generator form and opens frmOutTwo as the summary when its run ends
 * without a refusal.
 */
#include "randomnumbers/forms/frmTwoStage.h"

#include "platform/ui/form_registry.h"
#include "randomnumbers/forms/frmOutTwo.h"

namespace tolvane::randomnumbers::forms {

TOLVANE_REGISTER_FORM(frmTwoStage)

void frmTwoStage::showSummary() {
    ui::forms::show(ui::forms::get<frmOutTwo>());
}

} // namespace tolvane::randomnumbers::forms
