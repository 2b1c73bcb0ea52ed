// Writing the shared results arrays of the variable appraisals: every run clears and sizes them
// the same way and stores its limits and precision amounts the same way.
#pragma once

#include "state/variable_results_state.h"

#include <array>
#include <cstddef>

namespace tolvane::appraisal::variable {

// Clears every per-group-and-kind results array and sizes it to groups 0 .. groups - 1.
void resetGroupKindResults(state::VariableResultsState& v, std::size_t groups);

// Stores the lower and upper limits and the precision amounts (80, 90, 95 percent) of one group
// and value kind.
void storeLevels(state::VariableResultsState& v, std::size_t group, std::size_t kind,
                 const std::array<double, 3>& lower, const std::array<double, 3>& upper,
                 const std::array<double, 3>& precision);

} // namespace tolvane::appraisal::variable
