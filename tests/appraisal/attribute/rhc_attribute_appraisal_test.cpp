// The two- and three-stage RHC attribute appraisals.  Expected figures: the worked examples of
// the appraisals' own descriptions and tests/stats/reference/rhc_variance.py (exact rational
// arithmetic from Rao, Hartley and Cochran 1962 and Cochran 1977, ch. 9A; cases "counts",
// "counts, a further sample", "counts in three stages" and "... a further sample").
#include "appraisal/attribute/rhc_three_stage/rhc_three_stage_attribute.h"
#include "appraisal/attribute/rhc_two_stage/rhc_two_stage_attribute.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tolvane::appraisal::attribute;

namespace {

// Arguments follow the field order of the aggregate: the unit's universe M, its size z, the summed
// size Z and the number N of primary units in its random group, then the sample size m and the
// items a that show the attribute. Neighbouring arguments share types or convert silently, so a
// swapped pair would still compile and only shift the figures.
RhcTwoStageAttributeUnit unit(std::int64_t M, double z, double Z, std::int64_t N, double m,
                              double a) {
    // The label stays empty because the messages checked below tell units apart by position, not
    // by name.
    return {"", M, z, Z, N, m, a};
}

// Unit 1 projects to 200/50 × 100 × 2/10 = 80. Unit 2 has no item with the attribute, so it adds
// nothing to the estimate and reaches the variance only through the part between units.
const std::vector<RhcTwoStageAttributeUnit> kWorkedExample = {unit(100, 50, 200, 3, 10, 2),
                                                              unit(80, 40, 120, 2, 8, 0)};

} // namespace

TEST(RhcTwoStageAttribute, WorkedExample) {
    const auto a = appraiseRhcTwoStageAttribute(kWorkedExample);
    ASSERT_TRUE(a) << a.error();
    const auto& e = a->estimate;
    EXPECT_DOUBLE_EQ(e.units[0].mean, 0.2);
    EXPECT_DOUBLE_EQ(e.units[0].estimate, 80.0);
    EXPECT_DOUBLE_EQ(e.units[1].estimate, 0.0);
    // The sample variance of a proportion with divisor m - 1: 0.2 × 0.8 × 10/9 = 0.1778.
    EXPECT_NEAR(e.units[0].variance, 0.17777777777777778, 1e-15);
    // 200/50 × 100² × (1 - 10/100) × 0.1778/10 = 640. The ratio Z/z enters once here, not squared.
    EXPECT_NEAR(e.units[0].within, 640.0, 1e-9);
    EXPECT_DOUBLE_EQ(e.units[1].within, 0.0);
    // The group sizes 3 and 2 give the factor (9 + 4 - 5)/(25 - 13) = 2/3. Unit 1 alone would
    // project to 20 × 320/50 = 128 against the total of 80, so its share is 2/3 × 200/320 × 48² =
    // 960; unit 2's is 2/3 × 120/320 × 80² = 1600.
    EXPECT_NEAR(e.units[0].between, 960.0, 1e-9);
    EXPECT_NEAR(e.units[1].between, 1600.0, 1e-9);
    // 960 + 1600 between the units and 640 within them.
    EXPECT_NEAR(e.totalVariance, 3200.0, 1e-9);
    EXPECT_NEAR(e.standardError, 56.568542494923802, 1e-12);
    // The three limits stand for 80, 90 and 95 per cent, with normal multipliers: 72.4955/56.5685
    // = 1.2816, then 1.6449 and 1.9600.
    EXPECT_NEAR(e.limits[0].precision, 72.495504194968459, 1e-12);
    EXPECT_NEAR(e.limits[1].lower, -13.046972294107186, 1e-12);
    EXPECT_NEAR(e.limits[2].upper, 190.87230594797117, 1e-12);
    EXPECT_DOUBLE_EQ(a->sampleTotal, 18.0);
    EXPECT_DOUBLE_EQ(a->itemsTotal, 2.0);
    const RhcAttributeHandOver& h = a->handOver;
    EXPECT_EQ(h.projectedQuantity, 80);
    // 80 - 72.50 = 7.50 lies just above the half and rounds to 8. The other two lower limits are
    // negative (-13.05 and -30.87) and are handed over as 0, while the estimate itself keeps the
    // negative values.
    EXPECT_EQ(h.lowerQuantity, (std::array<std::int64_t, 3>{8, 0, 0}));
    EXPECT_EQ(h.upperQuantity, (std::array<std::int64_t, 3>{152, 173, 191}));
    // The primary universe is the sum of the group counts, 3 + 2; the secondary universe is the
    // sum of the units' own universes, 100 + 80.
    EXPECT_EQ(h.primaryUniverse, 5);
    EXPECT_EQ(h.primarySample, 2);
    EXPECT_EQ(h.secondaryUniverse, 180);
    EXPECT_EQ(h.secondarySample, 18);
}

