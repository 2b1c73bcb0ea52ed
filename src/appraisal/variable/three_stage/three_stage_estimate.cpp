/*
 * Turns the drawn units and their item samples into the estimate of the universe total, its
 * standard error and its confidence limits. For each value kind one pass climbs from items to
 * secondary-unit totals, from those to primary-unit estimates, and from those to the universe,
 * gathering a variance component at each stage. The samples lie in one flat list in the order of
 * the secondary units, so a running index ties each of them to its primary unit.
 */
#include "appraisal/variable/three_stage/three_stage_estimate.h"

#include "stats/normal_limits.h"
#include "stats/round_half_even.h"

#include <cmath>

namespace tolvane::appraisal::variable {

namespace {

// Variance with divisor count - 1, from deviations about the mean; 0 below two values.
double sampleVariance(const std::vector<double>& values) {
    // A single value has no spread to measure, and the divisor would be 0. For 2, 4 and 9 the mean
    // is 5, the squares add to 26 and the result is 26 / 2 = 13.
    if (values.size() < 2) {
        return 0.0;
    }
    double sum = 0.0;
    for (double v : values) {
        sum += v;
    }
    const double mean = sum / static_cast<double>(values.size());
    double squares = 0.0;
    for (double v : values) {
        squares += (v - mean) * (v - mean);
    }
    return squares / static_cast<double>(values.size() - 1);
}

} // namespace

Result<ThreeStageResults> estimateThreeStage(std::int64_t universeCount,
                                             datasources::ThreeStageUnits units,
                                             const std::vector<GroupSample>& samples,
                                             state::DataFormatCode format) {
    const auto n = static_cast<std::int64_t>(units.primary.size());
    if (n < 2) {
        return Error{kAtLeastTwoPrimaryUnits};
    }
    if (universeCount < n) {
        return Error{"The sample size must be less than or equal to the universe size."};
    }
    ThreeStageResults r;
    r.format = format;
    r.universeCount = universeCount;
    r.sampleCount = n;
    // The new elements start at zero, which the += on the nonzero counts below relies on.
    r.secondary.resize(units.secondary.size());
    r.primary.resize(units.primary.size());

    double universeItems = 0.0;
    for (const auto& pu : units.primary) {
        r.secondaryUniverseCount += pu.universe;
    }
    for (const auto& su : units.secondary) {
        universeItems += su.universe;
        r.itemSampleCount += su.sample;
    }
    r.secondarySampleCount = static_cast<std::int64_t>(units.secondary.size());
    r.itemUniverseCount = stats::roundHalfEven(universeItems);

    const double bigN = static_cast<double>(universeCount);
    const double smallN = static_cast<double>(n);
    // kindCount() reads r.format, so the format has to be set before this loop.
    for (std::size_t k = 0; k < r.kindCount(); ++k) {
        std::vector<double> unitEstimates;
        double secondStageSum = 0.0;
        double thirdStageSum = 0.0;
        // Runs on across the primary units and starts again for each kind. It stays right only if
        // the primary units' sample counts add up to the number of secondary units.
        std::size_t j = 0;
        for (std::size_t i = 0; i < units.primary.size(); ++i) {
            const auto& pu = units.primary[i];
            ThreeStagePrimaryFigures& pf = r.primary[i];
            // The item count does not depend on the kind, so it is cleared on every pass;
            // otherwise three kinds would triple it.
            pf.itemCount = 0;
            double thirdStageTerm = 0.0;
            std::vector<double> totals;
            for (std::int64_t s = 0; s < pu.sample; ++s, ++j) {
                const auto& su = units.secondary[j];
                const stats::MomentSummary m = samples.at(j).kinds[k].summary();
                ThreeStageSecondaryFigures& sf = r.secondary[j];
                const double nij = static_cast<double>(su.sample);
                sf.variance[k] = m.stdDev * m.stdDev;
                sf.stdDev[k] = m.stdDev;
                sf.mean[k] = samples[j].kinds[k].sum() / nij;
                sf.nonzero[k] = m.nonzeroCount;
                // With 10 items of which 4 were sampled the factor is 10 / 4 x 6 = 15. A secondary
                // unit sampled in full adds nothing.
                thirdStageTerm += (su.universe / nij) * (su.universe - nij) * sf.variance[k];
                sf.total[k] = sf.mean[k] * su.universe;
                totals.push_back(sf.total[k]);
                pf.itemCount += su.sample;
                pf.nonzero[k] += m.nonzeroCount;
            }
            const double mi = static_cast<double>(pu.sample);
            const double bigMi = static_cast<double>(pu.universe);
            double totalSum = 0.0;
            for (double y : totals) {
                totalSum += y;
            }
            pf.totalsVariance[k] = sampleVariance(totals);
            pf.meanTotal[k] = totalSum / mi;
            // A primary unit whose secondary units were all drawn has no second-stage error, and a
            // single drawn one gives no variance to work with.
            if (pu.sample < pu.universe && pu.sample > 1) {
                // M_i (M_i - m_i) formed as a whole number, then divided by m_i.
                const auto product = static_cast<double>(pu.universe * (pu.universe - pu.sample));
                secondStageSum += product / mi * pf.totalsVariance[k];
            }
            thirdStageSum += (bigMi / mi) * thirdStageTerm;
            pf.estimate[k] = bigMi * totalSum / mi;
            unitEstimates.push_back(pf.estimate[k]);
        }
        ThreeStageKindTotal& t = r.overall[k];
        double estimateSum = 0.0;
        for (double y : unitEstimates) {
            estimateSum += y;
        }
        t.estimate = (estimateSum / smallN) * bigN;
        // For N = 100 and n = 4 the factor is 100 x 96 / 4 = 2,400; it is 0 when every primary
        // unit was drawn.
        const auto firstFactor = static_cast<double>(universeCount * (universeCount - n)) / smallN;
        t.firstStage = firstFactor * sampleVariance(unitEstimates);
        t.secondStage = (bigN / smallN) * secondStageSum;
        t.thirdStage = (bigN / smallN) * thirdStageSum;
        t.variance = t.firstStage + t.secondStage + t.thirdStage;
        t.stdErr = std::sqrt(t.variance);
        const auto limits = stats::NormalConfidenceLimits(t.estimate, t.stdErr);
        for (std::size_t l = 0; l < 3; ++l) {
            t.precision[l] = limits[l].precision;
            t.lowerLimit[l] = limits[l].lower;
            t.upperLimit[l] = limits[l].upper;
        }
    }
    // Moved last, because the loops above still read the units.
    r.units = std::move(units);
    return r;
}

} // namespace tolvane::appraisal::variable
