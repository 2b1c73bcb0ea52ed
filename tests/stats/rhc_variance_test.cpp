// The RHC estimate of a total and its variance, two stages, three stages and counts.  Every
// expected figure is printed by tests/stats/reference/rhc_variance.py, which computes the
// estimator of Rao, Hartley and Cochran (1962) in exact rational arithmetic from the raw values.
#include "stats/rhc_variance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace tolvane::stats;

namespace {

// Relative agreement to 12 digits (the figures run from 0 to 3.5e17).
void expectClose(double actual, double expected, const std::string& what) {
    // The absolute floor takes over for expected figures below 1000, where 1e-12 of the figure
    // would be less than 1e-9. It is needed above all for an expected 0, which would otherwise
    // allow no rounding at all.
    const double tolerance = std::max(1e-9, std::fabs(expected) * 1e-12);
    EXPECT_NEAR(actual, expected, tolerance) << what;
}

// Sum of squared deviations from the mean, in two passes. Subtracting the mean before squaring
// keeps the digits of large values lying close together, which a difference of power sums would
// lose. For 10, 20, 0, 30 the mean is 15 and the result 225 + 225 + 25 + 25 = 500.
double deviations(const std::vector<double>& values) {
    double sum = 0.0;
    for (double v : values) {
        sum += v;
    }
    // With no values the mean is set to 0 to avoid 0 / 0; the result is then 0.
    const double mean = values.empty() ? 0.0 : sum / static_cast<double>(values.size());
    double squares = 0.0;
    for (double v : values) {
        squares += (v - mean) * (v - mean);
    }
    return squares;
}

// Raw input for one unit. The expected unit estimate is groupSize / z x M x mean of the values:
// 100 / 30 x 40 x 15 = 2000 for the first unit of the first case below. The number of sampled
// elements is not stored but taken from the length of values.
struct SampledUnit {
    double z, groupSize;
    std::int64_t groupCount, M;
    std::vector<double> values;
};

// Reduces the raw values to the count, sum and squared deviations that simpleRandomUnit takes. The
// argument order matters: the group count, M and the sample count are neighbouring integers, so a
// swap would compile.
RHCUnit toUnit(const SampledUnit& u) {
    double sum = 0.0;
    for (double v : u.values) {
        sum += v;
    }
    return simpleRandomUnit(u.z, u.groupSize, u.groupCount, u.M,
                            static_cast<std::int64_t>(u.values.size()), sum, deviations(u.values));
}

// Holds no unit total, because expectFigures checks that total against within + between.
struct UnitExpected {
    double estimate, within, between;
};

// Expected figures in the order in which the reference values are written out below; most members
// are doubles, so a changed order would compile and compare the wrong figures. The limits
// themselves are not listed but follow from the estimate and the three precisions.
struct Expected {
    std::vector<UnitExpected> units;
    std::int64_t N;
    double Z, coefficient, estimate, within, between, total, standardError;
    double precision80, precision90, precision95;
};

void expectFigures(const RHCEstimate& r, const Expected& e, const std::string& what) {
    // Must stay a fatal assertion: it leaves the function before the loop could index past the end
    // of r.units.
    ASSERT_EQ(r.units.size(), e.units.size()) << what;
    for (std::size_t i = 0; i < e.units.size(); ++i) {
        const std::string unit = what + ", unit " + std::to_string(i + 1);
        expectClose(r.units[i].estimate, e.units[i].estimate, unit + " estimate");
        expectClose(r.units[i].within, e.units[i].within, unit + " within");
        expectClose(r.units[i].between, e.units[i].between, unit + " between");
        expectClose(r.units[i].total, e.units[i].within + e.units[i].between, unit + " total");
    }
    EXPECT_EQ(r.populationUnitCount, e.N) << what;
    expectClose(r.totalSize, e.Z, what + " Z");
    expectClose(r.betweenCoefficient, e.coefficient, what + " coefficient");
    expectClose(r.estimate, e.estimate, what + " estimate");
    expectClose(r.within, e.within, what + " within");
    expectClose(r.between, e.between, what + " between");
    expectClose(r.totalVariance, e.total, what + " total variance");
    expectClose(r.standardError, e.standardError, what + " standard error");
    // Same order as r.limits: 80, 90, 95 percent.
    const double precisions[] = {e.precision80, e.precision90, e.precision95};
    for (int level = 0; level < 3; ++level) {
        const std::string at = what + " level " + std::to_string(level);
        expectClose(r.limits[level].precision, precisions[level], at + " precision");
        // The lower limit is expected as it comes out, even below 0; no clamping takes place in
        // this estimate.
        expectClose(r.limits[level].lower, e.estimate - precisions[level], at + " lower");
        expectClose(r.limits[level].upper, e.estimate + precisions[level], at + " upper");
    }
}

} // namespace

