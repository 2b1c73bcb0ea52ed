/*
 * Works out the estimate in two passes over the sampled units. The first expands each unit's mean
 * to a unit total and gathers, for each value kind, the sum of the totals and the within-unit
 * variance. The second needs those finished sums to get the between-unit variance, the estimate,
 * its standard error and the limits. Inputs are not checked here, so the caller must keep the
 * conditions given in the header.
 */
#include "appraisal/variable/two_stage/two_stage_estimate.h"

#include "stats/normal_limits.h"

#include <cmath>

namespace tolvane::appraisal::variable {

TwoStageResults estimateTwoStage(const std::vector<GroupSample>& units,
                                 const std::vector<datasources::GroupSizes>& sizes,
                                 state::DataFormatCode format, std::int64_t primaryUniverse,
                                 std::int64_t secondaryUniverse) {
    TwoStageResults r;
    r.format = format;
    r.primaryUniverse = primaryUniverse;
    r.secondaryUniverse = secondaryUniverse;
    const std::size_t kindsUsed = state::valueColumnCount(format) == 2 ? 3 : 1;
    for (std::size_t i = 0; i < units.size(); ++i) {
        TwoStageUnit unit;
        unit.universeSize = sizes[i].universeSize;
        unit.sampleSize = units[i].itemCount;
        r.sampleSize += unit.sampleSize;
        r.universeSize += unit.universeSize;
        const double M = static_cast<double>(unit.universeSize);
        const double m = static_cast<double>(unit.sampleSize);
        for (std::size_t k = 0; k < kindsUsed; ++k) {
            const stats::MomentSummary s = units[i].kinds[k].summary();
            TwoStageUnitKind& e = unit.kinds[k];
            e.nonzeroCount = s.nonzeroCount;
            e.mean = s.mean;
            e.stdDev = s.stdDev;
            e.total = M * e.mean;
            TwoStageKindTotal& o = r.overall[k];
            o.nonzeroCount += s.nonzeroCount;
            o.unitTotalSum += e.total;
            // Every unit of two items or more adds its spread, whatever its values sum to.
            if (unit.sampleSize >= 2) {
                // With M = 100, m = 10 and a deviation of 5, the factor is 10,000 x 0.9 = 9,000
                // and the unit adds 25 / 10 x 9,000 = 22,500. A unit taken whole has M = m and
                // adds nothing.
                const double factor = M * M * ((M - m) / M);
                o.withinComponent += e.stdDev * e.stdDev / m * factor;
            }
        }
        r.units.push_back(unit);
    }

    const double N = static_cast<double>(primaryUniverse);
    const double n = static_cast<double>(units.size());
    const double M0 = static_cast<double>(secondaryUniverse);
    // The variance below divides by n - 1, so with fewer than two units only the unit figures and
    // sums are returned.
    if (units.size() < 2) {
        return r;
    }
    for (std::size_t k = 0; k < kindsUsed; ++k) {
        TwoStageKindTotal& o = r.overall[k];
        const double T = o.unitTotalSum;
        const double unitMean = T / n;
        double squares = 0.0;
        for (const TwoStageUnit& unit : r.units) {
            const double d = unit.kinds[k].total - unitMean;
            squares += d * d;
        }
        o.betweenVariance = squares / (n - 1.0);
        o.estimate = N / n * T;
        // With the secondary count unknown M0 is 1, and this merely repeats the estimate; the
        // report then leaves it out.
        o.meanPerSecondary = o.estimate / M0;
        // For N = 50 and n = 5, f is 0.9 and the within part is weighted by 10. If every primary
        // unit is sampled, f is 0 and only the within part remains.
        const double f = (N - n) / N;
        const double variance = N * N * f * o.betweenVariance / n + N / n * o.withinComponent;
        o.stdErr = std::sqrt(variance);
        const auto limits = stats::NormalConfidenceLimits(o.estimate, o.stdErr);
        for (std::size_t l = 0; l < 3; ++l) {
            o.precision[l] = limits[l].precision;
            o.lower[l] = limits[l].lower;
            o.upper[l] = limits[l].upper;
        }
    }
    return r;
}

} // namespace tolvane::appraisal::variable
