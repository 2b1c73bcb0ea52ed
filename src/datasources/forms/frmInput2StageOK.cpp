/*
 * Reuses the poststratified summary form: the base constructor builds the controls first, then
 * this one replaces the name, title and audited-sum caption.
 */
#include "datasources/forms/frmInput2StageOK.h"

#include "platform/ui/form_registry.h"

#include <QLabel>

namespace tolvane::datasources::forms {

TOLVANE_REGISTER_FORM(frmInput2StageOK)

frmInput2StageOK::frmInput2StageOK() {
    setObjectName(QStringLiteral("frmInput2StageOK"));
    setWindowTitle(QStringLiteral("Data File Suumary"));
    lblaud->setText(QStringLiteral("Sum of Audited Values"));
}

} // namespace tolvane::datasources::forms
