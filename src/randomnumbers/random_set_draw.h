// The drawing of one run of random sets, whole, before any output is written: the sequential
// sets in ascending order and the spares in the order drawn.
#pragma once

#include "platform/result.h"
#include "randomnumbers/random_set_sampler.h"

#include <vector>

namespace tolvane::randomnumbers {

struct RandomSetDraw {
    WichmannHillSeeds seeds;          // as seeded, before the first step
    std::vector<DrawnRow> sequential; // ascending, orders 1..sequential count
    std::vector<DrawnRow> spares;     // in the order drawn, orders from count + 1
};

// The sampler's buckets for sets of 2 or 3 numbers (40) and of 4 (30), 100 sets each.
int setBucketCount(int setSize);
inline constexpr int setBucketCapacity = 100;

// Seeds the generator from seedValue by `rule`, draws the sequential sets and then the spares
// without repeats.  Fails with a message, having drawn nothing that anyone sees, when the sets
// would overfill a bucket of `bucketCapacity` sets.
Result<RandomSetDraw> drawRandomSets(double seedValue, const SetRanges& ranges, int sequential,
                                     int spares, SeedRule rule = SeedRule::TwoDecimals,
                                     int bucketCapacity = setBucketCapacity);

} // namespace tolvane::randomnumbers
