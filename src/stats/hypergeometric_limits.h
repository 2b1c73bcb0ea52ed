// Exact confidence limits on the number of universe items with a characteristic, from an
// unrestricted attribute sample, by a search over whole numbers on the exact hypergeometric
// distribution: a start from the normal approximation, a bracket of eleven coarse steps of a
// tenth of a distance, and a bisection of at most 100 steps.  The limits are those of the
// term-by-term cumulative probability, digit for digit.
#pragma once

#include <cstdint>

namespace tolvane::stats {

class HypergeometricCdfAnswers;

// The two callers of the search differ in a few rules; each passes its own.
enum class LimitSearchRules {
    // Attribute appraisal: a coarse bracket that finds no change goes on from the last count
    // tried; the limits are kept within k .. N - (n - k).
    Appraisal,
    // Attribute sample-size search: a coarse bracket that finds no change stops the search with
    // its own status; with a zero count (k = 0 for the upper limit, k = 1 for the lower one) the
    // coarse steps upward are tenths of the whole universe; the limits are kept within
    // k - 1 .. N - (n - k).
    SampleSizeSearch,
};

enum class LimitSearchStatus {
    Complete,
    IterationLimit,      // a bisection reached its 100th evaluation
    UpperTopNotFound,    // SampleSizeSearch only: no coarse step went above the upper limit
    UpperBottomNotFound, // SampleSizeSearch only: no coarse step went below the upper limit
    LowerTopNotFound,    // SampleSizeSearch only: no coarse step went above the lower limit
    LowerBottomNotFound, // SampleSizeSearch only: no coarse step went below the lower limit
};

struct HypergeometricLimitsResult {
    std::int32_t lower = 0; // valid only when status is Complete
    std::int32_t upper = 0; // valid only when status is Complete
    LimitSearchStatus status = LimitSearchStatus::Complete;
    bool complete() const { return status == LimitSearchStatus::Complete; }
};

// Lower and upper limits of the number M of marked items in a universe of N items, given k
// marked items in a sample of n, at the tail probability alpha for each searched limit:
//   upper = largest M with P(X <= k) > alpha (N when k = n, without a search),
//   lower = smallest M with P(X >= k) > alpha (0 when k = 0, without a search).
// z is the normal quantile that places the start of the searches only.  The upper limit is
// searched before the lower one.  Requires 2 <= n <= N and 0 <= k <= n (not checked).
// Every question about a cumulative probability is answered as its term-by-term sum
// (HypergeometricCdf) would answer it, mostly without forming that sum, so that the cost hardly
// grows with n.  `answers`, when given, remembers the answers across calls (a caller that
// searches many samples of one universe asks the same questions again).
HypergeometricLimitsResult
HypergeometricLimits(std::int32_t N, std::int32_t n, std::int32_t k, double z, double alpha,
                     LimitSearchRules rules = LimitSearchRules::Appraisal,
                     HypergeometricCdfAnswers* answers = nullptr);

// One row of the level table of the exact limits: the start quantile (five decimals, not the
// longer normal constants) and the tail probability of each limit.
struct HypergeometricLevel {
    int percent;
    double z;
    double alphaTwoSided;
    double alphaOneSided; // the whole complement in the one searched tail; 0 where not offered
};

// Levels 80, 90 and 95 (the appraisal) and 99 (the sample-size search, two-sided only).
// Returns nullptr for any other percent.
const HypergeometricLevel* hypergeometricLevel(int percent);

} // namespace tolvane::stats
