/*
 * Carries a frames run from the typed boxes to the shared output routine. Each check returns at
 * once with its refusal, and their order decides which message the user sees first. Once the
 * quantities and ranges pass, the frames' sizes and the range go into the state, and the draw is
 * handed to runRandomNumbers as a function of the seed.
 */
#include "randomnumbers/frames_run.h"

#include "randomnumbers/box_number.h"
#include "randomnumbers/single_stage_checks.h"

#include <algorithm>

namespace tolvane::randomnumbers {

std::vector<FrameRanges> framesOf(const state::FrameState& frames) {
    std::vector<FrameRanges> ranges;
    // The clamp keeps a negative or too large count from indexing outside the state's arrays,
    // whose frames start at element 1.
    const int count = std::clamp(frames.FrameCount, 0, state::FrameState::arrayBound);
    for (int i = 1; i <= count; ++i) {
        const auto k = static_cast<std::size_t>(i);
        ranges.push_back(
            {frames.FrameLow[k], frames.FrameHigh[k], frames.FrameLow2[k], frames.FrameHigh2[k]});
    }
    return ranges;
}

RandomRunOutcome runFrames(const FramesInputs& inputs, const RandomRunEnvironment& environment,
                           state::RandomNumberState& state) {
    // The run writes "0" into the empty quantity boxes before any check.
    const auto refuse = [](std::string message, FormEffect effect, bool underBusyPointer) {
        return refusedRun(FormRefusal{std::move(message), effect}, underBusyPointer, true);
    };
    // A variant that requires quantities passes false as the last argument here, since its empty
    // boxes are refused and not taken as 0.
    if (inputs.variant.quantitiesRequired) {
        if (inputs.sequential.empty()) {
            return refusedRun(
                {"You need to enter the number of random values to generate.", FormEffect::None},
                true, false);
        }
        if (inputs.spares.empty()) {
            return refusedRun(
                {"You need to enter the number of spares to generate.", FormEffect::None}, true,
                false);
        }
    }
    if (!inputs.anyOutput()) {
        return refuse("You need to specify an output format in the OUTPUT TO box.",
                      FormEffect::None, true);
    }
    // A box that yields no number counts as 0, so one empty box still lets the other quantity run.
    const std::uint64_t sequential = boxNumber(inputs.sequential).value_or(0);
    const std::uint64_t spares = boxNumber(inputs.spares).value_or(0);
    // The boxes hold the total to 2,000 only while the spare box changes; a total reached
    // otherwise is refused here with the same words.
    if (sequential + spares > static_cast<std::uint64_t>(maximumRunQuantity)) {
        return refuse("The maximum number of values is 2,000.  Re-enter both values.",
                      FormEffect::ClearQuantities, false);
    }
    // The cumulative sizes are worked out from the frames as they stand now, so that a number
    // drawn always finds its frame.
    FrameUniverse universe;
    universe.frames = inputs.frames;
    universe.rule = inputs.rule;
    auto cumulative = cumulativeFrameSizes(universe.frames, universe.rule);
    // Returning here leaves the sizes already in the state untouched.
    if (!cumulative) {
        return refuse(cumulative.error(), FormEffect::None, false);
    }
    universe.cumulative = std::move(cumulative.value());
    // Element 0 is skipped, so frame i has its size at index i. The array has no check here; the
    // frames must fit it, as those from framesOf do.
    std::copy(universe.cumulative.begin(), universe.cumulative.end(),
              state.frames.FrameCumSize.begin() + 1);
    // Equality is allowed: a universe of 15 can give 10 numbers and 5 spares. With no frames the
    // size is 0 and any quantity above 0 is refused.
    if (static_cast<double>(sequential + spares) > universe.size()) {
        // More numbers than the universe holds: the draw could never end.
        const char* message = inputs.variant.universeTooSmallMessage;
        return refuse(message != nullptr
                          ? message
                          : "The frame size is less than the number of random numbers requested.  "
                            "Re-enter the quantities of random numbers and the low/high values.",
                      FormEffect::ClearQuantities, false);
    }
    state.RangeLow = 1;
    // The size fits 32 bits because cumulativeFrameSizes refuses totals above 2,147,483,647.
    state.RangeHigh = static_cast<std::int32_t>(universe.size());

    const int sequentialCount = static_cast<int>(sequential);
    const int spareCount = static_cast<int>(spares);
    // The draw refers to the locals of this function, so it must be called before runFrames
    // returns.
    const RunDraw draw = [&](double seed) {
        return runOfDrawnRows(drawFrames(seed, universe, sequentialCount, spareCount,
                                         inputs.bucketCapacity, inputs.seedRule));
    };
    const RandomOutputLayout& layout = inputs.variant.layout != nullptr
                                           ? *inputs.variant.layout
                                           : frameLayout(inputs.rule == FrameItemRule::SubFrames);
    return runRandomNumbers(inputs, {sequentialCount, spareCount, universe.size()}, layout, draw,
                            environment, state);
}

} // namespace tolvane::randomnumbers
