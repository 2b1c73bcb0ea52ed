/*
 * Checks the t values for 80, 90 and 95 percent against independent quantiles, and the
 * distribution function against closed-form values. The quantile test allows a small error from df
 * 1 to 9999, while the others pin exact results and rounding. Each test asserts ok() before it
 * reads the three values.
 */
#include "stats/student_t.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using tolvane::stats::studentTValue;
using tolvane::stats::tDistributionFunction;

struct TRow {
    long df;
    // The levels are two-sided: t80 leaves 10 percent in each tail, so it is the 0.90 quantile.
    double t80, t90, t95;
};

// Reference quantiles: python3 mpmath 1.3 at 40 digits, solving
// 1 - betainc(df/2, 1/2, 0, df/(df+t^2), regularized) / 2 = 0.90, 0.95, 0.975 with findroot.
// They agree with the printed t tables (e.g. Fisher and Yates, Table III) to every digit shown.
const TRow kReferences[] = {
    {1, 3.0776835371752534, 6.3137515146750431, 12.706204736174705},
    {2, 1.8856180831641267, 2.9199855803537257, 4.3026527297494639},
    {3, 1.6377443536962101, 2.3533634348018239, 3.1824463052837096},
    {4, 1.5332062740589439, 2.1318467863266503, 2.7764451051977944},
    {10, 1.3721836411103356, 1.8124611228116764, 2.2281388519862747},
    {30, 1.3104150253913956, 1.6972608865939578, 2.0422724563012383},
    {120, 1.2886462336563779, 1.6576508993552356, 1.9799304050824408},
    {1000, 1.2823987214609244, 1.6463788172854647, 1.9623390808264085},
    {9999, 1.2816362381983139, 1.6450060333112995, 1.9602012636213577},
};

TEST(StudentTValue, MatchesTheQuantilesToElevenDecimals) {
    for (const TRow& row : kReferences) {
        auto t = studentTValue(row.df);
        ASSERT_TRUE(t.ok()) << row.df;
        EXPECT_NEAR(t->t80, row.t80, 1e-11) << "df " << row.df;
        EXPECT_NEAR(t->t90, row.t90, 1e-11) << "df " << row.df;
        EXPECT_NEAR(t->t95, row.t95, 1e-11) << "df " << row.df;
    }
}

TEST(StudentTValue, SmallDegreesOfFreedomTakeTheTwelveDecimalTable) {
    auto t = studentTValue(2);
    ASSERT_TRUE(t.ok());
    // Equality is exact here: the reference 1.8856180831641267 must come back as 1.885618083164,
    // so a value carrying more digits fails.
    EXPECT_EQ(t->t80, 1.885618083164);
    EXPECT_EQ(t->t90, 2.919985580354);
    EXPECT_EQ(t->t95, 4.30265272975);
}

TEST(StudentTValue, OneItemOrNoneGivesZeros) {
    // Zero and negative df must give a successful result, not an error.
    for (long df : {0L, -1L}) {
        auto t = studentTValue(df);
        ASSERT_TRUE(t.ok());
        EXPECT_EQ(t->t80, 0.0);
        EXPECT_EQ(t->t90, 0.0);
        EXPECT_EQ(t->t95, 0.0);
    }
}

TEST(StudentTValue, SearchedValuesHaveAtMostFourteenDecimals) {
    auto t = studentTValue(4);
    ASSERT_TRUE(t.ok());
    for (double value : {t->t80, t->t90, t->t95}) {
        const double scaled = value * 1e14;
        // Unrounded, t80 would scale to about 153320627405894.39 and miss a whole number by 0.39.
        // The 0.1 allows for doubles this large being spaced hundredths apart.
        EXPECT_NEAR(scaled, std::nearbyint(scaled), 1e-1) << value;
    }
}

TEST(TDistributionFunction, IsOneHalfAtZeroAndClimbsTowardsOne) {
    EXPECT_DOUBLE_EQ(tDistributionFunction(0.0, 7), 0.5);
    // df 2 has the closed form 1/2 + x / (2 sqrt(2 + x^2)): at x = 1, 1/2 + 1/(2 sqrt 3).
    EXPECT_NEAR(tDistributionFunction(1.0, 2), 0.5 + 1.0 / (2.0 * std::sqrt(3.0)), 1e-12);
}

} // namespace
