// The stratified multistage variable appraisal: the point estimates and standard errors that
// earlier appraisals gave for each stratum are combined into the estimate of the universe total,
// its standard error, and the limits and precision at 80, 90 and 95 percent (normal quantiles).
#pragma once

#include "appraisal/variable/stratified_multistage/multistage_entries.h"
#include "appraisal/variable/stratified_multistage/stratum_pair.h"
#include "platform/result.h"
#include "state/attribute_results_state.h"
#include "state/multistage_results_state.h"
#include "stats/normal_limits.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tolvane::appraisal::variable {

// The largest magnitude a stratum figure may have: beyond it the sums lose the units digit that
// the report prints.
inline constexpr double kLargestMultistageFigure = 1e15;

struct MultistageAppraisal {
    std::vector<StratumPair> strata; // strata 1 .. N at indices 0 .. N - 1
    double total = 0.0;              // T, the sum of the stratum estimates
    double stdError = 0.0;           // the square root of the sum of the squared standard errors
    std::array<stats::ConfidenceLimits, 3> limits{}; // 80, 90, 95 percent
    std::int64_t projectedQuantity = 0; // T to the nearest whole number, halves to even
};

// Checks strata 1 to count and combines them.  Refused, with the message shown to the user: a
// stratum that lacks a figure ("There is information missing in stratum 3."), a negative
// standard error ("There is a problem with stratum 3. The standard error must be
// non-negative."), a figure of 10^15 or more in magnitude.
Result<MultistageAppraisal> appraiseStratifiedMultistage(const MultistageEntries& entries,
                                                         int count);

// The figures the results form reads: the overall ones in the shared attribute results, the
// strata and precisions in the appraisal's own.
void storeMultistageResults(const MultistageAppraisal& appraisal,
                            state::AttributeResultsState& overall,
                            state::MultistageResultsState& own);

} // namespace tolvane::appraisal::variable
