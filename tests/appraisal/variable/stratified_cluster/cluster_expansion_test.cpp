/*
 * Checks the expansion of sampled clusters to a stratified total, with its variance, standard
 * error and three confidence limits. Small strata are built by a helper and passed through the
 * expansion, and the results are compared with reference figures to a relative tolerance. A
 * separate test covers strata whose clusters were all drawn, where the variance has to be exactly
 * zero.
 */
#include "appraisal/variable/stratified_cluster/cluster_expansion.h"
#include "appraisal/variable/stratified_cluster/cluster_readers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace tolvane::appraisal::variable;

// Builds a stratum from its universe count and cluster values. The sample count is taken from the
// list, so the two cannot disagree. Each cluster gets one item reviewed, and the expected figures
// follow from the counts and values alone.
ClusterStratum stratum(double bigN, const std::vector<double>& values) {
    ClusterStratum s;
    s.id = fitClusterIdentifier("S");
    s.universeClusters = bigN;
    s.sampleClusters = static_cast<std::int64_t>(values.size());
    for (double y : values) {
        s.clusters.push_back({fitClusterIdentifier("C"), 1.0, y});
    }
    return s;
}

// The three entries of each array run from the 80% to the 90% and 95% level, the order in which
// the limits are compared.
struct ExpansionCase {
    const char* name;
    std::vector<ClusterStratum> strata;
    double total, variance, se;
    std::array<double, 3> precision, lower, upper;
};

// Expected figures: tests/appraisal/variable/stratified_cluster/reference/cluster_expansion.py
// (exact rational arithmetic of the stratified cluster total and its variance, the estimate
// R's survey package gives with svydesign(ids = ~1, strata = ~stratum, fpc = ~N_h) and
// svytotal; R is not installed here).
TEST(StratifiedClusterExpansion, MatchesTheReferenceScript) {
    // In the worked example the mean 20 times 10 clusters gives 200. The sample variance is 100,
    // so the variance of the total is 10 x 10 x (1 - 3/10) x 100 / 3 = 2,333.33. The 80% precision
    // is the standard error 48.30 times the normal value 1.2816, or 61.90. In the last case the
    // stratum of 4 adds its own sum 2,670 and no variance.
    const std::vector<ExpansionCase> cases = {
        {"worked example",
         {stratum(10, {10, 20, 30})},
         200.0,
         2333.3333333333335,
         48.3045891539648,
         {61.90482185327161, 79.45397866827693, 94.67525502977252},
         {138.0951781467284, 120.54602133172307, 105.32474497022748},
         {261.90482185327164, 279.45397866827693, 294.67525502977253}},
        {"two identical strata",
         {stratum(10, {10, 20, 30}), stratum(10, {10, 20, 30})},
         400.0,
         4666.666666666667,
         68.31300510639733,
         {87.54663864118707, 112.36489421717982, 133.8910296842359},
         {312.4533613588129, 287.6351057828202, 266.1089703157641},
         {487.5466386411871, 512.3648942171799, 533.891029684236}},
        {"three strata, one drawn whole",
         {stratum(40, {1250.50, 980.25, 1410.75, 1105.00, 870.40}),
          stratum(25, {-45.10, 310.00, 128.65}), stratum(4, {500, 700, 650, 820})},
         50884.78333333333,
         18629756.812777776,
         4316.220199755543,
         {5531.458754233669, 7099.550450287074, 8459.63614086491},
         {45353.324579099666, 43785.23288304626, 42425.14719246842},
         {56416.242087567, 57984.33378362041, 59344.41947419824}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClusterSample sample{c.strata};
        const ClusterExpansion e = StratifiedClusterExpansion(sample);
        // The floor of 1 keeps the tolerance above zero for a total near zero. The checks below
        // scale by the expected figure alone, which works because none of those figures is zero.
        EXPECT_NEAR(e.total, c.total, 1e-9 * std::max(1.0, std::abs(c.total)));
        EXPECT_NEAR(e.variance, c.variance, 1e-9 * c.variance);
        EXPECT_NEAR(e.standardError, c.se, 1e-9 * c.se);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_NEAR(e.limits[i].precision, c.precision[i], 1e-9 * c.precision[i]);
            EXPECT_NEAR(e.limits[i].lower, c.lower[i], 1e-9 * std::abs(c.lower[i]));
            EXPECT_NEAR(e.limits[i].upper, c.upper[i], 1e-9 * std::abs(c.upper[i]));
        }
    }
}

TEST(StratifiedClusterExpansion, AStratumDrawnWholeAddsNoVariance) {
    // N = n: T_h is the stratum's own sum, whatever the spread (also for one cluster of one).
    ClusterSample sample{{stratum(3, {1, 50, 900}), stratum(1, {42})}};
    const ClusterExpansion e = StratifiedClusterExpansion(sample);
    EXPECT_EQ(e.strata[0].total, 951.0);
    EXPECT_EQ(e.strata[1].total, 42.0);
    // The comparison is exact because the factor 1 - n/N is zero. The stratum of one cluster has n
    // - 1 = 0 as the divisor of its sample variance, so dividing there would give a value that is
    // not a number and fail this check.
    EXPECT_EQ(e.variance, 0.0);
    EXPECT_EQ(e.standardError, 0.0);
}

} // namespace
