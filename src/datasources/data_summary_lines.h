// The Data File Summary's line about the lines of a text file that gave the sample items.
#pragma once

#include "state/variable_results_state.h"

#include <string>

namespace tolvane::datasources {

// "11 items from 10 lines.  Line 7 gave more items than the data file format takes from a
// line."; empty when the sample was not read from the lines of a text file.
std::string dataSummaryLinesText(const state::VariableResultsState& figures);

} // namespace tolvane::datasources
