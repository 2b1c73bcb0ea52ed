// The checks of the sets forms' boxes: as the user leaves a high box, and again, all of them,
// when the run starts.  Each refusal carries the message to show and what the form then
// clears; nothing here shows anything.
#pragma once

#include "randomnumbers/random_run.h"
#include "randomnumbers/random_set_sampler.h"
#include "randomnumbers/single_stage_checks.h"

#include <array>
#include <optional>
#include <string>

namespace tolvane::randomnumbers {

// The boxes of a sets form as typed (numbers may hold thousands separators).
struct RandomSetBoxes {
    int setSize = 2;
    std::array<std::string, 4> low;
    std::array<std::string, 4> high;
    std::string sequential;
    std::string spares;
};

// What a superseded sets form checks differently: in its run, empty quantity boxes are refused
// with their own messages (before the output choice) instead of being taken as 0, and a frame
// smaller than the quantities gets the form's "universe size" message.
struct SetRunCheckVariant {
    bool quantitiesRequired = false;
    const char* frameTooSmallMessage = nullptr; // the current forms' message when null
};

// Leaving high box `range` (0 the first; the box is not empty).  The form rewrites the high box
// with separators, writes "0" into the empty quantity boxes when fillEmptyQuantities says so
// (sets of two and four, on leaving the last high box), stores frameSize when given, and shows
// the refusal.
struct SetHighBoxCheck {
    bool fillEmptyQuantities = false;
    std::optional<double> frameSize;
    std::optional<FormRefusal> refusal;
};
SetHighBoxCheck checkOnLeavingSetHigh(const RandomSetBoxes& boxes, int range,
                                      const SetRunCheckVariant& variant = {});

// Leaving the sequential box (not empty): 0 is refused.
std::optional<FormRefusal> checkOnLeavingSetSequential(const std::string& sequential);

// All box checks of the run, in the run's order.  zeroEmptyQuantities tells the form to write
// "0" into empty quantity boxes and to rewrite the last high box with separators (set once the
// run has got that far, also when a later check refuses); messageUnderBusyPointer marks the
// refusals shown before the busy pointer is restored.
struct SetRunCheck {
    std::optional<FormRefusal> refusal;
    bool messageUnderBusyPointer = false;
    bool zeroEmptyQuantities = false;
    SetRanges ranges;
    CheckedQuantities quantities;
};
SetRunCheck checkSetRunInputs(const RandomSetBoxes& boxes, bool anyOutputChosen,
                              const SetRunCheckVariant& variant = {});

} // namespace tolvane::randomnumbers
