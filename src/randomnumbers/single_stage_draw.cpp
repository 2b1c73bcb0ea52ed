/*
 * Builds one run's numbers in memory, sequential first and spares after, from one generator and
 * one table, so that the spares carry on the same random sequence.
 */
#include "randomnumbers/single_stage_draw.h"

namespace tolvane::randomnumbers {

Result<SingleStageDraw> drawSingleStage(double seedValue, const RunQuantities& quantities) {
    SingleStageDraw draw;
    WichmannHillGenerator generator;
    generator.seed(seedValue);
    // Copied before the first draw, since each step of the generator overwrites its seeds.
    draw.seeds = generator.seeds();
    DuplicateBucketSort table(quantities.low, quantities.frameSize);
    if (auto refusal = table.draw(generator, quantities.sequential)) {
        return Error{*refusal};
    }
    draw.sequential.reserve(static_cast<std::size_t>(quantities.sequential));
    // Collected now, while the table holds the sequential numbers alone.
    table.walk([&](SelectedNumber n) { draw.sequential.push_back(n); });
    draw.spares.reserve(static_cast<std::size_t>(quantities.spares));
    if (auto refusal = table.draw(generator, quantities.spares,
                                  [&](SelectedNumber n) { draw.spares.push_back(n); })) {
        return Error{*refusal};
    }
    draw.sum = table.sum();
    return draw;
}

} // namespace tolvane::randomnumbers
