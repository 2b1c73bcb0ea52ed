/*
 * Limits are built in two steps: a standard error is scaled by the quantiles in kNormalZ into
 * half-widths, and limitsFromPrecisions then places these on both sides of the estimate.
 * NonNegativeConfidenceLimits takes that result and changes its lower limits only. No state is
 * kept between calls, and level order is carried by array index throughout.
 */
#include "stats/normal_limits.h"

#include <algorithm>
#include <cmath>

namespace tolvane::stats {

std::optional<double> normalZ(int percent) {
    switch (percent) {
    case 80:
        return NormalZConstants::z80;
    case 90:
        return NormalZConstants::z90;
    case 95:
        return NormalZConstants::z95;
    case 99:
        return NormalZConstants::z99;
    default:
        return std::nullopt;
    }
}

std::array<ConfidenceLimits, 3> limitsFromPrecisions(double estimate,
                                                     const std::array<double, 3>& precisions) {
    std::array<ConfidenceLimits, 3> limits{};
    for (std::size_t i = 0; i < limits.size(); ++i) {
        limits[i] = {precisions[i], estimate - precisions[i], estimate + precisions[i]};
    }
    return limits;
}

std::array<ConfidenceLimits, 3> NormalConfidenceLimits(double estimate, double standardError) {
    std::array<double, 3> precisions{};
    for (std::size_t i = 0; i < precisions.size(); ++i) {
        precisions[i] = kNormalZ[i] * standardError;
    }
    return limitsFromPrecisions(estimate, precisions);
}

std::array<ConfidenceLimits, 3> NonNegativeConfidenceLimits(double estimate, double standardError) {
    std::array<ConfidenceLimits, 3> limits = NormalConfidenceLimits(estimate, standardError);
    for (ConfidenceLimits& level : limits) {
        // Estimate 2 with standard error 2 has a 95 percent lower limit near -1.92, stored as 0,
        // so estimate - lower no longer equals precision.
        level.lower = std::max(level.lower, 0.0);
    }
    return limits;
}

std::optional<double> PrecisionPercent(double precision, double estimate) {
    // Written as a negation so that a NaN estimate is turned away too.
    if (!(estimate > 0)) {
        return std::nullopt;
    }
    return precision / estimate;
}

} // namespace tolvane::stats
