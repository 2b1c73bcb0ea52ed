/*
 * Turns per-stratum counts into an overall rate with its confidence limits. checkStrata has to
 * pass first, because appraiseStratified divides by the sample sizes and the total universe
 * without testing them. The estimate keeps the combined rate and its three precisions, from which
 * the limit methods derive their values on request. storeStratifiedResults finally copies the
 * figures into the record that the results form reads.
 */
#include "appraisal/attribute/stratified/stratified_appraisal.h"

#include "stats/normal_limits.h"
#include "stats/round_half_even.h"
#include "stats/standard_errors.h"
#include "stats/stratum_combination.h"

#include <cmath>
#include <string>

namespace tolvane::appraisal::attribute {

namespace {

// The messages name the stratum after a blank, so two blanks follow the word stratum.
Error strataError(const std::string& text, std::size_t stratum) {
    return Error{text + " " + std::to_string(stratum)};
}

const char* const kMissingValues =
    "Make sure you have entered the values for all your strata -- some information is missing.";

} // namespace

// Within a stratum the order decides which message appears: missing values come first, then
// negative ones, then the comparisons, then the minimums. A universe of 0 with a sample of 5 is
// therefore reported as smaller than its sample, not as below 1.
Status checkStrata(const std::vector<AttributeStratum>& strata) {
    if (strata.size() < static_cast<std::size_t>(kMinimumStrata)) {
        return Error{"The number of strata must be at least 2."};
    }
    // Looks at the last stratum before all others, so a universe of 0 there counts as missing
    // data, while a 0 in an earlier stratum gets a message with its number. The size check above
    // makes back() valid.
    if (strata.back().universe <= 0) {
        return Error{kMissingValues};
    }
    for (std::size_t i = 0; i < strata.size(); ++i) {
        const AttributeStratum& s = strata[i];
        const std::size_t h = i + 1;
        // -1 marks a value never entered (the strata count changed after the data, or DONE
        // stopped at an empty cell): missing data, not a negative value.
        if (s.universe == -1 || s.sample == -1 || s.items == -1) {
            return Error{kMissingValues};
        }
        if (s.universe < 0) {
            return strataError("The universe size is negative for stratum ", h);
        }
        if (s.sample < 0) {
            return strataError("The sample size is negative for stratum ", h);
        }
        if (s.items < 0) {
            return strataError(
                "The number of items with the characteristic of interest is negative for stratum ",
                h);
        }
        // Equality passes, so a stratum may be sampled completely.
        if (static_cast<std::int64_t>(s.universe) - s.sample < 0) {
            return strataError("The universe size is less than the sample size for stratum ", h);
        }
        if (static_cast<std::int64_t>(s.sample) - s.items < 0) {
            return strataError("The sample size is less than the number of items having the "
                               "attribute of interest for stratum ",
                               h);
        }
        // Only a universe of 0 gets this far, and the comparisons above then force its sample and
        // items to be 0 as well.
        if (s.universe < 1) {
            return strataError("The universe size must be at least 1 for stratum ", h);
        }
        // Stops samples of 0 and 1. A stratum of 50 units with a sample of 1 and 1 item passes
        // every earlier test and fails here.
        if (s.sample < 2) {
            return strataError("The sample size must be at least 2 for stratum ", h);
        }
    }
    return Status::success();
}

// Each stratum's rate is projected onto its own universe before adding up, so large strata weigh
// more. With 10 of 100 sampled from 1,000 units and 20 of 100 from 3,000, the projections are 100
// and 600, and the overall rate is 700 / 4,000 = 0.175, not the pooled 30 / 200 = 0.15.
StratifiedAppraisal appraiseStratified(const std::vector<AttributeStratum>& strata) {
    StratifiedAppraisal appraisal;
    stats::StratifiedPrecision combined;
    for (const AttributeStratum& s : strata) {
        StratumEstimate estimate;
        estimate.values = s;
        const double N = s.universe;
        const double n = s.sample;
        const double p = s.items / n;
        estimate.rate = p;
        estimate.rateStdError = stats::rateStandardError(p, n, N);
        estimate.projectedItems = N * p;

        appraisal.totalUniverse += s.universe;
        appraisal.totalSample += s.sample;
        // The standard error goes in with its stratum's universe as weight; the total universe is
        // known only after the loop and is supplied to precisions.
        combined.add(N, estimate.rateStdError);
        appraisal.projectedItems += estimate.projectedItems;
        appraisal.totalItems += s.items;
        appraisal.strata.push_back(estimate);
    }
    const double N = static_cast<double>(appraisal.totalUniverse);
    appraisal.overallRate = appraisal.projectedItems / N;
    appraisal.precisions = combined.precisions(N);
    return appraisal;
}

double StratifiedAppraisal::lowerRateLimit(std::size_t level) const {
    return stats::limitsFromPrecisions(overallRate, precisions).at(level).lower;
}

double StratifiedAppraisal::upperRateLimit(std::size_t level) const {
    return stats::limitsFromPrecisions(overallRate, precisions).at(level).upper;
}

// A precision is z times the standard error, so dividing by the same z gives the error back. Index
// 0 has to remain the 80 percent level for this to hold.
double StratifiedAppraisal::combinedRateStdError() const {
    return precisions[0] / stats::NormalZConstants::z80;
}

// Only the quantity is rounded; the rate and its limits stay unrounded. The audit name, strata
// text and file names that the form shows beside these figures are not set here, so they must be
// stored for the same run separately.
void storeStratifiedResults(const StratifiedAppraisal& appraisal,
                            state::AttributeResultsState& results) {
    results.OverallRate = appraisal.overallRate;
    results.FrameSize = static_cast<double>(appraisal.totalUniverse);
    results.SampleSize = appraisal.totalSample;
    results.ProjectedQuantity = stats::roundHalfEven(appraisal.projectedItems);
    for (std::size_t level = 0; level < 3; ++level) {
        results.LowerRateLimit[level] = appraisal.lowerRateLimit(level);
        results.UpperRateLimit[level] = appraisal.upperRateLimit(level);
    }
}

} // namespace tolvane::appraisal::attribute
