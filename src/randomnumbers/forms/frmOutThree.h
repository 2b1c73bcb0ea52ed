// The output summary of a run of sets of three numbers.
#pragma once

#include "randomnumbers/forms/random_set_summary.h"

namespace tolvane::randomnumbers::forms {

class frmOutThree : public RandomSetSummary {
    Q_OBJECT

public:
    frmOutThree() : RandomSetSummary(3) {}
};

} // namespace tolvane::randomnumbers::forms