TEST(RhcTwoStageAttribute, CensusUnitAndSingleItemUnitAgainstTheReference) {
    // "counts, a further sample": unit 1 sampled in full, unit 2 with one sampled item.
    const auto a = appraiseRhcTwoStageAttribute(
        {unit(30, 12.5, 60, 4, 30, 6), unit(50, 20, 45.5, 3, 1, 1), unit(40, 7, 21, 2, 12, 5)});
    ASSERT_TRUE(a) << a.error();
    const auto& e = a->estimate;
    // With 30 of 30 items sampled the factor 1 - m/M is 0, so nothing is left to vary within the
    // unit.
    EXPECT_DOUBLE_EQ(e.units[0].within, 0.0);
    // One item leaves the divisor m - 1 at 0. The variance is taken as 0 instead of dividing, so
    // the unit counts only in the part between units.
    EXPECT_DOUBLE_EQ(e.units[1].within, 0.0);
    EXPECT_NEAR(e.units[2].within, 74.242424242424242, 1e-10);
    // 60/12.5 × 6 = 28.8, 45.5/20 × 50 = 113.75 and 21/7 × 40 × 5/12 = 50 add up to 192.55.
    EXPECT_NEAR(e.estimate, 192.55, 1e-10);
    EXPECT_NEAR(e.between, 6040.8441575091575, 1e-8);
    EXPECT_NEAR(e.standardError, 78.199019058755345, 1e-10);
    EXPECT_NEAR(e.limits[2].lower, 39.282739018482473, 1e-10);
    EXPECT_EQ(a->handOver.lowerQuantity, (std::array<std::int64_t, 3>{92, 64, 39}));
    EXPECT_EQ(a->handOver.upperQuantity, (std::array<std::int64_t, 3>{293, 321, 346}));
}

// When each unit projects to 0, none departs from the total of 0, so both parts of the variance
// vanish and the limits close on the estimate.
TEST(RhcTwoStageAttribute, NoItemWithTheAttributeGivesZeroEverywhere) {
    const auto a =
        appraiseRhcTwoStageAttribute({unit(100, 50, 200, 3, 10, 0), unit(80, 40, 120, 2, 8, 0)});
    ASSERT_TRUE(a);
    EXPECT_DOUBLE_EQ(a->estimate.estimate, 0.0);
    EXPECT_DOUBLE_EQ(a->estimate.standardError, 0.0);
    EXPECT_EQ(a->handOver.upperQuantity, (std::array<std::int64_t, 3>{0, 0, 0}));
}

TEST(RhcTwoStageAttribute, ChecksInUnitOrderWithTheirMessages) {
    struct Case {
        std::vector<RhcTwoStageAttributeUnit> units;
        std::string message;
    };
    const RhcTwoStageAttributeUnit good = unit(100, 50, 200, 3, 10, 2);
    // Several inputs break two rules at once to pin which is told. A sample size of -1 is also
    // below its 0 items, yet the negative size is named; unit 1's excess of items comes before
    // unit 2's negative universe.
    const std::vector<Case> cases = {
        {{good, good, unit(100, 50, 200, 3, -1, 0)},
         "The sample size is negative for primary unit  3"},
        {{good, unit(100, 0, 200, 3, 10, 2)},
         "The size is zero for primary unit  2.  This value must be positive."},
        {{unit(100, 50, 200, 3, 1, 2), unit(-1, 50, 200, 3, 10, 2)},
         "The sample size is less than the number of items having the attribute of interest for "
         "primary unit  1"},
        {{good, unit(-5, 50, 200, 3, 10, 2)}, "The universe size is negative for primary unit  2"},
        {{good, unit(100, 50, 200, 3, 10, -1)},
         "The number of items with the desired characteristic is negative for primary unit  2"},
        {{good, unit(5, 50, 200, 3, 10, 2)},
         "The universe size is less than the sample size for primary unit  2"},
        // A unit without a sample, and a single sampled primary unit, are refused.
        {{good, unit(100, 50, 200, 3, 0, 0)},
         "The sample size is zero for primary unit  2.  This value must be positive."},
        {{good},
         "At least two primary units must be sampled: the variance between primary units cannot "
         "be estimated from fewer."},
        {{},
         "At least two primary units must be sampled: the variance between primary units cannot "
         "be estimated from fewer."},
    };
    for (const Case& c : cases) {
        const auto a = appraiseRhcTwoStageAttribute(c.units);
        ASSERT_FALSE(a) << c.message;
        EXPECT_EQ(a.error(), c.message);
    }
}

