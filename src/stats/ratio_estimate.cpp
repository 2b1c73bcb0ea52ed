/*
 * A first pass over the pairs fixes the ratio, and a second measures how far each y lies from its
 * ratio line. That spread then goes through the shared standard error helpers to become the error
 * of the total.
 */
#include "stats/ratio_estimate.h"

#include "stats/standard_errors.h"

#include <cmath>
#include <cstddef>

namespace tolvane::stats {

RatioEstimate ratioEstimateOfTotal(std::span<const double> y, std::span<const double> x,
                                   double auxiliaryTotal, double universeSize) {
    RatioEstimate e;
    const std::size_t n = y.size();
    double sumY = 0.0;
    double sumX = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        sumY += y[i];
        sumX += x[i];
    }
    e.ratio = sumY / sumX;
    e.total = e.ratio * auxiliaryTotal;
    if (n < 2) {
        return e;
    }
    double squares = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        // For y = 2, 4, 9 and x = 1, 2, 3 the ratio is 2.5, the residuals are -0.5, -1 and 1.5,
        // and their squares add up to 3.5.
        const double residual = y[i] - e.ratio * x[i];
        squares += residual * residual;
    }
    const double sampleSize = static_cast<double>(n);
    e.residualStdDev = std::sqrt(squares / (sampleSize - 1));
    const double factor = finitePopulationFactor(universeSize, sampleSize);
    e.totalStdError =
        totalStandardError(universeSize, meanStandardError(e.residualStdDev, sampleSize, factor));
    return e;
}

} // namespace tolvane::stats
