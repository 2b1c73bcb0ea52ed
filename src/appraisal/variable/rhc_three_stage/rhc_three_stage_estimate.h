// The RHC three-stage estimate of a universe total: the Rao-Hartley-Cochran estimator applied
// twice (stats::RHCNestedVarianceEstimate): inside each sampled primary unit over its sampled
// secondary units, with the sums of their groups' sizes and counts as the total size and the
// population count (the primary unit's size and number of secondary units when the unit file
// agrees with its groups), and then over the primary units.  The variance splits into
// the stage-1 component (between primary units) and the stages-2-and-3 component (the primary
// units' own variances weighted by Z_g / z_i).  Rao, Hartley and Cochran (1962, JRSS B 24);
// Cochran (1977, Sampling Techniques, 3rd ed., chapter 9A).
#pragma once

#include "appraisal/variable/rhc_three_stage/rhc_three_stage_design.h"
#include "appraisal/variable/sample_moments.h"
#include "platform/result.h"
#include "state/codes.h"
#include "stats/normal_limits.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tolvane::appraisal::variable {

// One secondary unit, per value kind (index kind - 1).
struct RHCSecondaryFigures {
    double ratio = 0.0;               // r_s = G_s / z_s
    std::array<double, 3> sum{};      // T_s, the sum of its values
    std::array<long, 3> nonzero{};    // c_s, its values that are not 0
    std::array<double, 3> mean{};     // ybar_s (0 without a nonzero value)
    std::array<double, 3> estimate{}; // Y_s = r_s x ybar_s x M_s
};

// One primary unit, per value kind.
struct RHCPrimaryFigures {
    std::int64_t itemSampleCount = 0;   // sum of m_s over its secondary units
    std::int64_t itemUniverseCount = 0; // sum of M_s over its secondary units
    std::array<long, 3> nonzero{};      // sum of c_s
    std::array<double, 3> estimate{};   // Y_i, the sum of its secondary units' estimates
    // The mean of its secondary units' estimates, sum Y_s / n_i.
    std::array<double, 3> meanSecondaryEstimate{};
    std::array<double, 3> within{};  // W_i
    std::array<double, 3> between{}; // B_i (coefficient c2_i)
    std::array<double, 3> total{};   // V_i = W_i + B_i
    // The three as whole numbers, floor(x + 0.5); the total rounded from the unrounded sum.
    std::array<double, 3> withinRounded{};
    std::array<double, 3> betweenRounded{};
    std::array<double, 3> totalRounded{};
};

struct RHCThreeStageKindTotal {
    double estimate = 0.0;                           // Y
    double stage1 = 0.0;                             // V1, between primary units
    double stages23 = 0.0;                           // V23 = sum (Z_g / z_i) V_i
    double variance = 0.0;                           // V1 + V23
    double stdErr = 0.0;                             // sqrt(V), of the total
    double valueSum = 0.0;                           // T_0, all values of the kind
    long nonzero = 0;                                // c_0
    std::array<stats::ConfidenceLimits, 3> limits{}; // 80, 90, 95 percent
};

struct RHCThreeStageResults {
    state::DataFormatCode format = state::DataFormatCode::Examined;
    RHCThreeStageDesign design;
    std::vector<RHCSecondaryFigures> secondary; // secondary units 1..S in order (index s - 1)
    std::vector<RHCPrimaryFigures> primary;     // primary units in order
    std::array<RHCThreeStageKindTotal, 3> overall;
    std::int64_t primaryUniverseCount = 0; // N, the sum of the primary units' group counts
    std::int64_t itemUniverseCount = 0;    // sum of M_s over every secondary unit
    std::int64_t itemSampleCount = 0;      // m_0, the sum of m_s

    // How many value kinds the run computed: 1 for a one-column format, 3 for two columns.
    std::size_t kindCount() const { return state::valueColumnCount(format) == 2 ? 3 : 1; }
};

// Estimates from the design (every figure checked positive, n_i <= N_i, m_s <= M_s) and one
// sample per secondary unit in the design's order, with m_s items each.  Refuses, naming the
// unit: a sample count that differs from the design; a single sampled primary unit (no variance
// between primary units); a primary unit with a single sampled secondary unit (no variance
// between its secondary units).
Result<RHCThreeStageResults> estimateRHCThreeStage(RHCThreeStageDesign design,
                                                   const std::vector<GroupSample>& samples,
                                                   state::DataFormatCode format);

} // namespace tolvane::appraisal::variable
