/*
 * Checks the figures entered for strata 1 to count and combines them into one estimate, whose
 * standard error is the root of the summed squares. The checks run in three passes, first for
 * missing figures, then for negative standard errors, then for size, so the kind of error decides
 * which message appears before the stratum number does. The second function copies a finished
 * appraisal into the state that the results form reads.
 */
#include "appraisal/variable/stratified_multistage/multistage_appraisal.h"

#include "platform/format/number_picture.h"
#include "stats/round_half_even.h"
#include "stats/stratum_combination.h"

#include <cmath>
#include <string>

namespace tolvane::appraisal::variable {

namespace {

std::string stratumText(int h) {
    return std::to_string(h);
}

// Written as a negated less-than so that a NaN, for which the comparison is false, counts as too
// large; exactly 1e15 is refused as well.
bool tooLarge(double value) {
    return !(std::fabs(value) < kLargestMultistageFigure);
}

} // namespace

Result<MultistageAppraisal> appraiseStratifiedMultistage(const MultistageEntries& entries,
                                                         int count) {
    // This must come before pairs(), which copies stored values without looking at whether they
    // were given.
    if (std::optional<int> missing = entries.firstIncomplete(count)) {
        return Error{"There is information missing in stratum " + stratumText(*missing) + "."};
    }
    MultistageAppraisal appraisal;
    appraisal.strata = entries.pairs(count);
    for (int h = 1; h <= count; ++h) {
        const StratumPair& pair = appraisal.strata[static_cast<std::size_t>(h - 1)];
        if (pair.stdError < 0) {
            return Error{"There is a problem with stratum " + stratumText(h) +
                         ". The standard error must be non-negative."};
        }
    }
    for (int h = 1; h <= count; ++h) {
        const StratumPair& pair = appraisal.strata[static_cast<std::size_t>(h - 1)];
        if (tooLarge(pair.estimate) || tooLarge(pair.stdError)) {
            return Error{"There is a problem with stratum " + stratumText(h) +
                         ". Its point estimate and standard error must be less than " +
                         platform::formatNumber(kLargestMultistageFigure, "#,##0") + "."};
        }
    }

    // Estimates add directly, standard errors only as variances: 30 and 40 give 900 + 1600 = 2500,
    // hence a combined standard error of 50.
    stats::StratumTotals combination;
    for (const StratumPair& pair : appraisal.strata) {
        combination.addTotal(pair.estimate);
        combination.addVariance(pair.stdError * pair.stdError);
    }
    appraisal.total = combination.total();
    appraisal.stdError = combination.standardError();
    appraisal.limits = stats::NormalConfidenceLimits(appraisal.total, appraisal.stdError);
    appraisal.projectedQuantity = stats::roundHalfEven(appraisal.total);
    return appraisal;
}

void storeMultistageResults(const MultistageAppraisal& appraisal,
                            state::AttributeResultsState& overall,
                            state::MultistageResultsState& own) {
    // The 0.0 at index 0 makes stratum h sit at index h, and assign drops the strata of an earlier
    // appraisal.
    own.MultiStratumEstimate.assign(1, 0.0);
    own.MultiStratumStdError.assign(1, 0.0);
    for (const StratumPair& pair : appraisal.strata) {
        own.MultiStratumEstimate.push_back(pair.estimate);
        own.MultiStratumStdError.push_back(pair.stdError);
    }
    for (std::size_t level = 0; level < 3; ++level) {
        own.MultiPrecision[level] = appraisal.limits[level].precision;
        overall.LowerRateLimit[level] = appraisal.limits[level].lower;
        overall.UpperRateLimit[level] = appraisal.limits[level].upper;
    }
    overall.ProjectedQuantity = appraisal.projectedQuantity;
    overall.OverallStdError = appraisal.stdError;
}

} // namespace tolvane::appraisal::variable
