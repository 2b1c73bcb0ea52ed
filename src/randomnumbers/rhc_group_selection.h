// The random-group selection of Rao, Hartley and Cochran: the N units are put in a random order,
// the order is cut into n groups of nearly equal numbers of units, and one unit is drawn from
// each group with probability proportional to its size.
//
// Two random sources, one per stage: the order comes from the Wichmann-Hill generator seeded
// from the first seed; the draws within the groups come from the classic seeded random function
// reseeded with the second seed.  The same seeds and units always give the same selection.
#pragma once

#include "platform/result.h"
#include "randomnumbers/wichmann_hill_generator.h"

#include <cstdint>
#include <span>
#include <vector>

namespace tolvane::randomnumbers {

// The bucket capacity of the random order's sampler, and so the most groups a selection makes.
inline constexpr int kRhcBucketCapacity = 3000;
inline constexpr int kRhcMaxGroups = 3000;

// A seed as the selection uses it: seed × 100 rounded to the nearest whole number, halves to
// the even one, then ÷ 100 (5.125 gives 5.12).
double rhcRoundedSeed(double seed);

// The generator seeded from the rounded first seed: the classic function is drawn with -1,
// reseeded with the seed's value, and its next draws give the generator's three seeds.
WichmannHillGenerator rhcOrderGenerator(double roundedFirstSeed);

// The random order of units 0 .. unitCount - 1: unit i gets the i-th distinct whole number drawn
// from 1 .. 2 × unitCount, and the order lists the units by ascending number.  Fails only when a
// bucket of the sampler would overflow.
Result<std::vector<std::int32_t>> rhcRandomOrder(std::int32_t unitCount,
                                                 WichmannHillGenerator& generator,
                                                 int bucketCapacity = kRhcBucketCapacity);

struct RhcGroup {
    std::int32_t firstPosition = 0; // into the random order, from 0
    std::int32_t unitCount = 0;     // q or q + 1
    double size = 0.0;              // the sum of the sizes of its units, in position order
    std::int32_t chosenUnit = 0;    // the unit drawn (an index into the units, from 0)
    bool operator==(const RhcGroup&) const = default;
};

// The group counts of N units in n groups: q = Int(N / n); the first k = n(q + 1) - N groups get
// q units, the others q + 1.  Requires 1 <= n <= N.
std::vector<std::int32_t> rhcGroupCounts(std::int32_t unitCount, std::int32_t groupCount);

// Cuts the order into groups and draws one unit from each, in group order: with R the next value
// of the classic function (reset with -1, reseeded with `roundedSecondSeed`), the unit drawn is
// the first whose running sum of sizes reaches R × the group's size.  Requires
// 1 <= groupCount <= order.size() and sizes.size() == order.size().
std::vector<RhcGroup> rhcDrawGroups(std::span<const double> sizes,
                                    std::span<const std::int32_t> order, std::int32_t groupCount,
                                    double roundedSecondSeed);

struct RhcSelection {
    std::vector<std::int32_t> order; // the unit at each position of the random order
    std::vector<RhcGroup> groups;
};

// The whole selection: the random order from the generator, then the groups and draws.
Result<RhcSelection> selectRhcGroups(std::span<const double> sizes, std::int32_t groupCount,
                                     WichmannHillGenerator& generator, double roundedSecondSeed,
                                     int bucketCapacity = kRhcBucketCapacity);

} // namespace tolvane::randomnumbers
