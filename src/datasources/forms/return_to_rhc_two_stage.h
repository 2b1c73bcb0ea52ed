// The way back of the RHC two-stage unit dialogs after an accepted OK: the data file summary
// is hidden and the RHC two-stage appraisal form shown.
#pragma once

namespace tolvane::datasources::forms {

void returnToRhcTwoStage();

} // namespace tolvane::datasources::forms
