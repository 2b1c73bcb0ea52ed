// The dialogs the three-stage run asks on its way, shown as the modal forms of the program.
#pragma once

#include "appraisal/variable/three_stage/three_stage_run.h"

namespace tolvane::appraisal::variable::forms {

class ThreeStageRunFormDialogs : public ThreeStageRunDialogs {
public:
    std::optional<datasources::ColumnDataLayout> askTextLayout() override;
    std::optional<ThreeStageExcelLayout> askExcelLayout() override;
};

} // namespace tolvane::appraisal::variable::forms
