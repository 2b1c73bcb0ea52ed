#include "stats/product_variance.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace tolvane::stats;

// Goodman (1960): V(xy) = se(x)^2 y^2 + se(y)^2 x^2 - se(x)^2 se(y)^2.  By hand: x = 500,
// se 60, y = 20, se^2 = 1.152: 1,440,000 + 288,000 - 4,147.2 = 1,723,852.8.
TEST(ProductVariance, GoodmanUnbiasedForm) {
    EXPECT_NEAR(productVariance(500, 60, 20, std::sqrt(1.152)), 1723852.8, 1e-6);
    EXPECT_EQ(productVariance(500, 0, 20, 3), 9.0 * 250000);  // x known exactly
    EXPECT_EQ(productVariance(500, 60, 20, 0), 3600.0 * 400); // y known exactly
    EXPECT_LT(productVariance(0, 60, 0, 2), 0.0);             // no variance exists here
}

} // namespace
