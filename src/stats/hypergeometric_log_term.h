// One probability of the hypergeometric distribution, in logarithms, in constant time and to
// nearly full double precision, with a bound on its own error.
#pragma once

#include <cstdint>

namespace tolvane::stats {

struct LogTerm {
    double value = 0.0; // log P(X = x)
    double error = 0.0; // bound on |value - exact log P(X = x)|
};

// log P(X = x) where X is the number of marked items in a sample of n drawn without replacement
// from N items of which M are marked; requires max(0, n - (N - M)) <= x <= min(n, M).
//
// Saddle-point form (C. Loader, "Fast and accurate computation of binomial probabilities",
// 2000): with p = n/N, P(X = x) = b(x; M, p) b(n - x; N - M, p) / b(n; N, p), each binomial
// probability b written as exp(Stirling corrections - deviances - log(2 pi x (m - x) / m) / 2).
// No factorials or their logarithms are formed, so nothing of the size of N log N cancels.
//
// Error bound: every component (a Stirling correction, a deviance, a logarithm) is formed with
// at most 16 roundings of relative size u = 2^-53 on quantities no larger than its magnitude,
// and a deviance bd0(x, m p) also moves by at most 2 u |x - m p| through the rounding of m p.
// The bound reported is 64 u times the sum of those magnitudes: a factor of four over the
// count of roundings.
LogTerm logHypergeometricTerm(std::int64_t N, std::int64_t n, std::int64_t M, std::int64_t x);

} // namespace tolvane::stats
