/*
 * Checks the three-stage estimator against figures worked out independently of it, and the copying
 * of its result into the program state. A design and a flat list of samples, one per secondary
 * unit in design order, go into estimateRHCThreeStage, which yields either figures for secondary
 * units, primary units and the whole, or an error text. The tests follow the figures up through
 * those levels, for one kind of value and for three, then cover inconsistent group figures and
 * refused input. The last test passes a result on to storeRHCThreeStageResults and reads the
 * state, whose tables count units and kinds from 1.
 */
#include "appraisal/variable/rhc_three_stage/rhc_three_stage_estimate.h"

#include "appraisal/variable/rhc_three_stage/rhc_three_stage_cases.h"
#include "appraisal/variable/rhc_three_stage/rhc_three_stage_results.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace tolvane::appraisal::variable;
using namespace tolvane::appraisal::variable::testing;
using tolvane::state::DataFormatCode;

// Relative agreement with the reference's exact figures.
void expectClose(double actual, double expected, const char* what) {
    // The absolute 1e-9 keeps the tolerance above zero when the expected figure is 0. For larger
    // figures the relative part takes over: an expected 68,445 may be off by about 8e-9.
    EXPECT_NEAR(actual, expected, std::fabs(expected) * 1e-13 + 1e-9) << what;
}

TEST(RHCThreeStageEstimate, ReproducesTheWorkedExample) {
    const auto r = estimateRHCThreeStage(workedExampleDesign(), workedExampleSamples(),
                                         DataFormatCode::Examined);
    // An assertion that ends the test here, since the figures read through r below exist only on
    // success.
    ASSERT_TRUE(r.ok()) << r.error();
    ASSERT_EQ(r->kindCount(), 1u);
    // S.U. means 4, 2, 2, 0; ratios 2, 1, 1.5 (and 80 / 50); estimates 80, 16, 36, 0.
    const double means[] = {4, 2, 2, 0};
    // Each ratio is the group's size over the unit's own size, for example 60 / 30 = 2 for SU1.
    const double ratios[] = {2, 1, 1.5, 1.6};
    // Universe x mean x ratio: 10 x 4 x 2 = 80 for SU1 and 12 x 2 x 1.5 = 36 for SU3.
    const double estimates[] = {80, 16, 36, 0};
    for (std::size_t s = 0; s < 4; ++s) {
        EXPECT_DOUBLE_EQ(r->secondary[s].mean[0], means[s]) << s;
        EXPECT_DOUBLE_EQ(r->secondary[s].ratio, ratios[s]) << s;
        EXPECT_DOUBLE_EQ(r->secondary[s].estimate[0], estimates[s]) << s;
    }
    // Y_1 = 96: W = 654.667, B = 1,045.333 stored as 655, 1,045 and 1,700; Y_2 = 36: 96, 576, 672.
    const RHCPrimaryFigures& p1 = r->primary[0];
    EXPECT_DOUBLE_EQ(p1.estimate[0], 96);
    // Each secondary unit adds M (M - m) / m x s² x ratio. SU1 has s² = 13, so 10 x 7 / 3 x 13 x 2
    // = 606.667; SU2 has s² = 2, so 8 x 6 / 2 x 2 x 1 = 48.
    expectClose(p1.within[0], 654.6666666666666667, "W1");
    // The coefficient is (2² + 2² - 4) / (4² - 8) = 0.5. The spread is 100 x (60 x (40/30 - 0.96)²
    // + 40 x (16/40 - 0.96)²) = 2,090.667, where 0.96 is 96 / 100; half of it is 1,045.333.
    expectClose(p1.between[0], 1045.333333333333333, "B1");
    EXPECT_EQ(p1.withinRounded[0], 655);
    EXPECT_EQ(p1.betweenRounded[0], 1045);
    EXPECT_EQ(p1.totalRounded[0], 1700);
    const RHCPrimaryFigures& p2 = r->primary[1];
    EXPECT_DOUBLE_EQ(p2.estimate[0], 36);
    EXPECT_EQ(p2.withinRounded[0], 96);
    EXPECT_EQ(p2.betweenRounded[0], 576);
    EXPECT_EQ(p2.totalRounded[0], 672);
    // Y = 378, V1 = 68,445, V23 = 6,780, SE = 274.2718, 80 percent limits 26.5066 and 729.4934.
    const RHCThreeStageKindTotal& t = r->overall[0];
    // Each primary estimate is raised by its group size over its own size: 96 x 300 / 100 + 36 x
    // 500 / 200 = 288 + 90.
    EXPECT_DOUBLE_EQ(t.estimate, 378);
    // The same form as B1, one stage up: the coefficient is (3² + 4² - 7) / (7² - 25) = 0.75, and
    // 800 x (300 x (0.96 - 0.4725)² + 500 x (0.18 - 0.4725)²) = 91,260, with 0.4725 = 378 / 800.
    expectClose(t.stage1, 68445, "V1");
    // Primary variances are raised by the same ratios as the estimates, not by their squares:
    // 1,700 x 3 + 672 x 2.5 = 6,780.
    expectClose(t.stages23, 6780, "V23");
    expectClose(t.stdErr, 274.2717630380495439455, "SE");
    // The standard error times about 1.28155, the two-sided 80 percent point of the normal
    // distribution.
    expectClose(t.limits[0].precision, 351.4934073061996584466, "precision 80");
    expectClose(t.limits[0].lower, 26.5065926938003415534, "lower 80");
    expectClose(t.limits[0].upper, 729.4934073061996584466, "upper 80");
    // The primary universe is the sum of the primary group counts, 3 + 4. The item universe covers
    // only the sampled secondary units: 10 + 8 + 12 + 6.
    EXPECT_EQ(r->primaryUniverseCount, 7);
    EXPECT_EQ(r->itemUniverseCount, 36);
    EXPECT_EQ(r->itemSampleCount, 11);
    EXPECT_DOUBLE_EQ(t.valueSum, 24);
    EXPECT_EQ(t.nonzero, 7);
}

