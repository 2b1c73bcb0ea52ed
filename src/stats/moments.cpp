#include "stats/moments.h"

#include <algorithm>
#include <cmath>

namespace tolvane::stats {

void MomentAccumulator::add(double x) {
    values_.push_back(x);
    sum_ += x;
    if (x != 0.0) {
        ++nonzero_;
    }
}

double MomentAccumulator::squaredDeviations() const {
    if (values_.size() < 2 || nonzero_ == 0) {
        return 0.0;
    }
    const auto [low, high] = std::minmax_element(values_.begin(), values_.end());
    if (*low == *high) {
        return 0.0;
    }
    const double n = static_cast<double>(values_.size());
    const double mean = sum_ / n;
    double d1 = 0.0;
    double d2 = 0.0;
    for (double x : values_) {
        const double d = x - mean;
        d1 += d;
        d2 += d * d;
    }
    d2 -= d1 * d1 / n;
    return d2 < 0.0 ? 0.0 : d2;
}

MomentSummary MomentAccumulator::summary() const {
    MomentSummary s;
    s.count = count();
    s.nonzeroCount = nonzero_;
    s.sum = sum_;
    if (s.count == 0 || nonzero_ == 0) {
        return s;
    }
    const double n = static_cast<double>(s.count);
    s.mean = sum_ / n;

    // Equal values have no spread at all; the deviations about a rounded mean would
    // otherwise give a tiny sigma and meaningless shape figures.
    const auto [low, high] = std::minmax_element(values_.begin(), values_.end());
    if (*low == *high) {
        return s;
    }

    // Second pass: central sums about the mean, with the first-order correction of the
    // corrected two-pass algorithm (Chan, Golub and LeVeque) for the rounding of the mean.
    double d1 = 0.0;
    double d2 = 0.0;
    double d3 = 0.0;
    double d4 = 0.0;
    for (double x : values_) {
        const double d = x - s.mean;
        const double dd = d * d;
        d1 += d;
        d2 += dd;
        d3 += dd * d;
        d4 += dd * dd;
    }
    d2 -= d1 * d1 / n;
    if (d2 < 0.0) {
        d2 = 0.0;
    }
    if (s.count > 1) {
        s.stdDev = std::sqrt(d2 / (n - 1.0));
    }
    s.sigma = std::sqrt(d2 / n);
    if (s.sigma > 0.0) {
        const double m3 = d3 / n;
        const double m4 = d4 / n;
        const double sigma2 = s.sigma * s.sigma;
        s.skewness = m3 / (sigma2 * s.sigma);
        s.kurtosis = m4 / (sigma2 * sigma2);
    }
    return s;
}

} // namespace tolvane::stats
