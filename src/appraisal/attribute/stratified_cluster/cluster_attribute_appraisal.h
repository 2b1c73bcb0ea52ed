// The stratified cluster attribute appraisal: within each stratum the ratio estimate of the rate
// of secondary units meeting the criteria, r(h) = a(h) / m(h), projected onto the stratum's
// secondary units, Q(h) = r(h) M(h); its standard error from the residuals a(h, j) - r(h)
// m(h, j) of a simple random sample of n(h) of the N(h) clusters,
//   SE(h)^2 = (1 - n(h)/N(h)) S(h) / (n(h) (n(h) - 1) (M(h)/N(h))^2)
// (Cochran, Sampling Techniques, 3rd ed., section 9.9, ratio to size with the known mean cluster
// size M(h)/N(h)); overall Q the sum of the Q(h), r = Q / M, Var(Q) = sum SE(h)^2 M(h)^2, and
// normal limits at 80, 90 and 95 percent.
#pragma once

#include "appraisal/attribute/stratified_cluster/cluster_attribute_file.h"
#include "platform/result.h"
#include "stats/normal_limits.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tolvane::appraisal::attribute {

struct ClusterAttributeStratumResult {
    std::int64_t sampleSize = 0; // m(h)
    std::int64_t meeting = 0;    // a(h)
    double rate = 0;             // r(h)
    double projected = 0;        // Q(h)
    double rateStdError = 0;     // SE(h)
};

struct ClusterAttributeResults {
    std::vector<ClusterAttributeStratumResult> strata;
    std::int64_t puUniverse = 0; // sum of N(h)
    std::int64_t puSample = 0;   // sum of n(h)
    double suUniverse = 0;       // M
    std::int64_t sampleSize = 0; // m
    std::int64_t meeting = 0;    // a
    double rate = 0;             // r = Q / M
    double projected = 0;        // Q
    double rateStdError = 0;     // SE(r)
    double quantityStdError = 0; // sqrt(V)
    std::array<stats::ConfidenceLimits, 3> rateLimits{};
    std::array<stats::ConfidenceLimits, 3> quantityLimits{};
};

// Checks the counts stratum by stratum and cluster by cluster and computes the estimate; a
// failed check is the message naming the stratum (and cluster).  The totals are formed afresh
// from the strata on every call.
Result<ClusterAttributeResults>
appraiseStratifiedClusterAttribute(const std::vector<AttributeClusterStratum>& strata);

} // namespace tolvane::appraisal::attribute
