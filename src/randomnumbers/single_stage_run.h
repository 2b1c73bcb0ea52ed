// The single-stage run of the CONTINUE button: every check first, then the table name, the
// draw, and the chosen channels, each written whole or not at all.  The form gathers the
// inputs, calls this, and shows the refusal or the messages of the outcome.
#pragma once

#include "randomnumbers/random_run.h"
#include "randomnumbers/single_stage_checks.h"
#include "state/random_state.h"

namespace tolvane::randomnumbers {

struct SingleStageInputs : RandomRunChoices {
    SingleStageBoxes boxes;
};

using SingleStageEnvironment = RandomRunEnvironment;
using SingleStageOutcome = RandomRunOutcome;

// Runs the single-stage draw.  Sets the run's variables of `state` as far as the run gets.
SingleStageOutcome runSingleStage(const SingleStageInputs& inputs,
                                  const SingleStageEnvironment& environment,
                                  state::RandomNumberState& state);

} // namespace tolvane::randomnumbers
