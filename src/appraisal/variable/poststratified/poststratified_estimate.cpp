/*
 * Estimates each stratum and then the overall totals in two passes over the strata. The first pass
 * adds up n and N, which the three variance accumulators need when they are built; the second
 * works out each stratum's figures and feeds its standard deviation to the accumulator of its
 * kind. The accumulators then give the overall standard errors, from which the limits around the
 * summed point estimates follow.
 */
#include "appraisal/variable/poststratified/poststratified_estimate.h"

#include "stats/normal_limits.h"
#include "stats/poststratified_variance.h"

#include <cmath>

namespace tolvane::appraisal::variable {

namespace {

void setLimits(double estimate, double stdErr, std::array<double, 3>& precision,
               std::array<double, 3>& lower, std::array<double, 3>& upper) {
    const auto limits = stats::NormalConfidenceLimits(estimate, stdErr);
    for (std::size_t level = 0; level < 3; ++level) {
        precision[level] = limits[level].precision;
        lower[level] = limits[level].lower;
        upper[level] = limits[level].upper;
    }
}

} // namespace

PoststratifiedResults estimatePoststratified(const std::vector<GroupSample>& strata,
                                             const std::vector<datasources::GroupSizes>& sizes,
                                             state::DataFormatCode format) {
    PoststratifiedResults r;
    r.format = format;
    // The two lists are paired by position, so they must hold the strata in the same order.
    for (std::size_t h = 0; h < strata.size(); ++h) {
        r.sampleSize += strata[h].itemCount;
        r.universeSize += sizes[h].universeSize;
    }
    std::array<stats::PoststratifiedVariance, 3> variance{
        stats::PoststratifiedVariance(r.universeSize, r.sampleSize),
        stats::PoststratifiedVariance(r.universeSize, r.sampleSize),
        stats::PoststratifiedVariance(r.universeSize, r.sampleSize)};

    for (std::size_t h = 0; h < strata.size(); ++h) {
        Poststratum s;
        s.sampleSize = strata[h].itemCount;
        s.universeSize = sizes[h].universeSize;
        const double Nh = static_cast<double>(s.universeSize);
        for (std::size_t k = 0; k < 3; ++k) {
            // The standard deviation is formed for every stratum of two items or more with a
            // nonzero value, also when its values sum to zero (differences of +5 and -5).
            const stats::MomentSummary m = strata[h].kinds[k].summary();
            PoststratumKind& e = s.kinds[k];
            e.sum = m.sum;
            e.nonzeroCount = m.nonzeroCount;
            e.mean = m.mean;
            // A stratum of 200 items in the universe with a sample mean of 4.5 has an estimated
            // total of 900.
            e.pointEstimate = Nh * e.mean;
            e.stdDev = m.stdDev;
            e.variance = variance[k].stratumShare(s.universeSize, e.stdDev);
            variance[k].addStratum(s.universeSize, e.stdDev);
            // Without spread stdErr stays 0, so the precision is 0 and both limits equal the point
            // estimate.
            if (e.stdDev != 0.0 && s.sampleSize > 1) {
                e.stdErr = std::sqrt(e.variance);
            }
            if (e.nonzeroCount > 0) {
                setLimits(e.pointEstimate, e.stdErr, e.precision, e.lowerLimit, e.upperLimit);
            }
            PoststratifiedKindTotal& o = r.overall[k];
            o.sum += e.sum;
            o.nonzeroCount += e.nonzeroCount;
            o.pointEstimate += e.pointEstimate;
        }
        r.strata.push_back(s);
    }
    // Two value columns give three kinds, the difference being the third. With one column the sums
    // are still stored for all three, but only the first gets a standard error and limits.
    const std::size_t kinds = state::valueColumnCount(format) == 2 ? 3 : 1;
    for (std::size_t k = 0; k < 3; ++k) {
        PoststratifiedKindTotal& o = r.overall[k];
        o.weightedSum = variance[k].weightedSum();
        o.complementSum = variance[k].complementSum();
        // When no stratum has any spread, the overall limits stay 0 even if the point estimate is
        // not 0.
        if (k < kinds && o.weightedSum > 0.0) {
            o.stdErr = variance[k].standardError();
            setLimits(o.pointEstimate, o.stdErr, o.precision, o.lowerLimit, o.upperLimit);
        }
    }
    return r;
}

} // namespace tolvane::appraisal::variable
