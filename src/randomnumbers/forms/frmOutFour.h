// The output summary of a run of sets of four numbers.
#pragma once

#include "randomnumbers/forms/random_set_summary.h"

namespace tolvane::randomnumbers::forms {

class frmOutFour : public RandomSetSummary {
    Q_OBJECT

public:
    frmOutFour() : RandomSetSummary(4) {}
};

} // namespace tolvane::randomnumbers::forms
