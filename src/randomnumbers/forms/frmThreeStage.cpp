/*
 * Registers the three-number generator form and opens frmOutThree as the summary when its run ends
 * without a refusal.
 */
#include "randomnumbers/forms/frmThreeStage.h"

#include "platform/ui/form_registry.h"
#include "randomnumbers/forms/frmOutThree.h"

namespace tolvane::randomnumbers::forms {

TOLVANE_REGISTER_FORM(frmThreeStage)

void frmThreeStage::showSummary() {
    ui::forms::show(ui::forms::get<frmOutThree>());
}

} // namespace tolvane::randomnumbers::forms