TEST(RHCThreeStageEstimate, AgreesWithTheReferenceForThreeKinds) {
    // tests/stats/reference/rhc_variance.py, case "three stages, examined / audited /
    // difference" (exact rational arithmetic from the textbook estimator).  North's size, 250,
    // is not the 240 its secondary units' groups add up to: its second stage works with 240.
    struct Expected {
        double estimate, stage1, stages23, se;
        // The three entries of each array are North, East and South, in design order.
        double unitEstimate[3], unitWithin[3], unitBetween[3];
    };
    // Kinds in the order examined, audited, difference. Estimates subtract across kinds (11,826.67
    // - 11,195.83 = 630.83), but variances do not, so the third row needs reference figures of its
    // own.
    const Expected kinds[3] = {
        {11826.66666666666666666666666666666666667,
         27421693.73219373219373219373219373219373,
         5520400.675925925925925925925925925925926,
         5739.520398789402170100534232125245365985,
         {692.5, 1477.333333333333333333333333333333333333, 334},
         {17568.02083333333333333333333333333333333, 596, 22860},
         {3645.833333333333333333333333333333333333, 1061332.385185185185185185185185185185185,
          2320.666666666666666666666666666666666667}},
        {11195.83333333333333333333333333333333333,
         21430680.55555555555555555555555555555556,
         4417517.471560846560846560846560846560847,
         5084.112314565483919803344487892861956955,
         {668.3333333333333333333333333333333333333, 1344, 360.5},
         {18093.61111111111111111111111111111111111, 436, 11121.75},
         {2445.767195767195767195767195767195767196, 848947.2,
          6567.041666666666666666666666666666666667}},
        {630.8333333333333333333333333333333333333,
         457692.6638176638176638176638176638176638,
         78452.25859788359788359788359788359788360,
         732.2191764871686393187838775475009404328,
         {24.16666666666666666666666666666666666667, 133.3333333333333333333333333333333333333,
          -26.5},
         {106.6319444444444444444444444444444444444, 96, 2481.75},
         {119.3783068783068783068783068783068783069, 11851.85185185185185185185185185185185185,
          1080.041666666666666666666666666666666667}},
    };
    const auto r =
        estimateRHCThreeStage(pairsDesign(), pairsSamples(), DataFormatCode::ExaminedAudited);
    ASSERT_TRUE(r.ok()) << r.error();
    ASSERT_EQ(r->kindCount(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        const Expected& e = kinds[k];
        const RHCThreeStageKindTotal& t = r->overall[k];
        // North is raised by 1000 / 250, its stated size, and not by 1000 / 240: 692.5 x 4 +
        // 1,477.333 x 5 + 334 x 5 = 11,826.667.
        expectClose(t.estimate, e.estimate, "estimate");
        expectClose(t.stage1, e.stage1, "stage 1");
        expectClose(t.stages23, e.stages23, "stages 2 and 3");
        expectClose(t.stdErr, e.se, "standard error");
        for (std::size_t i = 0; i < 3; ++i) {
            expectClose(r->primary[i].estimate[k], e.unitEstimate[i], "unit estimate");
            expectClose(r->primary[i].within[k], e.unitWithin[i], "unit within");
            expectClose(r->primary[i].between[k], e.unitBetween[i], "unit between");
        }
    }
    // Differences -1, 2, 0, -1 add up to 0 yet vary: that unit is estimated at 0 and still
    // brings (12 / 4) x 8 x (50 / 25) x 2 = 96 into the within variance of its primary unit.
    EXPECT_DOUBLE_EQ(r->secondary[3].estimate[2], 0.0);
    // E-3, in the same primary unit, has a single sampled item and so no spread to measure: it
    // adds nothing here, although its difference of 10 brings 5 x 10 x 40 / 15 = 133.333 into the
    // estimate.
    EXPECT_DOUBLE_EQ(r->primary[1].within[2], 96.0);
}

TEST(RHCThreeStageEstimate, RefusesWhatHasNoVarianceNamingTheUnit) {
    struct Case {
        const char* what;
        RHCThreeStageDesign design;
        std::string message;
    };
    RHCThreeStageDesign one = workedExampleDesign();
    one.pop_back();
    RHCThreeStageDesign single = workedExampleDesign();
    // The stated sample size drops along with the removed unit, so the design stays consistent and
    // only the lone secondary unit is left to object to.
    single[1].unit.sample = 1;
    single[1].secondaries.pop_back();
    single[1].secondaries[0].groupCount = 5; // its group holds all 5 secondary units
    const Case cases[] = {
        {"one primary unit", one,
         "The sample holds only one primary unit: the variance between primary units cannot be "
         "computed.  An RHC three-stage appraisal needs at least two sampled primary units."},
        {"one secondary unit", single,
         "Primary unit 2 (PU2) has only one sampled secondary unit: the variance between its "
         "secondary units cannot be computed.  Every primary unit needs at least two sampled "
         "secondary units."},
    };
    for (const Case& c : cases) {
        std::vector<GroupSample> samples = workedExampleSamples();
        // Samples are matched to secondary units by position, so cutting the tail leaves 2 or 3
        // samples that still belong to the remaining units. Otherwise the count would disagree
        // with the design, which is an error of its own.
        samples.resize(secondaryUnitCount(c.design));
        const auto r = estimateRHCThreeStage(c.design, samples, DataFormatCode::Examined);
        ASSERT_FALSE(r.ok()) << c.what;
        EXPECT_EQ(r.error(), c.message) << c.what;
    }
}

// A unit file whose primary-unit size or count of secondary units is not what its secondary
// units' groups add up to: the second stage works with the groups (the draw that chose the
// secondary units), the first stage with the size by which the primary unit was drawn.
// Reference: reference/inconsistent_sizes.py, the Rao-Hartley-Cochran variance at both stages
// in exact fractions (worked example, primary unit 1 changed).  Group counts of 3 and 3 against
// an N_i of 4 used to be refused; the groups' own count, 6, gives the coefficient
// c2 = (18 - 6) / (36 - 18) = 2/3.
TEST(RHCThreeStageEstimate, AUnitFileAtOddsWithItsGroupsTakesTheGroups) {
    RHCThreeStageDesign otherSize = workedExampleDesign();
    // Only the first stage sees the 150: the estimate becomes 96 x 300 / 150 + 90 = 282, and
    // stages 2 and 3 give 1,700 x 2 + 1,680 = 5,080. W1 and B1 keep the values of the worked
    // example.
    otherSize[0].unit.size = 150;   // its groups hold 60 + 40 = 100
    otherSize[0].unit.universe = 6; // its groups hold 2 + 2 = 4
    RHCThreeStageDesign crowded = workedExampleDesign();
    // Group counts enter only the between coefficient, so W1 and the estimate stay put while B1
    // grows from 2,090.667 x 1/2 to 2,090.667 x 2/3 = 1,393.778.
    crowded[0].secondaries[0].groupCount = 3;
    crowded[0].secondaries[1].groupCount = 3;
    const struct {
        const char* what;
        RHCThreeStageDesign design;
        double within1, between1, total1;
        double estimate, stage1, stages23, stdErr, precision80;
    } cases[] = {
        {"primary unit 1 of size 150 and 6 secondary units", otherSize, 654.6666666666666666667,
         1045.333333333333333, 1700, 282, 23805, 5080, 169.9558766268468870328,
         217.8072197647085018539},
        {"groups of 3 and 3 secondary units of 4", crowded, 654.6666666666666666667,
         1393.777777777777777778, 2048.444444444444444444, 378, 68445, 7825.333333333333333333,
         276.1708408455413551597, 353.9271734434825552380},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto r =
            estimateRHCThreeStage(c.design, workedExampleSamples(), DataFormatCode::Examined);
        ASSERT_TRUE(r.ok()) << r.error();
        const RHCPrimaryFigures& p1 = r->primary[0];
        EXPECT_DOUBLE_EQ(p1.estimate[0], 96);
        expectClose(p1.within[0], c.within1, "W1");
        expectClose(p1.between[0], c.between1, "B1");
        expectClose(p1.total[0], c.total1, "V1");
        const RHCPrimaryFigures& p2 = r->primary[1];
        EXPECT_DOUBLE_EQ(p2.estimate[0], 36);
        expectClose(p2.within[0], 96, "W2");
        expectClose(p2.between[0], 576, "B2");
        const RHCThreeStageKindTotal& t = r->overall[0];
        expectClose(t.estimate, c.estimate, "Y");
        expectClose(t.stage1, c.stage1, "stage 1");
        // The crowded case also shows that unrounded variances are carried upward: 2,048.444 x 3 +
        // 1,680 = 7,825.333, whereas the rounded 655 + 1,394 would lead to 7,827.
        expectClose(t.stages23, c.stages23, "stages 2 and 3");
        expectClose(t.stdErr, c.stdErr, "SE");
        expectClose(t.limits[0].precision, c.precision80, "precision 80");
        expectClose(t.limits[0].lower, c.estimate - c.precision80, "lower 80");
    }
}

TEST(RHCThreeStageEstimate, RefusesSamplesThatDoNotFitTheDescription) {
    std::vector<GroupSample> fewer = workedExampleSamples();
    fewer.pop_back();
    auto r = estimateRHCThreeStage(workedExampleDesign(), fewer, DataFormatCode::Examined);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(
        r.error(),
        "The sample data hold values for 3 secondary units; the P.U./S.U. description has 4.");

    std::vector<GroupSample> shortUnit = workedExampleSamples();
    // The number of samples still matches here, so the check per unit has to catch this one. A
    // count of 1 also exercises the singular "item" in the message.
    shortUnit[1] = sampleOf({3});
    r = estimateRHCThreeStage(workedExampleDesign(), shortUnit, DataFormatCode::Examined);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error(), "The sample data hold 1 item for secondary unit 2 (SU2) of primary unit 1 "
                         "(PU1), whose sample size is 2.");
}

