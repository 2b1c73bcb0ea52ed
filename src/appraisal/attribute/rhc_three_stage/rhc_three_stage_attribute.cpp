/*
 * Checks the sample, then turns it into the nested structure that the RHC variance estimate takes,
 * and gathers the totals the report prints. The units are walked twice, first only to check and
 * then to build, so nothing is computed from a sample that fails a check. In both walks one
 * running index joins secondary unit k to record k. The overall estimate and the unit counts
 * finally go into the hand-over, and an error from either calculation is passed back unchanged.
 */
#include "appraisal/attribute/rhc_three_stage/rhc_three_stage_attribute.h"

#include <optional>
#include <string>

namespace tolvane::appraisal::attribute {

namespace {

// "for primary unit  p and secondary unit  j": each number after a blank for its sign.
std::string unitWords(std::size_t p, std::size_t j) {
    return "for primary unit  " + std::to_string(p) + " and secondary unit  " + std::to_string(j);
}

// Returns the first problem found, or nothing when the unit can be used. Equality passes: 10 items
// in a sample of 10 from a universe of 10 is accepted, while 12 items in a sample of 10 or a
// sample of 10 from a universe of 8 is refused.
std::optional<std::string> secondaryProblem(const RhcSecondaryUnitEntry& unit,
                                            const RhcCountRecord& r, std::size_t p, std::size_t j) {
    if (r.sample < 0.0) {
        return "The sample size is negative " + unitWords(p, j);
    }
    if (r.items < 0.0) {
        return "The number of items with the desired characteristic is negative " + unitWords(p, j);
    }
    if (r.sample - r.items < 0.0) {
        return "The sample size is less than the number of items having the attribute of "
               "interest " +
               unitWords(p, j);
    }
    // More items sampled than the unit holds would make its within variance negative.
    if (static_cast<double>(unit.thirdUniverse) - r.sample < 0.0) {
        return "The universe size is less than the sample size " + unitWords(p, j);
    }
    return std::nullopt;
}

} // namespace

Result<RhcThreeStageAttributeAppraisal>
appraiseRhcThreeStageAttribute(const RhcThreeStageUnits& units,
                               const std::vector<RhcCountRecord>& records) {
    // Comes first because the loop below reads records with the index of the secondary units.
    if (records.size() != units.secondaries.size()) {
        return Error{kRhcRecordCountMismatch};
    }
    std::size_t k = 0;
    for (std::size_t p = 0; p < units.primaries.size(); ++p) {
        for (std::int64_t j = 1; j <= units.primaries[p].sampledSecondary; ++j, ++k) {
            // Messages count from 1, and j starts again in each primary unit while k runs on: with
            // 2 and 3 sampled secondary units, k = 3 is named as primary unit 2, secondary unit 2.
            if (const auto problem = secondaryProblem(units.secondaries[k], records[k], p + 1,
                                                      static_cast<std::size_t>(j))) {
                return Error{*problem};
            }
        }
    }
    if (units.primaries.size() < 2) {
        return Error{"At least two primary units must be sampled: the variance between primary "
                     "units cannot be estimated from fewer."};
    }

    RhcThreeStageAttributeAppraisal out;
    out.units = units;
    out.records = records;
    // Filled in file order, which must stay so: the report finds the figures of a unit by its
    // position.
    std::vector<stats::RHCPrimaryUnit> primaries;
    primaries.reserve(units.primaries.size());
    k = 0;
    for (const RhcPrimaryUnitEntry& pu : units.primaries) {
        stats::RHCPrimaryUnit primary;
        primary.size = pu.size;
        primary.groupSize = pu.groupSize;
        primary.groupUnitCount = pu.groupUnits;
        for (std::int64_t j = 0; j < pu.sampledSecondary; ++j, ++k) {
            const RhcSecondaryUnitEntry& su = units.secondaries[k];
            const RhcCountRecord& r = records[k];
            // With 3 items in a sample of 10 the squared deviations add up to 3 - 3 * 3 / 10 =
            // 2.1. An empty sample skips that calculation, which would divide by m, and gets 0.
            const auto m = static_cast<std::int64_t>(r.sample);
            // Items are scored 0 or 1, so the sum of their squares is the count itself.
            const double deviations =
                m > 0 ? stats::squaredDeviationsFromSums(r.items, r.items, m) : 0.0;
            primary.secondaryUnits.push_back(stats::simpleRandomUnit(
                su.size, su.groupSize, su.groupUnits, su.thirdUniverse, m, r.items, deviations));
            out.thirdUniverseTotal += su.thirdUniverse;
            out.sampleTotal += r.sample;
            out.itemsTotal += r.items;
        }
        // The RHC method splits the universe into random groups and draws one unit from each, so
        // the unit counts of the groups add up to the whole universe.
        out.primaryUniverse += pu.groupUnits;
        out.secondaryUniverseTotal += pu.secondaryUniverse;
        primaries.push_back(std::move(primary));
    }
    Result<stats::RHCNestedEstimate> estimate = stats::RHCNestedVarianceEstimate(primaries);
    if (!estimate) {
        return Error{estimate.error()};
    }
    out.estimate = std::move(*estimate);

    RhcUnitCounts counts;
    counts.primaryUniverse = out.primaryUniverse;
    counts.primarySample = static_cast<std::int64_t>(units.primaries.size());
    counts.secondaryUniverse = out.secondaryUniverseTotal;
    counts.secondarySample = static_cast<std::int64_t>(units.secondaries.size());
    const stats::RHCEstimate& overall = out.estimate.overall;
    Result<RhcAttributeHandOver> handOver =
        rhcAttributeHandOver(overall.estimate, overall.standardError, overall.limits, counts);
    if (!handOver) {
        return Error{handOver.error()};
    }
    out.handOver = *handOver;
    return out;
}

} // namespace tolvane::appraisal::attribute
