// The dialogs the unrestricted run asks on its way: the workbook layout and the data summary.
#pragma once

#include "appraisal/variable/unrestricted/unrestricted_run.h"

namespace tolvane::appraisal::variable::forms {

// Shows the data summary held in the state modally, with or without its audited and difference
// sums; true when the user went on with "OK".
bool showDataSummaryModally(bool secondRowVisible);

class UnrestrictedRunFormDialogs : public UnrestrictedRunDialogs {
public:
    explicit UnrestrictedRunFormDialogs(state::DataFormatCode format) : format_(format) {}

    std::optional<datasources::ExcelListLayout> askExcelLayout() override;
    bool showDataSummary() override;

private:
    state::DataFormatCode format_;
};

} // namespace tolvane::appraisal::variable::forms
