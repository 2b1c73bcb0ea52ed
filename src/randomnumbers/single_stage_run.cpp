/*
 * Refuses or carries out a single-stage run: only boxes that pass the checks reach
 * runRandomNumbers, which is handed the draw as a callback. The range goes into the state before
 * the draw, the sum only once a draw has succeeded.
 */
#include "randomnumbers/single_stage_run.h"

#include "randomnumbers/single_stage_draw.h"

namespace tolvane::randomnumbers {

SingleStageOutcome runSingleStage(const SingleStageInputs& inputs,
                                  const SingleStageEnvironment& environment,
                                  state::RandomNumberState& state) {
    // Zeroed ahead of the checks, so that a refused run or a failed draw does not leave an earlier
    // run's sum behind.
    state.RandomSum = 0.0;
    const RunInputCheck check = checkRunInputs(inputs.boxes, inputs.anyOutput());
    if (check.refusal) {
        return refusedRun(*check.refusal, check.messageUnderBusyPointer, check.zeroEmptyQuantities);
    }
    const RunQuantities& quantities = check.quantities;
    state.RangeLow = quantities.low;
    state.RangeHigh = quantities.high;
    // Refers to locals of this function, check among them, so it must not be kept or called after
    // the return.
    const RunDraw draw = [&](double seed) -> Result<RandomNumberRun> {
        auto drawn = drawSingleStage(seed, quantities);
        if (!drawn) {
            return Error{drawn.error()};
        }
        state.RandomSum = drawn->sum;
        RandomNumberRun run;
        run.sum = drawn->sum;
        run.sequential = rowsOf(drawn->sequential);
        run.spares = rowsOf(drawn->spares);
        return run;
    };
    return runRandomNumbers(inputs,
                            {quantities.sequential, quantities.spares, quantities.frameSize},
                            singleStageLayout(), draw, environment, state);
}

} // namespace tolvane::randomnumbers
