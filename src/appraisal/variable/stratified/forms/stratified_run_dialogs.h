// The dialogs of a stratified run, as the real forms ask them: the text-file layout, the
// workbook layout and the Data File Summary, each shown modally.
#pragma once

#include "appraisal/variable/stratified/stratified_run.h"

namespace tolvane::appraisal::variable::forms {

class StratifiedRunFormDialogs : public StratifiedRunDialogs {
public:
    std::optional<datasources::ColumnDataLayout> askTextLayout() override;
    std::optional<datasources::ExcelCellAddressLayout> askExcelLayout() override;
    void clearExcelAddresses() override;
    bool showDataSummary() override;
};

} // namespace tolvane::appraisal::variable::forms
