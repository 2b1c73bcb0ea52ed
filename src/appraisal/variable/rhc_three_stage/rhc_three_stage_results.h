// Hands the figures of an RHC three-stage run to its results form through the program-wide
// record: the shared results arrays (indexed by the secondary unit's number, 0 overall) and the
// RHC three-stage part.
#pragma once

#include "appraisal/variable/rhc_three_stage/rhc_three_stage_estimate.h"
#include "state/program_state.h"

namespace tolvane::appraisal::variable {

// Replaces the results of the previous run with those of `results`.  Kinds the run did not
// compute (2 and 3 of a one-column format) are left at 0.
void storeRHCThreeStageResults(const RHCThreeStageResults& results, state::ProgramState& state);

} // namespace tolvane::appraisal::variable
