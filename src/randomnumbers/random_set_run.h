// The run of the sets forms' CONTINUE button (sets of two, three or four numbers): every check
// first, then the table name, the draw, and the chosen channels, each written whole or not at
// all.  The form gathers the inputs, calls this, and shows the refusal or the messages.
#pragma once

#include "randomnumbers/random_run.h"
#include "randomnumbers/random_set_checks.h"
#include "randomnumbers/random_set_draw.h"
#include "state/random_state.h"

namespace tolvane::randomnumbers {

// What an earlier version of a sets form does differently in its run: its checks, its layout
// and its buckets.
struct SetRunVariant {
    SetRunCheckVariant checks;
    const RandomOutputLayout* layout = nullptr; // the current sets layout when null
    int bucketCapacity = setBucketCapacity;
};

struct RandomSetInputs : RandomRunChoices {
    RandomSetBoxes boxes;
    SetRunVariant variant;
};

// Runs the draw of sets.  Sets the run's variables of `state` as far as the run gets.
RandomRunOutcome runRandomSets(const RandomSetInputs& inputs,
                               const RandomRunEnvironment& environment,
                               state::RandomNumberState& state);

} // namespace tolvane::randomnumbers
