// The generator form of random sets of three numbers.
#pragma once

#include "randomnumbers/forms/random_set_form.h"

namespace tolvane::randomnumbers::forms {

class frmThreeStage : public RandomSetForm {
    Q_OBJECT

public:
    frmThreeStage() : RandomSetForm(3) {}

protected:
    void showSummary() override;
};

} // namespace tolvane::randomnumbers::forms
