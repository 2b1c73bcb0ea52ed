/*
 * Turns the samples and sizes of the strata into estimates per stratum and for the whole universe.
 * A single pass estimates each stratum, adds its figures to running totals for the three value
 * kinds and keeps the stratum's result; a second pass turns those totals into standard errors and
 * limits. Both lists are read by the same index, so sizes must have an entry for every stratum.
 */
#include "appraisal/variable/stratified/stratified_estimate.h"

#include "stats/normal_limits.h"
#include "stats/standard_errors.h"
#include "stats/stratum_combination.h"

namespace tolvane::appraisal::variable {

Result<StratifiedResults> estimateStratified(const std::vector<GroupSample>& strata,
                                             const std::vector<datasources::GroupSizes>& sizes,
                                             state::DataFormatCode format) {
    StratifiedResults results;
    results.format = format;
    std::array<stats::StratumTotals, 3> totals;
    for (std::size_t h = 0; h < strata.size(); ++h) {
        const std::int64_t N = sizes[h].universeSize;
        auto estimate = estimateGroup(strata[h], static_cast<long>(N));
        if (!estimate) {
            // One failed stratum ends the whole estimate, and no partial totals are returned.
            return Error{estimate.error()};
        }
        const double n = static_cast<double>(strata[h].itemCount);
        results.sampleSize += strata[h].itemCount;
        results.universeSize += N;
        for (std::size_t k = 0; k < 3; ++k) {
            const KindEstimate& kind = estimate->kinds[k];
            StratifiedKindTotal& overall = results.overall[k];
            overall.sum += kind.sum;
            overall.nonzeroCount += kind.nonzeroCount;
            totals[k].addTotal(kind.pointEstimate);
            // A stratum of one item, or one without spread, adds no variance.
            if (kind.stdDev != 0.0 && strata[h].itemCount > 1) {
                // With N = 100, n = 10 and a standard deviation of 5, a stratum adds 100 x 90 x 25
                // / 10 = 22500. If it were the sole contributor, the standard error of the total
                // would be 150.
                totals[k].addVariance(
                    stats::stratumTotalVariance(static_cast<double>(N), n, kind.stdDev));
            }
        }
        // The move must come after the kind loop, because kind refers into this estimate.
        results.strata.push_back(std::move(*estimate));
    }
    for (std::size_t k = 0; k < 3; ++k) {
        StratifiedKindTotal& overall = results.overall[k];
        overall.pointEstimate = totals[k].total();
        overall.variance = totals[k].variance();
        // When every sample value of a kind is zero, the standard error, precision and limits keep
        // their initial 0; the point estimate and variance are already stored.
        if (overall.nonzeroCount > 0) {
            overall.stdErr = totals[k].standardError();
            const auto limits =
                stats::NormalConfidenceLimits(overall.pointEstimate, overall.stdErr);
            for (std::size_t level = 0; level < 3; ++level) {
                overall.precision[level] = limits[level].precision;
                overall.lowerLimit[level] = limits[level].lower;
                overall.upperLimit[level] = limits[level].upper;
            }
        }
    }
    return results;
}

} // namespace tolvane::appraisal::variable
