/*
 * Checks limits of the form estimate -/+ z x standard error, returned as an array in the order 80,
 * 90, 95 percent, along with the variant that keeps the lower limit from going below 0 and the
 * ratio of a precision to its estimate. Expected figures are worked by hand from the quantiles.
 */
#include "stats/normal_limits.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tolvane::stats;

TEST(NormalConfidenceLimits, AZeroStandardErrorGivesTheEstimateAtEveryLevel) {
    for (const ConfidenceLimits& level : NormalConfidenceLimits(0.25, 0.0)) {
        EXPECT_EQ(level.precision, 0.0);
        EXPECT_EQ(level.lower, 0.25);
        EXPECT_EQ(level.upper, 0.25);
    }
}

TEST(NormalConfidenceLimits, AUnitStandardErrorGivesTheQuantilesDigitForDigit) {
    const auto limits = NormalConfidenceLimits(0.0, 1.0);
    // Multiplying by 1 does not round, so the quantiles can be compared exactly.
    EXPECT_EQ(limits[0].precision, 1.281551565545);
    EXPECT_EQ(limits[1].precision, 1.644853626951);
    EXPECT_EQ(limits[2].precision, 1.95996398454);
    EXPECT_EQ(*normalZ(99), 2.575829303549);
    EXPECT_FALSE(normalZ(85).has_value());
}

TEST(NormalConfidenceLimits, LimitsAreNotClamped) {
    // By hand: 0.01 - 1.281551565545 x 0.02 = -0.0156310313109;
    //          0.01 + 1.95996398454 x 0.02 = 0.0491992796908.
    const auto limits = NormalConfidenceLimits(0.01, 0.02);
    EXPECT_NEAR(limits[0].lower, -0.0156310313109, 1e-15);
    EXPECT_NEAR(limits[2].upper, 0.0491992796908, 1e-15);
}

TEST(NonNegativeConfidenceLimits, OnlyALowerLimitBelowZeroIsRaisedToZero) {
    // By hand: 0.01 -/+ z x 0.02 at 80, 90 and 95 percent gives the lower limits
    // -0.0156310313109, -0.0228970725390, -0.0291992796908, all raised to 0; the precisions and
    // upper limits are those of the plain limits.  0.5 -/+ z x 0.02 stays as it is.
    const auto plain = NormalConfidenceLimits(0.01, 0.02);
    const auto raised = NonNegativeConfidenceLimits(0.01, 0.02);
    for (std::size_t level = 0; level < 3; ++level) {
        // Once raised, the lower limit is no longer estimate - precision: at 80 percent the
        // precision stays 0.0256 although the lower limit lies only 0.01 below the estimate.
        EXPECT_EQ(raised[level].lower, 0.0);
        EXPECT_EQ(raised[level].precision, plain[level].precision);
        EXPECT_EQ(raised[level].upper, plain[level].upper);
    }
    const auto inside = NonNegativeConfidenceLimits(0.5, 0.02);
    EXPECT_NEAR(inside[0].lower, 0.4743689686891, 1e-15);
    EXPECT_NEAR(inside[2].lower, 0.4608007203092, 1e-15);
}

TEST(PrecisionPercent, OnlyForAPositiveEstimate) {
    // The result is a fraction, 5 / 200 = 0.025, not 2.5.
    EXPECT_EQ(PrecisionPercent(5, 200), 0.025);
    EXPECT_FALSE(PrecisionPercent(5, 0).has_value());
    EXPECT_FALSE(PrecisionPercent(5, -1).has_value());
}