namespace {

RhcThreeStageUnits workedExampleUnits() {
    RhcThreeStageUnits u;
    // After the label come the secondary units in the primary unit, its size, its group's size,
    // the primary units in the group and the secondary units sampled. The last figure says how
    // many entries of the flat secondaries list belong to it: here the first two, then the next
    // two.
    u.primaries = {{"PU one", 4, 10, 25, 2, 2}, {"PU two", 3, 15, 25, 2, 2}};
    u.secondaries = {{"SU 1", 100, 4, 5, 2},
                     {"SU 2", 80, 3, 5, 2},
                     {"SU 3", 50, 6, 10, 2},
                     {"SU 4", 60, 5, 5, 1}};
    return u;
}

// One record per sampled secondary unit, sample size then items, in the order of the secondaries
// list; position alone ties a record to its unit.
const std::vector<RhcCountRecord> kWorkedRecords = {{10, 2}, {8, 1}, {5, 1}, {6, 0}};

} // namespace

TEST(RhcThreeStageAttribute, WorkedExample) {
    const auto a = appraiseRhcThreeStageAttribute(workedExampleUnits(), kWorkedRecords);
    ASSERT_TRUE(a) << a.error();
    const auto& pu1 = a->estimate.primaryUnits[0];
    // 5/4 × 100 × 2/10 = 25 and 5/3 × 80 × 1/8 = 16.67.
    EXPECT_NEAR(pu1.estimate, 41.666666666666667, 1e-12);
    EXPECT_NEAR(pu1.within, 350.0, 1e-10);
    EXPECT_NEAR(pu1.between, 34.722222222222222, 1e-10);
    EXPECT_NEAR(pu1.units[1].variance, 0.125, 1e-15);
    const auto& pu2 = a->estimate.primaryUnits[1];
    EXPECT_NEAR(pu2.totalVariance, 219.44444444444444, 1e-10);
    const auto& o = a->estimate.overall;
    // Each primary unit's estimate is raised by its group's size over its own: 25/10 × 41.67 +
    // 25/15 × 16.67 = 131.94.
    EXPECT_NEAR(o.estimate, 131.94444444444444, 1e-10);
    EXPECT_NEAR(o.between, 2917.6311728395062, 1e-8);
    // The lower stages' whole variance is carried up, not just its within part: 25/10 × 384.72 +
    // 25/15 × 219.44 = 1327.55.
    EXPECT_NEAR(o.within, 1327.5462962962963, 1e-8);
    EXPECT_NEAR(o.standardError, 65.155026430320804, 1e-10);
    EXPECT_NEAR(o.limits[0].lower, 48.444918319540966, 1e-9);
    EXPECT_NEAR(o.limits[2].lower, 4.2429392292638697, 1e-9);
    EXPECT_NEAR(o.limits[2].upper, 259.64594965962502, 1e-9);
    const RhcAttributeHandOver& h = a->handOver;
    EXPECT_EQ(h.projectedQuantity, 132);
    EXPECT_EQ(h.lowerQuantity, (std::array<std::int64_t, 3>{48, 25, 4}));
    EXPECT_EQ(h.upperQuantity, (std::array<std::int64_t, 3>{215, 239, 260}));
    EXPECT_EQ(h.primaryUniverse, 4);
    EXPECT_EQ(h.secondaryUniverse, 7);
    EXPECT_EQ(h.secondarySample, 4);
    EXPECT_EQ(h.primarySample, 2);
    EXPECT_EQ(a->thirdUniverseTotal, 290);
    EXPECT_DOUBLE_EQ(a->sampleTotal, 29.0);
    EXPECT_DOUBLE_EQ(a->itemsTotal, 4.0);
}

