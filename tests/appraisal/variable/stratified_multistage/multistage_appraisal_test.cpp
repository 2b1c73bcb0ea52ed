/*
 * Exercises the route from entered strata through the combined appraisal to the state records.
 * Estimates add up, independent standard errors combine as the root of the sum of their squares,
 * and each limit lies one precision (z times the combined error) from the total. Input that cannot
 * be appraised comes back as an error naming the stratum, so each test looks at the result's state
 * before using its figures.
 */
#include "appraisal/variable/stratified_multistage/multistage_appraisal.h"

#include <gtest/gtest.h>

namespace {

using namespace tolvane::appraisal::variable;
using tolvane::state::AttributeResultsState;
using tolvane::state::MultistageResultsState;

// The count goes in before the pairs because a changed count clears the strata it covers; entered
// afterwards, it would wipe the pairs just taken.
MultistageEntries entriesOf(const std::vector<StratumPair>& pairs) {
    MultistageEntries entries;
    entries.countEntered(static_cast<int>(pairs.size()));
    entries.takePairs(pairs);
    return entries;
}

// Expected figures: tests/appraisal/variable/reference/combined_appraisals.py (Cochran 5.2 with
// 40-digit decimals).
TEST(MultistageAppraisal, CombinesTotalsAndVariances) {
    // In the first case the errors 30 and 40 give sqrt(900 + 1600) = 50, and the 80 percent
    // precision is 50 * 1.281551565545 = 64.0776. The projected quantity is the rounded total:
    // 1234.5 becomes 1234, but 3.5 becomes 4.
    const struct {
        std::vector<StratumPair> strata;
        double total, stdError, p80, p95;
        std::int64_t projected;
    } cases[] = {
        {{{1000, 30}, {2000, 40}}, 3000, 50, 64.0775782772, 97.9981992270, 3000},
        {{{12345.6, 120.5}, {7890.1, 80.25}, {1000, 0}},
         21235.7,
         144.776767818597,
         185.5388934525,
         283.7572507226,
         21236},
        {{{1234.5, 17}}, 1234.5, 17, 17 * 1.281551565545, 17 * 1.95996398454, 1234},
        {{{2.5, 0}, {1, 0}}, 3.5, 0, 0, 0, 4},
    };
    for (const auto& c : cases) {
        auto run =
            appraiseStratifiedMultistage(entriesOf(c.strata), static_cast<int>(c.strata.size()));
        ASSERT_TRUE(run.ok()) << run.error();
        EXPECT_NEAR(run->total, c.total, 1e-9);
        EXPECT_NEAR(run->stdError, c.stdError, 1e-9);
        // The limits stand in the order 80, 90, 95 percent, so index 2 is the 95 percent one.
        EXPECT_NEAR(run->limits[0].precision, c.p80, 1e-9);
        EXPECT_NEAR(run->limits[2].precision, c.p95, 1e-9);
        EXPECT_NEAR(run->limits[0].lower, c.total - c.p80, 1e-9);
        EXPECT_NEAR(run->limits[2].upper, c.total + c.p95, 1e-9);
        EXPECT_EQ(run->projectedQuantity, c.projected);
    }
    // Halves go to the even neighbour.
    EXPECT_EQ(appraiseStratifiedMultistage(entriesOf({{2.5, 1}}), 1)->projectedQuantity, 2);
}

TEST(MultistageAppraisal, RefusesMissingNegativeAndOversizedStrata) {
    // Strata 1 and 2 come as pairs and stratum 4 field by field, which leaves a hole at 3 inside
    // the count.
    MultistageEntries gap;
    gap.countEntered(4);
    gap.takePairs({{1, 1}, {2, 2}});
    gap.store(4, EntryField::Estimate, 4);
    gap.store(4, EntryField::StdError, 4);
    // Strata 3 and 4 both have a negative error, and the message names the first. The size limit
    // is exclusive: 1e15 itself is refused.
    const struct {
        MultistageEntries entries;
        int count;
        const char* message;
    } cases[] = {
        {gap, 4, "There is information missing in stratum 3."},
        {entriesOf({{1, 1}, {2, 2}, {3, -0.5}, {4, -1}, {5, 5}}), 5,
         "There is a problem with stratum 3. The standard error must be non-negative."},
        {entriesOf({{1, 1}, {1e15, 2}}), 2,
         "There is a problem with stratum 2. Its point estimate and standard error must be less "
         "than 1,000,000,000,000,000."},
    };
    for (const auto& c : cases) {
        auto run = appraiseStratifiedMultistage(c.entries, c.count);
        ASSERT_FALSE(run.ok());
        EXPECT_EQ(run.error(), c.message);
    }
    // A negative estimate is a figure like any other.
    EXPECT_TRUE(appraiseStratifiedMultistage(entriesOf({{-100, 5}}), 1).ok());
}

TEST(MultistageAppraisal, StoresOverallAndStratumFigures) {
    auto run = appraiseStratifiedMultistage(entriesOf({{1000, 30}, {2000, 40}}), 2);
    AttributeResultsState overall;
    MultistageResultsState own;
    storeMultistageResults(*run, overall, own);
    EXPECT_EQ(overall.ProjectedQuantity, 3000);
    EXPECT_EQ(overall.OverallStdError, 50.0);
    EXPECT_NEAR(overall.LowerRateLimit[0], 2935.9224217228, 1e-9);
    EXPECT_NEAR(overall.UpperRateLimit[1], 3082.2426813476, 1e-9);
    EXPECT_NEAR(own.MultiPrecision[2], 97.9981992270, 1e-9);
    // The stratum vectors are indexed by stratum number, so element 0 is a filler zero, whereas
    // the limit and precision arrays above start at 0 with the 80 percent level.
    EXPECT_EQ(own.MultiStratumEstimate, (std::vector<double>{0, 1000, 2000}));
    EXPECT_EQ(own.MultiStratumStdError, (std::vector<double>{0, 30, 40}));
}

} // namespace
