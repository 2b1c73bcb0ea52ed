// The input checks of the error-rate sample size, on the texts of its four boxes.  The form
// has no key filters, so OK refuses what cannot be computed with a message, box by box.
#pragma once

#include "samplesize/variable_sample_size.h"

#include <optional>
#include <string>

namespace tolvane::samplesize {

enum class ErrorRateBox { Universe, ErrorRate, Total, StdDev };

struct ErrorRateInputProblem {
    ErrorRateBox box;
    std::string message;
};

struct ErrorRateInputCheck {
    std::optional<ErrorRateInputProblem> problem;
    ErrorRateInputs inputs; // universe, total, stdDev and errorRatePercent when no problem
};

// Reads N (a whole number, 1 to 2,147,483,647; thousands separators accepted), r (a whole
// percentage 1 to 100; a decimal is rounded half to even: 12.5 -> 12, 13.5 -> 14), T and s
// (numbers, s not negative), and refuses inputs whose differences would have no spread.
ErrorRateInputCheck checkErrorRateInputs(const std::string& universeText,
                                         const std::string& errorRateText,
                                         const std::string& totalText,
                                         const std::string& stdDevText);

} // namespace tolvane::samplesize
