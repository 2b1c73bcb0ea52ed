// The description of an RHC three-stage sample: the sampled primary units, each with the
// secondary units sampled inside it.  Both stages were drawn by RHC selection (random groups,
// one unit drawn from each group with probability proportional to size); the items of each
// sampled secondary unit are a simple random sample.
#pragma once

#include "datasources/rhc_primary_units.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tolvane::appraisal::variable {

// One sampled unit as its description line, row or record gives it.  For a primary unit the
// counts are of secondary units (N_i, n_i), for a secondary unit of items (M_s, m_s).
using RHCUnitRecord = datasources::RhcUnitRecord;

struct RHCThreeStagePrimary {
    RHCUnitRecord unit;
    std::vector<RHCUnitRecord> secondaries; // unit.sample of them, in reading order
};

// The primary units in reading order.
using RHCThreeStageDesign = std::vector<RHCThreeStagePrimary>;

// The most primary units and secondary units one appraisal takes.
inline constexpr std::size_t kRHCThreeStageMaxPrimaryUnits = 50;
inline constexpr std::size_t kRHCThreeStageMaxSecondaryUnits = 4000;

// The secondary units of all primary units, numbered 1, 2, ... primary unit after primary unit.
std::size_t secondaryUnitCount(const RHCThreeStageDesign& design);

// Where secondary unit s (1-based, over the whole sample) lies: its primary unit i (1-based)
// and its place j (1-based) among that unit's secondary units.
struct SecondaryUnitPlace {
    std::size_t primary = 0;
    std::size_t withinPrimary = 0;
};
SecondaryUnitPlace placeOfSecondaryUnit(const RHCThreeStageDesign& design, std::size_t s);

// The secondary unit s (1-based, over the whole sample) whose values hold sample item `item`
// (1-based, in the order of the data); 0 for an item beyond the described ones.
std::size_t secondaryUnitOfItem(const RHCThreeStageDesign& design, long item);

// "secondary unit 2 (SU-B) of primary unit 1 (PU7)": a secondary unit named for messages.
std::string secondaryUnitName(const RHCThreeStageDesign& design, std::size_t s);

} // namespace tolvane::appraisal::variable
