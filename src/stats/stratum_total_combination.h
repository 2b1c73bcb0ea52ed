// The combination of independent stratum estimates of a total into the estimate of the whole:
// the total is the sum of the stratum totals and its variance the sum of their squared standard
// errors (Cochran, Sampling Techniques, 3rd ed., 5.2: V(T) = sum of V(T_h) for independent strata).
#pragma once

#include <cmath>

namespace tolvane::stats {

struct CombinedTotal {
    double total = 0.0;    // sum of T_h
    double variance = 0.0; // sum of se_h^2
    double standardError() const { return std::sqrt(variance); }
};

// Adds the strata in the order given, so that the sums are formed as the reports print them.
class StratumTotalCombination {
public:
    // One stratum: its estimated total and the standard error of that total (0 or more).
    void add(double total, double standardError) {
        combined_.total += total;
        combined_.variance += standardError * standardError;
    }
    const CombinedTotal& result() const { return combined_; }

private:
    CombinedTotal combined_;
};

} // namespace tolvane::stats
