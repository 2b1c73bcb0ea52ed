/*
 * Copies a finished estimate into the program-wide record. The shared arrays get one row per
 * secondary unit plus row 0 for the overall figures, and the three-stage part gets one row per
 * primary unit. A single running number s ties the nested units of r.design to the flat list
 * r.secondary, so both must hold the units in the same order. The vectors of the results count
 * from 0 and the record counts from 1, which is why the reads subtract 1.
 */
#include "appraisal/variable/rhc_three_stage/rhc_three_stage_results.h"

#include "appraisal/variable/results_arrays.h"

namespace tolvane::appraisal::variable {

void storeRHCThreeStageResults(const RHCThreeStageResults& r, state::ProgramState& state) {
    auto& v = state.variable;
    // One row more than there are secondary units: 12 units need rows 0 to 12, so 13.
    const std::size_t groups = r.secondary.size() + 1;
    resetGroupKindResults(v, groups);
    v.GroupSampleSize = state::GroupTable{};
    v.GroupUniverseSize = state::GroupTable{};

    state::RHCThreeStageState& t = state.rhcThreeStage;
    // The whole part is replaced, so a field that is not written below returns to its default
    // instead of keeping a figure of the previous run.
    t = state::RHCThreeStageState{};
    const std::size_t primaries = r.design.size();
    // Element 0 is a filler in these three lists, so that the push_back calls below put unit 1 at
    // index 1.
    t.PrimaryUnitId.assign(1, std::string());
    t.SecondaryUnitId.assign(1, std::string());
    t.PUSecondaryRange.assign(1, {0, 0});
    t.ThreeStagePUSummary.assign(primaries + 1, {});
    t.ThreeStagePUValue.assign(primaries + 1, {});
    t.RHCWithinVariance.assign(primaries + 1, {});
    t.RHCBetweenVariance.assign(primaries + 1, {});
    t.RHCTotalVariance.assign(primaries + 1, {});

    std::size_t s = 1;
    for (std::size_t i = 1; i <= primaries; ++i) {
        const RHCThreeStagePrimary& pu = r.design[i - 1];
        const RHCPrimaryFigures& p = r.primary[i - 1];
        t.PrimaryUnitId.push_back(pu.unit.id);
        // Both ends of the range are inclusive. Primary units with 3 and 2 secondary units get {1,
        // 3} and {4, 5}.
        const auto first = static_cast<std::int64_t>(s);
        t.PUSecondaryRange.push_back(
            {first, first + static_cast<std::int64_t>(pu.secondaries.size()) - 1});
        for (const RHCUnitRecord& su : pu.secondaries) {
            const RHCSecondaryFigures& f = r.secondary[s - 1];
            t.SecondaryUnitId.push_back(su.id);
            v.GroupSampleSize.at(s) = static_cast<long>(su.sample);
            v.GroupUniverseSize.at(s) = static_cast<long>(su.universe);
            for (std::size_t k = 1; k <= r.kindCount(); ++k) {
                v.GroupMean.at(s, k) = f.mean[k - 1];
                v.GroupNonzeroCount.at(s, k) = static_cast<double>(f.nonzero[k - 1]);
                v.PointEstimate.at(s, k) = f.estimate[k - 1];
            }
            ++s;
        }
        for (std::size_t k = 1; k <= r.kindCount(); ++k) {
            // The item counts in rows 1 and 4 do not depend on the value kind and are repeated in
            // each column k.
            auto& row = t.ThreeStagePUSummary[i];
            row[1][k] = static_cast<double>(p.itemSampleCount);
            row[2][k] = static_cast<double>(p.nonzero[k - 1]);
            row[4][k] = static_cast<double>(p.itemUniverseCount);
            row[5][k] = p.estimate[k - 1];
            t.ThreeStagePUValue[i][k] = p.meanSecondaryEstimate[k - 1];
            t.RHCWithinVariance[i][k] = p.withinRounded[k - 1];
            t.RHCBetweenVariance[i][k] = p.betweenRounded[k - 1];
            t.RHCTotalVariance[i][k] = p.totalRounded[k - 1];
        }
    }

    v.GroupSampleSize.at(0) = static_cast<long>(r.itemSampleCount);
    v.GroupUniverseSize.at(0) = static_cast<long>(r.itemUniverseCount);
    for (std::size_t k = 1; k <= r.kindCount(); ++k) {
        const RHCThreeStageKindTotal& o = r.overall[k - 1];
        v.PointEstimate.at(0, k) = o.estimate;
        v.GroupStdErr.at(0, k) = o.stdErr;
        v.GroupNonzeroCount.at(0, k) = static_cast<double>(o.nonzero);
        std::array<double, 3> lower{};
        std::array<double, 3> upper{};
        std::array<double, 3> precision{};
        // Splits the three limit records into the parallel arrays that storeLevels takes, keeping
        // their order.
        for (std::size_t l = 0; l < 3; ++l) {
            lower[l] = o.limits[l].lower;
            upper[l] = o.limits[l].upper;
            precision[l] = o.limits[l].precision;
        }
        storeLevels(v, 0, k, lower, upper, precision);
        t.RHCWithinVarianceTotal[k] = o.stage1;
        t.RHCBetweenVarianceTotal[k] = o.stages23;
    }
    t.PUSampleCount = static_cast<std::int64_t>(primaries);
    t.PUUniverseCount = r.primaryUniverseCount;
}

} // namespace tolvane::appraisal::variable
