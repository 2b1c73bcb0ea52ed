/*
 * Checks the mean and standard deviation that probeEstimates derives from values added one at a
 * time to a ProbeAccumulator. The result holds either the estimates or an error text for a sample
 * that cannot be used.
 */
#include "samplesize/probe_estimates.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

using namespace tolvane::samplesize;

namespace {
ProbeAccumulator accumulate(std::initializer_list<double> values) {
    ProbeAccumulator accumulator;
    for (double v : values) {
        accumulator.add(v);
    }
    return accumulator;
}
} // namespace

TEST(ProbeEstimates, WorkedExampleTenTwelveFourteen) {
    // Hand computation: mean 12, variance ((100 + 144 + 196) - 36^2 / 3) / 2 = 4, sd 2.
    const auto estimates = probeEstimates(accumulate({10, 12, 14}));
    ASSERT_TRUE(estimates.ok());
    EXPECT_EQ(estimates->count, 3);
    EXPECT_DOUBLE_EQ(estimates->mean, 12.0);
    EXPECT_DOUBLE_EQ(estimates->stdDev, 2.0);
}

TEST(ProbeEstimates, LargeCloseValuesKeepEveryDigit) {
    // The same deviations about a mean of 1e12 + 12: variance 8 / 2 = 4 (hand computation).
    // Raw sums of squares near 3e24 would lose them entirely.
    const auto estimates = probeEstimates(accumulate({1e12 + 10, 1e12 + 12, 1e12 + 14}));
    ASSERT_TRUE(estimates.ok());
    EXPECT_DOUBLE_EQ(estimates->mean, 1e12 + 12);
    // Doubles near 3e24 lie 2^29 = 536,870,912 apart, so squared deviations adding up to 8 would
    // vanish in a difference of such sums.
    EXPECT_DOUBLE_EQ(estimates->stdDev, 2.0);
}

TEST(ProbeEstimates, FewerThanTwoValuesOrNoSpreadAreRefused) {
    const std::string tooFew = "Your probe sample must hold at least two values.";
    // With no value or one value the divisor n - 1 would be -1 or 0, so both cases share one
    // refusal.
    EXPECT_EQ(probeEstimates(accumulate({})).error(), tooFew);
    EXPECT_EQ(probeEstimates(accumulate({5})).error(), tooFew);
    EXPECT_EQ(probeEstimates(accumulate({7, 7, 7})).error(),
              "All values of your probe sample are equal, so their standard deviation is zero.  "
              "Specify another probe sample.");
}
