/*
 * Recaptions the inherited data summary for adjusted values and makes closing the window count as
 * OK.
 */
#include "datasources/forms/frmInputPostStratOK.h"

#include "platform/ui/form_registry.h"

#include <QLabel>

namespace tolvane::datasources::forms {

TOLVANE_REGISTER_FORM(frmInputPostStratOK)

frmInputPostStratOK::frmInputPostStratOK() {
    setObjectName(QStringLiteral("frmInputPostStratOK"));
    lblaud->setText(QStringLiteral("Sum of Adjusted Values"));
}

void frmInputPostStratOK::Form_QueryUnload(bool& cancel) {
    // Cancelling the unload keeps the form loaded; Command1_Click then hides it and records the
    // acceptance.
    cancel = true;
    Command1_Click();
}

} // namespace tolvane::datasources::forms
