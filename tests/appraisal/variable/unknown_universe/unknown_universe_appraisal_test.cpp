/*
 * Checks an appraisal that multiplies two sample estimates: a universe size, N1 times m1, from the
 * first sample and a mean, m2, from the second. Box texts pass through readUnknownUniverseInputs
 * into numbers, appraiseUnknownUniverse turns the numbers into a total with its errors and limits
 * or into a message, and storeUnknownUniverseResults puts a successful run into the results state.
 * Some tests start from texts, others from numbers to reach the edge cases directly. Indexes 0, 1
 * and 2 of the limits stand for 80%, 90% and 95% confidence.
 */
#include "appraisal/variable/unknown_universe/unknown_universe_appraisal.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace tolvane::appraisal::variable;

// The braces fill the struct by position, so the arguments must keep this order; all are strings,
// and two swapped ones would still compile. The second sample has no universe of its own here
// because that figure is estimated from the first.
UnknownUniverseTexts texts(const char* N1, const char* n1, const char* m1, const char* s1,
                           const char* n2, const char* m2, const char* s2) {
    return {N1, n1, m1, s1, n2, m2, s2};
}

// Expected figures: tests/appraisal/variable/reference/combined_appraisals.py (Goodman 1960 with
// 40-digit decimals).  The first row is the appraisal's own worked example.
TEST(UnknownUniverseAppraisal, ProductOfTheTwoEstimates) {
    // First row: the universe is 100 * 5 = 500 and the total 500 * 20 = 10,000. SE(N^) = 100 * 2 /
    // sqrt(10) * sqrt(1 - 10/100) = 60, and SE(m2)^2 = 64 / 50 * (1 - 50/500) = 1.152. The
    // variance is 500^2 * 1.152 + 20^2 * 3600 - 3600 * 1.152 = 1,723,852.8; the product of the two
    // squared errors is subtracted, not added.
    const struct {
        UnknownUniverseTexts in;
        double universe, total, seUniverse, seMean, variance, stdError, p80, p95;
    } cases[] = {
        {texts("100", "10", "5", "2", "50", "20", "8"), 500, 10000, 60, 1.0733126292, 1723852.8,
         1312.9557494447, 1682.6204961922, 2573.3459822064},
        {texts("2,400", "60", "1.25", ".5", "120", "84.5", "31.2"), 3000, 253500, 152.9705854078,
         2.7906128359, 236987302.032, 15394.3919019882, 19728.7070426063, 30172.4536917911},
    };
    for (const auto& c : cases) {
        auto inputs = readUnknownUniverseInputs(c.in);
        ASSERT_TRUE(inputs.ok()) << inputs.error();
        auto run = appraiseUnknownUniverse(*inputs);
        ASSERT_TRUE(run.ok()) << run.error();
        EXPECT_NEAR(run->universeEstimate, c.universe, 1e-9);
        EXPECT_NEAR(run->total, c.total, 1e-9);
        EXPECT_NEAR(run->universeStdError, c.seUniverse, 1e-9);
        EXPECT_NEAR(run->meanStdError, c.seMean, 1e-9);
        // The tolerance is wider here because doubles near 237 million lie about 3e-8 apart, so
        // 1e-9 would demand an exact match.
        EXPECT_NEAR(run->variance, c.variance, 1e-6);
        EXPECT_NEAR(run->stdError, c.stdError, 1e-9);
        EXPECT_NEAR(run->limits[0].precision, c.p80, 1e-9);
        EXPECT_NEAR(run->limits[2].precision, c.p95, 1e-9);
        EXPECT_NEAR(run->limits[2].lower, c.total - c.p95, 1e-9);
        EXPECT_NEAR(run->limits[0].upper, c.total + c.p80, 1e-9);
    }
}

// The whole first universe examined leaves only the second sample's error, and the reverse.
TEST(UnknownUniverseAppraisal, ExhaustiveSamples) {
    // With n1 = N1 the factor 1 - n1/N1 is exactly 0, which is why the error can be compared
    // without a tolerance.
    auto first = appraiseUnknownUniverse({100, 100, 5, 2, 50, 20, 8});
    ASSERT_TRUE(first.ok());
    EXPECT_EQ(first->universeStdError, 0.0);
    EXPECT_NEAR(first->variance, 1.152 * 500 * 500, 1e-6);

    // The second sample is exhaustive when it reaches the estimated universe, 100 * 5 = 500, not
    // N1.
    auto second = appraiseUnknownUniverse({100, 10, 5, 2, 500, 20, 8});
    ASSERT_TRUE(second.ok());
    EXPECT_EQ(second->meanStdError, 0.0);
    EXPECT_NEAR(second->variance, 3600.0 * 400, 1e-6);

    auto both = appraiseUnknownUniverse({100, 100, 5, 2, 500, 20, 8});
    ASSERT_TRUE(both.ok());
    EXPECT_EQ(both->stdError, 0.0);
    EXPECT_EQ(both->limits[1].lower, 10000.0);
}

