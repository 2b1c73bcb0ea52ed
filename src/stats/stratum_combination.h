// Combining strata into the estimate for the whole universe: the estimated totals and the
// variances of the strata add up, in stratum order (Cochran, Sampling Techniques, 3rd ed.,
// section 5.3); for a rate, the universe-weighted precisions.
#pragma once

#include <array>
#include <vector>

namespace tolvane::stats {

// The stratified total of one value kind: the sum of the strata's estimated totals and the sum
// of the variances of those totals (stratumTotalVariance), added in stratum order.
class StratumTotals {
public:
    void addTotal(double stratumTotal) { total_ += stratumTotal; }
    void addVariance(double stratumTotalVariance) { variance_ += stratumTotalVariance; }

    double total() const { return total_; }
    double variance() const { return variance_; }
    // The standard error of the stratified total, the root of the summed variances.
    double standardError() const;

private:
    double total_ = 0.0;
    double variance_ = 0.0;
};

// Precision of a rate combined over strata with universe weights: add the strata in stratum
// order, then precisions(N) = sqrt(T(L) / N^2), T(L) being the sum of (z(L) se(h))^2 N(h)^2.
// This is z(L) times the standard error of the combined rate, computed in that order.
class StratifiedPrecision {
public:
    // Adds one stratum: its universe size and the standard error of its rate.
    void add(double universeSize, double rateStandardError);
    // The precisions at 80, 90 and 95 percent for the total universe N (positive).
    std::array<double, 3> precisions(double totalUniverse) const;

private:
    std::array<double, 3> sums_{};
};

// One stratum's rate in percent (5 is 5 percent), its standard error in percent and its
// universe size.
struct PercentStratum {
    double percent = 0.0;
    double stdError = 0.0;
    double universe = 0.0;
};

// The strata's rates combined with universe weights w(h) = N(h) / N: the rate
// P = sum w(h) p(h) and its standard error sqrt(sum (w(h) se(h))^2), in percent, added in
// stratum order (Cochran, Sampling Techniques, 3rd ed., section 5.3, for proportions).
struct WeightedPercent {
    double universe = 0.0; // N
    double percent = 0.0;  // P
    double stdError = 0.0; // SE
};

// The combination of the strata; N must be positive (the caller refuses a universe of none).
WeightedPercent combineWeightedPercents(const std::vector<PercentStratum>& strata);

} // namespace tolvane::stats
