// The RHC two-stage estimate of each value kind: the primary units, drawn one from each random
// group with probability proportional to size, and a simple random sample of secondary units in
// each of them, go through the one RHC estimator of src/stats (RHCVarianceEstimate).
#pragma once

#include "appraisal/variable/sample_moments.h"
#include "datasources/rhc_primary_units.h"
#include "platform/result.h"
#include "state/codes.h"
#include "stats/rhc_variance.h"

#include <cstddef>
#include <vector>

namespace tolvane::appraisal::variable {

struct RhcTwoStageResults {
    std::vector<datasources::RhcUnitRecord> units; // in reading order
    std::vector<GroupSample> samples;              // one per unit, m_i items each
    state::DataFormatCode format = state::DataFormatCode::Examined;
    // One estimate per value kind: kind 1 alone for a one-column format (whichever column it
    // is), examined, audited and difference for two columns.
    std::vector<stats::RHCEstimate> kinds;

    std::size_t kindCount() const { return kinds.size(); }
    // The number of primary units in the population (the sum of the groups' N_g).
    std::int64_t populationUnitCount() const {
        return kinds.empty() ? 0 : kinds.front().populationUnitCount;
    }
};

inline constexpr const char* kRhcAtLeastTwoPrimaryUnits =
    "The number of primary units in the sample must be at least 2 for an RHC appraisal.";

// Estimates every value kind from the units (which passed the primary-unit checks) and one
// sample per unit.  Refuses fewer than two units with kRhcAtLeastTwoPrimaryUnits.
Result<RhcTwoStageResults> estimateRhcTwoStage(std::vector<datasources::RhcUnitRecord> units,
                                               std::vector<GroupSample> samples,
                                               state::DataFormatCode format);

} // namespace tolvane::appraisal::variable
