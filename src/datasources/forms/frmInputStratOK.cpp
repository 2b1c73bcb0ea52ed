#include "datasources/forms/frmInputStratOK.h"

#include "platform/ui/form_registry.h"

#include <QLabel>

namespace tolvane::datasources::forms {

TOLVANE_REGISTER_FORM(frmInputStratOK)

// The family's form with its own name and its own caption of the audited sum.
frmInputStratOK::frmInputStratOK() {
    setObjectName(QStringLiteral("frmInputStratOK"));
    lblaud->setText(QStringLiteral("Sum of Audited Values"));
}

} // namespace tolvane::datasources::forms
