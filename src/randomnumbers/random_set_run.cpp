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
    const RunDraw draw = [&](double seed) -> Result<RandomNumberRun> {
        auto drawn =
            drawRandomSets(seed, check.ranges, check.quantities.sequential, check.quantities.spares,
                           inputs.seedRule, inputs.variant.bucketCapacity);
        if (!drawn) {
            return Error{drawn.error()};
        }
        RandomNumberRun run;
        run.sequential = std::move(drawn->sequential);
        run.spares = std::move(drawn->spares);
        return run;
    };
    const RandomOutputLayout& layout = inputs.variant.layout != nullptr
                                           ? *inputs.variant.layout
                                           : randomSetLayout(inputs.boxes.setSize);
    return runRandomNumbers(inputs, check.quantities, layout, draw, environment, state);
}

} // namespace tolvane::randomnumbers
