/*
 * Turns the seven typed figures of two samples into an estimated total with its standard error and
 * limits. The control path is texts, checked numbers, appraisal, shared results state. The first
 * sample yields an estimated universe, which then serves as the universe of the second sample, so
 * the two halves must be computed in that order. Reading refuses empty, non-numeric and negative
 * texts, while limits between figures are checked in the computation. Either step returns an error
 * message instead of partial figures.
 */
#include "appraisal/variable/unknown_universe/unknown_universe_appraisal.h"

#include "datasources/numeric_text.h"
#include "stats/product_variance.h"
#include "stats/standard_errors.h"

#include <cmath>
#include <optional>

namespace tolvane::appraisal::variable {

Result<UnknownUniverseInputs> readUnknownUniverseInputs(const UnknownUniverseTexts& texts) {
    struct Box {
        const std::string* text;
        double* value;
        const char* what;
    };
    UnknownUniverseInputs inputs;
    // Each row ties a text to the field it fills and to the words used in its error message. The
    // value pointers point into the local inputs, so the loops below fill it in place.
    const Box boxes[] = {
        {&texts.universe1, &inputs.universe1, "universe size of the universe size sample"},
        {&texts.sample1, &inputs.sample1, "sample size of the universe size sample"},
        {&texts.mean1, &inputs.mean1, "sample mean of the universe size sample"},
        {&texts.stdDev1, &inputs.stdDev1, "sample standard deviation of the universe size sample"},
        {&texts.sample2, &inputs.sample2, "sample size of the variable estimation sample"},
        {&texts.mean2, &inputs.mean2, "sample mean of the variable estimation sample"},
        {&texts.stdDev2, &inputs.stdDev2,
         "sample standard deviation of the variable estimation sample"},
    };
    // Empty boxes are looked for in a pass of their own, so that an incomplete screen is reported
    // as such even when an earlier box holds a malformed text.
    for (const Box& box : boxes) {
        if (box.text->empty()) {
            return Error{"There was incomplete information specified in the input screen."};
        }
    }
    for (const Box& box : boxes) {
        const std::optional<double> value = datasources::parseNumericText(*box.text);
        // Zero passes here: it is allowed for means and deviations, and the appraisal itself
        // refuses it for sizes.
        if (!value || *value < 0) {
            return Error{"The " + std::string(box.what) + " is not a valid number.  Correct it " +
                         "in the input screen."};
        }
        *box.value = *value;
    }
    return inputs;
}

Result<UnknownUniverseAppraisal> appraiseUnknownUniverse(const UnknownUniverseInputs& in) {
    if (in.universe1 <= 0) {
        return Error{"In the universe size sample, the universe size must be positive."};
    }
    if (in.sample1 <= 0) {
        return Error{"In the universe size sample, the sample size must be positive."};
    }
    // A sample larger than its universe would make 1 - n1/N1 negative under the square root.
    // Equality is allowed: the factor is then 0 and the universe estimate carries no sampling
    // error.
    if (in.sample1 > in.universe1) {
        return Error{"The universe size from which the items were sampled must not be smaller "
                     "than the sample size."};
    }
    UnknownUniverseAppraisal a;
    // With N1 = 1,000, m1 = 2 and m2 = 50 the estimated universe is 2,000 and the total 100,000.
    a.universeEstimate = in.mean1 * in.universe1;
    a.total = a.universeEstimate * in.mean2;
    a.universeStdError = stats::totalStandardError(
        in.universe1,
        stats::meanStandardError(in.stdDev1, in.sample1,
                                 stats::finitePopulationFactor(in.universe1, in.sample1)));
    if (in.sample2 > a.universeEstimate) {
        return Error{"The sample size for the variable estimation is larger than the estimated "
                     "universe size.  The program is exiting."};
    }
    // Together with the check above this also proves the estimated universe positive, so n2/N^
    // below never divides by zero.
    if (in.sample2 <= 0) {
        return Error{"In the variable estimation sample, the sample size must be positive."};
    }
    // The finite-population factor of the second sample is taken on the estimated universe.
    a.meanStdError = stats::meanStandardError(
        in.stdDev2, in.sample2, stats::finitePopulationFactor(a.universeEstimate, in.sample2));
    a.variance =
        stats::productVariance(a.universeEstimate, a.universeStdError, in.mean2, a.meanStdError);
    // Written as a negated comparison so that a NaN variance is refused too. It must come before
    // the square root. A variance can fall below zero when, for example, m2 is 0 and SE(N^)
    // exceeds N^.
    if (!(a.variance >= 0) || !std::isfinite(a.variance) || !std::isfinite(a.total)) {
        return Error{"These figures give the estimate no standard error: the variance of the "
                     "product of the two samples comes out negative or beyond range.  Check the "
                     "means and standard deviations in the input screen."};
    }
    a.stdError = std::sqrt(a.variance);
    a.limits = stats::NormalConfidenceLimits(a.total, a.stdError);
    return a;
}

void storeUnknownUniverseResults(const UnknownUniverseAppraisal& a,
                                 state::UnknownUniverseResultsState& results) {
    // The stored estimate is the total T, not the estimated universe size.
    results.UnknownUnivEstimate = a.total;
    results.UnknownUnivStdError = a.stdError;
    // Levels keep the order of the limits: 0 is 80, 1 is 90 and 2 is 95 percent.
    for (std::size_t level = 0; level < 3; ++level) {
        results.UnknownUnivPrecision[level] = a.limits[level].precision;
        results.UnknownUnivUpper[level] = a.limits[level].upper;
        results.UnknownUnivLower[level] = a.limits[level].lower;
    }
}

} // namespace tolvane::appraisal::variable
