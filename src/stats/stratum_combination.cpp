/*
 * Gathers strata into figures for the whole universe, weighting rates by universe size. Variances
 * are summed first and the root is taken only when a result is formed, so every stratum must be
 * added before the results are read.
 */
#include "stats/stratum_combination.h"

#include "stats/normal_limits.h"

#include <cmath>

namespace tolvane::stats {

double StratumTotals::standardError() const {
    return std::sqrt(variance_);
}

void StratifiedPrecision::add(double universeSize, double rateStandardError) {
    for (std::size_t i = 0; i < sums_.size(); ++i) {
        const double scaled = kNormalZ[i] * rateStandardError;
        sums_[i] += scaled * scaled * (universeSize * universeSize);
    }
}

std::array<double, 3> StratifiedPrecision::precisions(double totalUniverse) const {
    std::array<double, 3> result{};
    const double squared = totalUniverse * totalUniverse;
    for (std::size_t i = 0; i < result.size(); ++i) {
        result[i] = std::sqrt(sums_[i] / squared);
    }
    return result;
}

WeightedPercent combineWeightedPercents(const std::vector<PercentStratum>& strata) {
    WeightedPercent out;
    // The weights need the whole universe, so a first pass sums it: universes of 1000 and 3000
    // give 0.25 and 0.75.
    for (const PercentStratum& s : strata) {
        out.universe += s.universe;
    }
    double variance = 0.0;
    for (const PercentStratum& s : strata) {
        const double w = s.universe / out.universe;
        out.percent = w * s.percent + out.percent;
        variance = std::pow(w * s.stdError, 2) + variance;
    }
    out.stdError = std::sqrt(variance);
    return out;
}

} // namespace tolvane::stats
