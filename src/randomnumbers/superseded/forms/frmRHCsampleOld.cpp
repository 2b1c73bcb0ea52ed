/*
 * Runs the RHC selection form with the superseded variant, which the constructor hands to the base
 * class, and replaces two of its steps: the load and the question about a row of names.
 */
#include "randomnumbers/superseded/forms/frmRHCsampleOld.h"

#include "platform/ui/form_registry.h"
#include "platform/ui/message_box.h"
#include "randomnumbers/superseded/superseded_runs.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace tolvane::randomnumbers::forms {

TOLVANE_REGISTER_FORM(frmRHCsampleOld)

frmRHCsampleOld::frmRHCsampleOld() : frmRHCsample(supersededRhcVariant()) {}

// Takes the place of the base form's load step, which is not called from here.
void frmRHCsampleOld::Form_Load() {
    // The seed options and the input, output and CONTINUE buttons stand ready from the start.
    for (QWidget* shown :
         std::initializer_list<QWidget*>{Frame1, Label1, Label2, Command2, Command3, Command5}) {
        shown->show();
    }
}

// Only Yes gives true; any other result of the box gives false.
bool frmRHCsampleOld::askLabelsInRow1(const std::array<std::string, 3>& /*previewRows*/) {
    return ui::msgBox(QStringLiteral(
                          "Are there variable (field) names in the first row of your Excel file?"),
                      ui::MsgButtons::YesNo) == ui::MsgResult::Yes;
}

} // namespace tolvane::randomnumbers::forms
