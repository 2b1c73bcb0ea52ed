// The variance pieces the estimators share: the finite-population factor, the standard errors
// of a mean, a total and a rate, and the combination of strata.
#include "stats/normal_limits.h"
#include "stats/standard_errors.h"
#include "stats/stratum_combination.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tolvane::stats;

TEST(FinitePopulationFactor, ByHand) {
    struct Case {
        double N, n, factor;
    };
    // By hand: sqrt((100 - 4) / 100) = sqrt(0.96); sqrt((50 - 2) / 50) = sqrt(0.96) as well;
    // a census leaves nothing to estimate; a universe of one item or none gives 0.
    const Case cases[] = {{100, 4, 0.9797958971132712},
                          {50, 2, 0.9797958971132712},
                          {10, 10, 0.0},
                          {1, 1, 0.0},
                          {0, 0, 0.0},
                          {4, 1, 0.8660254037844386}};
    for (const Case& c : cases) {
        EXPECT_NEAR(finitePopulationFactor(c.N, c.n), c.factor, 1e-15) << c.N << " " << c.n;
    }
}

TEST(MeanAndTotalStandardErrors, StratifiedWorkedExampleStratumOne) {
    // By hand: N = 100, values 10, 20, 30, 40: s^2 = 500 / 3 (s = 12.909944), factor
    // sqrt(0.96) = 0.979796, squared standard error of the mean s^2 / 4 x 0.96 = 40
    // (6.324555), variance of the total 100 x 96 x s^2 / 4 = 400,000.
    const double s = std::sqrt(500.0 / 3.0);
    const double se = meanStandardError(s, 4, finitePopulationFactor(100, 4));
    EXPECT_NEAR(se, std::sqrt(40.0), 1e-13);
    EXPECT_NEAR(totalStandardError(100, se), 100 * std::sqrt(40.0), 1e-11);
    EXPECT_NEAR(stratumTotalVariance(100, 4, s), 400000.0, 1e-8);
}

TEST(RateStandardError, ByHandAndAtTheEdges) {
    struct Case {
        const char* what;
        double p, n, N, se;
    };
    // By hand: p = 0.1, n = 50, N = 1000: 0.1 x 0.9 / 49 x 950 / 1000 = 0.001744897959...,
    // whose root is 0.0417719757635...; p = 0.5, n = 2, N = 4: 0.25 / 1 x 2 / 4 = 0.125.
    const Case cases[] = {
        {"ten percent", 0.1, 50, 1000, 0.0417719757635},
        {"half of two from four", 0.5, 2, 4, std::sqrt(0.125)},
        {"no item has it", 0.0, 50, 1000, 0.0},
        {"every item has it", 1.0, 50, 1000, 0.0},
        {"census", 0.3, 40, 40, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(rateStandardError(c.p, c.n, c.N), c.se, 1e-12) << c.what;
    }
}

TEST(StratumTotals, StratifiedWorkedExample) {
    // By hand: stratum 1 as above (N = 100, values 10, 20, 30, 40: total 2,500, variance
    // 400,000); stratum 2 N = 50, values 5 and 15: s^2 = 50, total 500, variance
    // 50 x 48 x 50 / 2 = 60,000.  Stratified total 3,000, variance 460,000, standard error
    // sqrt(460,000) = 678.233.
    StratumTotals combined;
    combined.addTotal(2500);
    combined.addVariance(stratumTotalVariance(100, 4, std::sqrt(500.0 / 3.0)));
    combined.addTotal(500);
    combined.addVariance(stratumTotalVariance(50, 2, std::sqrt(50.0)));
    EXPECT_EQ(combined.total(), 3000.0);
    EXPECT_NEAR(combined.variance(), 460000.0, 1e-8);
    EXPECT_NEAR(combined.standardError(), 678.233, 5e-4);
}

TEST(StratifiedPrecision, CombinesStrataWithUniverseWeights) {
    // By hand: two strata, N = 100 and 300, se = 0.05 and 0.02:
    // T(80) = (z 0.05)^2 100^2 + (z 0.02)^2 300^2 = z^2 (25 + 36), precision = z sqrt(61) / 400.
    StratifiedPrecision combined;
    combined.add(100, 0.05);
    combined.add(300, 0.02);
    const auto precisions = combined.precisions(400);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(precisions[i], kNormalZ[i] * std::sqrt(61.0) / 400, 1e-16);
    }
}
