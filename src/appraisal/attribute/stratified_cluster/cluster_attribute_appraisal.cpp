/*
 * Estimates the rate and quantity of secondary units meeting the criteria from a stratified sample
 * of clusters. A first pass over the strata checks the counts and forms the stratum totals; a
 * second computes each stratum's rate, projection and standard error and adds them into the
 * overall figures. The split matters, because the second pass divides without tests of its own and
 * relies on what the first has refused. The first failed check ends the call with its message, and
 * no partial result is returned.
 */
#include "appraisal/attribute/stratified_cluster/cluster_attribute_appraisal.h"

#include <cmath>
#include <string>

namespace tolvane::appraisal::attribute {

namespace {

// The stratum and cluster as the checks name them: each number after a blank for its sign.
std::string inStratum(std::size_t h) {
    return " " + std::to_string(h);
}

std::string inCluster(std::size_t h, std::size_t j) {
    return inStratum(h) + " and cluster  " + std::to_string(j);
}

} // namespace

Result<ClusterAttributeResults>
appraiseStratifiedClusterAttribute(const std::vector<AttributeClusterStratum>& strata) {
    ClusterAttributeResults out;
    if (strata.empty()) {
        return Error{kCannotReadDataFile};
    }
    // Results run parallel to the strata by index, and their totals start at zero for the sums
    // below.
    out.strata.resize(strata.size());
    // Checks and stratum totals.
    for (std::size_t i = 0; i < strata.size(); ++i) {
        const AttributeClusterStratum& s = strata[i];
        const std::size_t h = i + 1;
        ClusterAttributeStratumResult& t = out.strata[i];
        for (std::size_t k = 0; k < s.clusters.size(); ++k) {
            const AttributeCluster& c = s.clusters[k];
            const std::size_t j = k + 1;
            // The checks on the stratum's own figures sit inside the cluster loop but name cluster
            // 1 whichever pass finds them. A stratum without clusters skips them all and is
            // refused after the loop, where its primary unit count is either below 1 or not equal
            // to the 0 clusters listed.
            if (s.puUniverse < 0) {
                return Error{"The universe size is negative for stratum " + inCluster(h, 1)};
            }
            if (c.sampleSize < 0) {
                return Error{"The sample size is negative for stratum " + inCluster(h, j)};
            }
            if (c.meeting < 0) {
                return Error{"The number of sample items with the characteristic of interest is "
                             "negative for stratum " +
                             inCluster(h, j)};
            }
            t.meeting += c.meeting;
            t.sampleSize += c.sampleSize;
            if (s.puUniverse < s.puSample) {
                return Error{"The universe size is less than the sample size in stratum " +
                             inCluster(h, 1)};
            }
            if (c.sampleSize < c.meeting) {
                return Error{"The sample size is less than the number of items having the "
                             "attribute of interest in stratum " +
                             inCluster(h, j)};
            }
        }
        // What the estimate divides by: n(h) - 1, m(h), N(h) and M(h).
        if (s.puSample < 1 || static_cast<std::int64_t>(s.clusters.size()) != s.puSample) {
            return Error{"The number of primary units in the sample must be positive and agree "
                         "with the clusters listed for stratum " +
                         inStratum(h)};
        }
        // The variance divides by n(h) - 1, which is 0 for a single cluster. One cluster out of
        // one is allowed, since that stratum is fully sampled and skips the variance.
        if (s.puSample == 1 && s.puUniverse > 1) {
            return Error{"At least two primary units must be sampled for a variance in stratum " +
                         inStratum(h)};
        }
        // Single clusters may have a sample size of zero; only their sum must be positive, as it
        // divides the rate.
        if (t.sampleSize < 1) {
            return Error{"The sample size is zero for stratum " + inStratum(h)};
        }
        // Written as a negated comparison so that a value that is not a number is refused as well.
        if (!(s.suUniverse > 0)) {
            return Error{"The number of secondary units in the universe must be positive for "
                         "stratum " +
                         inStratum(h)};
        }
    }

    double variance = 0.0;
    for (std::size_t i = 0; i < strata.size(); ++i) {
        const AttributeClusterStratum& s = strata[i];
        ClusterAttributeStratumResult& t = out.strata[i];
        out.meeting += t.meeting;
        out.sampleSize += t.sampleSize;
        out.puUniverse += s.puUniverse;
        out.puSample += s.puSample;
        out.suUniverse += s.suUniverse;
        // A ratio of totals, not a mean of cluster rates. Clusters with 2 of 10 and 2 of 30 give 4
        // / 40 = 0.1, and with 1,000 secondary units the projection is 100.
        t.rate = static_cast<double>(t.meeting) / static_cast<double>(t.sampleSize);
        t.projected = t.rate * s.suUniverse;
        out.projected += t.projected;
        double squares = 0.0;
        for (const AttributeCluster& c : s.clusters) {
            const double residual =
                static_cast<double>(c.meeting) - static_cast<double>(c.sampleSize) * t.rate;
            squares += residual * residual;
        }
        // A stratum whose clusters were all sampled has no sampling error.
        if (s.puUniverse != s.puSample) {
            // f / g is (1 - n/N) / (n (M/N)^2) multiplied out. With the clusters 2 of 10 and 2 of
            // 30 the residuals are 1 and -1, so squares is 2; for N = 10, n = 2 and M = 1,000, f
            // is 8, g is 200,000 and the standard error is sqrt(0.00008), about 0.0089.
            const auto f = static_cast<double>(s.puUniverse - s.puSample);
            const double g = std::pow(s.suUniverse / static_cast<double>(s.puUniverse), 2) *
                             static_cast<double>(s.puUniverse * s.puSample);
            t.rateStdError = std::sqrt(f / g * (squares / static_cast<double>(s.puSample - 1)));
        }
        // Kept in squared items, so strata of different sizes can simply be added; a fully sampled
        // stratum adds 0.
        variance += std::pow(t.rateStdError, 2) * std::pow(s.suUniverse, 2);
    }
    // Weighted by the secondary units of the strata, so it generally differs from out.meeting /
    // out.sampleSize.
    out.rate = out.projected / out.suUniverse;
    out.rateStdError = std::sqrt(variance / std::pow(out.suUniverse, 2));
    out.quantityStdError = std::sqrt(variance);
    out.rateLimits = stats::NormalConfidenceLimits(out.rate, out.rateStdError);
    out.quantityLimits = stats::NormalConfidenceLimits(out.projected, out.quantityStdError);
    return out;
}

} // namespace tolvane::appraisal::attribute
