/*
 * Stateless functions that turn sizes, deviations and rates into standard errors and a variance;
 * rateStandardError works out the population factor itself, while meanStandardError takes it from
 * its caller, who can then reuse one factor.
 */
#include "stats/standard_errors.h"

#include <cmath>

namespace tolvane::stats {

double finitePopulationFactor(double universeSize, double sampleSize) {
    // Written as a negated comparison so that a NaN universe gives 0 too.
    if (!(universeSize > 1)) {
        return 0.0;
    }
    return std::sqrt((universeSize - sampleSize) / universeSize);
}

double meanStandardError(double stdDev, double sampleSize, double factor) {
    return stdDev / std::sqrt(sampleSize) * factor;
}

double totalStandardError(double universeSize, double meanStandardError) {
    return universeSize * meanStandardError;
}

double rateStandardError(double rate, double sampleSize, double universeSize) {
    const double a = std::sqrt((1 - rate) * rate / sampleSize);
    const double b = std::sqrt(sampleSize / (sampleSize - 1));
    return a * b * finitePopulationFactor(universeSize, sampleSize);
}

double stratumTotalVariance(double universeSize, double sampleSize, double stdDev) {
    return universeSize * (universeSize - sampleSize) * (stdDev * stdDev) / sampleSize;
}

} // namespace tolvane::stats
