// Sample moments of one column of values, computed from deviations about the mean so that
// large values with a small spread keep every digit.
#pragma once

#include <cstddef>
#include <vector>

namespace tolvane::stats {

// The figures of one column of values.  Divisors: s uses n - 1; sigma, the third and the
// fourth central moments use n.
struct MomentSummary {
    long count = 0;        // n
    long nonzeroCount = 0; // values not exactly 0
    double sum = 0.0;      // sum of the values
    double mean = 0.0;     // sum / n; 0 when n = 0 or every value is 0
    double stdDev = 0.0;   // s, divisor n - 1; 0 for n < 2 or no nonzero value
    double sigma = 0.0;    // population standard deviation, divisor n
    double skewness = 0.0; // m3 / sigma^3 when sigma > 0, else 0
    double kurtosis = 0.0; // m4 / sigma^4 (3 for a normal distribution) when sigma > 0, else 0
};

// Collects the values of one column and summarises them in two passes.
class MomentAccumulator {
public:
    void add(double x);
    long count() const { return static_cast<long>(values_.size()); }
    long nonzeroCount() const { return nonzero_; }
    double sum() const { return sum_; }
    const std::vector<double>& values() const { return values_; }
    // The sum of the squared deviations of the values about their mean (corrected two-pass);
    // 0 for fewer than two values, for equal values and for a column of zeros.
    double squaredDeviations() const;

    // Mean, s, sigma, skewness and kurtosis, with the guards of the appraisals: every figure
    // is 0 when the column has no nonzero value; s needs n > 1.
    MomentSummary summary() const;

private:
    std::vector<double> values_;
    double sum_ = 0.0;
    long nonzero_ = 0;
};

} // namespace tolvane::stats
