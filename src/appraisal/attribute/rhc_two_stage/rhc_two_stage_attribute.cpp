/*
 * Turns the sampled primary units into a projected count with its standard error and limits. Every
 * unit is checked first, then recast as a unit of the general RHC estimator with its items scored
 * 0 or 1, while the column totals for the report are added up in the same pass. The estimate and
 * the unit counts derived from those totals finally go into the hand-over record. A failure at any
 * of these stages ends the work with its message and no partial result.
 */
#include "appraisal/attribute/rhc_two_stage/rhc_two_stage_attribute.h"

#include <optional>
#include <string>

namespace tolvane::appraisal::attribute {

namespace {

// A unit's number as the messages write it: a blank for the sign, then the digits.
std::string unitNumber(std::size_t i) {
    return " " + std::to_string(i);
}

// Returns the first problem found, or nothing for a usable unit; i is the unit's number counted
// from 1. The order matters to the user, since a unit with several faults is reported by the
// earliest test.
std::optional<std::string> unitProblem(const RhcTwoStageAttributeUnit& u, std::size_t i) {
    const std::string n = unitNumber(i);
    if (u.secondaryUniverse < 0) {
        return "The universe size is negative for primary unit " + n;
    }
    if (u.size == 0.0) {
        return "The size is zero for primary unit " + n + ".  This value must be positive.";
    }
    if (u.sample < 0.0) {
        return "The sample size is negative for primary unit " + n;
    }
    // A unit without a sample has no proportion: crediting it with p = 0 would be a guess.
    if (u.sample < 1.0) {
        // The test is for less than 1, so 0.5 is refused too; the later cast to a whole number
        // would cut it to 0.
        return "The sample size is zero for primary unit " + n + ".  This value must be positive.";
    }
    if (u.items < 0.0) {
        return "The number of items with the desired characteristic is negative for primary "
               "unit " +
               n;
    }
    // Equality passes: a unit whose secondary units were all sampled is allowed.
    if (static_cast<double>(u.secondaryUniverse) - u.sample < 0.0) {
        return "The universe size is less than the sample size for primary unit " + n;
    }
    if (u.sample - u.items < 0.0) {
        return "The sample size is less than the number of items having the attribute of "
               "interest for primary unit " +
               n;
    }
    return std::nullopt;
}

} // namespace

Result<RhcTwoStageAttributeAppraisal>
appraiseRhcTwoStageAttribute(const std::vector<RhcTwoStageAttributeUnit>& units) {
    // Unit faults are reported before a short sample. An empty list passes this loop and is
    // stopped by the size test below.
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (const auto problem = unitProblem(units[i], i + 1)) {
            return Error{*problem};
        }
    }
    if (units.size() < 2) {
        return Error{"At least two primary units must be sampled: the variance between primary "
                     "units cannot be estimated from fewer."};
    }

    RhcTwoStageAttributeAppraisal out;
    out.units = units;
    std::vector<stats::RHCUnit> rhcUnits;
    rhcUnits.reserve(units.size());
    for (const RhcTwoStageAttributeUnit& u : units) {
        // Items are scored 0 or 1, so the sum of their squares is the count itself.
        const auto m = static_cast<std::int64_t>(u.sample);
        // With 50 sampled and 10 items, the sum and the sum of squares are both 10, so the squared
        // deviations come to 10 - 10 * 10 / 50 = 8.
        rhcUnits.push_back(stats::simpleRandomUnit(
            u.size, u.groupSize, u.groupUnits, u.secondaryUniverse, m, u.items,
            stats::squaredDeviationsFromSums(u.items, u.items, m)));
        out.sampleTotal += u.sample;
        out.itemsTotal += u.items;
        out.universeTotal += u.secondaryUniverse;
        out.sizeTotal += u.size;
        out.groupSizeTotal += u.groupSize;
        out.groupUnitsTotal += u.groupUnits;
    }
    Result<stats::RHCEstimate> estimate = stats::RHCVarianceEstimate(rhcUnits);
    if (!estimate) {
        return Error{estimate.error()};
    }
    out.estimate = std::move(*estimate);

    RhcUnitCounts counts;
    // The random groups divide up the primary universe, so their unit counts add up to its size:
    // groups of 40, 40 and 41 units give 121.
    counts.primaryUniverse = out.groupUnitsTotal;
    counts.primarySample = static_cast<std::int64_t>(units.size());
    counts.secondaryUniverse = out.universeTotal;
    counts.secondarySample = static_cast<std::int64_t>(out.sampleTotal);
    Result<RhcAttributeHandOver> handOver = rhcAttributeHandOver(
        out.estimate.estimate, out.estimate.standardError, out.estimate.limits, counts);
    if (!handOver) {
        return Error{handOver.error()};
    }
    out.handOver = *handOver;
    return out;
}

} // namespace tolvane::appraisal::attribute
