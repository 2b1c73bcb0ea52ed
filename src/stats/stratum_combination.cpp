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

} // namespace tolvane::stats
