// What the stratified multistage appraisal takes per stratum: the point estimate of the stratum
// total and the standard error of that estimate, both from an earlier appraisal of the stratum.
#pragma once

namespace tolvane::appraisal::variable {

struct StratumPair {
    double estimate = 0.0;
    double stdError = 0.0;

    friend bool operator==(const StratumPair&, const StratumPair&) = default;
};

// The most strata the appraisal takes.
inline constexpr int kMaxMultistageStrata = 500;

} // namespace tolvane::appraisal::variable