TEST(RHCVarianceEstimate, TwoStagesAgainstTheExactReference) {
    struct Case {
        const char* what;
        std::vector<SampledUnit> units;
        Expected expected;
    };
    // The coefficient is (sum N_g^2 - N) / (N^2 - sum N_g^2). In the first case the group counts
    // 3, 2, 4, 1 give N = 10 and sum N_g^2 = 30, so 20 / 70 = 0.2857. The first unit's within part
    // is (40 / 4) x 36 x (100 / 30) x 500 / 3 = 200000. Its between part is 0.2857 x 300 x 100 x
    // (600 / 30 - 3640 / 300)^2 = 530438.1. In the second case the first unit has all 8 elements
    // sampled, which makes the factor M - m zero.
    const Case cases[] = {
        {"differences of +5 and -5 still vary; a unit of one element has no within part",
         {{30, 100, 3, 40, {10, 20, 0, 30}},
          {20, 50, 2, 25, {5, -5, 0}},
          {45, 120, 4, 60, {7, 9}},
          {10, 30, 1, 10, {12}}},
         {{{2000, 200000, 530438.0952380952380952},
           {0, 11458.33333333333333, 630933.3333333333333},
           {1280, 9280, 22125.71428571428571},
           {360, 0, 45.71428571428571429}},
          10,
          300,
          0.2857142857142857142857,
          3640,
          220738.3333333333333333,
          1183542.857142857142857,
          1404281.190476190476190,
          1185.023708824507222226,
          1518.668989251989462307,
          1949.190545482916449234,
          2322.603790122049934877}},
        {"a census unit has no within part; large values close together keep their spread",
         {{12.5, 40.25, 3, 8, {1.5, 2.5, 4, 0, 7.25, 3, 3, 1}},
          {300, 900, 5, 1000, {1000000.25, 1000000.5, 999999.75, 1000000.125, 1000000}}},
         {{{71.645, 0, 333900285231536844.3179474},
           {3000000375, 46640.625, 14932762756188175.53755265}},
          8,
          940.25,
          0.8666666666666666666667,
          3000000446.645,
          46640.625,
          348833047987725019.8555,
          348833047987771660.4805,
          590620900.3987004695580007,
          756911139.5495521014455824,
          971484930.1738677893195442,
          1157595693.298039446952868}},
    };
    for (const Case& c : cases) {
        std::vector<RHCUnit> units;
        for (const SampledUnit& u : c.units) {
            units.push_back(toUnit(u));
        }
        const auto result = RHCVarianceEstimate(units);
        // The result may only be dereferenced when ok, so a refusal ends the whole test here.
        ASSERT_TRUE(result.ok()) << c.what << ": " << result.error();
        expectFigures(*result, c.expected, c.what);
    }
}

