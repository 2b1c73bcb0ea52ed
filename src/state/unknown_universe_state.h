// The results of the variable appraisal with an unknown universe size, as its results form
// shows them.
#pragma once

#include <array>
#include <string>

namespace tolvane::state {

struct UnknownUniverseResultsState {
    double UnknownUnivEstimate = 0.0; // the point estimate of the total
    double UnknownUnivStdError = 0.0;
    // At 80, 90 and 95 percent.
    std::array<double, 3> UnknownUnivPrecision{};
    std::array<double, 3> UnknownUnivLower{};
    std::array<double, 3> UnknownUnivUpper{};
    // The audit name and the seven figure texts of the input screen that gave these results,
    // as typed, so that the results form shows the figures the estimate was made from.
    std::string RunAuditName;
    std::array<std::string, 7> RunFigureTexts;
};

} // namespace tolvane::state
