// The per-stratum figures of the stratified multistage appraisals, as their results forms list
// them, and the precision amounts of the variable one.  Their overall figures go into the
// shared attribute results (ProjectedQuantity, OverallStdError and the rate limits).
#pragma once

#include <array>
#include <string>
#include <vector>

namespace tolvane::state {

struct MultistageResultsState {
    // Element h belongs to stratum h (1 to the strata count); element 0 is unused.
    std::vector<double> MultiStratumEstimate = std::vector<double>(1, 0.0);
    std::vector<double> MultiStratumStdError = std::vector<double>(1, 0.0);
    // Precision amounts of the variable appraisal at 80, 90 and 95 percent.
    std::array<double, 3> MultiPrecision{};
    // The labels of the variable run whose figures these are, so that its results form never
    // shows one run's figures under another's names.
    std::string RunAuditName;
    int RunStrataCount = 0;
    std::string RunDataFileName; // the value file read, or empty when the figures were typed
};

} // namespace tolvane::state
