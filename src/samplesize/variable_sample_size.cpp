/*
 * Computes the sample sizes of a grid under two rules that share one walk. fillGrid visits the
 * cells asked for and hands the row's fraction and the column's z to a rule passed in as a
 * callable. That rule returns the rounded size, so neither rule deals with ticks or the under-30
 * flag.
 */
#include "samplesize/variable_sample_size.h"

#include <cmath>
#include <cstddef>

namespace tolvane::samplesize {

namespace {

// Runs `cellSize(fraction, z)` for every cell whose row and column are both asked for,
// columns in the outer loop as the forms compute them.
template <typename CellSize>
SampleSizeGrid fillGrid(const GridRequest& request, CellSize cellSize) {
    SampleSizeGrid grid;
    for (std::size_t column = 0; column < kConfidenceColumns; ++column) {
        if (!request.columns[column]) {
            continue;
        }
        for (std::size_t row = 0; row < kPrecisionRows; ++row) {
            if (!request.rows[row]) {
                continue;
            }
            const double n = cellSize(request.fraction(static_cast<int>(row)), request.z[column]);
            grid.size[row][column] = n;
            // One flag serves the whole grid: a single size of 29 sets it, while 30 does not.
            if (n < 30) {
                grid.underThirty = true;
            }
        }
    }
    return grid;
}

} // namespace

double probeRuleSize(double universe, double mean, double stdDev, double fraction, double z) {
    // With N = 1000, mean 100, stdDev 50, fraction 0.1 and z = 1.96, e is 10000, t about 10412 and
    // the size 1000 / 11.412 = 87.6, rounded to 88.
    const double e = mean * fraction * universe;
    const double ratio = e / (stdDev * z);
    const double t = ratio * ratio;
    return roundHalfUp(universe / (t / universe + 1.0));
}

SampleSizeGrid probeSampleSizes(const ProbeGridInputs& inputs) {
    const double universe = inputs.universe;
    return fillGrid(inputs.request, [&](double fraction, double z) {
        return probeRuleSize(universe, inputs.mean, inputs.stdDev, fraction, z);
    });
}

double errorRateSigma(const ErrorRateInputs& inputs) {
    const double universe = inputs.universe;
    const double rate = inputs.errorRatePercent / 100.0;
    const double meanAmount = inputs.total / universe;
    // With N = 1000, total 100000, stdDev 50 and 10 percent: (10000 * 0.9 + 2500) * 0.1 = 1150, so
    // sigma is about 33.9.
    return std::sqrt((meanAmount * meanAmount * (1.0 - rate) + inputs.stdDev * inputs.stdDev) *
                     inputs.errorRatePercent / 100.0);
}

ErrorRateResult errorRateSampleSizes(const ErrorRateInputs& inputs) {
    const double universe = inputs.universe;
    const double sigma = errorRateSigma(inputs);
    const double variance = sigma * sigma;
    bool computed = false;
    ErrorRateResult result;
    result.grid = fillGrid(inputs.request, [&](double fraction, double z) {
        // Noted by the callable itself, as fillGrid does not report whether it visited a cell.
        computed = true;
        // Continuing with variance 1150, fraction 0.1 and z = 1.96: e is about 0.51 and the size
        // 1150000 / 1410.3 = 815.4, rounded to 815.
        const double e = inputs.total * fraction / universe * (inputs.errorRatePercent / 100.0) / z;
        return roundHalfUp(variance * universe / (variance + universe * e * e));
    });
    result.estimatedStdDev = computed ? sigma : 0.0;
    result.estimatedMean = (inputs.errorRatePercent / 100.0) * inputs.total / universe;
    return result;
}

} // namespace tolvane::samplesize
