// The two-stage unrestricted estimator of a universe total: n primary units drawn from N, and
// within primary unit i, m_i items drawn from its M_i secondary units (Cochran, Sampling
// Techniques, 3rd ed., section 10.3, the unbiased estimator for units of unequal size):
//   Y_i  = M_i x mean_i                                  estimated total of unit i
//   E    = N / n x sum of Y_i                            estimated universe total
//   s_b^2 = sum of (Y_i - Ybar)^2 / (n - 1)               between the unit totals
//   V(E) = N^2 (1 - n/N) s_b^2 / n + N / n x sum of M_i^2 (1 - m_i/M_i) s_i^2 / m_i
// with the 80, 90 and 95 percent limits E -/+ z x sqrt(V(E)).
#pragma once

#include "appraisal/variable/sample_moments.h"
#include "datasources/universe_sizes.h"
#include "state/codes.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tolvane::appraisal::variable {

// One value kind of one sampled primary unit.
struct TwoStageUnitKind {
    long nonzeroCount = 0;
    double mean = 0.0;   // sum / m_i
    double stdDev = 0.0; // s_i (divisor m_i - 1); 0 for one item
    double total = 0.0;  // Y_i = M_i x mean
};

struct TwoStageUnit {
    std::int64_t universeSize = 0; // M_i
    std::int64_t sampleSize = 0;   // m_i
    std::array<TwoStageUnitKind, 3> kinds;
};

// The overall figures of one value kind.
struct TwoStageKindTotal {
    long nonzeroCount = 0;             // over the sampled units
    double unitTotalSum = 0.0;         // T = sum of Y_i
    double meanPerSecondary = 0.0;     // E / M0: the overall mean per secondary unit
    double estimate = 0.0;             // E
    double betweenVariance = 0.0;      // s_b^2
    double withinComponent = 0.0;      // sum of M_i^2 (1 - m_i/M_i) s_i^2 / m_i
    double stdErr = 0.0;               // sqrt(V(E))
    std::array<double, 3> precision{}; // z x stdErr at 80, 90, 95 percent
    std::array<double, 3> lower{};
    std::array<double, 3> upper{};
};

struct TwoStageResults {
    state::DataFormatCode format = state::DataFormatCode::Examined;
    std::int64_t primaryUniverse = 0;         // N
    std::int64_t secondaryUniverse = 1;       // M0; 1 when the user answered "Unknown"
    std::vector<TwoStageUnit> units;          // unit i at index i - 1
    std::int64_t sampleSize = 0;              // sum of m_i
    std::int64_t universeSize = 0;            // sum of M_i over the sampled units
    std::array<TwoStageKindTotal, 3> overall; // examined, audited, difference
};

// Estimates from the units' items and sizes.  The caller guarantees at least two units, as many
// sizes as units, each unit's items equal to its sample size, M_i >= m_i >= 1, N >= n and
// M0 >= 1.  For a one-column format only kind 1 is filled; kinds 2 and 3 stay 0.
TwoStageResults estimateTwoStage(const std::vector<GroupSample>& units,
                                 const std::vector<datasources::GroupSizes>& sizes,
                                 state::DataFormatCode format, std::int64_t primaryUniverse,
                                 std::int64_t secondaryUniverse);

} // namespace tolvane::appraisal::variable
