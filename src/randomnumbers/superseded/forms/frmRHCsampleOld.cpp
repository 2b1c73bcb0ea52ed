#include "randomnumbers/superseded/forms/frmRHCsampleOld.h"

#include "platform/ui/form_registry.h"
#include "randomnumbers/superseded/superseded_runs.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace tolvane::randomnumbers::forms {

TOLVANE_REGISTER_FORM(frmRHCsampleOld)

frmRHCsampleOld::frmRHCsampleOld() : frmRHCsample(supersededRhcVariant()) {}

void frmRHCsampleOld::Form_Load() {
    // The seed options and the input, output and CONTINUE buttons stand ready from the start.
    for (QWidget* shown :
         std::initializer_list<QWidget*>{Frame1, Label1, Label2, Command2, Command3, Command5}) {
        shown->show();
    }
}

} // namespace tolvane::randomnumbers::forms
