// The drawing of one frames run, whole, before any output is written: numbers 1..N drawn
// without repeats over the frames' universe, each mapped to its frame (and sub-frame) and item;
// the sequential rows ascending by number, the spares in the order drawn.
#pragma once

#include "platform/result.h"
#include "randomnumbers/frame_map.h"
#include "randomnumbers/random_number_run.h"
#include "randomnumbers/random_set_sampler.h"
#include "randomnumbers/wichmann_hill_generator.h"

#include <vector>

namespace tolvane::randomnumbers {

// The frames and their cumulative sizes (cumulativeFrameSizes), and how a number maps.
struct FrameUniverse {
    std::vector<FrameRanges> frames;
    std::vector<double> cumulative;
    FrameItemRule rule = FrameItemRule::ItemRange;

    double size() const { return cumulative.empty() ? 0.0 : cumulative.back(); }
};

struct FramesDraw {
    WichmannHillSeeds seeds;          // as seeded, before the first step
    std::vector<DrawnRow> sequential; // ascending; numbers: r, frame, [sub-frame,] item
    std::vector<DrawnRow> spares;     // in the order drawn, orders from count + 1
};

// The row of number r with its order of selection.
DrawnRow frameRow(std::int32_t order, std::int32_t r, const FrameUniverse& universe);

// Seeds the generator from seedValue by `rule` and draws; sequential + spares must not exceed
// the universe's size.  Fails with a message when a bucket of `bucketCapacity` would overfill.
Result<FramesDraw> drawFrames(double seedValue, const FrameUniverse& universe, int sequential,
                              int spares, int bucketCapacity = growingBuckets,
                              SeedRule rule = SeedRule::TwoDecimals);

} // namespace tolvane::randomnumbers
