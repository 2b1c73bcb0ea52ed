// The results forms whose lists stand under heading lines, shown with figures of every width
// their columns take (short and long identifiers, one-digit to ten-digit figures), so that tests
// and screenshots see the lists as a user does after a run.
#pragma once

#include <QString>

namespace tolvane::randomnumbers::forms {
class frmOutRHCsample;
} // namespace tolvane::randomnumbers::forms
namespace tolvane::appraisal::variable::forms {
class frmOutVarStratMulti;
} // namespace tolvane::appraisal::variable::forms
namespace tolvane::appraisal::attribute::forms {
class frmOutAttrStratMulti;
} // namespace tolvane::appraisal::attribute::forms

namespace tolvane::testsupport {

// The RHC selection results after a run of primary (or secondary) units whose summary text file
// was written into `folder`.
randomnumbers::forms::frmOutRHCsample& showRhcResults(const QString& folder, bool primary);

// The stratified multistage variable results of a run with `strata` strata.
appraisal::variable::forms::frmOutVarStratMulti& showVariableMultistageResults(int strata);

// The stratified multistage attribute results of a run with five strata.
appraisal::attribute::forms::frmOutAttrStratMulti& showAttributeMultistageResults();

} // namespace tolvane::testsupport
