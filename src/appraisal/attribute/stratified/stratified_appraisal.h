// The stratified attribute appraisal: per stratum the rate and its standard error, combined
// over the strata with universe weights, and normal-approximation limits at 80, 90 and 95
// percent.
#pragma once

#include "appraisal/attribute/attribute_stratum.h"
#include "platform/result.h"
#include "state/attribute_results_state.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tolvane::appraisal::attribute {

struct StratumEstimate {
    AttributeStratum values;
    double rate = 0.0;           // p(h) = k(h) / n(h)
    double rateStdError = 0.0;   // se(h)
    double projectedItems = 0.0; // N(h) p(h)
};

struct StratifiedAppraisal {
    std::vector<StratumEstimate> strata; // stratum order 1 .. S
    std::int64_t totalUniverse = 0;      // N
    std::int64_t totalSample = 0;        // n
    double totalItems = 0.0;             // K, the sum of k(h)
    double projectedItems = 0.0;         // P, the sum of N(h) p(h), unrounded
    double overallRate = 0.0;            // P / N
    std::array<double, 3> precisions{};  // of the combined rate at 80, 90, 95 percent

    // The limits of the combined rate at a level (0: 80, 1: 90, 2: 95 percent): the rate
    // minus or plus its precision.
    double lowerRateLimit(std::size_t level) const;
    double upperRateLimit(std::size_t level) const;
    // The standard error of the combined rate, recovered from the 80 percent precision.
    double combinedRateStdError() const;
};

// Checks the strata before anything is computed.  The first failure, in stratum order, gives
// its message: a stratum not entered yet; a negative value; a universe smaller than its sample;
// a sample smaller than its count; a universe below 1 or a sample below 2 (the rate divides by
// the sample size and the standard error by the universe size and by the sample size less 1).
Status checkStrata(const std::vector<AttributeStratum>& strata);

// The estimates for strata that passed checkStrata.
StratifiedAppraisal appraiseStratified(const std::vector<AttributeStratum>& strata);

// Stores what the results form reads: OverallRate, FrameSize, SampleSize, ProjectedQuantity
// (P rounded half to even) and the six rate limits.
void storeStratifiedResults(const StratifiedAppraisal& appraisal,
                            state::AttributeResultsState& results);

} // namespace tolvane::appraisal::attribute