TEST(RHCVarianceEstimate, CountsAreTheSameEstimatorWithProportionsAsMeans) {
    // Reference script, case "counts": a_i of m_i items have the attribute, scored 0 or 1, so
    // the power sums are a_i and q_i = a_i.
    struct Count {
        double z, groupSize;
        std::int64_t groupCount, M, m, a;
    };
    // The second unit has no item with the attribute, so its estimate and within part are 0. It
    // still adds 1600 to the between part, since its rate of 0 differs from the overall 80 / 320.
    const Count counts[] = {{50, 200, 3, 100, 10, 2}, {40, 120, 2, 80, 8, 0}};
    std::vector<RHCUnit> units;
    for (const Count& c : counts) {
        const double a = static_cast<double>(c.a);
        // For scores of 0 and 1 the sum and the sum of squares are both a. The first unit gives 2
        // - 2^2 / 10 = 1.6 squared deviations and a within part of (100 / 10) x 90 x (200 / 50) x
        // 1.6 / 9 = 640.
        units.push_back(simpleRandomUnit(c.z, c.groupSize, c.groupCount, c.M, c.m, a,
                                         squaredDeviationsFromSums(a, a, c.m)));
    }
    const auto result = RHCVarianceEstimate(units);
    ASSERT_TRUE(result.ok()) << result.error();
    expectFigures(*result,
                  {{{80, 640, 960}, {0, 0, 1600}},
                   5,
                   320,
                   2.0 / 3.0,
                   80,
                   640,
                   2560,
                   3200,
                   56.56854249492380195207,
                   72.49550419496845860716,
                   93.04697229410718614724,
                   110.8723059479711675977},
                  "counts");
    EXPECT_DOUBLE_EQ(result->units[0].mean, 0.2);
}

TEST(RHCVarianceEstimate, ThreeStagesNestTheSameEstimator) {
    // Reference script, case "three stages": inside each primary unit the secondary units are
    // the units, with Z and N the sums of their groups' sizes and counts (here the primary
    // unit's size and its number of secondary units).
    std::vector<RHCPrimaryUnit> primaries(2);
    // Size, group size, group count, then the secondary units. The groups of the secondary units
    // below add up to this primary unit: 60 + 40 = 100 in size and 2 + 2 = 4 in count.
    primaries[0] = {100, 300, 3, {}};
    primaries[1] = {200, 500, 4, {}};
    for (const SampledUnit& s :
         std::vector<SampledUnit>{{30, 60, 2, 10, {5, 0, 7}}, {40, 40, 2, 8, {3, 1}}}) {
        primaries[0].secondaryUnits.push_back(toUnit(s));
    }
    for (const SampledUnit& s :
         std::vector<SampledUnit>{{80, 120, 3, 12, {2, 2, 4, 0}}, {50, 80, 2, 6, {0, 0}}}) {
        primaries[1].secondaryUnits.push_back(toUnit(s));
    }
    const auto result = RHCNestedVarianceEstimate(primaries);
    ASSERT_TRUE(result.ok()) << result.error();
    ASSERT_EQ(result->primaryUnits.size(), 2u);
    // Each primary unit is a complete two-stage estimate of its own, with its own coefficient:
    // group counts 2 and 2 give (8 - 4) / (16 - 8) = 0.5.
    expectFigures(result->primaryUnits[0],
                  {{{80, 606.6666666666666666667, 418.1333333333333333}, {16, 48, 627.2}},
                   4,
                   100,
                   0.5,
                   96,
                   654.6666666666666666667,
                   1045.333333333333333333,
                   1700,
                   41.23105625617660549821,
                   52.83972469417709535224,
                   67.81905242599280894973,
                   80.81138530664879469821},
                  "primary unit 1");
    expectFigures(result->primaryUnits[1],
                  {{{36, 96, 230.4}, {0, 0, 345.6}},
                   5,
                   200,
                   2.0 / 3.0,
                   36,
                   96,
                   576,
                   672,
                   25.92296279363144092386,
                   33.22161355174315987171,
                   42.63947937242050292797,
                   50.80807344808804868936},
                  "primary unit 2");
    // The inner results become the unit figures of the first stage, scaled by group size over
    // size. Primary unit 1 gives 300 / 100 x 96 = 288 as its estimate and 3 x 1700 = 5100 as its
    // within part, so the whole inner variance, within and between, counts as within here.
    expectFigures(result->overall,
                  {{{288, 5100, 42778.125}, {90, 1680, 25666.875}},
                   7,
                   800,
                   0.75,
                   378,
                   6780,
                   68445,
                   75225,
                   274.2717630380495439455,
                   351.4934073061996584466,
                   451.1369042033810149756,
                   537.5627775308662797813},
                  "over the primary units");
}

