/*
 * Checks the confidence limits for M, the number of marked items in a universe of N, when k of n
 * drawn items are marked. Rows of known limits are turned by one helper into a call of
 * HypergeometricLimits, and a second helper compares both limits exactly and checks them against
 * what the sample itself proves. The two-sided rows run under both sets of search rules, the
 * one-sided ones under the appraisal rules alone. The last tests pass extreme or invalid arguments
 * directly and look at the status or at bounds rather than at tabled figures.
 */
#include "stats/hypergeometric_limits.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace tolvane::stats;

namespace {

// One call and its expected result. The rows are filled by position, so a changed member order
// would shift their figures into the wrong fields, mostly without a compile error.
struct LimitsCase {
    std::int32_t N, n, k;
    // Confidence level in percent and the key for hypergeometricLevel, not a tail probability; the
    // tables use 80, 90 and 95.
    int level;
    // Selects which tail probability is searched with. The one-sided rows all have k = 0 or k = n,
    // where one of the two limits is fixed at 0 or N.
    bool oneSided;
    std::int32_t lower, upper;
};

// Turns the percent level into the start quantile and the tail probability. The same z serves
// one-sided and two-sided rows; only alpha differs, for example 0.05 against 0.025 at 95. The
// level must be one that hypergeometricLevel knows, since it returns null for others and the
// pointer is used unchecked.
HypergeometricLimitsResult limitsAt(const LimitsCase& c, LimitSearchRules rules) {
    const HypergeometricLevel* level = hypergeometricLevel(c.level);
    const double alpha = c.oneSided ? level->alphaOneSided : level->alphaTwoSided;
    return HypergeometricLimits(c.N, c.n, c.k, level->z, alpha, rules);
}

// The assertion on completeness leaves only this helper, so the calling loop still goes on to the
// remaining rows after a search that did not complete.
void expectLimits(const LimitsCase& c, LimitSearchRules rules) {
    SCOPED_TRACE(testing::Message() << "N=" << c.N << " n=" << c.n << " k=" << c.k << " at "
                                    << c.level << (c.oneSided ? " one-sided" : " two-sided"));
    const HypergeometricLimitsResult result = limitsAt(c, rules);
    ASSERT_TRUE(result.complete());
    EXPECT_EQ(result.lower, c.lower);
    EXPECT_EQ(result.upper, c.upper);
    // The sample itself bounds M: k marked items were seen, so M is at least k, and n - k unmarked
    // ones were seen, so M is at most N - (n - k). For N = 10, n = 10, k = 3 both bounds are 3,
    // which leaves a single possible value.
    EXPECT_GE(result.lower, c.k);
    EXPECT_LE(result.upper, c.N - (c.n - c.k));
}

// The worked cases that the appraisal must reproduce digit for digit.  Each agrees with the exact
// definition as computed by tests/stats/reference/exact_hypergeometric_limits.py.
const LimitsCase kWorkedCases[] = {
    {1000, 100, 5, 80, false, 26, 88},
    {1000, 100, 5, 90, false, 21, 99},
    {1000, 100, 5, 95, false, 18, 109},
    {1000, 100, 50, 80, false, 435, 565},
    {1000, 100, 50, 90, false, 418, 582},
    {1000, 100, 50, 95, false, 404, 596},
    {1000, 100, 0, 80, false, 0, 21},
    {1000, 100, 0, 90, false, 0, 28},
    {1000, 100, 0, 95, false, 0, 34},
    {1000, 100, 0, 80, true, 0, 15},
    {1000, 100, 0, 90, true, 0, 21},
    {1000, 100, 0, 95, true, 0, 28},
    {1000, 100, 100, 80, false, 979, 1000},
    {1000, 100, 100, 90, false, 972, 1000},
    {1000, 100, 100, 95, false, 966, 1000},
    {1000, 100, 100, 80, true, 985, 1000},
    {1000, 100, 100, 90, true, 979, 1000},
    {1000, 100, 100, 95, true, 972, 1000},
    {1000000, 100, 0, 80, true, 0, 15964},
    {1000000, 100, 0, 90, true, 0, 22761},
    {1000000, 100, 0, 95, true, 0, 29511},
    {1000000, 100, 100, 80, true, 984036, 1000000},
    {1000000, 100, 100, 90, true, 977239, 1000000},
    {1000000, 100, 100, 95, true, 970489, 1000000},
    {2147483647, 400, 3, 80, false, 5923330, 35702407},
    {2147483647, 400, 3, 90, false, 4396456, 41380352},
    {2147483647, 400, 3, 95, false, 3327224, 46730676},
    {100000, 3000, 1500, 80, false, 48832, 51168},
    {100000, 3000, 1500, 90, false, 48505, 51495},
    {100000, 3000, 1500, 95, false, 48222, 51778},
    {1000000000, 2, 1, 80, false, 51316702, 948683298},
    {1000000000, 2, 1, 90, false, 25320566, 974679434},
    {1000000000, 2, 1, 95, false, 12579118, 987420882},
    {10, 10, 3, 80, false, 3, 3},
    {10, 10, 3, 90, false, 3, 3},
    {10, 10, 3, 95, false, 3, 3},
    {10, 10, 0, 95, false, 0, 0},
    {10, 10, 10, 95, false, 10, 10},
    {3, 2, 0, 80, false, 0, 1},
    {3, 2, 1, 80, false, 1, 2},
    {3, 2, 2, 80, false, 2, 3},
    {3, 2, 0, 95, false, 0, 1},
    {3, 2, 1, 95, false, 1, 2},
    {3, 2, 2, 95, false, 2, 3},
};

// Further cases, generated once by tests/stats/reference/exact_hypergeometric_limits.py: the exact
// limits by their definition (largest M with P(X <= k) > alpha, smallest M with P(X >= k) >
// alpha), every probability an exact rational.
const LimitsCase kExactCases[] = {
    {7, 3, 1, 80, false, 1, 5},
    {7, 3, 1, 90, false, 1, 5},
    {7, 3, 1, 95, false, 1, 5},
    {20, 20, 5, 80, false, 5, 5},
    {20, 20, 5, 90, false, 5, 5},
    {20, 20, 5, 95, false, 5, 5},
    {25, 24, 23, 80, false, 24, 24},
    {25, 24, 23, 90, false, 23, 24},
    {25, 24, 23, 95, false, 23, 24},
    {50, 10, 2, 80, false, 4, 21},
    {50, 10, 2, 90, false, 3, 23},
    {50, 10, 2, 95, false, 2, 26},
    {200, 30, 7, 80, false, 29, 70},
    {200, 30, 7, 90, false, 25, 76},
    {200, 30, 7, 95, false, 22, 81},
    {500, 60, 0, 80, false, 0, 17},
    {500, 60, 0, 90, false, 0, 22},
    {500, 60, 0, 95, false, 0, 28},
    {500, 60, 0, 80, true, 0, 12},
    {500, 60, 0, 90, true, 0, 17},
    {500, 60, 0, 95, true, 0, 22},
    {500, 60, 60, 80, true, 488, 500},
    {500, 60, 60, 90, true, 483, 500},
    {500, 60, 60, 95, true, 478, 500},
    {1000, 2, 1, 80, false, 52, 948},
    {1000, 2, 1, 90, false, 26, 974},
    {1000, 2, 1, 95, false, 13, 987},
    {5000, 250, 12, 80, false, 160, 348},
    {5000, 250, 12, 90, false, 142, 379},
    {5000, 250, 12, 95, false, 128, 407},
    {12345, 321, 45, 80, false, 1430, 2072},
    {12345, 321, 45, 90, false, 1355, 2168},
    {12345, 321, 45, 95, false, 1291, 2252},
    {20000, 1200, 600, 80, false, 9634, 10366},
    {20000, 1200, 600, 90, false, 9532, 10468},
    {20000, 1200, 600, 95, false, 9444, 10556},
    {100000, 500, 250, 80, false, 47046, 52954},
    {100000, 500, 250, 90, false, 46239, 53761},
    {100000, 500, 250, 95, false, 45540, 54460},
    {1000000, 1000, 10, 80, false, 6232, 15362},
    {1000000, 1000, 10, 90, false, 5437, 16899},
    {1000000, 1000, 10, 95, false, 4808, 18309},
    {1000000, 50, 49, 80, false, 924421, 997895},
    {1000000, 50, 49, 90, false, 908604, 998974},
    {1000000, 50, 49, 95, false, 893533, 999493},
    {2147483647, 100, 1, 80, false, 2261409, 82333442},
    {2147483647, 100, 1, 90, false, 1101233, 99986431},
    {2147483647, 100, 1, 95, false, 543627, 116950637},
    {2147483647, 250, 0, 80, true, 0, 13780560},
    {2147483647, 250, 0, 90, true, 0, 19688247},
    {2147483647, 250, 0, 95, true, 0, 25579577},
};

} // namespace

