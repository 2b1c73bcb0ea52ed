// The three-stage unrestricted attribute appraisal: n primary units drawn from N, m(i) of the
// M(i) secondary units of unit i, k(j) of the K(j) third-stage units of secondary unit j, a(j)
// of them with the characteristic of interest.  The total of such items is the unbiased
// three-stage estimate E = (N/n) sum_i (M(i)/m(i)) sum_j K(j) p(j), with its unbiased variance
// (Cochran, Sampling Techniques, 3rd ed., chapters 10 and 11, multistage sampling with units of
// unequal size): one term per stage,
// each with its finite-population factor.  The proportion is E / T when the number T of
// third-stage units in the universe is known, else the ratio of E to the estimated number of
// third-stage units, with the linearised variance of a ratio.  Normal limits at 80, 90 and 95
// percent; lower limits below 0 are raised to 0 at every level.
#pragma once

#include "appraisal/attribute/three_stage/three_stage_sample.h"
#include "platform/result.h"
#include "state/attribute_results_state.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tolvane::appraisal::attribute {

// What CONTINUE reads: the two universe boxes (nothing for an empty box) and the sample as the
// form holds it now, edits included.
struct ThreeStageAttributeInputs {
    std::optional<std::int64_t> universeUnits;      // N
    std::optional<std::int64_t> thirdStageUniverse; // T; 0 means unknown
    ThreeStageAttributeSample sample;
};

// The sums of one primary unit over its sampled secondary units.
struct ThreeStageUnitTotals {
    std::int64_t thirdUniverse = 0; // sum of K(j)
    std::int64_t thirdSample = 0;   // sum of k(j)
    std::int64_t items = 0;         // sum of a(j)
};

// Every figure the report and the results form show.
struct ThreeStageAttributeAppraisal {
    std::int64_t N = 0;
    std::int64_t n = 0;
    std::int64_t T = 0;
    ThreeStageAttributeSample sample;
    std::vector<std::vector<double>> rates; // p(j) = a(j) / k(j), per primary unit
    std::vector<ThreeStageUnitTotals> unitTotals;
    double secondaryUniverse = 0.0;   // sum of M(i)
    std::int64_t secondarySample = 0; // sum of m(i)
    ThreeStageUnitTotals totals;      // over every sampled secondary unit
    double proportion = 0.0;          // R
    double proportionStdError = 0.0;  // SR
    double total = 0.0;               // E, items with the characteristic in the universe
    double totalStdError = 0.0;       // SE
    std::array<double, 3> lowerRate{};
    std::array<double, 3> upperRate{};
    std::array<double, 3> lowerTotal{};
    std::array<double, 3> upperTotal{};
    // Rounded halves to even, as the results form holds them.
    std::int64_t projectedQuantity = 0;
    std::array<std::int64_t, 3> lowerQuantity{};
    std::array<std::int64_t, 3> upperQuantity{};

    bool thirdStageUniverseKnown() const { return T > 0; }
    std::int64_t secondaryUnitCount() const;
};

// Checks the inputs (the first failure gives its message) and, when they pass, estimates.
Result<ThreeStageAttributeAppraisal>
appraiseThreeStageAttribute(const ThreeStageAttributeInputs& inputs);

// Stores what the results form reads: RateEstimate, ProjectedQuantity, the twelve limits,
// PUSampleCount, SUSampleCount, TSUSampleCount and TSUUniverseCount.
void storeThreeStageResults(const ThreeStageAttributeAppraisal& appraisal,
                            state::AttributeResultsState& results);

} // namespace tolvane::appraisal::attribute