// Where the primary units' sizes and counts are the sums of their secondary units' groups, the
// second stage worked from the groups gives, to the last digit, what the primary unit's own
// size and count give when named as the population figures.
TEST(RHCVarianceEstimate, AConsistentPrimaryUnitGivesTheSameFiguresEitherWay) {
    const struct {
        double size, groupSize;
        // Here secondaryUnits is the number of secondary units in the primary unit, and
        // secondaries lists the sampled ones. In each row the group counts of the secondaries add
        // up to that number and their group sizes to size, as 0.25 + 0.5 = 0.75 and 3 + 4 = 7 do
        // in the last one; the exact comparisons below depend on it.
        std::int64_t groupCount, secondaryUnits;
        std::vector<SampledUnit> secondaries;
    } design[] = {
        {100, 300, 3, 4, {{30, 60, 2, 10, {5, 0, 7}}, {40, 40, 2, 8, {3, 1}}}},
        {200, 500, 4, 5, {{80, 120, 3, 12, {2, 2, 4, 0}}, {50, 80, 2, 6, {0, 0}}}},
        {0.75, 0.9, 2, 7, {{0.1, 0.25, 3, 9, {1.5, 2.25}}, {0.05, 0.5, 4, 4, {7, 8, 1}}}},
    };
    std::vector<RHCPrimaryUnit> primaries;
    std::vector<RHCUnit> firstStage;
    for (const auto& p : design) {
        RHCPrimaryUnit primary{p.size, p.groupSize, p.groupCount, {}};
        for (const SampledUnit& s : p.secondaries) {
            primary.secondaryUnits.push_back(toUnit(s));
        }
        primaries.push_back(primary);
    }
    const auto nested = RHCNestedVarianceEstimate(primaries);
    ASSERT_TRUE(nested.ok()) << nested.error();
    for (std::size_t i = 0; i < std::size(design); ++i) {
        // Names the population size and unit count outright, where the nested call takes them as
        // sums over the groups.
        const auto named = RHCVarianceEstimate(
            primaries[i].secondaryUnits, RHCOptions{design[i].size, design[i].secondaryUnits});
        ASSERT_TRUE(named.ok()) << named.error();
        const RHCEstimate& inner = nested->primaryUnits[i];
        // Compared without tolerance, since equal population figures must lead through the same
        // arithmetic to the same doubles.
        EXPECT_EQ(inner.estimate, named->estimate) << i;
        EXPECT_EQ(inner.within, named->within) << i;
        EXPECT_EQ(inner.between, named->between) << i;
        EXPECT_EQ(inner.totalVariance, named->totalVariance) << i;
        EXPECT_EQ(inner.betweenCoefficient, named->betweenCoefficient) << i;
        // Rebuilds the first stage by hand from the second: the inner estimate stands as the
        // unit's mean, and the inner total variance enters with a scale of 1, so nothing but the
        // group size over size is applied to it.
        RHCUnit unit;
        unit.size = design[i].size;
        unit.groupSize = design[i].groupSize;
        unit.groupUnitCount = design[i].groupCount;
        unit.mean = named->estimate;
        unit.withinScale = 1.0;
        unit.withinVariance = named->totalVariance;
        firstStage.push_back(unit);
    }
    // Called without options, so size and count of the population are the sums over the primary
    // units' groups, as in the nested call.
    const auto overall = RHCVarianceEstimate(firstStage);
    ASSERT_TRUE(overall.ok()) << overall.error();
    EXPECT_EQ(nested->overall.estimate, overall->estimate);
    EXPECT_EQ(nested->overall.between, overall->between);
    EXPECT_EQ(nested->overall.within, overall->within);
    EXPECT_EQ(nested->overall.standardError, overall->standardError);
}