TEST(RhcThreeStageAttribute, EmptyAndSingleItemSecondaryUnitsAgainstTheReference) {
    // "counts in three stages, a further sample".  Its primary units' sizes (40, 25, 30) are
    // not what their secondary units' groups add up to (37.5, 38, 40): the second stage works
    // with the groups' sums.
    RhcThreeStageUnits u;
    u.primaries = {{"A", 6, 40, 90, 3, 2}, {"B", 5, 25, 70, 2, 2}, {"C", 4, 30, 60, 2, 2}};
    u.secondaries = {{"a1", 20, 10, 25, 3}, {"a2", 30, 5, 12.5, 3}, {"b1", 15, 8, 20, 2},
                     {"b2", 12, 6, 18, 3},  {"c1", 25, 9, 20, 2},   {"c2", 40, 11, 20, 2}};
    const auto a =
        appraiseRhcThreeStageAttribute(u, {{0, 0}, {4, 3}, {1, 1}, {12, 2}, {5, 2}, {10, 0}});
    ASSERT_TRUE(a) << a.error();
    // Unlike the two-stage appraisal, a secondary unit with no sampled item is accepted here and
    // counts as an estimate of 0.
    EXPECT_DOUBLE_EQ(a->estimate.primaryUnits[0].units[0].estimate, 0.0);
    EXPECT_DOUBLE_EQ(a->estimate.primaryUnits[1].within, 0.0);
    // Built on 25 + 12.5 = 37.5, the sum of the groups' sizes; the primary unit's own size of 40
    // would give another figure.
    EXPECT_NEAR(a->estimate.primaryUnits[0].between, 4218.75, 1e-8);
    const auto& o = a->estimate.overall;
    EXPECT_NEAR(o.estimate, 292.80694444444444, 1e-10);
    EXPECT_NEAR(o.within, 11990.733410493827, 1e-7);
    EXPECT_NEAR(o.between, 2277.2515864117155, 1e-7);
    EXPECT_NEAR(o.standardError, 119.44867097170040, 1e-9);
    EXPECT_EQ(a->handOver.lowerQuantity, (std::array<std::int64_t, 3>{140, 96, 59}));
    EXPECT_EQ(a->handOver.upperQuantity, (std::array<std::int64_t, 3>{446, 489, 527}));
}

TEST(RhcThreeStageAttribute, RefusalsWithTheirMessages) {
    struct Case {
        std::vector<RhcCountRecord> records;
        std::string message;
    };
    // The first faulty record in file order decides the message: a negative count in record 2 is
    // told before the negative sample size in record 3. Units are numbered anew within each
    // primary unit, so record 3 is secondary unit 1 of primary unit 2.
    const std::vector<Case> cases = {
        {{{10, 2}, {8, 1}, {-5, -1}, {6, 0}},
         "The sample size is negative for primary unit  2 and secondary unit  1"},
        {{{10, 2}, {8, -1}, {-5, 1}, {6, 0}},
         "The number of items with the desired characteristic is negative for primary unit  1 "
         "and secondary unit  2"},
        {{{10, 2}, {8, 1}, {5, 1}, {6, 7}},
         "The sample size is less than the number of items having the attribute of interest for "
         "primary unit  2 and secondary unit  2"},
        {{{10, 2}, {81, 1}, {5, 1}, {6, 0}},
         "The universe size is less than the sample size for primary unit  1 and secondary unit  "
         "2"},
        {{{10, 2}, {8, 1}, {5, 1}}, kRhcRecordCountMismatch},
    };
    for (const Case& c : cases) {
        const auto a = appraiseRhcThreeStageAttribute(workedExampleUnits(), c.records);
        ASSERT_FALSE(a) << c.message;
        EXPECT_EQ(a.error(), c.message);
    }

    // The secondaries and the records are cut along with the primaries, so that the lists still
    // match and the refusal comes from the number of primary units.
    RhcThreeStageUnits one = workedExampleUnits();
    one.primaries.resize(1);
    one.secondaries.resize(2);
    const auto single = appraiseRhcThreeStageAttribute(one, {{10, 2}, {8, 1}});
    ASSERT_FALSE(single);
    EXPECT_EQ(single.error(), "At least two primary units must be sampled: the variance between "
                              "primary units cannot be estimated from fewer.");

    // A primary unit whose only sampled secondary unit stands for its whole universe.
    RhcThreeStageUnits lone = workedExampleUnits();
    lone.primaries[1] = {"PU two", 3, 15, 25, 2, 1};
    lone.secondaries.resize(3);
    // With a single group of 3 in a universe of 3, the divisor N² - ΣN² is 9 - 9 = 0, so the
    // variance between secondary units has no value.
    lone.secondaries[2].groupUnits = 3;
    const auto undefined = appraiseRhcThreeStageAttribute(lone, {{10, 2}, {8, 1}, {5, 1}});
    ASSERT_FALSE(undefined);
    // Searching backwards from position 0 can match only at the start, so this fixes the prefix
    // naming the unit and leaves the rest of the wording open.
    EXPECT_EQ(undefined.error().rfind("Primary unit 2: ", 0), 0U) << undefined.error();
}
