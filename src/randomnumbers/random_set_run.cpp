#include "randomnumbers/random_set_run.h"

#include "randomnumbers/random_set_draw.h"

namespace tolvane::randomnumbers {

RandomRunOutcome runRandomSets(const RandomSetInputs& inputs,
                               const RandomRunEnvironment& environment,
                               state::RandomNumberState& state) {
    const SetRunCheck check = checkSetRunInputs(inputs.boxes, inputs.anyOutput());
    if (check.refusal) {
        return refusedRun(*check.refusal, check.messageUnderBusyPointer, check.zeroEmptyQuantities);
    }
    const RunDraw draw = [&](double seed) -> Result<RandomNumberRun> {
        auto drawn = drawRandomSets(seed, check.ranges, check.quantities.sequential,
                                    check.quantities.spares);
        if (!drawn) {
            return Error{drawn.error()};
        }
        RandomNumberRun run;
        run.sequential = std::move(drawn->sequential);
        run.spares = std::move(drawn->spares);
        return run;
    };
    return runRandomNumbers(inputs, check.quantities, randomSetLayout(inputs.boxes.setSize), draw,
                            environment, state);
}

} // namespace tolvane::randomnumbers
