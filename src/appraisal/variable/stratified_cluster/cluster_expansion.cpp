/*
 * Scales each stratum's sampled cluster values up to its universe and adds the strata into overall
 * figures. Each stratum takes two passes over its clusters, the first for the sums, the second for
 * squared deviations about the mean they give. The standard error and limits follow once the last
 * stratum is in.
 */
#include "appraisal/variable/stratified_cluster/cluster_expansion.h"

#include "stats/stratum_combination.h"

#include <cmath>

namespace tolvane::appraisal::variable {

ClusterExpansion StratifiedClusterExpansion(const ClusterSample& sample) {
    ClusterExpansion out;
    stats::StratumTotals combined;
    out.strata.reserve(sample.strata.size());
    for (const ClusterStratum& stratum : sample.strata) {
        ClusterStratumEstimate e;
        const double bigN = stratum.universeClusters;
        const double n = static_cast<double>(stratum.sampleClusters);
        for (const SampledCluster& cluster : stratum.clusters) {
            e.itemsReviewed += cluster.itemsReviewed;
            e.sampleTotal += cluster.value;
        }
        // Both divisions need n of at least 1, which the readers check before a stratum is kept.
        e.meanValue = e.sampleTotal / n;
        e.total = (bigN / n) * e.sampleTotal;
        // Deviations about the stratum mean, so that large values keep their digits.
        double squares = 0.0;
        for (const SampledCluster& cluster : stratum.clusters) {
            const double d = cluster.value - e.meanValue;
            squares = d * d + squares;
        }
        // A stratum drawn whole has no sampling variance (and a one-cluster census no n - 1).
        if (bigN != n) {
            // With N = 10, n = 2 and values 4 and 6, the mean is 5, squares 2 and f = 8 / 20 =
            // 0.4, so the variance is 2 / 1 x 0.4 x 100 = 80.
            const double f = (bigN - n) / (n * bigN);
            e.variance = ((squares / (n - 1.0)) * f) * std::pow(bigN, 2);
        }
        out.universeClusters += bigN;
        out.sampleClusters += stratum.sampleClusters;
        out.itemsReviewed += e.itemsReviewed;
        out.sampleTotal += e.sampleTotal;
        combined.addTotal(e.total);
        combined.addVariance(e.variance);
        out.strata.push_back(e);
    }
    out.total = combined.total();
    out.variance = combined.variance();
    out.standardError = combined.standardError();
    out.limits = stats::NormalConfidenceLimits(out.total, out.standardError);
    return out;
}

} // namespace tolvane::appraisal::variable
