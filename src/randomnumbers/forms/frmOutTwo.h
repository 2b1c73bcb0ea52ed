// The output summary of a run of sets of two numbers.
#pragma once

#include "randomnumbers/forms/random_set_summary.h"

namespace tolvane::randomnumbers::forms {

class frmOutTwo : public RandomSetSummary {
    Q_OBJECT

public:
    frmOutTwo() : RandomSetSummary(2) {}
};

} // namespace tolvane::randomnumbers::forms
