// The three-stage unrestricted estimate of a universe total: primary units, secondary units within
// them and items within those, each stage a simple random sample without replacement.  The
// unbiased estimator and its variance in three components (three-stage sampling with units of
// unequal size, Cochran, Sampling Techniques, 3rd ed., chapter 11):
//   Yhat = (N/n) sum_i (M_i/m_i) sum_j M_ij ybar_ij
//   V    = N(N-n)/n s1^2 + (N/n) sum_i M_i(M_i-m_i)/m_i s2i^2
//          + (N/n) sum_i (M_i/m_i) sum_j M_ij(M_ij-n_ij)/n_ij sij^2
// with s1^2 the variance of the primary-unit estimates Yhat_i, s2i^2 that of the secondary-unit
// totals Y_ij = M_ij ybar_ij within primary unit i, and sij^2 that of the items within secondary
// unit j (all with divisor count - 1).
#pragma once

#include "appraisal/variable/sample_moments.h"
#include "datasources/three_stage_units.h"
#include "platform/result.h"
#include "state/codes.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tolvane::appraisal::variable {

// One secondary unit, per value kind (index kind - 1).
struct ThreeStageSecondaryFigures {
    std::array<double, 3> mean{};     // ybar_ij
    std::array<double, 3> variance{}; // sij^2 (0 for a single item)
    std::array<double, 3> stdDev{};   // sij
    std::array<long, 3> nonzero{};    // items whose value is not 0
    std::array<double, 3> total{};    // Y_ij = ybar_ij x M_ij
};

// One primary unit, per value kind.
struct ThreeStagePrimaryFigures {
    std::int64_t itemCount = 0;             // sum of n_ij over its secondary units
    std::array<long, 3> nonzero{};          // nonzero items over its secondary units
    std::array<double, 3> meanTotal{};      // sum_j Y_ij / m_i
    std::array<double, 3> estimate{};       // Yhat_i = M_i / m_i x sum_j Y_ij
    std::array<double, 3> totalsVariance{}; // s2i^2
};

struct ThreeStageKindTotal {
    double estimate = 0.0;
    double firstStage = 0.0;           // V1
    double secondStage = 0.0;          // V2
    double thirdStage = 0.0;           // V3
    double variance = 0.0;             // V1 + V2 + V3
    double stdErr = 0.0;               // sqrt(V)
    std::array<double, 3> precision{}; // z x stdErr at 80, 90, 95 percent
    std::array<double, 3> lowerLimit{};
    std::array<double, 3> upperLimit{};
};

struct ThreeStageResults {
    state::DataFormatCode format = state::DataFormatCode::Examined;
    std::int64_t universeCount = 0; // N
    std::int64_t sampleCount = 0;   // n
    datasources::ThreeStageUnits units;
    std::vector<ThreeStageSecondaryFigures> secondary; // in the order of units.secondary
    std::vector<ThreeStagePrimaryFigures> primary;     // in the order of units.primary
    std::array<ThreeStageKindTotal, 3> overall;        // kinds 2 and 3 only for two columns
    // The counts of the stages.
    std::int64_t secondaryUniverseCount = 0; // sum of M_i
    std::int64_t secondarySampleCount = 0;   // number of secondary units
    std::int64_t itemUniverseCount = 0;      // sum of M_ij, rounded (halves to even)
    std::int64_t itemSampleCount = 0;        // sum of n_ij

    // How many value kinds the run computed: 1 for a one-column format, 3 for two columns.
    std::size_t kindCount() const { return state::valueColumnCount(format) == 2 ? 3 : 1; }
};

inline constexpr const char* kAtLeastTwoPrimaryUnits =
    "The number of primary units in the sample must be at least 2 for a three-stage appraisal.";

// Estimates from N, the units (which passed checkThreeStageUnits, n = units.primary.size()) and
// one sample per secondary unit (in the same order, each with n_ij items).  Refuses n < 2 and
// n > N with a message.
Result<ThreeStageResults> estimateThreeStage(std::int64_t universeCount,
                                             datasources::ThreeStageUnits units,
                                             const std::vector<GroupSample>& samples,
                                             state::DataFormatCode format);

} // namespace tolvane::appraisal::variable
