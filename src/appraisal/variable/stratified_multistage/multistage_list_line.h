// The line of one stratum in the input list of the stratified multistage results form: the
// stratum number, the point estimate and the standard error in the print statement's number
// form, right-justified in 3, 16 and 11 columns (a longer text pushes the rest right).
#pragma once

#include "appraisal/variable/stratified_multistage/stratum_pair.h"

#include <string>

namespace tolvane::appraisal::variable {

std::string multistageListLine(int stratum, const StratumPair& pair);

// The heading over the list: wider spacing from five strata on, when the list widens.
std::string multistageListHeading(int strata);

} // namespace tolvane::appraisal::variable
