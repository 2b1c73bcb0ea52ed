// The dialogs of a stratified run, as the real forms ask them: the text-file layout, the
// workbook layout and the Data File Summary, each shown modally.  The stratified and the
// poststratified appraisals differ in their Data File Summary only.
#pragma once

#include "appraisal/variable/group_sources.h"

namespace tolvane::datasources::forms {
class frmInputOK;
}

namespace tolvane::appraisal::variable::forms {

class StratifiedRunFormDialogs : public StratifiedRunDialogs {
public:
    using SummaryForm = datasources::forms::frmInputOK& (*)();
    // `summaryForm` gives the Data File Summary to show; by default the stratified one.
    explicit StratifiedRunFormDialogs(SummaryForm summaryForm = nullptr);

    std::optional<datasources::ColumnDataLayout> askTextLayout() override;
    std::optional<datasources::ExcelCellAddressLayout> askExcelLayout() override;
    void clearExcelAddresses() override;
    bool showDataSummary() override;

private:
    SummaryForm summaryForm_;
};

} // namespace tolvane::appraisal::variable::forms
