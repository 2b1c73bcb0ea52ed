// Mean-per-unit estimates of one group: means, totals, standard deviations, standard errors
// with the finite-population factor, skewness, kurtosis, Student t values, and the 80, 90
// and 95 percent confidence limits and precision amounts of the total.
#pragma once

#include "appraisal/variable/sample_moments.h"
#include "platform/result.h"
#include "stats/student_t.h"

#include <array>

namespace tolvane::appraisal::variable {

// Index of a confidence level in the arrays below: 0 is 80, 1 is 90, 2 is 95 percent.
inline constexpr std::array<int, 3> kConfidenceLevels{80, 90, 95};

struct KindEstimate {
    double sum = 0.0;
    long nonzeroCount = 0;
    double mean = 0.0;          // 0 when the kind has no nonzero value
    double pointEstimate = 0.0; // N x mean
    double stdDev = 0.0;        // divisor n - 1
    double stdErr = 0.0;        // of the mean: s / sqrt(n) x sqrt((N - n) / N)
    double skewness = 0.0;
    double kurtosis = 0.0;
    std::array<double, 3> meanPrecision{};   // t x standard error of the mean
    std::array<double, 3> precisionAmount{}; // N x meanPrecision
    std::array<double, 3> lowerLimit{};      // point estimate - amount; 0 without nonzero value
    std::array<double, 3> upperLimit{};      // point estimate + amount; 0 without nonzero value

    // Standard error of the total, N x stdErr.
    double stdErrTotal(long universeSize) const;
};

struct GroupEstimate {
    long sampleSize = 0;   // n
    long universeSize = 0; // N
    stats::TValues t;
    std::array<KindEstimate, 3> kinds; // examined, audited, difference (one-column: the first)
};

// MeanPerUnitEstimate for one group of n items from a universe of N (N >= n).  Fails only
// when a t value cannot be found ("Program was unable to determine a t-value").
Result<GroupEstimate> estimateGroup(const GroupSample& group, long universeSize);

} // namespace tolvane::appraisal::variable
