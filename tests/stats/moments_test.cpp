#include "stats/moments.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

namespace {

using tolvane::stats::MomentAccumulator;
using tolvane::stats::MomentSummary;

MomentSummary summarize(std::initializer_list<double> values) {
    MomentAccumulator acc;
    for (double v : values) {
        acc.add(v);
    }
    return acc.summary();
}

// Hand computation: 1..5 have deviations -2..2, sum of squares 10, fourth powers 34.
// mean 3, s = sqrt(10/4), sigma = sqrt(2), skewness 0, kurtosis (34/5)/4 = 1.7.
TEST(MomentAccumulator, OneToFive) {
    const MomentSummary m = summarize({1, 2, 3, 4, 5});
    EXPECT_EQ(m.count, 5);
    EXPECT_EQ(m.nonzeroCount, 5);
    EXPECT_DOUBLE_EQ(m.sum, 15.0);
    EXPECT_DOUBLE_EQ(m.mean, 3.0);
    EXPECT_DOUBLE_EQ(m.stdDev, std::sqrt(2.5));
    EXPECT_DOUBLE_EQ(m.sigma, std::sqrt(2.0));
    EXPECT_NEAR(m.skewness, 0.0, 1e-15);
    EXPECT_DOUBLE_EQ(m.kurtosis, 1.7);
}

// The same spread far from zero: raw power sums would cancel (kurtosis about -13,422);
// deviations about the mean give the hand-computed figures of 10, 20, ..., 50:
// s = sqrt(1000/4), sigma = sqrt(200), skewness 0, kurtosis (34e4/5)/(200^2) = 1.7.
TEST(MomentAccumulator, LargeMeanSmallSpreadKeepsItsDigits) {
    const MomentSummary m = summarize({1000010, 1000020, 1000030, 1000040, 1000050});
    EXPECT_DOUBLE_EQ(m.mean, 1000030.0);
    EXPECT_NEAR(m.stdDev, std::sqrt(250.0), 1e-12);
    EXPECT_NEAR(m.sigma, std::sqrt(200.0), 1e-12);
    EXPECT_NEAR(m.skewness, 0.0, 1e-12);
    EXPECT_NEAR(m.kurtosis, 1.7, 1e-12);
}

// Hand computation: 0.1, 0.2, 0.3 have deviations -0.1, 0, 0.1; m2 = 0.02/3, m4 = 0.0002/3,
// kurtosis 1.5; shape figures no longer vanish because sigma is below 1.
TEST(MomentAccumulator, ShapeDoesNotDependOnScale) {
    const MomentSummary m = summarize({0.1, 0.2, 0.3});
    EXPECT_NEAR(m.skewness, 0.0, 1e-12);
    EXPECT_NEAR(m.kurtosis, 1.5, 1e-12);
    EXPECT_NEAR(m.stdDev, 0.1, 1e-15);
}

// Hand computation: +5 and -5 sum to 0 but have s = sqrt(50) = 7.0711.
TEST(MomentAccumulator, SpreadAroundZeroMean) {
    const MomentSummary m = summarize({5, -5});
    EXPECT_EQ(m.mean, 0.0);
    EXPECT_NEAR(m.stdDev, std::sqrt(50.0), 1e-12);
}

TEST(MomentAccumulator, EqualValuesHaveNoSpreadAndNoShape) {
    const MomentSummary m = summarize({0.1, 0.1, 0.1});
    EXPECT_EQ(m.stdDev, 0.0);
    EXPECT_EQ(m.sigma, 0.0);
    EXPECT_EQ(m.skewness, 0.0);
    EXPECT_EQ(m.kurtosis, 0.0);
}

TEST(MomentAccumulator, OneItemAndAllZeroColumns) {
    const MomentSummary one = summarize({42});
    EXPECT_EQ(one.mean, 42.0);
    EXPECT_EQ(one.stdDev, 0.0);
    const MomentSummary zeros = summarize({0, 0, 0});
    EXPECT_EQ(zeros.count, 3);
    EXPECT_EQ(zeros.nonzeroCount, 0);
    EXPECT_EQ(zeros.mean, 0.0);
    EXPECT_EQ(zeros.stdDev, 0.0);
    const MomentSummary none = summarize({});
    EXPECT_EQ(none.count, 0);
    EXPECT_EQ(none.mean, 0.0);
}

} // namespace
