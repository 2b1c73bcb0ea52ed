/*
 * The variance of a poststratified total can be reached by two routes here. stratumShare gives one
 * stratum's part at once and leaves the object unchanged, while addStratum collects two running
 * sums that standardError combines at the end. Every stratum must therefore be added before
 * standardError is read; with none added it returns 0.
 */
#include "stats/poststratified_variance.h"

#include <cmath>

namespace tolvane::stats {

PoststratifiedVariance::PoststratifiedVariance(std::int64_t universeSize, std::int64_t sampleSize)
    : universe_(universeSize), sample_(sampleSize) {}

double PoststratifiedVariance::weight(std::int64_t stratumUniverseSize) const {
    return static_cast<double>(stratumUniverseSize) / static_cast<double>(universe_);
}

double PoststratifiedVariance::stratumShare(std::int64_t stratumUniverseSize, double stdDev) const {
    const double N = static_cast<double>(universe_);
    const double n = static_cast<double>(sample_);
    // N - n in whole numbers, so that no digit of a large universe is lost before the product.
    const double c = (N / n) * static_cast<double>(universe_ - sample_);
    const double w = weight(stratumUniverseSize);
    const double s2 = stdDev * stdDev;
    const double expansion = N / n;
    // With N = 100, n = 10, a stratum of 25 and s = 2, this is 0.25 x 900 x 4 + 100 x 0.75 x 4 =
    // 1200.
    return w * c * s2 + expansion * expansion * (1.0 - w) * s2;
}

void PoststratifiedVariance::addStratum(std::int64_t stratumUniverseSize, double stdDev) {
    const double w = weight(stratumUniverseSize);
    const double s2 = stdDev * stdDev;
    weighted_ += w * s2;
    complement_ += (1.0 - w) * s2;
}

double PoststratifiedVariance::standardError() const {
    const double N = static_cast<double>(universe_);
    const double n = static_cast<double>(sample_);
    const double v = ((1.0 - n / N) / n) * weighted_ + (1.0 / (n * n)) * complement_;
    return N * std::sqrt(v);
}

} // namespace tolvane::stats
