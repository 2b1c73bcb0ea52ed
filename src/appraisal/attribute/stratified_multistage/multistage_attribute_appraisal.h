// The stratified multistage attribute appraisal: the rates that earlier appraisals gave for each
// stratum, in percent with their standard errors, combined with universe weights into the rate
// and the projected total of the whole universe, with their standard errors and normal limits
// at 80, 90 and 95 percent.
#pragma once

#include "platform/result.h"
#include "stats/normal_limits.h"
#include "stats/stratum_combination.h"

#include <array>
#include <vector>

namespace tolvane::appraisal::attribute {

inline constexpr int kMaxMultistageAttributeStrata = 500;

inline constexpr const char* kMultistageStrataAbove500 =
    "The number of strata must be less than or equal to 500.";
inline constexpr const char* kMultistageValuesMissing =
    "Make sure you have entered the values for all your primary units -- some information is "
    "missing.";
inline constexpr const char* kMultistageNoUniverse =
    "The universe sizes of the strata add up to zero.  Enter the universe size of each stratum.";

// One stratum as the input form holds it; `entered` is set once its three values were taken
// from the grid or a data file, so that a true 0 percent is told apart from a value never given.
struct MultistageAttributeEntry {
    stats::PercentStratum values;
    bool entered = false;
};

struct MultistageAttributeAppraisal {
    std::vector<stats::PercentStratum> strata;
    stats::WeightedPercent combined;                        // N, P and SE in percent
    double total = 0.0;                                     // N x P / 100
    double totalStdError = 0.0;                             // N x SE / 100
    std::array<stats::ConfidenceLimits, 3> percentLimits{}; // about P, in percent
    std::array<double, 3> lowerTotal{};                     // L x N / 100
    std::array<double, 3> upperTotal{};                     // U x N / 100
};

// Checks strata 1 to count (every one entered, the universe not empty) and combines them.
Result<MultistageAttributeAppraisal>
appraiseStratifiedMultistageAttribute(const std::vector<MultistageAttributeEntry>& entries,
                                      int count);

} // namespace tolvane::appraisal::attribute
