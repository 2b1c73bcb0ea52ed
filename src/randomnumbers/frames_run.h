// The run of the frames forms' CONTINUE button (single stage, sets of two): every check first,
// the cumulative sizes worked out afresh from the frames, then the table name, the draw over
// the frames' universe and the chosen channels, each written whole or not at all.  The form
// gathers the inputs, calls this, and shows the refusal or the messages of the outcome.
#pragma once

#include "randomnumbers/frame_map.h"
#include "randomnumbers/frames_draw.h"
#include "randomnumbers/random_run.h"
#include "state/random_state.h"

#include <string>
#include <vector>

namespace tolvane::randomnumbers {

// What an earlier version of a frames form does differently in its run: empty quantity boxes
// refused with their own messages (before the output choice) instead of being taken as 0, its
// message for a universe smaller than the quantities, and its layout.
struct FramesRunVariant {
    bool quantitiesRequired = false;
    const char* universeTooSmallMessage = nullptr; // the current forms' message when null
    const RandomOutputLayout* layout = nullptr;    // the current frames layout when null
};

struct FramesInputs : RandomRunChoices {
    std::string sequential; // the quantity boxes as typed
    std::string spares;
    std::vector<FrameRanges> frames; // frames 1 to the frame count
    FrameItemRule rule = FrameItemRule::ItemRange;
    int bucketCapacity = growingBuckets;
    FramesRunVariant variant;
};

// The frames of the state record, 1 to its frame count.
std::vector<FrameRanges> framesOf(const state::FrameState& frames);

// Runs the frames draw.  Sets the run's variables of `state` as far as the run gets, and the
// frames' cumulative sizes once they pass their checks.
RandomRunOutcome runFrames(const FramesInputs& inputs, const RandomRunEnvironment& environment,
                           state::RandomNumberState& state);

} // namespace tolvane::randomnumbers
