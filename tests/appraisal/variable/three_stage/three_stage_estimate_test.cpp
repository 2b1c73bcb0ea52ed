/*
 * Checks estimateThreeStage against figures worked by hand and against a separate reference
 * calculation. Each test writes its sample as nested lists, which build flattens into unit records
 * and one GroupSample per secondary unit; the result is then compared stage by stage. The cases
 * cover one column, two columns and samples that must be refused. The tests share no state, so
 * each can be changed alone.
 */
#include "appraisal/variable/three_stage/three_stage_estimate.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using namespace tolvane::appraisal::variable;
using tolvane::datasources::ThreeStageUnits;
using tolvane::state::DataFormatCode;

// A secondary unit of a case: M_ij and its items (one value, or a pair for two columns).
struct CaseSecondary {
    // A double because a third-stage universe may be fractional, as 8.5 is in the unequal case.
    double universe;
    std::vector<std::pair<double, double>> items;
};
struct CasePrimary {
    std::int64_t universe;
    std::vector<CaseSecondary> secondary;
};

// samples[j] belongs to units.secondary[j]. Both run on across the primary units, so in the worked
// example entries 0 and 1 are the first primary unit's and 2 and 3 the second's.
struct Built {
    ThreeStageUnits units;
    std::vector<GroupSample> samples;
};

Built build(const std::vector<CasePrimary>& primaries, DataFormatCode format) {
    Built b;
    int id = 0;
    for (const auto& p : primaries) {
        // The sample size comes from the list itself, so a case cannot state a count that
        // disagrees with its items.
        b.units.primary.push_back({"PU" + std::to_string(++id), p.universe,
                                   static_cast<std::int64_t>(p.secondary.size())});
        for (const auto& s : p.secondary) {
            b.units.secondary.push_back(
                {"SU", s.universe, static_cast<std::int64_t>(s.items.size())});
            GroupSample g;
            for (const auto& [a, c] : s.items) {
                // Both one-column formats, examined and audited, take their value from a, so those
                // cases write 0 for c.
                addItem(g, format, a, c);
            }
            b.samples.push_back(g);
        }
    }
    return b;
}

// v1, v2 and v3 are the variance parts of the three stages and stdErr is the root of their sum:
// 1805 + 1123.75 + 210 = 3138.75, whose root is 56.0245. Places 0, 1 and 2 of the arrays are the
// 80, 90 and 95 percent levels.
struct Expected {
    double estimate, v1, v2, v3, stdErr;
    std::array<double, 3> precision, lower, upper;
};

void expectTotal(const ThreeStageKindTotal& t, const Expected& e) {
    // The tolerance grows with the figure, about 3.9e-7 for 392.5, and the added 1 keeps it above
    // zero for an expected 0. The limits borrow it because a limit can be negative.
    const double tol = 1e-9 * (1.0 + std::abs(e.estimate));
    EXPECT_NEAR(t.estimate, e.estimate, tol);
    EXPECT_NEAR(t.firstStage, e.v1, 1e-9 * (1.0 + e.v1));
    EXPECT_NEAR(t.secondStage, e.v2, 1e-9 * (1.0 + e.v2));
    EXPECT_NEAR(t.thirdStage, e.v3, 1e-9 * (1.0 + e.v3));
    EXPECT_NEAR(t.stdErr, e.stdErr, 1e-10 * (1.0 + e.stdErr));
    for (std::size_t l = 0; l < 3; ++l) {
        EXPECT_NEAR(t.precision[l], e.precision[l], 1e-9 * (1.0 + e.precision[l]));
        EXPECT_NEAR(t.lowerLimit[l], e.lower[l], tol);
        EXPECT_NEAR(t.upperLimit[l], e.upper[l], tol);
    }
}

