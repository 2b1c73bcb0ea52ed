// The two-stage estimator against the textbook: every expected figure comes from
// tests/appraisal/variable/two_stage/reference/two_stage_total.py (Cochran, Sampling
// Techniques, 3rd ed., chapter 11, the unbiased estimator for primary units of unequal size).
#include "appraisal/variable/two_stage/two_stage_estimate.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace tolvane::appraisal::variable;
using tolvane::datasources::GroupSizes;
using tolvane::state::DataFormatCode;

// One primary unit of a test sample with its secondary-unit count in the universe. The sample size
// has no field: estimate() takes it from the length of `items`, so the two cannot disagree. Tables
// for one-column formats put 0 in the second value.
struct Unit {
    std::int64_t universeSize;
    std::vector<std::pair<double, double>> items; // (first, second) value
};

// N is the number of primary units in the universe and M0 the number of secondary units. The
// default M0 of 1 makes the mean per secondary unit equal the estimate itself.
TwoStageResults estimate(const std::vector<Unit>& units, DataFormatCode format, std::int64_t N,
                         std::int64_t M0 = 1) {
    std::vector<GroupSample> samples;
    std::vector<GroupSizes> sizes;
    for (const Unit& u : units) {
        GroupSample g;
        for (const auto& [first, second] : u.items) {
            addItem(g, format, first, second);
        }
        // Both vectors grow in the same pass, so index i means the same unit in each.
        samples.push_back(g);
        sizes.push_back({u.universeSize, static_cast<std::int64_t>(u.items.size())});
    }
    return estimateTwoStage(samples, sizes, format, N, M0);
}

const std::vector<Unit> kThreeUnits = {{20, {{10, 0}, {12, 0}, {14, 0}}},
                                       {15, {{5, 0}, {7, 0}}},
                                       {30, {{20, 0}, {22, 0}, {18, 0}, {24, 0}}}};

const std::vector<Unit> kTwoColumns = {{12, {{100, 100}, {50, 45}, {75, 75}}},
                                       {9, {{30, 30}, {60, 55.5}}},
                                       {20, {{10, 10}, {20, 20}, {40, 38}, {80, 80}}}};

TEST(TwoStageVariableEstimate, ThreeUnitsOfExaminedValues) {
    const TwoStageResults r = estimate(kThreeUnits, DataFormatCode::Examined, 10);
    ASSERT_EQ(r.units.size(), 3U);
    EXPECT_DOUBLE_EQ(r.units[0].kinds[0].mean, 12);
    EXPECT_DOUBLE_EQ(r.units[0].kinds[0].stdDev, 2);
    EXPECT_DOUBLE_EQ(r.units[1].kinds[0].total, 90);
    EXPECT_NEAR(r.units[2].kinds[0].stdDev, 2.581988897472, 1e-12);
    const TwoStageKindTotal& o = r.overall[0];
    // Each unit's mean is raised to its universe size: 20 * 12 + 15 * 6 + 30 * 21 = 960. With 3 of
    // 10 units sampled the estimate is 10 / 3 * 960 = 3200.
    EXPECT_DOUBLE_EQ(o.unitTotalSum, 960);
    EXPECT_DOUBLE_EQ(o.estimate, 3200);
    // The unit totals 240, 90 and 630 spread around their mean of 320 with n - 1 as divisor:
    // 155400 / 2 = 77700.
    EXPECT_DOUBLE_EQ(o.betweenVariance, 77700);
    // The sum of M * (M - m) * s^2 / m over the units: 453.33 + 195 + 1300. The variance is N * (N
    // - n) / n * 77700 + N / n * 1948.33 = 1819494.44, and its root is the standard error.
    EXPECT_NEAR(o.withinComponent, 1948.333333333333, 1e-9);
    EXPECT_NEAR(o.stdErr, 1348.886371954452, 1e-9);
    // Indexes 0, 1 and 2 are the 80%, 90% and 95% levels; the precision is z times the standard
    // error, here 1.28155 * 1348.886.
    EXPECT_NEAR(o.precision[0], 1728.667441720543, 1e-9);
    EXPECT_NEAR(o.lower[1], 981.279358745944, 1e-9);
    EXPECT_NEAR(o.upper[2], 5843.768708267552, 1e-9);
    EXPECT_EQ(r.sampleSize, 9);
    EXPECT_EQ(r.universeSize, 65);
    // Kinds 2 and 3 of a one-column format stay empty.
    EXPECT_EQ(r.overall[1].estimate, 0);
    EXPECT_EQ(r.units[0].kinds[2].total, 0);
}

