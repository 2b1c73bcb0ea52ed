// The two-stage RHC attribute appraisal: primary units drawn by the Rao-Hartley-Cochran method
// (random groups, one unit from each with probability proportional to its size), a simple random
// sample of secondary units in each, and per sampled primary unit the number of sampled secondary
// units with the characteristic of interest.  The projected count is the RHC estimate with the
// sample proportion a_i / m_i as the unit mean (stats::RHCVarianceEstimate applied to counts).
#pragma once

#include "appraisal/attribute/rhc_attribute_handover.h"
#include "platform/result.h"
#include "stats/rhc_variance.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tolvane::appraisal::attribute {

// One sampled primary unit: its data-file record and its primary-unit-file line.
struct RhcTwoStageAttributeUnit {
    std::string id;
    std::int64_t secondaryUniverse = 0; // M_i
    double size = 0.0;                  // z_i
    double groupSize = 0.0;             // Z_i
    std::int64_t groupUnits = 0;        // N_i
    double sample = 0.0;                // m_i
    double items = 0.0;                 // a_i
};

struct RhcTwoStageAttributeAppraisal {
    std::vector<RhcTwoStageAttributeUnit> units;
    // Per unit: mean p_i, estimate, variance s_i^2, within W_i, between B_i, total T_i; overall
    // the projected quantity, W, B, T, the standard error and the limits (not floored).
    stats::RHCEstimate estimate;
    double sampleTotal = 0.0;         // m_0
    double itemsTotal = 0.0;          // A
    std::int64_t universeTotal = 0;   // M_0
    double sizeTotal = 0.0;           // z_0
    double groupSizeTotal = 0.0;      // Z_0
    std::int64_t groupUnitsTotal = 0; // N_0 = N
    RhcAttributeHandOver handOver;
};

// Checks every unit in order (the first failure is the message) and estimates.  Refused as well:
// a unit with no sampled secondary unit, fewer than two sampled primary units.
Result<RhcTwoStageAttributeAppraisal>
appraiseRhcTwoStageAttribute(const std::vector<RhcTwoStageAttributeUnit>& units);

} // namespace tolvane::appraisal::attribute