TEST(RHCThreeStageResults, StoresWhatTheResultsFormShows) {
    const auto r = estimateRHCThreeStage(workedExampleDesign(), workedExampleSamples(),
                                         DataFormatCode::Examined);
    ASSERT_TRUE(r.ok()) << r.error();
    tolvane::state::ProgramState state;
    // Figures of an earlier run must not survive.
    state.variable.PointEstimate.at(9, 2) = 5;
    // Nine rows are more than the two primary units need, so rows left over from a larger earlier
    // run would show in the size checked below.
    state.rhcThreeStage.ThreeStagePUValue.assign(9, {7, 7, 7, 7});
    storeRHCThreeStageResults(*r, state);

    const auto& t = state.rhcThreeStage;
    const auto& v = state.variable;
    EXPECT_EQ(t.PUSampleCount, 2);
    EXPECT_EQ(t.PUUniverseCount, 7);
    EXPECT_EQ(t.PrimaryUnitId[2], "PU2");
    EXPECT_EQ(t.SecondaryUnitId[3], "SU3");
    // Secondary units are numbered straight through the whole design, not afresh in each primary
    // unit, so PU2 owns numbers 3 to 4, both ends included.
    EXPECT_EQ(t.PUSecondaryRange[2][0], 3);
    EXPECT_EQ(t.PUSecondaryRange[2][1], 4);
    // The tables per primary unit take the rounded variances, 655 for 654.667.
    EXPECT_EQ(t.RHCWithinVariance[1][1], 655);
    EXPECT_EQ(t.RHCBetweenVariance[1][1], 1045);
    EXPECT_EQ(t.RHCTotalVariance[1][1], 1700);
    // At the overall level the "within" table holds the stage 1 variance and the "between" table
    // that of stages 2 and 3.
    EXPECT_DOUBLE_EQ(t.RHCWithinVarianceTotal[1], 68445);
    EXPECT_DOUBLE_EQ(t.RHCBetweenVarianceTotal[1], 6780);
    // P.U. 1: 5 items sampled, 4 nonzero, 18 in the universes, estimate 96; its secondary units'
    // estimates 80 and 16 have the mean 48.
    EXPECT_EQ(t.ThreeStagePUSummary[1][1][1], 5);
    EXPECT_EQ(t.ThreeStagePUSummary[1][2][1], 4);
    EXPECT_EQ(t.ThreeStagePUSummary[1][4][1], 18);
    EXPECT_EQ(t.ThreeStagePUSummary[1][5][1], 96);
    EXPECT_DOUBLE_EQ(t.ThreeStagePUValue[1][1], 48);
    EXPECT_DOUBLE_EQ(t.ThreeStagePUValue[2][1], 18);
    // Row 0 is unused, plus one row for each of the two primary units.
    EXPECT_EQ(t.ThreeStagePUValue.size(), 3u);

    // In these tables index 0 is the whole sample, and 1 to 4 are the secondary units in their
    // running numbers.
    EXPECT_EQ(v.GroupSampleSize.get(0), 11);
    EXPECT_EQ(v.GroupUniverseSize.get(0), 36);
    EXPECT_EQ(v.GroupSampleSize.get(3), 4);
    EXPECT_EQ(v.GroupUniverseSize.get(3), 12);
    EXPECT_DOUBLE_EQ(v.GroupMean.get(1, 1), 4);
    EXPECT_DOUBLE_EQ(v.PointEstimate.get(3, 1), 36);
    EXPECT_DOUBLE_EQ(v.PointEstimate.get(0, 1), 378);
    EXPECT_DOUBLE_EQ(v.GroupNonzeroCount.get(4, 1), 0);
    EXPECT_DOUBLE_EQ(v.GroupNonzeroCount.get(0, 1), 7);
    EXPECT_NEAR(v.LowerLimit80.get(0, 1), 26.5066, 5e-5);
    EXPECT_NEAR(v.UpperLimit80.get(0, 1), 729.4934, 5e-5);
    // Unit 9 lies beyond this run's four secondary units and kind 2 beyond its single kind, so the
    // 5 planted above could not be cleared by overwriting the current cells alone.
    EXPECT_DOUBLE_EQ(v.PointEstimate.get(9, 2), 0.0);
    EXPECT_DOUBLE_EQ(v.PointEstimate.get(0, 2), 0.0);
}

} // namespace
