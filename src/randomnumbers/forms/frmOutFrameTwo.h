// The output summary of a frames sets-of-two run.
#pragma once

#include "randomnumbers/forms/random_set_summary.h"

namespace tolvane::randomnumbers::forms {

class frmOutFrameTwo : public RandomSetSummary {
    Q_OBJECT

public:
    frmOutFrameTwo();
};

} // namespace tolvane::randomnumbers::forms
