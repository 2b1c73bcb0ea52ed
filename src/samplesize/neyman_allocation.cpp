#include "samplesize/neyman_allocation.h"

#include "stats/round_half_even.h"

#include <algorithm>
#include <cmath>

namespace tolvane::samplesize {

namespace {

constexpr double kRoundUpTolerance = 0.0000001;
constexpr std::int64_t kUnderThirty = 30;
// Far beyond any universe, yet safely inside the 64-bit sizes.
constexpr double kLargestSize = 1e18;

} // namespace

std::int64_t roundShareUp(double x) {
    return static_cast<std::int64_t>(std::floor(((x + 1) - kRoundUpTolerance)));
}

std::int64_t roundShareNearest(double x) {
    return stats::roundHalfEven(x);
}

NeymanAllocation allocateNeyman(const NeymanAllocationInputs& inputs) {
    const std::size_t k = inputs.shares.size();
    NeymanAllocation result;
    result.sizes.assign(k, 0);
    result.fixes.assign(k, StratumFix::Free);
    result.ratios.assign(k, 0.0);

    const auto give = [&result](std::size_t h, std::int64_t size) {
        result.sizes[h] = size;
        if (size < kUnderThirty) {
            result.underThirty = true;
        }
    };

    const double n = inputs.freeUnits(result.sizes, result.fixes);
    result.firstTotal = n;
    result.everyFirstSizeOverUniverse = k > 0;
    for (std::size_t h = 0; h < k; ++h) {
        give(h, roundShareUp(inputs.shares[h] * n));
        if (!(static_cast<double>(result.sizes[h]) > inputs.universes[h])) {
            result.everyFirstSizeOverUniverse = false;
        }
    }

    // C: the shares of the strata fixed so far.  Each pass that goes on fixes at least one more
    // stratum, so there are at most k + 1 passes.
    double fixedShares = 0.0;
    for (;;) {
        bool fixedInPass = false;
        for (std::size_t h = 0; h < k; ++h) {
            if (result.fixes[h] != StratumFix::Free) {
                continue;
            }
            if (static_cast<double>(result.sizes[h]) > inputs.universes[h]) {
                give(h, roundShareNearest(inputs.universes[h]));
                result.fixes[h] = StratumFix::Reduced;
                result.reduced = true;
            } else if (result.sizes[h] < kMinimumStratumSize) {
                give(h, kMinimumStratumSize);
                result.fixes[h] = StratumFix::Raised;
            } else {
                continue;
            }
            fixedShares += inputs.shares[h];
            fixedInPass = true;
        }
        if (!fixedInPass) {
            break;
        }
        const double units = inputs.freeUnits(result.sizes, result.fixes);
        for (std::size_t h = 0; h < k; ++h) {
            if (result.fixes[h] != StratumFix::Free) {
                continue;
            }
            // 1 - C is the free strata's share; when rounding has left nothing of it, the
            // stratum is the one left and takes the units whole.
            const double rest = 1 - fixedShares;
            const double product = std::clamp((rest > 0 ? inputs.shares[h] / rest : 1.0) * units,
                                              -kLargestSize, kLargestSize);
            give(h, inputs.redistribution == Redistribution::Up ? roundShareUp(product)
                                                                : roundShareNearest(product));
        }
    }

    // The total shown is the sum of the sizes as they end (capped, raised, rounded up): each
    // ratio is the stratum's part of that total, so that the ratios add up to 100 percent.
    double total = 0.0;
    for (const std::int64_t size : result.sizes) {
        total = static_cast<double>(size) + total;
    }
    for (std::size_t h = 0; h < k; ++h) {
        result.ratios[h] = static_cast<double>(result.sizes[h]) / total;
    }
    return result;
}

} // namespace tolvane::samplesize
