// Where the sample of a stratified-family appraisal lies, read off its File Information form
// (one of the variants of frmInputFileStrat) and, for a database, off the stratified picker.
#pragma once

#include "appraisal/variable/group_sources.h"

namespace tolvane::datasources::forms {
class frmInputFileStrat;
}

namespace tolvane::appraisal::variable::forms {

// The source chosen on `info`, its file, and for a database the two tables the state recorded
// and the five field boxes of frmAccessStrat; `format` is the run's data format.
GroupSourceRequest groupSourceRequest(const datasources::forms::frmInputFileStrat& info,
                                      state::DataFormatCode format);

} // namespace tolvane::appraisal::variable::forms