TEST(HypergeometricLimits, ReproducesTheWorkedCases) {
    for (const LimitsCase& c : kWorkedCases) {
        expectLimits(c, LimitSearchRules::Appraisal);
    }
}

TEST(HypergeometricLimits, AgreesWithTheExactDefinition) {
    for (const LimitsCase& c : kExactCases) {
        expectLimits(c, LimitSearchRules::Appraisal);
    }
}

TEST(HypergeometricLimits, SampleSizeRulesGiveTheSameLimitsWhereEveryBracketHolds) {
    for (const LimitsCase& c : kWorkedCases) {
        // One-sided rows are left out, so the agreement of the two sets of rules is shown here for
        // two-sided limits only.
        if (!c.oneSided) {
            expectLimits(c, LimitSearchRules::SampleSizeSearch);
        }
    }
    for (const LimitsCase& c : kExactCases) {
        if (!c.oneSided) {
            expectLimits(c, LimitSearchRules::SampleSizeSearch);
        }
    }
}

// Only bounds and order are checked, as a start value that wrapped past the 32-bit maximum would
// throw the search far off.
TEST(HypergeometricLimits, AStartNearTheWholeUniverseDoesNotOverflow) {
    // k = n - 1 with the largest universe: N p + z s exceeds 0.95 N and is replaced by N.
    const HypergeometricLimitsResult result =
        HypergeometricLimits(2147483647, 50, 49, 1.95996, 0.025);
    ASSERT_TRUE(result.complete());
    // One of the 50 drawn items is unmarked, so M can't be the whole universe.
    EXPECT_LE(result.upper, 2147483647 - 1);
    EXPECT_GE(result.lower, 49);
    EXPECT_LT(result.lower, result.upper);
}

