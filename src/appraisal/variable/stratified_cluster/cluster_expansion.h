// The expansion estimate of a stratified cluster sample: per stratum T_h = (N_h / n_h) Y_h, the
// sum of its sampled cluster values scaled up, with the variance of simple random sampling of
// clusters without replacement, V_h = N_h^2 (1 - n_h / N_h) s_h^2 / n_h (Cochran, Sampling
// Techniques, 3rd ed., sections 5.2 and 9.2); overall the sums of the T_h and V_h, the standard
// error and the normal limits at 80, 90 and 95 percent.
#pragma once

#include "appraisal/variable/stratified_cluster/cluster_sample.h"
#include "platform/result.h"
#include "stats/normal_limits.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tolvane::appraisal::variable {

struct ClusterStratumEstimate {
    double itemsReviewed = 0; // sum of m over the stratum's clusters
    double sampleTotal = 0;   // Y_h, sum of y
    double meanValue = 0;     // Y_h / n_h
    double total = 0;         // T_h
    double variance = 0;      // V_h
};

struct ClusterExpansion {
    std::vector<ClusterStratumEstimate> strata;      // in the sample's order
    double universeClusters = 0;                     // sum of N_h
    std::int64_t sampleClusters = 0;                 // sum of n_h
    double itemsReviewed = 0;                        // sum of m
    double sampleTotal = 0;                          // sum of y
    double total = 0;                                // T
    double variance = 0;                             // V
    double standardError = 0;                        // sqrt(V)
    std::array<stats::ConfidenceLimits, 3> limits{}; // 80, 90, 95: z x SE about T
};

// The estimate of a sample as the readers hand it over (every n_h >= 1, N_h >= n_h > 0, and
// n_h >= 2 unless N_h = n_h).  All arithmetic in double, in the order of the formulas above.
ClusterExpansion StratifiedClusterExpansion(const ClusterSample& sample);

} // namespace tolvane::appraisal::variable
