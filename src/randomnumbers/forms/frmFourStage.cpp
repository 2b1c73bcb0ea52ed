/*
 * Registers the four-number generator form and opens frmOutFour, its matching summary, from the
 * showSummary override.
 */
#include "randomnumbers/forms/frmFourStage.h"

#include "platform/ui/form_registry.h"
#include "randomnumbers/forms/frmOutFour.h"

namespace tolvane::randomnumbers::forms {

TOLVANE_REGISTER_FORM(frmFourStage)

void frmFourStage::showSummary() {
    ui::forms::show(ui::forms::get<frmOutFour>());
}

} // namespace tolvane::randomnumbers::forms
