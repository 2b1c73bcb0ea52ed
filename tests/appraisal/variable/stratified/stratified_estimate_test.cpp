/*
 * Checks estimateStratified, which turns the samples and sizes of the strata into figures for each
 * stratum and for the whole. The helper estimate builds both inputs from plain lists of values, so
 * a test states only universe sizes and items. Expected figures come from a worked example, an
 * independent reference and the unrestricted estimate of a single group. Within a stratum the
 * limits use t values, while the overall limits use z values on the sum of the stratum variances.
 * Arrays of limits and precisions are indexed 0, 1, 2 for 80, 90 and 95 percent.
 */
#include "appraisal/variable/stratified/stratified_estimate.h"

#include "appraisal/variable/mean_per_unit_estimate.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using tolvane::appraisal::variable::estimateGroup;
using tolvane::appraisal::variable::estimateStratified;
using tolvane::appraisal::variable::GroupSample;
using tolvane::appraisal::variable::StratifiedResults;
using tolvane::datasources::GroupSizes;
using tolvane::state::DataFormatCode;

struct Stratum {
    std::int64_t universe;
    std::vector<double> values;
};

// Builds one GroupSample and one GroupSizes for each stratum, in the same order, because the two
// lists are matched by position. Values go into the first kind only, even if another format is
// passed.
StratifiedResults estimate(const std::vector<Stratum>& strata,
                           DataFormatCode format = DataFormatCode::Examined) {
    std::vector<GroupSample> samples;
    std::vector<GroupSizes> sizes;
    for (const auto& s : strata) {
        GroupSample g;
        for (double v : s.values) {
            ++g.itemCount;
            g.kinds[0].add(v);
        }
        samples.push_back(g);
        // The sample size is taken from the counted items, so the two inputs agree by
        // construction.
        sizes.push_back({s.universe, g.itemCount});
    }
    auto r = estimateStratified(samples, sizes, format);
    // EXPECT is used because the ASSERT macros return without a value and so do not compile in a
    // function that returns a result.
    EXPECT_TRUE(r);
    return *r;
}

