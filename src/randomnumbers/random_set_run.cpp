/*
 * Joins the box checks to the shared run: a refused check ends the run here, otherwise the checked
 * ranges and counts go on to runRandomNumbers with a layout and a way to draw.
 */
#include "randomnumbers/random_set_run.h"

#include "randomnumbers/random_set_draw.h"

namespace tolvane::randomnumbers {

RandomRunOutcome runRandomSets(const RandomSetInputs& inputs,
                               const RandomRunEnvironment& environment,
                               state::RandomNumberState& state) {
    const SetRunCheck check =
        checkSetRunInputs(inputs.boxes, inputs.anyOutput(), inputs.variant.checks);
    if (check.refusal) {
        return refusedRun(*check.refusal, check.messageUnderBusyPointer, check.zeroEmptyQuantities);
    }
    // Nothing is drawn yet: the lambda waits for the seed passed to it. It refers to check and
    // inputs without copying them, so it must not be kept beyond this call.
    const RunDraw draw = [&](double seed) {
        return runOfDrawnRows(drawRandomSets(seed, check.ranges, check.quantities.sequential,
                                             check.quantities.spares, inputs.seedRule,
                                             inputs.variant.bucketCapacity));
    };
    const RandomOutputLayout& layout = inputs.variant.layout != nullptr
                                           ? *inputs.variant.layout
                                           : randomSetLayout(inputs.boxes.setSize);
    return runRandomNumbers(inputs, check.quantities, layout, draw, environment, state);
}

} // namespace tolvane::randomnumbers