// The worked example of the three-stage estimator (N = 10, n = 2), by hand: secondary-unit totals
// 10, 12, 20 and 3, primary-unit totals 44 and 34.5, estimate 392.5, V1 = 1805, V2 = 1123.75,
// V3 = 210, standard error 56.0245481909, 80 percent limits 320.7017 and 464.2983.  The digits
// beyond the hand figures are those of tests/appraisal/variable/three_stage/reference/
// three_stage_estimator.py.
TEST(ThreeStageEstimate, ReproducesTheWorkedExample) {
    // The first secondary unit has mean 2, times 5 gives 10. The primary units expand to 4/2 x (10
    // + 12) = 44 and 3/2 x (20 + 3) = 34.5, and the whole to 10/2 x (44 + 34.5) = 392.5.
    const auto b = build({{4, {{5, {{1, 0}, {3, 0}}}, {6, {{2, 0}, {2, 0}}}}},
                          {3, {{4, {{4, 0}, {6, 0}}}, {2, {{1, 0}, {2, 0}}}}}},
                         DataFormatCode::Examined);
    const auto r = estimateThreeStage(10, b.units, b.samples, DataFormatCode::Examined);
    ASSERT_TRUE(r) << r.error();
    EXPECT_EQ(r->kindCount(), 1u);
    const std::array<double, 4> totals = {10, 12, 20, 3};
    for (std::size_t j = 0; j < 4; ++j) {
        EXPECT_DOUBLE_EQ(r->secondary[j].total[0], totals[j]);
    }
    EXPECT_DOUBLE_EQ(r->primary[0].estimate[0], 44);
    EXPECT_DOUBLE_EQ(r->primary[1].estimate[0], 34.5);
    // meanTotal is the plain mean of the sampled secondary totals, (10 + 12) / 2 and (20 + 3) / 2,
    // before expansion by the number of secondary units.
    EXPECT_DOUBLE_EQ(r->primary[0].meanTotal[0], 11);
    EXPECT_DOUBLE_EQ(r->primary[1].meanTotal[0], 11.5);
    EXPECT_EQ(r->primary[0].itemCount, 4);
    EXPECT_DOUBLE_EQ(r->secondary[0].variance[0], 2);
    EXPECT_DOUBLE_EQ(r->secondary[3].mean[0], 1.5);
    // V1 = 10 x 8 / 2 x 45.125, where 45.125 is the sample variance of 44 and 34.5. V2 = 10/2 x (4
    // x 2 / 2 x 2 + 3 x 1 / 2 x 144.5) from the secondary totals. The precision is z times the
    // standard error, 1.28155 x 56.0245 = 71.798.
    expectTotal(r->overall[0],
                {392.5,
                 1805,
                 1123.75,
                 210,
                 56.02454819094929568,
                 {71.79834744306236749, 92.15218129017403472, 109.8060967043862303},
                 {320.7016525569376325, 300.3478187098259653, 282.6939032956137697},
                 {464.2983474430623675, 484.6521812901740347, 502.3060967043862303}});
    // The universe counts add up over the sampled units only: 4 + 3 secondary units and 5 + 6 + 4
    // + 2 items.
    EXPECT_EQ(r->secondaryUniverseCount, 7);
    EXPECT_EQ(r->secondarySampleCount, 4);
    EXPECT_EQ(r->itemUniverseCount, 17);
    EXPECT_EQ(r->itemSampleCount, 8);
}

