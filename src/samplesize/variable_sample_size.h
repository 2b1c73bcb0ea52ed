// Variable sample sizes: from an estimated mean and standard deviation (a probe sample or typed
// estimates), and from an anticipated error rate of the reported amounts.
#pragma once

#include "samplesize/sample_size_grid.h"

#include <cstdint>

namespace tolvane::samplesize {

// Sample size for a total to within precision `fraction` of the estimated total at the normal
// quantile z, with the finite-population correction:
//   E = mean * fraction * N,  t = (E / (stdDev * z))^2,  n = Int(N / (t / N + 1) + 0.5),
// evaluated in this order, so that a mean or a precision of 0 gives n = N without dividing by
// zero.  Algebraically n0 / (1 + n0 / N) with n0 = (z * stdDev / (fraction * mean))^2
// (Cochran, Sampling Techniques, 3rd ed., eq. 4.3).  stdDev must be positive.
double probeRuleSize(double universe, double mean, double stdDev, double fraction, double z);

struct ProbeGridInputs {
    std::int32_t universe = 0;
    double mean = 0.0;
    double stdDev = 0.0; // positive
    GridRequest request;
};

// Every requested cell by probeRuleSize; other cells keep kNotRequested.
SampleSizeGrid probeSampleSizes(const ProbeGridInputs& inputs);

struct ErrorRateInputs {
    std::int32_t universe = 0; // N, positive
    double total = 0.0;        // T, total of the reported amounts
    double stdDev = 0.0;       // s, standard deviation of the reported amounts
    int errorRatePercent = 0;  // r, whole percent, 1 to 100
    GridRequest request;
};

struct ErrorRateResult {
    SampleSizeGrid grid;
    double estimatedMean = 0.0;   // mean difference per item: (r / 100) * T / N
    double estimatedStdDev = 0.0; // sigma of the differences; 0 when no cell was computed
};

// Each item's difference is its whole reported amount with probability p = r / 100 and zero
// otherwise, so the differences have mean p * T / N and variance p * (s^2 + (1 - p) (T / N)^2).
// Each requested cell:
//   sigma = sqrt(((T / N)^2 * (1 - r / 100) + s^2) * r / 100)
//   e     = T * f / N * (r / 100) / z                      (left to right)
//   n     = Int(sigma^2 * N / (sigma^2 + N * e^2) + 0.5)
// The caller makes sure that sigma is not 0 (see errorRateSigma).
ErrorRateResult errorRateSampleSizes(const ErrorRateInputs& inputs);

// sigma of the differences for the inputs (the same for every cell).
double errorRateSigma(const ErrorRateInputs& inputs);

} // namespace tolvane::samplesize
