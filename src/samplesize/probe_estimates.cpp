/*
 * Keeps a count, a mean and a sum of squared deviations current with each value, then forms the
 * estimates from them.
 */
#include "samplesize/probe_estimates.h"

#include <cmath>

namespace tolvane::samplesize {

void ProbeAccumulator::add(double value) {
    ++count_;
    const double delta = value - mean_;
    mean_ += delta / static_cast<double>(count_);
    // One factor uses the mean before this value and the other the mean after it, so this line
    // must follow the update: 2 then 4 adds 2 * (4 - 3) = 2.
    deviations_ += delta * (value - mean_);
}

Result<ProbeEstimates> probeEstimates(const ProbeAccumulator& values) {
    if (values.count() < 2) {
        return Error{kTooFewProbeValues};
    }
    const double variance =
        values.sumOfSquaredDeviations() / static_cast<double>(values.count() - 1);
    // Written as a negation so that a variance that is not a number is refused too.
    if (!(variance > 0.0)) {
        return Error{kProbeValuesAllEqual};
    }
    return ProbeEstimates{values.count(), values.mean(), std::sqrt(variance)};
}

} // namespace tolvane::samplesize