TEST(UnknownUniverseAppraisal, RefusesFiguresWithoutAnAnswer) {
    // The row with a first mean of 0 estimates a universe of 0, so even a second sample of 1 is
    // too large and gets the same message as 501 against 500. In the last row SE(m2)^2 is 1.152,
    // so the variance would be 1.152 * (250,000 - 360,000) = -126,720, which has no square root.
    const struct {
        UnknownUniverseInputs in;
        const char* message;
    } cases[] = {
        {{0, 10, 5, 2, 50, 20, 8},
         "In the universe size sample, the universe size must be positive."},
        {{100, 0, 5, 2, 50, 20, 8},
         "In the universe size sample, the sample size must be positive."},
        {{100, 120, 5, 2, 50, 20, 8},
         "The universe size from which the items were sampled must not be smaller than the "
         "sample size."},
        {{100, 10, 5, 2, 501, 20, 8},
         "The sample size for the variable estimation is larger than the estimated universe "
         "size.  The program is exiting."},
        {{100, 10, 0, 2, 1, 20, 8},
         "The sample size for the variable estimation is larger than the estimated universe "
         "size.  The program is exiting."},
        {{100, 10, 5, 2, 0, 20, 8},
         "In the variable estimation sample, the sample size must be positive."},
        // m2 = 0 with SE(N^) = 600 > N^ = 500: V = 0 + SE(m2)^2 (500^2 - 600^2) < 0.
        {{100, 10, 5, 20, 50, 0, 8},
         "These figures give the estimate no standard error: the variance of the product of the "
         "two samples comes out negative or beyond range.  Check the means and standard "
         "deviations in the input screen."},
    };
    for (const auto& c : cases) {
        auto run = appraiseUnknownUniverse(c.in);
        ASSERT_FALSE(run.ok()) << c.message;
        EXPECT_EQ(run.error(), c.message);
    }
    // n2 equal to the estimated universe is accepted.
    EXPECT_TRUE(appraiseUnknownUniverse({100, 10, 5, 2, 500, 20, 8}).ok());
}

TEST(UnknownUniverseAppraisal, ReadsTheSevenBoxes) {
    auto empty = readUnknownUniverseInputs(texts("100", "10", "5", "2", "", "20", "8"));
    EXPECT_EQ(empty.error(), "There was incomplete information specified in the input screen.");
    auto bad = readUnknownUniverseInputs(texts("100", "10", "1.2.3", "2", "50", "20", "8"));
    EXPECT_EQ(bad.error(), "The sample mean of the universe size sample is not a valid number.  "
                           "Correct it in the input screen.");
    // Commas are dropped and a missing leading zero is accepted. The decimals chosen, .5 and .25,
    // are exact in binary, so plain equality holds.
    auto read =
        readUnknownUniverseInputs(texts("1,234,567", "12,345", "1,234.5", "0.5", "7", ".25", "3"));
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read->universe1, 1234567.0);
    EXPECT_EQ(read->sample1, 12345.0);
    EXPECT_EQ(read->mean1, 1234.5);
    EXPECT_EQ(read->mean2, 0.25);
}

TEST(UnknownUniverseAppraisal, StoresEveryResult) {
    // The 90% precision is 1,312.9557 * 1.644854 = 2,159.62; the 80% lower limit is 10,000 -
    // 1,682.62 and the 95% upper limit 10,000 + 2,573.35.
    auto run = appraiseUnknownUniverse({100, 10, 5, 2, 50, 20, 8});
    tolvane::state::UnknownUniverseResultsState results;
    storeUnknownUniverseResults(*run, results);
    EXPECT_EQ(results.UnknownUnivEstimate, 10000.0);
    EXPECT_NEAR(results.UnknownUnivStdError, 1312.9557494447, 1e-9);
    EXPECT_NEAR(results.UnknownUnivPrecision[1], 2159.6200265003, 1e-9);
    EXPECT_NEAR(results.UnknownUnivLower[0], 8317.3795038078, 1e-9);
    EXPECT_NEAR(results.UnknownUnivUpper[2], 12573.3459822064, 1e-9);
}

} // namespace