// The worked example of the stratified estimation: stratum 1, N = 100, items 10, 20, 30, 40;
// stratum 2, N = 50, items 5 and 15; figures to three decimals as the example gives them.
TEST(StratifiedEstimate, ReproducesTheWorkedExample) {
    const StratifiedResults r = estimate({{100, {10, 20, 30, 40}}, {50, {5, 15}}});
    ASSERT_EQ(r.strata.size(), 2U);
    const auto& s1 = r.strata[0].kinds[0];
    EXPECT_DOUBLE_EQ(s1.mean, 25);
    EXPECT_DOUBLE_EQ(s1.pointEstimate, 2500);
    // The squared deviations are 225 + 25 + 25 + 225 = 500, and s is sqrt(500 / 3), with n - 1 as
    // the divisor.
    EXPECT_NEAR(s1.stdDev, 12.909944, 5e-7);
    EXPECT_NEAR(s1.stdErr, 6.324555, 5e-7);
    // Four items leave three degrees of freedom. The t values are compared exactly, so they must
    // come out already rounded to twelve decimals.
    EXPECT_EQ(r.strata[0].t.t80, 1.637744353696);
    EXPECT_EQ(r.strata[0].t.t90, 2.353363434802);
    EXPECT_EQ(r.strata[0].t.t95, 3.182446305284);
    EXPECT_NEAR(s1.precisionAmount[0], 1035.800, 5e-4);
    EXPECT_NEAR(s1.precisionAmount[1], 1488.398, 5e-4);
    EXPECT_NEAR(s1.precisionAmount[2], 2012.756, 5e-4);
    EXPECT_NEAR(s1.lowerLimit[0], 1464.200, 5e-4);
    EXPECT_NEAR(s1.upperLimit[0], 3535.800, 5e-4);
    EXPECT_NEAR(s1.skewness, 0, 1e-12);
    // Kurtosis divides by n, not n - 1: the fourth moment 25,625 over the squared second moment
    // 125 * 125 gives 1.64. Nothing is subtracted for the normal curve.
    EXPECT_NEAR(s1.kurtosis, 1.64, 1e-12);

    const auto& s2 = r.strata[1].kinds[0];
    EXPECT_DOUBLE_EQ(s2.mean, 10);
    EXPECT_DOUBLE_EQ(s2.pointEstimate, 500);
    EXPECT_NEAR(s2.stdDev, 7.071068, 5e-7);
    EXPECT_NEAR(s2.stdErr, 4.898979, 5e-7);
    EXPECT_EQ(r.strata[1].t.t80, 3.077683537175);
    EXPECT_EQ(r.strata[1].t.t95, 12.706204736175);
    EXPECT_NEAR(s2.precisionAmount[0], 753.875, 5e-4);
    EXPECT_NEAR(s2.lowerLimit[0], -253.875, 5e-4);
    EXPECT_NEAR(s2.upperLimit[0], 1253.875, 5e-4);
    EXPECT_NEAR(s2.skewness, 0, 1e-12);
    EXPECT_NEAR(s2.kurtosis, 1, 1e-12);

    const auto& total = r.overall[0];
    EXPECT_EQ(r.sampleSize, 6);
    EXPECT_EQ(r.universeSize, 150);
    EXPECT_DOUBLE_EQ(total.pointEstimate, 3000);
    // Each stratum adds N * N * s * s / n * (1 - n / N): 10,000 * 41.667 * 0.96 = 400,000 and
    // 2,500 * 25 * 0.96 = 60,000.
    EXPECT_NEAR(total.variance, 460000, 1e-6);
    EXPECT_NEAR(total.stdErr, 678.233, 5e-4);
    EXPECT_NEAR(total.precision[0], 869.191, 5e-4);
    EXPECT_NEAR(total.precision[1], 1115.594, 5e-4);
    EXPECT_NEAR(total.precision[2], 1329.312, 5e-4);
    EXPECT_NEAR(total.lowerLimit[0], 2130.809, 5e-4);
    EXPECT_NEAR(total.upperLimit[0], 3869.191, 5e-4);
    // One-column data: the other kinds are empty.
    EXPECT_EQ(r.overall[1].pointEstimate, 0);
    EXPECT_EQ(r.overall[2].stdErr, 0);
}

// Expected totals from tests/appraisal/variable/stratified/reference/stratified_totals.py
// (exact rational arithmetic of Cochran's formulas, which R survey's svytotal also computes).
TEST(StratifiedEstimate, AgreesWithTheIndependentReference) {
    const struct {
        const char* name;
        std::vector<Stratum> strata;
        double total;
        double variance;
        double lower80;
        double upper95;
    } cases[] = {
        // A stratum of +5 and -5: its sum is 0, yet it has spread and adds 2,000.
        {"plus and minus five",
         {{10, {5, -5}}, {20, {1, 2, 3, 4}}},
         50,
         2133.3333333333335,
         -9.192331307823373,
         140.52685872609123},
        {"three strata, examined",
         {{200, {100, 250, 75, 310}}, {120, {40, 60, 55}}, {80, {1000, 980, 1010, 995, 1003}}},
         122758,
         128609810,
         108224.40232146869,
         144985.2195528876},
    };
    for (const auto& c : cases) {
        const StratifiedResults r = estimate(c.strata);
        const auto& o = r.overall[0];
        EXPECT_NEAR(o.pointEstimate, c.total, 1e-9 * c.total) << c.name;
        EXPECT_NEAR(o.variance, c.variance, 1e-9 * c.variance) << c.name;
        // The lower limit can be negative or close to zero, so the tolerance takes the absolute
        // value and adds a small fixed part. The other figures are positive and need only the
        // relative one.
        EXPECT_NEAR(o.lowerLimit[0], c.lower80, 1e-9 * std::abs(c.lower80) + 1e-9) << c.name;
        EXPECT_NEAR(o.upperLimit[2], c.upper95, 1e-9 * c.upper95) << c.name;
    }
    // The +5/-5 stratum keeps mean 0 but has s = 7.0710678118654755.
    const StratifiedResults r = estimate({{10, {5, -5}}, {20, {1, 2, 3, 4}}});
    EXPECT_EQ(r.strata[0].kinds[0].mean, 0);
    EXPECT_NEAR(r.strata[0].kinds[0].stdDev, 7.0710678118654755, 1e-12);
    EXPECT_NEAR(r.strata[0].kinds[0].stdErr, 4.47213595499958, 1e-12);
}

