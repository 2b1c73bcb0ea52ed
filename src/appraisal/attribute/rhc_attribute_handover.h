// What the RHC attribute appraisals hand to their results forms: the projected quantity and its
// limits as whole numbers (halves to even, the lower limits first raised to 0 when below it), the
// standard error unrounded, and the unit counts of the sample.
#pragma once

#include "platform/result.h"
#include "state/attribute_results_state.h"
#include "stats/normal_limits.h"

#include <array>
#include <cstdint>

namespace tolvane::appraisal::attribute {

struct RhcAttributeHandOver {
    std::int64_t projectedQuantity = 0;
    double stdError = 0.0;
    std::array<std::int64_t, 3> lowerQuantity{}; // 80, 90, 95 percent; never below 0
    std::array<std::int64_t, 3> upperQuantity{};
    // The same figures as computed (the lower limits not below 0), for the results form to show
    // rounded as the report prints them.
    double projectedFigure = 0.0;
    std::array<double, 3> lowerFigure{};
    std::array<double, 3> upperFigure{};
    std::int64_t primaryUniverse = 0;   // primary units in the universe
    std::int64_t primarySample = 0;     // sampled primary units
    std::int64_t secondaryUniverse = 0; // secondary units in the sampled primary units
    std::int64_t secondarySample = 0;   // sampled secondary units
};

struct RhcUnitCounts {
    std::int64_t primaryUniverse = 0;
    std::int64_t primarySample = 0;
    std::int64_t secondaryUniverse = 0;
    std::int64_t secondarySample = 0;
};

// The rounded figures; refused when the estimate or a limit does not fit a 32-bit whole number.
Result<RhcAttributeHandOver>
rhcAttributeHandOver(double estimate, double stdError,
                     const std::array<stats::ConfidenceLimits, 3>& limits,
                     const RhcUnitCounts& counts);

// Stores the figures in the results state for the results form.
void storeRhcAttributeResults(const RhcAttributeHandOver& handOver,
                              state::AttributeResultsState& results);

} // namespace tolvane::appraisal::attribute
