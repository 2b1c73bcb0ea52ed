// The variance pieces every estimator shares: the finite-population factor and the standard
// errors of a mean, a total and a rate under simple random sampling without replacement
// (Cochran, Sampling Techniques, 3rd ed., sections 2.4 and 3.2).  Each is written in the one
// order of operations the program's figures are computed in, so that every design gets the
// same digits from the same inputs.
#pragma once

namespace tolvane::stats {

// sqrt((N - n) / N) for a universe of N items and a sample of n; 0 for a universe of one
// item or none (a sample of one item from it has no spread to correct).
double finitePopulationFactor(double universeSize, double sampleSize);

// Standard error of a sample mean: s / sqrt(n) x factor, with factor the finite-population
// factor of the universe (finitePopulationFactor).  The caller guards n > 0.
double meanStandardError(double stdDev, double sampleSize, double factor);

// Standard error of the estimated total N x mean: N x the standard error of the mean.
double totalStandardError(double universeSize, double meanStandardError);

// Standard error of a sample rate p = k / n of items with a characteristic:
// sqrt((1 - p) p / n) x sqrt(n / (n - 1)) x sqrt((N - n) / N).  0 when p is 0 or 1 or n = N.
// The caller guards n > 1 and N >= n.
double rateStandardError(double rate, double sampleSize, double universeSize);

// Variance of the estimated total of one stratum, N (N - n) s^2 / n, multiplied and divided
// in that order.  The caller guards n > 0.
double stratumTotalVariance(double universeSize, double sampleSize, double stdDev);

} // namespace tolvane::stats
