// The HELP buttons of the data-source and appraisal forms.
#pragma once

namespace tolvane::datasources::forms {

// Opens the user guide, as every HELP button does.
void openUserGuide();

} // namespace tolvane::datasources::forms
