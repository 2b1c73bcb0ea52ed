// The dialogs an RHC two-stage run asks on the way, as windows: the text layout, the RHC Excel
// dialog and the two summary screens.
#pragma once

#include "appraisal/variable/rhc_two_stage/rhc_two_stage_run.h"

namespace tolvane::appraisal::variable::forms {

class RhcTwoStageRunFormDialogs : public RhcTwoStageRunDialogs {
public:
    std::optional<datasources::ColumnDataLayout> askTextLayout() override;
    std::optional<RhcExcelLayout> askExcelLayout() override;
    void showDataSummary() override;
    void showUnitSummary() override;
};

} // namespace tolvane::appraisal::variable::forms
