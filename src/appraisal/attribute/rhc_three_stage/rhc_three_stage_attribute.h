// The three-stage RHC attribute appraisal: primary units drawn by the Rao-Hartley-Cochran method,
// secondary units drawn the same way inside each sampled primary unit, and a simple random sample
// of items inside each sampled secondary unit, of which a_k have the characteristic of interest.
// The estimate is the nested RHC estimate (stats::RHCNestedVarianceEstimate) with the sample
// proportion a_k / m_k as each secondary unit's mean: the between part of the first stage is the
// stage-1 variance, the sum of the primary units' weighted total variances that of stages 2 and 3.
#pragma once

#include "appraisal/attribute/rhc_attribute_files.h"
#include "appraisal/attribute/rhc_attribute_handover.h"
#include "platform/result.h"
#include "stats/rhc_variance.h"

#include <cstdint>
#include <vector>

namespace tolvane::appraisal::attribute {

// The figures the report prints besides those of the estimate.
struct RhcThreeStageAttributeAppraisal {
    RhcThreeStageUnits units;
    std::vector<RhcCountRecord> records; // record k belongs to secondary unit k
    // primaryUnits[p]: inside primary unit p (its units are its secondary units: mean p_k,
    // estimate Y_k, variance s_k^2; its estimate Y_p, within W_p, between B_p, total T_p);
    // overall: the estimate Y, between = stage 1, within = stages 2 and 3, the limits.
    stats::RHCNestedEstimate estimate;
    std::int64_t thirdUniverseTotal = 0;     // sum of M_k
    double sampleTotal = 0.0;                // sum of m_k
    double itemsTotal = 0.0;                 // sum of a_k
    std::int64_t primaryUniverse = 0;        // N, the sum of the group counts G_p
    std::int64_t secondaryUniverseTotal = 0; // sum of N_p
    RhcAttributeHandOver handOver;
};

// The message when the data file does not give one record per secondary unit.
inline constexpr const char* kRhcRecordCountMismatch =
    "The number of records in your data file does not agree with the number of secondary units "
    "in your P.U./S.U. file.";

// Checks every secondary unit in file order (the first failure is the message, naming the
// primary unit and the secondary unit within it) and estimates.  Refused as well: a record count
// other than the secondary-unit count, a sample larger than its secondary unit, fewer than two
// primary units, a primary unit whose secondary units give no between-unit variance.  A secondary
// unit with no sampled item counts with a proportion of 0 and no within part; one with a single
// sampled item has no within part.
Result<RhcThreeStageAttributeAppraisal>
appraiseRhcThreeStageAttribute(const RhcThreeStageUnits& units,
                               const std::vector<RhcCountRecord>& records);

} // namespace tolvane::appraisal::attribute
