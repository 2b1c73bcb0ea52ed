/*
 * Turns the description of the sampled units and the value sums of each secondary unit into
 * estimates, variance components and confidence limits. estimateRHCThreeStage first refuses data
 * that do not fit the description or leave a variance without a value, then fills the counts
 * shared by the value kinds, then works kind by kind: it builds the nested units, has the stats
 * code compute them and copies the figures back. Secondary units lie in one flat list in design
 * order, so the running index s must advance the same way in every walk.
 */
#include "appraisal/variable/rhc_three_stage/rhc_three_stage_estimate.h"

#include "stats/rhc_variance.h"

#include <cmath>
#include <string>

namespace tolvane::appraisal::variable {

namespace {

// A stored variance component as a whole number: the integer part of x + 0.5.
double wholeVariance(double x) {
    // Halves go up: 2.5 gives 3 and 2.4 gives 2. The result stays a double, so a large variance is
    // not squeezed into an integer type.
    return std::floor(x + 0.5);
}

// Takes the 0-based index and names the unit from 1: index 0 with id PU7 gives "primary unit 1
// (PU7)".
std::string primaryName(const RHCThreeStageDesign& design, std::size_t i) {
    return "primary unit " + std::to_string(i + 1) + " (" + design[i].unit.id + ")";
}

// The refusals of data for which a between-unit coefficient has no value, naming the unit.
// Inside a primary unit the coefficient is worked from the groups' counts alone, which always
// gives it a value once two secondary units were sampled.
Status checkCoefficients(const RHCThreeStageDesign& design) {
    if (design.size() < 2) {
        return Error{"The sample holds only one primary unit: the variance between primary "
                     "units cannot be computed.  An RHC three-stage appraisal needs at least "
                     "two sampled primary units."};
    }
    for (std::size_t i = 0; i < design.size(); ++i) {
        const RHCThreeStagePrimary& primary = design[i];
        std::string name = primaryName(design, i);
        // The name opens the sentence here, so its first letter becomes a capital.
        name[0] = 'P';
        if (primary.secondaries.size() < 2) {
            return Error{name + " has only one sampled secondary unit: the variance between its "
                                "secondary units cannot be computed.  Every primary unit needs "
                                "at least two sampled secondary units."};
        }
    }
    return Status::success();
}

// Compares the data with the description, first the number of secondary units and then the items
// of each. The first mismatch ends the check and is the one reported.
Status checkSamples(const RHCThreeStageDesign& design, const std::vector<GroupSample>& samples) {
    const std::size_t described = secondaryUnitCount(design);
    // This must come before the loop, which indexes samples by the described units and would
    // otherwise run past a shorter vector.
    if (samples.size() != described) {
        return Error{"The sample data hold values for " + std::to_string(samples.size()) +
                     " secondary units; the P.U./S.U. description has " +
                     std::to_string(described) + "."};
    }
    std::size_t s = 0;
    for (const RHCThreeStagePrimary& primary : design) {
        for (const RHCUnitRecord& secondary : primary.secondaries) {
            const long items = samples[s].itemCount;
            // Advanced before the message is built, because secondaryUnitName counts from 1: the
            // unit read at samples[0] is named as number 1.
            ++s;
            if (items != secondary.sample) {
                return Error{"The sample data hold " + std::to_string(items) +
                             (items == 1 ? " item" : " items") + " for " +
                             secondaryUnitName(design, s) + ", whose sample size is " +
                             std::to_string(secondary.sample) + "."};
            }
        }
    }
    return Status::success();
}

} // namespace

// The design is taken by value because the results keep it. An error from either check or from the
// variance computation is returned as it is, without partial results.
Result<RHCThreeStageResults> estimateRHCThreeStage(RHCThreeStageDesign design,
                                                   const std::vector<GroupSample>& samples,
                                                   state::DataFormatCode format) {
    if (Status checked = checkSamples(design, samples); !checked) {
        return Error{checked.error()};
    }
    // From here on there are at least two primary units, each with at least two secondary units,
    // so the between terms have a value and the division by the number of secondary units cannot
    // be by zero.
    if (Status checked = checkCoefficients(design); !checked) {
        return Error{checked.error()};
    }

    RHCThreeStageResults r;
    r.format = format;
    // checkSamples has shown that samples.size() equals the number of described secondary units,
    // so the flat index s fits both vectors.
    r.secondary.resize(samples.size());
    r.primary.resize(design.size());

    // The figures that do not depend on the value kind.
    std::size_t s = 0;
    for (std::size_t i = 0; i < design.size(); ++i) {
        const RHCThreeStagePrimary& primary = design[i];
        // The groups together make up the universe, so their unit counts add up to it: groups of
        // 12 and 15 primary units give 27.
        r.primaryUniverseCount += primary.unit.groupCount;
        for (const RHCUnitRecord& secondary : primary.secondaries) {
            // The size of the unit's random group over its own size, the inverse of its chance of
            // being drawn from that group: 500 over 100 gives 5.
            r.secondary[s].ratio = secondary.groupSize / secondary.size;
            r.primary[i].itemSampleCount += secondary.sample;
            r.primary[i].itemUniverseCount += secondary.universe;
            ++s;
        }
        // Added after the inner loop, when the primary unit's own counts are complete.
        r.itemSampleCount += r.primary[i].itemSampleCount;
        r.itemUniverseCount += r.primary[i].itemUniverseCount;
    }

    for (std::size_t k = 0; k < r.kindCount(); ++k) {
        // Built anew for each kind: the sizes and counts repeat, but the sums and deviations
        // differ.
        std::vector<stats::RHCPrimaryUnit> units(design.size());
        s = 0;
        for (std::size_t i = 0; i < design.size(); ++i) {
            const RHCThreeStagePrimary& primary = design[i];
            stats::RHCPrimaryUnit& unit = units[i];
            // The group figures of the primary unit drive the first stage; those of its secondary
            // units, added below, drive the second, and their item counts the third.
            unit.size = primary.unit.size;
            unit.groupSize = primary.unit.groupSize;
            unit.groupUnitCount = primary.unit.groupCount;
            for (const RHCUnitRecord& secondary : primary.secondaries) {
                const stats::MomentAccumulator& values = samples[s].kinds[k];
                RHCSecondaryFigures& figures = r.secondary[s];
                figures.sum[k] = values.sum();
                figures.nonzero[k] = values.nonzeroCount();
                // The nonzero count is added up at three levels in the same pass: secondary unit,
                // primary unit and whole sample.
                r.primary[i].nonzero[k] += values.nonzeroCount();
                r.overall[k].valueSum += values.sum();
                r.overall[k].nonzero += values.nonzeroCount();
                // A unit without a nonzero value has mean 0 and no spread: it is not
                // estimated, yet it enters the between term of its primary unit with 0.
                unit.secondaryUnits.push_back(stats::simpleRandomUnit(
                    secondary.size, secondary.groupSize, secondary.groupCount, secondary.universe,
                    secondary.sample, values.sum(), values.squaredDeviations()));
                ++s;
            }
        }

        auto nested = stats::RHCNestedVarianceEstimate(units);
        if (!nested) {
            return Error{nested.error()};
        }

        // The second walk starts over and relies on the computed units coming back in the order
        // they were pushed: with 3 and 2 secondary units, the second primary unit begins at s = 3.
        s = 0;
        for (std::size_t i = 0; i < design.size(); ++i) {
            const stats::RHCEstimate& inner = nested->primaryUnits[i];
            RHCPrimaryFigures& p = r.primary[i];
            for (const stats::RHCUnitFigures& unit : inner.units) {
                r.secondary[s].mean[k] = unit.mean;
                r.secondary[s].estimate[k] = unit.estimate;
                ++s;
            }
            p.estimate[k] = inner.estimate;
            // The primary unit's estimate spread evenly over its sampled secondary units: 12,000
            // over 4 units gives 3,000.
            p.meanSecondaryEstimate[k] =
                inner.estimate / static_cast<double>(design[i].secondaries.size());
            p.within[k] = inner.within;
            p.between[k] = inner.between;
            p.total[k] = inner.totalVariance;
            // Each component is rounded on its own, so the whole figures need not add up: 10.4 and
            // 20.4 become 10 and 20, while a total of 30.8 becomes 31. The unrounded values are
            // kept beside them.
            p.withinRounded[k] = wholeVariance(inner.within);
            p.betweenRounded[k] = wholeVariance(inner.between);
            p.totalRounded[k] = wholeVariance(inner.totalVariance);
        }

        const stats::RHCEstimate& overall = nested->overall;
        RHCThreeStageKindTotal& t = r.overall[k];
        t.estimate = overall.estimate;
        // Seen from the whole sample, the spread between primary units is the first stage, and
        // what arises within them covers the second and third stages together.
        t.stage1 = overall.between;
        t.stages23 = overall.within;
        t.variance = overall.totalVariance;
        t.stdErr = overall.standardError;
        t.limits = overall.limits;
    }
    // Moved only now, since the loops above still read the design; nothing may use it after this
    // line.
    r.design = std::move(design);
    return r;
}

} // namespace tolvane::appraisal::variable