// Unequal units: a primary unit sampled whole, one with a single secondary unit, a fractional
// third-stage universe, a secondary unit sampled whole, a single item, zero and negative values.
// Figures from tests/appraisal/variable/three_stage/reference/three_stage_estimator.py (UNEQUAL).
TEST(ThreeStageEstimate, AgreesWithTheReferenceOnUnequalUnits) {
    // A unit sampled whole adds nothing to the variance of its stage, and neither does a lone
    // secondary unit or item, for which n - 1 would be a zero divisor.
    const auto b = build(
        {{5, {{10, {{12.5, 0}, {7.25, 0}, {0, 0}}}, {8.5, {{3, 0}, {4, 0}}}, {20, {{100, 0}}}}},
         {2, {{4, {{1, 0}, {2, 0}, {3, 0}, {4, 0}}}, {6, {{-2, 0}, {5, 0}, {5, 0}}}}},
         {6, {{12, {{30, 0}, {10.75, 0}, {22, 0}, {0, 0}, {8, 0}}}}}},
        DataFormatCode::Audited);
    const auto r = estimateThreeStage(7, b.units, b.samples, DataFormatCode::Audited);
    ASSERT_TRUE(r) << r.error();
    // The 95 percent lower limit is negative: limits are the estimate less or plus the precision,
    // not cut off at zero.
    expectTotal(r->overall[0],
                {10587.35740740740740741,
                 29747069.13754458161866,
                 9883206.360596707818930,
                 36929.24904320987654321,
                 6298.190593113588787445,
                 {8071.456014705511806564, 10359.60164031155640095, 12344.22673027125536466},
                 {2515.901392701895600844, 227.7557670958510064541, -1756.869322863847957253},
                 {18658.81342211291921397, 20946.95904771896380836, 22931.58413767866277207}});
    EXPECT_EQ(r->itemUniverseCount, 60); // 10 + 8.5 + 20 + 4 + 6 + 12 = 60.5, halves to even
}

// Two columns: examined and audited values give the three kinds, the difference derived.
// Figures from tests/appraisal/variable/three_stage/reference/three_stage_estimator.py (PAIRS).
TEST(ThreeStageEstimate, AgreesWithTheReferenceForEveryKindOfPairs) {
    const auto b = build({{3, {{5, {{100, 90}, {50, 50}}}, {4, {{20, 0}, {80, 75}}}}},
                          {4, {{7, {{10, 10}, {30, 25}, {60, 60}}}, {3, {{45, 40}, {15, 15}}}}}},
                         DataFormatCode::ExaminedAudited);
    const auto r = estimateThreeStage(9, b.units, b.samples, DataFormatCode::ExaminedAudited);
    ASSERT_TRUE(r) << r.error();
    ASSERT_EQ(r->kindCount(), 3u);
    // The rows are examined, audited and difference. The estimates subtract, 6791.25 - 6112.5 =
    // 678.75, but the variances do not, since they come from the spread of the item differences.
    const std::array<std::array<double, 5>, 3> figures = {{
        {6791.25, 733698.4375, 288259.375, 171156.25, 1092.297607110809338699},
        {6112.5, 316093.75, 309306.25, 175956.25, 895.1850367382153690598},
        {678.75, 86635.9375, 2265.625, 6437.5, 308.7702422514190404670},
    }};
    for (std::size_t k = 0; k < 3; ++k) {
        const auto& t = r->overall[k];
        EXPECT_NEAR(t.estimate, figures[k][0], 1e-9) << k;
        EXPECT_NEAR(t.firstStage, figures[k][1], 1e-7) << k;
        EXPECT_NEAR(t.secondStage, figures[k][2], 1e-7) << k;
        EXPECT_NEAR(t.thirdStage, figures[k][3], 1e-7) << k;
        EXPECT_NEAR(t.stdErr, figures[k][4], 1e-9) << k;
    }
    EXPECT_EQ(r->primary[0].nonzero[2], 3); // differences 10, 0, 20 and 5
}

// Each sample breaks one rule only: 1 unit of 10 is within its universe but gives no variance
// between units, while 2 units of 1 pass the first rule and fail the second.
TEST(ThreeStageEstimate, RefusesFewerThanTwoPrimaryUnitsAndASampleAboveTheUniverse) {
    const auto one = build({{4, {{5, {{1, 0}, {3, 0}}}}}}, DataFormatCode::Examined);
    const auto r1 = estimateThreeStage(10, one.units, one.samples, DataFormatCode::Examined);
    ASSERT_FALSE(r1);
    EXPECT_EQ(r1.error(), kAtLeastTwoPrimaryUnits);
    const auto two = build({{4, {{5, {{1, 0}}}}}, {4, {{5, {{1, 0}}}}}}, DataFormatCode::Examined);
    const auto r2 = estimateThreeStage(1, two.units, two.samples, DataFormatCode::Examined);
    ASSERT_FALSE(r2);
    EXPECT_EQ(r2.error(), "The sample size must be less than or equal to the universe size.");
}

} // namespace