TEST(RHCVarianceEstimate, EdgesOfTheDesign) {
    // By hand: every group holds one unit (N_g = 1), so the whole population of units is in the
    // sample: sum N_g^2 = N and the coefficient is 0; the variance is the within part alone,
    // (4 / 2) x 2 x (10 / 5) x s^2 with s^2 = 2 (values 1 and 3): 16.
    {
        // The second unit is fully sampled with values summing to 0, so it adds nothing to the
        // estimate or the within part. With N = 2 the coefficient is (2 - 2) / (4 - 2) = 0, which
        // removes the between part although the two units' rates differ.
        const std::vector<RHCUnit> units = {simpleRandomUnit(5, 10, 1, 4, 2, 4, 2),
                                            simpleRandomUnit(8, 8, 1, 3, 3, 0, 0)};
        const auto r = RHCVarianceEstimate(units);
        ASSERT_TRUE(r.ok()) << r.error();
        EXPECT_EQ(r->betweenCoefficient, 0.0);
        EXPECT_DOUBLE_EQ(r->totalVariance, 16.0);
        EXPECT_DOUBLE_EQ(r->estimate, 16.0); // (10 / 5) x 2 x 4
    }
    // By hand: unit estimates that cancel: Yhat = (2 x 5 x 2) + (2 x -5 x 2) = 0, limits
    // symmetric about 0.
    {
        // Both units are fully sampled, so the variance is all between: 0.5 x 4 x 2 x 10^2 = 400
        // from each, 800 together. The limits therefore have a real width around the estimate of
        // 0.
        const std::vector<RHCUnit> units = {simpleRandomUnit(1, 2, 2, 2, 2, 10, 0),
                                            simpleRandomUnit(1, 2, 2, 2, 2, -10, 0)};
        const auto r = RHCVarianceEstimate(units);
        ASSERT_TRUE(r.ok()) << r.error();
        EXPECT_EQ(r->estimate, 0.0);
        for (const ConfidenceLimits& l : r->limits) {
            EXPECT_EQ(l.lower, -l.upper);
        }
    }
    // Equal values whose power sums round: the deviations never come out below 0.
    EXPECT_EQ(squaredDeviationsFromSums(3 * 0.1, 3 * (0.1 * 0.1), 3), 0.0);
    // The sum is 0, so nothing is subtracted from the 50.
    EXPECT_DOUBLE_EQ(squaredDeviationsFromSums(0, 50, 3), 50.0); // +5, -5, 0
}

// A refusal comes back as an error value, not as a variance of 0 or a NaN. With a single group of
// 2 units, N^2 and sum N_g^2 are both 4, so the coefficient would divide by 0; naming 20 and 2 as
// the population figures leads to the same division. A size of 0 would be a divisor in the unit's
// estimate.
TEST(RHCVarianceEstimate, RefusesWhatHasNoVariance) {
    struct Case {
        const char* what;
        std::vector<RHCUnit> units;
        RHCOptions options;
    };
    const RHCUnit good = simpleRandomUnit(10, 20, 2, 5, 2, 3, 1);
    RHCUnit noSize = good;
    noSize.size = 0;
    const Case cases[] = {
        {"no unit", {}, {}},
        {"one sampled unit", {good}, {}},
        {"one secondary unit whose group is the whole primary unit", {good}, {20.0, 2}},
        {"a unit of size 0", {good, noSize}, {}},
    };
    for (const Case& c : cases) {
        const auto r = RHCVarianceEstimate(c.units, c.options);
        EXPECT_FALSE(r.ok()) << c.what;
    }
    std::vector<RHCPrimaryUnit> primaries(2);
    // The first primary unit has two secondary units and passes, so the error has to come from the
    // second, which has one.
    primaries[0] = {100, 300, 3, {good, good}};
    primaries[1] = {200, 500, 4, {good}};
    const auto nested = RHCNestedVarianceEstimate(primaries);
    ASSERT_FALSE(nested.ok());
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    // The number in the message counts from 1, while the vector index is 1 for the second unit.
    EXPECT_EQ(nested.error().rfind("Primary unit 2: ", 0), 0u) << nested.error();
}
