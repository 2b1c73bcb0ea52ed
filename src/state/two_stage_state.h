// The part of the program-wide record that the two-stage variable appraisal, its File
// Information form and its results form share: the number of primary units the universe file
// was read for, the unit counts of the last run and the page its results form shows.
#pragma once

#include "state/stratified_state.h"

#include <cstdint>
#include <vector>

namespace tolvane::state {

struct TwoStageVariableState {
    // The number of primary units in the sample when the universe file was read (the count of
    // its records).
    long PUSampleEntered = 0;
    // The universe and sample sizes of the primary units as the universe file gave them; empty
    // until a reading succeeded completely.  Kept apart from the strata's sizes, so that no
    // other appraisal takes primary units for strata.
    std::vector<StratumSizes> UniverseFileSizes;
    // The counts of the last completed run: primary units in the universe and in the sample,
    // and secondary units in the universe (1 when the user answered "Unknown").
    std::int64_t PUUniverseCount = 0;
    std::int64_t PUSampleCount = 0;
    std::int64_t SUUniverseCount = 0;
    long ShownPrimaryUnit = 1; // the page of the results form: 0 overall, i a primary unit
};

} // namespace tolvane::state