// With one stratum the stratum's figures are those of the unrestricted appraisal.
TEST(StratifiedEstimate, OneStratumEqualsTheUnrestrictedEstimate) {
    const std::vector<double> values{12.5, 0, 7, 31, 18.25};
    const StratifiedResults r = estimate({{1000, values}});
    GroupSample g;
    for (double v : values) {
        ++g.itemCount;
        g.kinds[0].add(v);
    }
    // The same values and the same universe of 1000 go through the function for a single group.
    // The stratum's figures are then compared without tolerance, so the two paths must do the same
    // arithmetic in the same order.
    const auto unrestricted = estimateGroup(g, 1000);
    ASSERT_TRUE(unrestricted);
    const auto& a = r.strata[0].kinds[0];
    const auto& b = unrestricted->kinds[0];
    EXPECT_EQ(a.pointEstimate, b.pointEstimate);
    EXPECT_EQ(a.stdErr, b.stdErr);
    EXPECT_EQ(a.lowerLimit, b.lowerLimit);
    EXPECT_EQ(a.upperLimit, b.upperLimit);
    EXPECT_EQ(a.skewness, b.skewness);
    // The stratified total of one stratum has the same standard error as its total.
    EXPECT_DOUBLE_EQ(r.overall[0].stdErr, b.stdErrTotal(1000));
}

TEST(StratifiedEstimate, EdgeStrataAddNoVariance) {
    // A stratum of one item, one of zeros, one sampled completely, and one ordinary stratum.
    const StratifiedResults r =
        estimate({{10, {4}}, {30, {0, 0, 0}}, {3, {1, 2, 6}}, {100, {10, 20, 30, 40}}});
    // One item leaves no degrees of freedom, so t is 0 and both limits fall on the estimate, 10 *
    // 4 = 40.
    EXPECT_EQ(r.strata[0].t.t80, 0);
    EXPECT_EQ(r.strata[0].kinds[0].lowerLimit[0], 40);
    EXPECT_EQ(r.strata[0].kinds[0].upperLimit[0], 40);
    EXPECT_EQ(r.strata[1].kinds[0].pointEstimate, 0);
    EXPECT_EQ(r.strata[1].kinds[0].upperLimit[2], 0);
    // All three items of three are sampled, so the correction 1 - 3/3 removes the standard error
    // and the limits meet at 9. The t value is still looked up, since the sample has two degrees
    // of freedom.
    EXPECT_EQ(r.strata[2].kinds[0].stdErr, 0);
    EXPECT_EQ(r.strata[2].kinds[0].lowerLimit[0], 9);
    EXPECT_GT(r.strata[2].t.t80, 0);
    // Only the ordinary stratum contributes: 400,000, as in the worked example.
    EXPECT_NEAR(r.overall[0].variance, 400000, 1e-6);
    EXPECT_DOUBLE_EQ(r.overall[0].pointEstimate, 40 + 0 + 9 + 2500);
}

// Universe sizes whose sum passes 32 bits are summed in 64 bits.
TEST(StratifiedEstimate, SumsLargeUniversesInSixtyFourBits) {
    // Fifty strata of 999,999,999 add up to 49,999,999,950, while an unsigned 32-bit number ends
    // at 4,294,967,295. Two items in each make 100, with a mean of 1.5.
    std::vector<Stratum> strata(50, Stratum{999999999, {1, 2}});
    const StratifiedResults r = estimate(strata);
    EXPECT_EQ(r.universeSize, 49999999950);
    EXPECT_EQ(r.sampleSize, 100);
    EXPECT_DOUBLE_EQ(r.overall[0].pointEstimate, 50.0 * 999999999.0 * 1.5);
}

} // namespace
