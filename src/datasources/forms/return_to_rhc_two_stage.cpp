#include "datasources/forms/return_to_rhc_two_stage.h"

#include "platform/ui/form_registry.h"

namespace tolvane::datasources::forms {

void returnToRhcTwoStage() {
    // Found by name: a data-source form never includes its caller's form.
    if (ui::TolvaneForm* summary = ui::forms::loadedInstance(QStringLiteral("frmInputRHCOK"))) {
        ui::forms::hide(*summary);
    }
    if (ui::TolvaneForm* appraisal = ui::forms::find(QStringLiteral("frmVarRHC2Stage"))) {
        ui::forms::show(*appraisal);
    }
}

} // namespace tolvane::datasources::forms
