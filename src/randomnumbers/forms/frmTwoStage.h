// The generator form of random sets of two numbers.
#pragma once

#include "randomnumbers/forms/random_set_form.h"

namespace tolvane::randomnumbers::forms {

class frmTwoStage : public RandomSetForm {
    Q_OBJECT

public:
    frmTwoStage() : RandomSetForm(2) {}

protected:
    void showSummary() override;
};

} // namespace tolvane::randomnumbers::forms
