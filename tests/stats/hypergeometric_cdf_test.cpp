#include "stats/hypergeometric_cdf.h"

#include "platform/progress/long_work.h"

#include "support/core/counting_long_work.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

using tolvane::stats::HypergeometricCdf;

namespace {

struct CdfCase {
    std::int32_t N, n, M, K;
    double expected;
};

// Reference: tests/stats/reference/exact_hypergeometric_limits.py, exact rational sums of
// C(M, x) C(N - M, n - x) / C(N, n), printed as the nearest Double.
const CdfCase kCases[] = {
    {3, 2, 1, 0, 0.3333333333333333},
    {1000, 100, 50, 5, 0.616635656392696},
    {1000, 100, 88, 5, 0.10454258584948314},
    {1000, 100, 979, 99, 0.8931411343859013},
    // The first terms lie near 10^-900: only the exponent counter brings the sum out right.
    {100000, 3000, 51168, 1500, 0.10012116327318052},
    {100000, 3000, 48832, 1499, 0.8998788367268195},
    {2147483647, 400, 35702407, 3, 0.10000000099216526},
    {2147483647, 400, 5923330, 2, 0.8999999662352661},
};

} // namespace

TEST(HypergeometricCdf, MatchesExactSums) {
    for (const CdfCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.N << " " << c.n << " " << c.M << " " << c.K);
        EXPECT_NEAR(HypergeometricCdf(c.N, c.n, c.M, c.K), c.expected, 1e-10 * c.expected);
    }
}

TEST(HypergeometricCdf, ImpossibleAndCertainCounts) {
    // With 3 marked of 10 and a full sample, the sample holds exactly 3 marked items.
    EXPECT_EQ(HypergeometricCdf(10, 10, 3, 2), 0.0);
    EXPECT_DOUBLE_EQ(HypergeometricCdf(10, 10, 3, 3), 1.0);
    // No marked item in the universe: at most 0 marked in the sample is certain.
    EXPECT_DOUBLE_EQ(HypergeometricCdf(1000, 100, 0, 0), 1.0);
    // Every item marked: at most n - 1 marked is impossible.
    EXPECT_EQ(HypergeometricCdf(1000, 100, 1000, 99), 0.0);
    EXPECT_DOUBLE_EQ(HypergeometricCdf(1000, 100, 1000, 100), 1.0);
}

TEST(HypergeometricCdf, ALongSumLetsTheWindowsPaint) {
    tolvane::test_support::CountingLongWork observer;
    tolvane::platform::progress::setLongWorkObserver(&observer);
    // Eight million factors and terms (tens of milliseconds): told as long work, more than once.
    const double P = HypergeometricCdf(2147483647, 4000000, 1072859304, 1999999);
    // A small sum is not long work.
    const double small = HypergeometricCdf(1000, 100, 50, 5);
    tolvane::platform::progress::setLongWorkObserver(nullptr);
    // The 90 % lower limit's neighbour of the largest universe; by the ratios of neighbouring
    // terms summed outward from the mode in Python floats: 0.9500000024.
    EXPECT_NEAR(P, 0.95, 1e-6);
    // Sum of C(50, x) C(950, 100 - x) / C(1000, 100) for x = 0..5, in exact fractions.
    EXPECT_NEAR(small, 0.616635656392696, 1e-12);
    EXPECT_EQ(observer.startedCalls, 1);
    EXPECT_GE(observer.stillGoingCalls, 4);
    EXPECT_EQ(observer.finishedCalls, 1);
}
