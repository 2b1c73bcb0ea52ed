// Expected figures: tests/appraisal/variable/poststratified/reference/poststratified_variance.py
// (exact fractions for Cochran, Sampling Techniques, 3rd ed., 1977, equation 5A.9), and the
// worked example of the poststratified estimator (3,600; SE 858.0210; 95 percent 1,681.6902).
#include "appraisal/variable/poststratified/poststratified_cases.h"
#include "appraisal/variable/poststratified/poststratified_estimate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace {

using tolvane::appraisal::variable::addItem;
using tolvane::appraisal::variable::estimatePoststratified;
using tolvane::appraisal::variable::GroupSample;
using tolvane::appraisal::variable::PoststratifiedResults;
using tolvane::datasources::GroupSizes;
using tolvane::state::DataFormatCode;

using tolvane::appraisal::variable::testing::estimate;
using tolvane::appraisal::variable::testing::Stratum;

// Relative agreement to 12 digits with the 40-digit reference.
void expectClose(double actual, double expected) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * 1e-12 + 1e-12) << expected;
}

TEST(PoststratifiedEstimate, ReproducesTheWorkedExample) {
    const auto r = estimate({{100, {{10, 0}, {20, 0}}}, {300, {{5, 0}, {7, 0}, {9, 0}}}},
                            DataFormatCode::Examined);
    ASSERT_EQ(r.strata.size(), 2U);
    EXPECT_EQ(r.sampleSize, 5);
    EXPECT_EQ(r.universeSize, 400);
    const auto& s1 = r.strata[0].kinds[0];
    EXPECT_DOUBLE_EQ(s1.mean, 15);
    EXPECT_DOUBLE_EQ(s1.pointEstimate, 1500);
    expectClose(s1.stdDev, 7.071067811865475244);
    expectClose(s1.variance, 635000);
    expectClose(s1.stdErr, 796.8688725254613683);
    expectClose(s1.precision[2], 1561.834290550900596);
    expectClose(s1.lowerLimit[2], 1500 - 1561.834290550900596);
    expectClose(s1.upperLimit[2], 1500 + 1561.834290550900596);
    const auto& s2 = r.strata[1].kinds[0];
    EXPECT_DOUBLE_EQ(s2.pointEstimate, 2100);
    expectClose(s2.stdDev, 2);
    expectClose(s2.variance, 101200);
    expectClose(s2.stdErr, 318.1194744117373271);

    const auto& o = r.overall[0];
    EXPECT_DOUBLE_EQ(o.pointEstimate, 3600);
    expectClose(o.weightedSum, 15.5);
    expectClose(o.complementSum, 38.5);
    expectClose(o.stdErr, 858.0209787645055011);
    expectClose(o.precision[0], 1099.598128606105225);
    expectClose(o.precision[1], 1411.318918920843824);
    expectClose(o.precision[2], 1681.690216358190928);
    expectClose(o.lowerLimit[2], 1918.309783641809072);
    expectClose(o.upperLimit[2], 5281.690216358190928);
    // The variance of the overall total is the sum of the strata's shares.
    expectClose(o.stdErr * o.stdErr, s1.variance + s2.variance);
    // A one-column format forms the overall figures of its one kind only.
    EXPECT_EQ(r.overall[1].stdErr, 0.0);
    EXPECT_EQ(r.overall[2].precision[2], 0.0);
}

// Three strata of examined and audited values; the third stratum's differences (5, -5, 0)
// sum to zero but vary, so that stratum has a standard deviation of 5 and a share of the
// variance (the figures of a rule that leaves such a stratum at 0 would be wrong).
TEST(PoststratifiedEstimate, ReproducesThreeStrataOfTwoColumns) {
    const auto r = estimate({{250, {{120, 120}, {85.5, 80}, {230, 230}, {64.25, 60.25}}},
                             {400, {{40, 40}, {310, 300}, {55, 55}, {18, 18}, {92.75, 90}}},
                             {150, {{500, 495}, {275, 280}, {333.33, 333.33}}}},
                            DataFormatCode::ExaminedAudited);
    struct KindCase {
        std::size_t kind;
        double estimate, weighted, complement, stdErr, precision95, lower80;
        double stratum3StdDev, stratum3StdErr;
    };
    const KindCase cases[] = {
        {0, 127910.875, 11310.939605729167, 21870.0264859375, 26294.51422514304599,
         51536.30087225507506, 94213.09912952265682, 116.7663463217605920, 13547.46836775677326},
        {1, 126297.125, 10702.325022395833, 20691.786902604166, 25577.18329269471869,
         50130.35807965985792, 93518.64570901566530, 111.9570436968274602, 12989.48332125447352},
        {2, 1613.75, 16.536197916666666, 35.122135416666666, 1012.324047354330041,
         1984.118673498252353, 316.4045322742076203, 5, 580.1101427985704318},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const auto& o = r.overall[c.kind];
        expectClose(o.pointEstimate, c.estimate);
        expectClose(o.weightedSum, c.weighted);
        expectClose(o.complementSum, c.complement);
        expectClose(o.stdErr, c.stdErr);
        expectClose(o.precision[2], c.precision95);
        expectClose(o.lowerLimit[0], c.lower80);
        expectClose(r.strata[2].kinds[c.kind].stdDev, c.stratum3StdDev);
        expectClose(r.strata[2].kinds[c.kind].stdErr, c.stratum3StdErr);
    }
    const auto& zeroSum = r.strata[2].kinds[2];
    EXPECT_EQ(zeroSum.mean, 0.0);
    EXPECT_EQ(zeroSum.pointEstimate, 0.0);
    expectClose(zeroSum.precision[0], 743.4410616920414444);
    expectClose(zeroSum.lowerLimit[0], -743.4410616920414444);
}

// Strata that give nothing to estimate from: a single item, only zeros, equal values.
TEST(PoststratifiedEstimate, StrataWithoutSpreadAddNoVariance) {
    const auto r = estimate({{10, {{7, 0}}}, {20, {{0, 0}, {0, 0}}}, {30, {{4, 0}, {4, 0}}}},
                            DataFormatCode::Audited);
    const auto& single = r.strata[0].kinds[0];
    EXPECT_EQ(single.pointEstimate, 70.0);
    EXPECT_EQ(single.stdDev, 0.0);
    EXPECT_EQ(single.stdErr, 0.0);
    EXPECT_EQ(single.lowerLimit[2], 70.0); // limits equal the estimate
    const auto& zeros = r.strata[1].kinds[0];
    EXPECT_EQ(zeros.pointEstimate, 0.0);
    EXPECT_EQ(zeros.upperLimit[0], 0.0);
    EXPECT_EQ(r.strata[2].kinds[0].stdDev, 0.0);
    // No stratum with spread: the overall estimate only.
    EXPECT_EQ(r.overall[0].pointEstimate, 70.0 + 0.0 + 120.0);
    EXPECT_EQ(r.overall[0].stdErr, 0.0);
    EXPECT_EQ(r.overall[0].upperLimit[2], 0.0);
}

} // namespace
