/*
 * Builds the selection in two stages: a random order of the units, then one size-weighted draw
 * from each consecutive stretch of that order. selectRhcGroups checks the counts, has
 * rhcRandomOrder fill the order and passes it to rhcDrawGroups, which learns from rhcGroupCounts
 * where to cut. A position in the order and a unit index both count from 0, and only the order
 * vector turns one into the other. The first stage advances the caller's generator, while the
 * second creates its own random source.
 */
#include "randomnumbers/rhc_group_selection.h"

#include "platform/basic/classic_random.h"
#include "randomnumbers/duplicate_bucket_sort.h"

#include <cmath>

namespace tolvane::randomnumbers {

double rhcRoundedSeed(double seed) {
    // nearbyint rounds halves to even in the default rounding mode.
    return std::nearbyint(seed * 100.0) / 100.0;
}

WichmannHillGenerator rhcOrderGenerator(double roundedFirstSeed) {
    WichmannHillGenerator generator;
    generator.seedFromNumber(roundedFirstSeed);
    return generator;
}

Result<std::vector<std::int32_t>>
rhcRandomOrder(std::int32_t unitCount, WichmannHillGenerator& generator, int bucketCapacity) {
    const double frameSize = 2.0 * unitCount;
    DuplicateBucketSort table(1, frameSize, bucketCapacity);
    if (auto refusal = table.draw(generator, unitCount)) {
        return Error{*refusal};
    }
    std::vector<std::int32_t> order;
    order.reserve(static_cast<std::size_t>(unitCount));
    // Draw number d (from 1) belongs to unit d - 1.
    table.walk([&](SelectedNumber selected) { order.push_back(selected.order - 1); });
    return order;
}

std::vector<std::int32_t> rhcGroupCounts(std::int32_t unitCount, std::int32_t groupCount) {
    const std::int32_t q = unitCount / groupCount;
    // For 10 units in 3 groups, q is 3 and k is 3 × 4 - 10 = 2, so the counts are 3, 3 and 4. When
    // the division is exact, k equals groupCount and the loop adds nothing.
    const std::int32_t k = groupCount * (q + 1) - unitCount;
    std::vector<std::int32_t> counts(static_cast<std::size_t>(groupCount), q);
    for (std::int32_t g = k; g < groupCount; ++g) {
        counts[static_cast<std::size_t>(g)] = q + 1;
    }
    return counts;
}

std::vector<RhcGroup> rhcDrawGroups(std::span<const double> sizes,
                                    std::span<const std::int32_t> order, std::int32_t groupCount,
                                    double roundedSecondSeed) {
    const auto counts = rhcGroupCounts(static_cast<std::int32_t>(order.size()), groupCount);
    std::vector<RhcGroup> groups(counts.size());
    std::int32_t start = 0;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        RhcGroup& group = groups[g];
        group.firstPosition = start;
        group.unitCount = counts[g];
        for (std::int32_t p = start; p < start + group.unitCount; ++p) {
            // The draw below adds the same sizes in the same order, so its last running sum
            // matches this total.
            group.size += sizes[static_cast<std::size_t>(order[static_cast<std::size_t>(p)])];
        }
        start += group.unitCount;
    }

    // The draw with -1 has to precede the reseed: in classic Basic, reseeding alone mixes the seed
    // into the current state, and the negative draw fixes that state first.
    platform::ClassicRandom random;
    (void)random.drawNegative(-1.0f);
    random.reseed(roundedSecondSeed);
    for (RhcGroup& group : groups) {
        const double r = static_cast<double>(random.next()) * group.size;
        double running = 0.0;
        const std::int32_t last = group.firstPosition + group.unitCount - 1;
        // The group's last unit stands if no running sum reaches r, so the choice stays within the
        // group.
        group.chosenUnit = order[static_cast<std::size_t>(last)];
        for (std::int32_t p = group.firstPosition; p <= last; ++p) {
            const std::int32_t unit = order[static_cast<std::size_t>(p)];
            running += sizes[static_cast<std::size_t>(unit)];
            // With sizes 10, 30 and 60 and a random value of 0.35, r is 35; the sums run 10, 40,
            // so the second unit is taken.
            if (running >= r) {
                group.chosenUnit = unit;
                break;
            }
        }
    }
    return groups;
}

Result<RhcSelection> selectRhcGroups(std::span<const double> sizes, std::int32_t groupCount,
                                     WichmannHillGenerator& generator, double roundedSecondSeed,
                                     int bucketCapacity) {
    const auto unitCount = static_cast<std::int32_t>(sizes.size());
    // This keeps rhcGroupCounts from dividing by zero and gives every group at least one unit.
    if (groupCount < 1 || groupCount > unitCount) {
        return Error{"The number of sample units exceeds the number of universe units.  Exiting "
                     "program."};
    }
    auto order = rhcRandomOrder(unitCount, generator, bucketCapacity);
    if (!order) {
        return Error{order.error()};
    }
    RhcSelection selection;
    selection.order = std::move(*order);
    selection.groups = rhcDrawGroups(sizes, selection.order, groupCount, roundedSecondSeed);
    return selection;
}

} // namespace tolvane::randomnumbers
