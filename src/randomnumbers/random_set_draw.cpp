/*
 * Draws a run's sequential sets and then its spares from one seeded sampler, so no spare repeats a
 * sequential set. A failure in either draw discards both lists.
 */
#include "randomnumbers/random_set_draw.h"

namespace tolvane::randomnumbers {

int setBucketCount(int setSize) {
    return setSize == 4 ? 30 : 40;
}

Result<RandomSetDraw> drawRandomSets(double seedValue, const SetRanges& ranges, int sequential,
                                     int spares, SeedRule rule, int bucketCapacity) {
    RandomSetDraw draw;
    WichmannHillGenerator generator;
    generator.seed(seedValue, rule);
    draw.seeds = generator.seeds();
    RandomSetSampler sampler(ranges, setBucketCount(ranges.setSize), bucketCapacity);
    if (auto refusal = sampler.draw(generator, sequential)) {
        return Error{*refusal};
    }
    // Copied before the spares are drawn, because the sampler inserts those into the same
    // ascending list. After 10 sequential sets the spares take orders from 11.
    draw.sequential = sampler.ascending();
    draw.spares.reserve(static_cast<std::size_t>(spares));
    if (auto refusal = sampler.draw(generator, spares,
                                    [&](const DrawnRow& set) { draw.spares.push_back(set); })) {
        return Error{*refusal};
    }
    return draw;
}

} // namespace tolvane::randomnumbers
