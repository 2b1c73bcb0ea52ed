#include "stats/product_variance.h"
#include "stats/sampling_variance.h"
#include "stats/stratum_total_combination.h"

#include <gtest/gtest.h>

namespace {

using namespace tolvane::stats;

// Hand computations: 1 - 10/100 = 0.9; sqrt(0.9) x 2/sqrt(10) = 0.6; x 100 = 60.
TEST(SamplingVariance, FactorAndStandardErrors) {
    EXPECT_DOUBLE_EQ(finitePopulationFactor(100, 10), std::sqrt(0.9));
    EXPECT_DOUBLE_EQ(standardErrorOfMean(100, 10, 2), 0.6);
    EXPECT_DOUBLE_EQ(standardErrorOfTotal(100, 10, 2), 60.0);
    EXPECT_EQ(standardErrorOfMean(500, 500, 8), 0.0); // the whole universe examined
}

// Goodman (1960): V(xy) = se(x)^2 y^2 + se(y)^2 x^2 - se(x)^2 se(y)^2.  By hand: x = 500,
// se 60, y = 20, se^2 = 1.152: 1,440,000 + 288,000 - 4,147.2 = 1,723,852.8.
TEST(ProductVariance, GoodmanUnbiasedForm) {
    EXPECT_NEAR(productVariance(500, 60, 20, std::sqrt(1.152)), 1723852.8, 1e-6);
    EXPECT_EQ(productVariance(500, 0, 20, 3), 9.0 * 250000);  // x known exactly
    EXPECT_EQ(productVariance(500, 60, 20, 0), 3600.0 * 400); // y known exactly
    EXPECT_LT(productVariance(0, 60, 0, 2), 0.0);             // no variance exists here
}

// Cochran 5.2: the total is the sum of the stratum totals, the variance the sum of the squared
// standard errors.  By hand: 30^2 + 40^2 = 2,500, so the standard error is 50.
TEST(StratumTotalCombination, SumsTotalsAndVariances) {
    StratumTotalCombination combination;
    combination.add(1000, 30);
    combination.add(2000, 40);
    EXPECT_EQ(combination.result().total, 3000.0);
    EXPECT_EQ(combination.result().variance, 2500.0);
    EXPECT_EQ(combination.result().standardError(), 50.0);
}

} // namespace
