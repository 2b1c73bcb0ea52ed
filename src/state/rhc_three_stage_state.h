// The part of the program-wide record that the RHC three-stage variable appraisal hands to its
// results form: the units of the last completed run and their variance components.  The
// per-secondary-unit and overall figures lie in the shared results arrays (VariableResultsState),
// indexed by the secondary unit's number over the whole sample (0 the overall figures).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tolvane::state {

struct RHCThreeStageState {
    std::int64_t PUSampleCount = 0;   // n, the sampled primary units
    std::int64_t PUUniverseCount = 0; // N, the primary units in the universe
    // The data file, workbook or database of the run (its results form names it).
    std::string DataFileName;

    // Primary units i = 1..PUSampleCount and secondary units s = 1..S (element 0 unused);
    // PUSecondaryRange[i] holds the first and the last s of primary unit i.
    std::vector<std::string> PrimaryUnitId;
    std::vector<std::string> SecondaryUnitId;
    std::vector<std::array<std::int64_t, 2>> PUSecondaryRange;
    // Per primary unit i, component c and value kind k (1..3): 1 items sampled, 2 nonzero items,
    // 4 items in its secondary units' universes, 5 its estimated total (0 and 3 unused).
    std::vector<std::array<std::array<double, 4>, 6>> ThreeStagePUSummary;
    // Per primary unit i and kind k: the mean of its secondary units' estimated totals.
    std::vector<std::array<double, 4>> ThreeStagePUValue;
    // Per primary unit i and kind k: its within, between and total variance as whole numbers.
    std::vector<std::array<double, 4>> RHCWithinVariance;
    std::vector<std::array<double, 4>> RHCBetweenVariance;
    std::vector<std::array<double, 4>> RHCTotalVariance;
    // Per kind k, unrounded: the stage-1 component (shown as "Stage 1 Variance") and the
    // stages-2-and-3 component (shown as "Stages 2 and 3 Variance").
    std::array<double, 4> RHCWithinVarianceTotal{};
    std::array<double, 4> RHCBetweenVarianceTotal{};
};

} // namespace tolvane::state
