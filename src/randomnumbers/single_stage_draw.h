// The drawing of one single-stage run, whole, before any output is written: the sequential
// numbers in ascending order and the spares in the order drawn.
#pragma once

#include "platform/result.h"
#include "randomnumbers/duplicate_bucket_sort.h"
#include "randomnumbers/single_stage_checks.h"

#include <vector>

namespace tolvane::randomnumbers {

struct SingleStageDraw {
    WichmannHillSeeds seeds;                // as seeded, before the first step
    std::vector<SelectedNumber> sequential; // ascending by value, orders 1..sequential count
    std::vector<SelectedNumber> spares;     // in the order drawn, orders from count + 1
    double sum = 0.0;                       // of every number, sequential and spares
};

// Seeds the generator from seedValue, draws the sequential numbers and then the spares
// without repeats.  Fails with a message, having drawn nothing that anyone sees, when the
// numbers would overflow the sampler.
Result<SingleStageDraw> drawSingleStage(double seedValue, const RunQuantities& quantities);

} // namespace tolvane::randomnumbers
