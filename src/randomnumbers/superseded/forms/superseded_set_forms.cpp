#include "randomnumbers/superseded/forms/superseded_set_forms.h"

#include "platform/ui/form_registry.h"
#include "platform/ui/key_filter.h"
#include "randomnumbers/forms/frmOutFour.h"
#include "randomnumbers/forms/frmOutThree.h"
#include "randomnumbers/forms/frmOutTwo.h"
#include "randomnumbers/superseded/forms/superseded_form_labels.h"
#include "randomnumbers/superseded/superseded_runs.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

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
        // Its column heads are in lower case, the second broken onto two lines.
        findChild<QLabel*>(QStringLiteral("Label5"))->setText(QStringLiteral("sequential order"));
        setTwoLineSparesHead(*this, QStringLiteral("spares in random        order"));
        // Only its sequential box filters keys; the others take what is typed and the checks
        // that read them answer.
        for (const char* name : {"txtspares", "txtlow", "txthigh", "txtlow2", "txthigh2", "txtlow3",
                                 "txthigh3", "txtlow4", "txthigh4"}) {
            ui::installKeyFilter(*findChild<QLineEdit*>(QString::fromLatin1(name)),
                                 ui::KeyFilterMode::None);
        }
        proposeNoFileNames();
    }
    askTextExtension();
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
