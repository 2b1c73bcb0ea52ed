// The generator form of random sets of four numbers.
#pragma once

#include "randomnumbers/forms/random_set_form.h"

namespace tolvane::randomnumbers::forms {

class frmFourStage : public RandomSetForm {
    Q_OBJECT

public:
    frmFourStage() : RandomSetForm(4) {}

protected:
    void showSummary() override;
};

} // namespace tolvane::randomnumbers::forms
