/*
 * Turns the four box texts into numbers, stopping at the first one refused, in the order universe,
 * error rate, total, standard deviation. A last check uses all four values together, through
 * errorRateSigma. Since the texts are parsed here, a text that is no number is refused with its
 * box's message instead of counting as 0.
 */
#include "samplesize/error_rate_inputs.h"

#include "datasources/numeric_text.h"
#include "samplesize/whole_numbers.h"

namespace tolvane::samplesize {

ErrorRateInputCheck checkErrorRateInputs(const std::string& universeText,
                                         const std::string& errorRateText,
                                         const std::string& totalText,
                                         const std::string& stdDevText) {
    ErrorRateInputCheck check;
    const auto fail = [&check](ErrorRateBox box, const char* message) {
        check.problem = ErrorRateInputProblem{box, message};
        return check;
    };

    if (universeText.find_first_not_of(' ') == std::string::npos) {
        return fail(ErrorRateBox::Universe, "Enter the size of the universe.");
    }
    const auto universe = datasources::parseNumericText(universeText);
    const auto wholeUniverse = universe ? toInt32HalfEven(*universe) : std::nullopt;
    // A positive number that does not fit 32 bits, such as 3,000,000,000, gets its own message;
    // otherwise the next check would call it not positive. That check takes the rest: no number,
    // 0, negatives, and fractions that round to 0, such as 0.5.
    if (universe && *universe > 0 && !wholeUniverse) {
        return fail(ErrorRateBox::Universe, "The universe size must be less than 2,147,483,648.");
    }
    if (!wholeUniverse || *wholeUniverse <= 0) {
        return fail(ErrorRateBox::Universe, "The universe size must be a positive number.");
    }

    const auto rate = datasources::parseNumericText(errorRateText);
    const auto wholeRate = rate ? toInt32HalfEven(*rate) : std::nullopt;
    // The limits apply after rounding: 0.5 becomes 0 and is refused, while 100.5 becomes 100 and
    // is accepted.
    if (!wholeRate || *wholeRate < 1 || *wholeRate > 100) {
        return fail(ErrorRateBox::ErrorRate,
                    "Enter the anticipated error rate as a percentage from 1 to 100.");
    }

    const auto total = datasources::parseNumericText(totalText);
    if (!total) {
        return fail(ErrorRateBox::Total, "Enter the total amount of the reported amounts.");
    }
    const auto stdDev = datasources::parseNumericText(stdDevText);
    if (!stdDev) {
        return fail(ErrorRateBox::StdDev, "Enter the standard deviation of the reported amounts.");
    }
    if (*stdDev < 0) {
        return fail(ErrorRateBox::StdDev, "The standard deviation must not be negative.");
    }

    // Filled in before the last check, because errorRateSigma reads them; they are therefore set
    // even when that check reports a problem.
    check.inputs.universe = *wholeUniverse;
    check.inputs.errorRatePercent = *wholeRate;
    check.inputs.total = *total;
    check.inputs.stdDev = *stdDev;
    // Written as a negation so that a result that is not a number is refused as well as 0.
    if (!(errorRateSigma(check.inputs) > 0)) {
        // A total of 0 with no spread, or every item in error with no spread: every difference
        // is the same, and no sample size can be formed.
        return fail(ErrorRateBox::StdDev,
                    "With these amounts the differences have no spread, so no sample size can be "
                    "computed.  Check the total amount and the standard deviation.");
    }
    return check;
}

} // namespace tolvane::samplesize
