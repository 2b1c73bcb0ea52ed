// The ratio estimate of a universe total from a simple random sample of pairs (y, x) whose
// auxiliary total X over the universe is known (Cochran, Sampling Techniques, 3rd ed., 1977,
// sections 6.2 to 6.4):
//   R = sum y / sum x,   Y_R = R X,
//   v(Y_R) = N^2 (1 - f) / n x sum (y_i - R x_i)^2 / (n - 1),   f = n / N.
#pragma once

#include <span>

namespace tolvane::stats {

struct RatioEstimate {
    double ratio = 0.0;          // R = sum y / sum x
    double total = 0.0;          // Y_R = R X
    double residualStdDev = 0.0; // s_d = sqrt(sum (y - R x)^2 / (n - 1)); 0 for n < 2
    double totalStdError = 0.0;  // sqrt(v(Y_R)) = N x s_d / sqrt(n) x sqrt((N - n) / N)
};

// `y` and `x` hold the n pairs in the same order (n >= 1, sum x not 0, N >= n): the caller
// guards these.  The residuals are formed about R from the values themselves, not from power
// sums, so that large values with a small spread keep their digits.
RatioEstimate ratioEstimateOfTotal(std::span<const double> y, std::span<const double> x,
                                   double auxiliaryTotal, double universeSize);

} // namespace tolvane::stats
