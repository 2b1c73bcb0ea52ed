// The estimated mean and standard deviation of a probe sample, accumulated in one pass as the
// values are read.
#pragma once

#include "platform/result.h"

#include <cstdint>

namespace tolvane::samplesize {

inline constexpr const char* kTooFewProbeValues =
    "Your probe sample must hold at least two values.";
inline constexpr const char* kProbeValuesAllEqual =
    "All values of your probe sample are equal, so their standard deviation is zero.  Specify "
    "another probe sample.";

// Welford's one-pass update (Knuth, TAOCP vol. 2, 4.2.2): the sum of squared deviations about
// the running mean, which stays accurate when the values are large and close together, where
// the raw sums of values and squares would cancel.
class ProbeAccumulator {
public:
    void add(double value);
    std::int64_t count() const { return count_; }
    double mean() const { return mean_; }
    double sumOfSquaredDeviations() const { return deviations_; }

private:
    std::int64_t count_ = 0;
    double mean_ = 0.0;
    double deviations_ = 0.0;
};

struct ProbeEstimates {
    std::int64_t count = 0;
    double mean = 0.0;
    double stdDev = 0.0; // sample standard deviation, divisor n - 1
};

// Mean and standard deviation of the accumulated values; a message when there are fewer than
// two values or when the standard deviation is zero (no sample size can be formed from it).
Result<ProbeEstimates> probeEstimates(const ProbeAccumulator& values);

} // namespace tolvane::samplesize
