#include "randomnumbers/superseded/forms/superseded_set_forms.h"

#include "platform/ui/form_registry.h"
#include "randomnumbers/forms/frmOutFour.h"
#include "randomnumbers/forms/frmOutThree.h"
#include "randomnumbers/forms/frmOutTwo.h"
#include "randomnumbers/superseded/superseded_runs.h"

#include <QCheckBox>

namespace tolvane::randomnumbers::forms {

TOLVANE_REGISTER_FORM(frmTwoStageOld)
TOLVANE_REGISTER_FORM(frmThreeStageOld)
TOLVANE_REGISTER_FORM(frmFourStageOld)

SupersededSetForm::SupersededSetForm(int setSize)
    : RandomSetForm(setSize, supersededSetVariant(setSize), SeedRule::FullPrecision) {
    // The three- and four-number forms call their text-file box "Disk".
    if (setSize > 2) {
        chkDisk->setText(QStringLiteral("Disk"));
    }
    if (setSize == 4) {
        chkDisk->setToolTip(QStringLiteral("Output to disk"));
    }
}

void frmTwoStageOld::showSummary() {
    ui::forms::show(ui::forms::get<frmOutTwo>());
}

void frmThreeStageOld::showSummary() {
    ui::forms::show(ui::forms::get<frmOutThree>());
}

void frmFourStageOld::showSummary() {
    ui::forms::show(ui::forms::get<frmOutFour>());
}

} // namespace tolvane::randomnumbers::forms
