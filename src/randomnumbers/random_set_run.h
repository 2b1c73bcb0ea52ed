// The run of the sets forms' CONTINUE button (sets of two, three or four numbers): every check
// first, then the table name, the draw, and the chosen channels, each written whole or not at
// all.  The form gathers the inputs, calls this, and shows the refusal or the messages.
#pragma once

#include "randomnumbers/random_run.h"
#include "randomnumbers/random_set_checks.h"
#include "state/random_state.h"

namespace tolvane::randomnumbers {

struct RandomSetInputs : RandomRunChoices {
    RandomSetBoxes boxes;
};

// Runs the draw of sets.  Sets the run's variables of `state` as far as the run gets.
RandomRunOutcome runRandomSets(const RandomSetInputs& inputs,
                               const RandomRunEnvironment& environment,
                               state::RandomNumberState& state);

} // namespace tolvane::randomnumbers