// No probability exceeds 2, so no M can meet the condition P > alpha that defines a limit.
TEST(HypergeometricLimits, ABracketThatCannotCloseEndsAtTheIterationLimit) {
    // A tail probability above 1 (outside the contract) makes both coarse brackets fail: the
    // appraisal rules go on from the last count tried and the bisection guard ends the search;
    // the sample-size rules stop at the failed bracket.
    EXPECT_EQ(HypergeometricLimits(10, 10, 3, 1.28155, 2.0).status,
              LimitSearchStatus::IterationLimit);
    EXPECT_EQ(
        HypergeometricLimits(10, 10, 3, 1.28155, 2.0, LimitSearchRules::SampleSizeSearch).status,
        LimitSearchStatus::UpperBottomNotFound);
}

// The two-sided tail is half of what the level leaves over, (1 - 0.90) / 2 = 0.05, and the
// one-sided tail all of it, 1 - 0.95 = 0.05. That is why 90 two-sided and 95 one-sided share the
// upper limit 28 for N = 1000, n = 100, k = 0. The comparisons are exact, and 1 - 0.95 worked out
// in doubles would miss 0.05 by a rounding.
TEST(HypergeometricLevel, StartQuantilesAndTails) {
    EXPECT_EQ(hypergeometricLevel(80)->z, 1.28155);
    EXPECT_EQ(hypergeometricLevel(90)->alphaTwoSided, 0.05);
    EXPECT_EQ(hypergeometricLevel(95)->alphaOneSided, 0.05);
    EXPECT_EQ(hypergeometricLevel(99)->z, 2.57583);
    EXPECT_EQ(hypergeometricLevel(99)->alphaTwoSided, 0.005);
    // An unknown level gives null rather than the nearest known one.
    EXPECT_EQ(hypergeometricLevel(85), nullptr);
}
