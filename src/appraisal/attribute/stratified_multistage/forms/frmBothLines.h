// "Hint": how to pick a cell in the strata grid of the stratified multistage attribute form,
// shown by a click on that grid while the strata are more than four, until the user ticks its
// check box.
#pragma once

#include "shell/forms/hint_dialog.h"

namespace tolvane::appraisal::attribute::forms {

class frmBothLines : public shell::forms::HintDialog {
    Q_OBJECT

public:
    frmBothLines();
};

} // namespace tolvane::appraisal::attribute::forms