// The estimate, its standard error and limits do not depend on the secondary count; only the
// mean per secondary unit does (E / M0).
TEST(TwoStageVariableEstimate, TheSecondaryCountChangesOnlyTheMeanPerSecondaryUnit) {
    const TwoStageResults unknown = estimate(kThreeUnits, DataFormatCode::Examined, 10, 1);
    const TwoStageResults known = estimate(kThreeUnits, DataFormatCode::Examined, 10, 200);
    EXPECT_EQ(unknown.overall[0].meanPerSecondary, 3200);
    EXPECT_EQ(known.overall[0].meanPerSecondary, 16);
    EXPECT_EQ(known.overall[0].estimate, unknown.overall[0].estimate);
    EXPECT_EQ(known.overall[0].stdErr, unknown.overall[0].stdErr);
}

TEST(TwoStageVariableEstimate, TwoColumnsFillEveryKind) {
    const TwoStageResults r = estimate(kTwoColumns, DataFormatCode::ExaminedAudited, 8);
    struct Expected {
        double estimate, stdErr, precision95;
        long nonzero;
    };
    // The rows are examined, audited and difference. The differences give unit totals of 20, 20.25
    // and 10, so 8 / 3 * 50.25 = 134, and only three items differ (50/45, 60/55.5 and 40/38).
    const Expected expected[3] = {{5480, 1077.610525396093, 2112.077819137570, 9},
                                  {5346, 1083.103411498644, 2122.843678069749, 9},
                                  {134, 48.162917962543, 94.397584596939, 3}};
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(r.overall[k].estimate, expected[k].estimate, 1e-9);
        EXPECT_NEAR(r.overall[k].stdErr, expected[k].stdErr, 1e-9);
        EXPECT_NEAR(r.overall[k].precision[2], expected[k].precision95, 1e-9);
        EXPECT_EQ(r.overall[k].nonzeroCount, expected[k].nonzero);
    }
    EXPECT_NEAR(r.units[1].kinds[1].stdDev, 18.031222920257, 1e-12);
    EXPECT_NEAR(r.units[0].kinds[2].mean, 1.666666666667, 1e-12);
}

// A unit whose values sum to zero keeps its spread in the within-unit component.
TEST(TwoStageVariableEstimate, AUnitOfPlusAndMinusFiveKeepsItsVariance) {
    const std::vector<Unit> units = {{10, {{5, 0}, {-5, 0}}}, {8, {{1, 0}, {3, 0}}}, {5, {{2, 0}}}};
    const TwoStageResults r = estimate(units, DataFormatCode::Difference, 6);
    EXPECT_NEAR(r.units[0].kinds[0].stdDev, 7.071067811865, 1e-12);
    EXPECT_EQ(r.units[0].kinds[0].total, 0);
    EXPECT_EQ(r.units[2].kinds[0].stdDev, 0); // one item: no spread
    // Unit 1 gives 10 * 8 * 50 / 2 = 2000 although its total is 0, unit 2 gives 8 * 6 * 2 / 2 =
    // 48, and the single item of unit 3 adds nothing.
    EXPECT_DOUBLE_EQ(r.overall[0].withinComponent, 2048);
    EXPECT_NEAR(r.overall[0].stdErr, 66.992536897777, 1e-9);
    // The lower limit is not cut off at zero: the estimate is 52 and the 80% precision 85.85.
    EXPECT_NEAR(r.overall[0].lower[0], -33.854390541177, 1e-9);
}

// Every unit examined in full and every unit sampled: nothing is left to estimate.
TEST(TwoStageVariableEstimate, ACensusOfUnitsAndItemsHasNoError) {
    // Both factors vanish here, N - n between the units and M - m within them, so the error is
    // exactly 0 whatever the spread of the items.
    const std::vector<Unit> units = {{2, {{4, 0}, {6, 0}}}, {1, {{3, 0}}}};
    const TwoStageResults r = estimate(units, DataFormatCode::Examined, 2);
    EXPECT_EQ(r.overall[0].estimate, 13);
    EXPECT_EQ(r.overall[0].stdErr, 0);
}

} // namespace
