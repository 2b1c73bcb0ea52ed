/*
 * Turns the sample moments of one group into estimates of its universe total. The
 * finite-population factor and the t values are found once for the group and shared by its three
 * value kinds; each kind's standard error then feeds its precisions, and these feed its limits.
 */
#include "appraisal/variable/mean_per_unit_estimate.h"

#include "stats/normal_limits.h"
#include "stats/standard_errors.h"

#include <cmath>

namespace tolvane::appraisal::variable {

double KindEstimate::stdErrTotal(long universeSize) const {
    return stats::totalStandardError(static_cast<double>(universeSize), stdErr);
}

Result<GroupEstimate> estimateGroup(const GroupSample& group, long universeSize) {
    GroupEstimate estimate;
    const long n = group.itemCount;
    const double N = static_cast<double>(universeSize);
    estimate.sampleSize = n;
    estimate.universeSize = universeSize;

    const double fpc = stats::finitePopulationFactor(N, static_cast<double>(n));

    // Looked up with n - 1 degrees of freedom; a failed lookup ends the call before any kind is
    // estimated, so no partial estimate is returned.
    auto t = stats::studentTValue(n - 1);
    if (!t) {
        return Error{t.error()};
    }
    estimate.t = *t;
    const std::array<double, 3> tByLevel{t->t80, t->t90, t->t95};

    for (std::size_t k = 0; k < 3; ++k) {
        const stats::MomentSummary m = group.kinds[k].summary();
        KindEstimate& e = estimate.kinds[k];
        e.sum = m.sum;
        e.nonzeroCount = m.nonzeroCount;
        e.mean = m.mean;
        e.pointEstimate = N * e.mean;
        e.stdDev = m.stdDev;
        if (e.stdDev != 0.0 && n > 1) {
            e.stdErr = stats::meanStandardError(e.stdDev, static_cast<double>(n), fpc);
        }
        e.skewness = m.skewness;
        e.kurtosis = m.kurtosis;
        if (e.nonzeroCount > 0) {
            for (std::size_t level = 0; level < 3; ++level) {
                // With N = 1,000, t = 2 and a standard error of 1.5, the mean's precision is 3 and
                // the total's is 3,000.
                e.meanPrecision[level] = tByLevel[level] * e.stdErr;
                e.precisionAmount[level] = N * e.meanPrecision[level];
            }
            const auto limits = stats::limitsFromPrecisions(e.pointEstimate, e.precisionAmount);
            for (std::size_t level = 0; level < 3; ++level) {
                e.lowerLimit[level] = limits[level].lower;
                e.upperLimit[level] = limits[level].upper;
            }
        }
    }
    return estimate;
}

} // namespace tolvane::appraisal::variable
