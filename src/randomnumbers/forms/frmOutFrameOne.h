// The output summary of a frames single-stage run.
#pragma once

#include "randomnumbers/forms/random_set_summary.h"

namespace tolvane::randomnumbers::forms {

// The layout and words of this summary; the sets-of-two summary starts from them.
const SummaryDesign& singleStageFramesDesign();

class frmOutFrameOne : public RandomSetSummary {
    Q_OBJECT

public:
    frmOutFrameOne();
};

} // namespace tolvane::randomnumbers::forms
