// The variance pieces of a simple random sample drawn without replacement (Cochran, Sampling
// Techniques, 3rd ed., 2.4-2.5): the finite-population factor and the standard errors of a
// sample mean and of the estimated universe total.
#pragma once

#include <cmath>

namespace tolvane::stats {

// sqrt(1 - n/N) for n items drawn from a universe of N (0 < n <= N).
inline double finitePopulationFactor(double universeSize, double sampleSize) {
    return std::sqrt(1.0 - sampleSize / universeSize);
}

// SE of the sample mean: sqrt(1 - n/N) x s / sqrt(n), s the sample standard deviation.
inline double standardErrorOfMean(double universeSize, double sampleSize, double stdDev) {
    return finitePopulationFactor(universeSize, sampleSize) * (stdDev / std::sqrt(sampleSize));
}

// SE of the estimated total N x mean: N x SE of the mean.
inline double standardErrorOfTotal(double universeSize, double sampleSize, double stdDev) {
    return universeSize * standardErrorOfMean(universeSize, sampleSize, stdDev);
}

} // namespace tolvane::stats
