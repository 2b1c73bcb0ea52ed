// The two-stage unrestricted attribute appraisal: n primary units drawn from N, in each sampled
// unit i a sample of m(i) of its M(i) secondary units with a(i) showing the characteristic of
// interest.  The rate is the unbiased two-stage estimate of the count over M when the number M of
// secondary units in the universe is known, else the ratio estimate sum M(i)p(i) / sum M(i);
// its variance (Cochran, Sampling Techniques, 3rd ed., chapter 11, two-stage sampling with
// primary units of unequal size, with p(i) for the unit means) is (1 - n/N) s^2 / (n xbar^2) + W /
// (n N xbar^2).  Normal limits at 80, 90 and 95 percent; lower limits below 0 are raised to 0
// (rate and quantity alike).
#pragma once

#include "appraisal/attribute/unit_counts.h"
#include "platform/result.h"
#include "state/attribute_results_state.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tolvane::appraisal::attribute {

// What the second CONTINUE reads: the three count boxes (nothing for an empty box) and the
// units as last stored (entry order; -1 in all three counts for a unit not entered).
struct TwoStageAttributeInputs {
    std::optional<std::int64_t> sampleUnits;       // n
    std::optional<std::int64_t> universeUnits;     // N
    std::optional<std::int64_t> secondaryUniverse; // M; 0 means unknown
    std::vector<UnitCounts> units;
};

// Every figure the report and the results form show.
struct TwoStageAttributeAppraisal {
    int n = 0;
    std::int64_t N = 0;
    std::int64_t M = 0;
    std::vector<UnitCounts> units;  // units 1 .. n
    std::vector<double> ratios;     // p(i) = a(i) / m(i)
    std::int64_t totalUniverse = 0; // sum of M(i)
    std::int64_t totalSample = 0;   // sum of m(i)
    std::int64_t totalItems = 0;    // sum of a(i)
    double rate = 0.0;              // r, a proportion
    double stdError = 0.0;          // of r
    std::array<double, 3> lowerRate{};
    std::array<double, 3> upperRate{};
    std::int64_t projectedQuantity = 0; // M r, halves to even; 0 when M is unknown
    std::array<std::int64_t, 3> lowerQuantity{};
    std::array<std::int64_t, 3> upperQuantity{};

    bool secondaryUniverseKnown() const { return M > 0; }
};

// Checks the inputs in the program's order and, when they pass, estimates.  A failure carries
// the message to show; an empty message means the run ends without one (no sample count).
Result<TwoStageAttributeAppraisal> appraiseTwoStageAttribute(const TwoStageAttributeInputs& inputs);

// Stores what the results form reads: RateEstimate, OverallRate, SUSampleCount, the rate and
// quantity limits and ProjectedQuantity.
void storeTwoStageResults(const TwoStageAttributeAppraisal& appraisal,
                          state::AttributeResultsState& results);

} // namespace tolvane::appraisal::attribute
