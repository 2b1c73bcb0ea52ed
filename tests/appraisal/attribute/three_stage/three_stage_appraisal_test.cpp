// The three-stage attribute appraisal against an independent reference:
// tests/appraisal/attribute/reference/three_stage_attribute.py computes every case from the
// 0/1 items themselves, one sample variance per stage (Cochran, Sampling Techniques, chapters
// 10-11), in exact rational arithmetic.
#include "appraisal/attribute/three_stage/three_stage_appraisal.h"

#include <gtest/gtest.h>

#include <string>

using namespace tolvane::appraisal::attribute;

namespace {

using Counts = std::array<std::int64_t, 3>; // K, k, a

// M is the number of secondary units in the universe. The sample size is taken from the length of
// the list, so the two agree unless a test changes one of them afterwards.
ThreeStagePrimaryUnit unit(double M, const std::vector<Counts>& secondary) {
    ThreeStagePrimaryUnit u;
    u.id = "PU";
    u.universe = M;
    u.sample = static_cast<std::int64_t>(secondary.size());
    for (const Counts& c : secondary) {
        u.secondary.push_back({"SU", c[0], c[1], c[2]});
    }
    return u;
}

// T = 0 means that the total of third-stage units is not given; the proportion is then a ratio of
// two estimates and not the total divided by T.
ThreeStageAttributeInputs inputs(std::int64_t N, std::int64_t T, ThreeStageAttributeSample s) {
    return {N, T, std::move(s)};
}

// The same figures as the form test's sample file. The units project to 50 and 100 items, so with
// N = 6 the total is 6/2 x 150 = 450.
const ThreeStageAttributeSample kFirst = {unit(10, {{40, 8, 2}, {25, 5, 1}, {30, 6, 0}}),
                                          unit(8, {{50, 10, 3}, {20, 4, 2}})};
// Holds the edge cases of the third stage: {60, 1, 1} samples a single item, for which the divisor
// k - 1 of a sample variance is 0; {45, 45, 9} samples its whole universe; in {70, 7, 7} every
// sampled item counts.
const ThreeStageAttributeSample kThird = {unit(12, {{100, 10, 1}, {80, 8, 0}}),
                                          unit(5, {{60, 6, 2}, {60, 1, 1}, {45, 45, 9}}),
                                          unit(9, {{30, 3, 0}, {70, 7, 7}})};
// One primary unit projects to 0 and the other to 20/2 x 50 x 3/5 = 300. That spread makes the
// standard error nearly as large as the estimate, which drives the lower limits below 0.
const ThreeStageAttributeSample kWide = {unit(20, {{50, 5, 0}, {50, 5, 0}}),
                                         unit(20, {{50, 5, 3}, {50, 5, 0}})};

// R and SR are the proportion and its standard error, E and SE the total and its standard error.
// The arrays run over the 80, 90 and 95 percent levels.
struct Case {
    std::int64_t N, T;
    ThreeStageAttributeSample sample;
    double R, SR, E, SE;
    std::array<double, 3> lowerRate, upperRate, lowerTotal, upperTotal;
};

// Gives success a text of its own, so that accepted and refused inputs can be compared in one way
// and a failure shows which message came instead.
std::string messageOf(const ThreeStageAttributeInputs& in) {
    const auto result = appraiseThreeStageAttribute(in);
    return result ? "(passed)" : result.error();
}

} // namespace

TEST(ThreeStageAttributeAppraisal, EstimatesAgreeWithTheItemLevelReference) {
    // The first two cases differ only in T. The total and its limits are the same in both, while
    // the proportion changes: 150 / 596.667 = 0.2514 as a ratio, 450 / 2,000 = 0.225 with T given.
    const Case cases[] = {
        {6,
         0,
         kFirst,
         0.251396648045,
         0.086229522738,
         450,
         138.1045152877,
         {0.1408890682, 0.1095617048, 0.0823898891},
         {0.3619042279, 0.3932315913, 0.4204034070},
         {273.011942, 222.838287, 179.320124},
         {626.988058, 677.161713, 720.679876}},
        {6,
         2000,
         kFirst,
         0.225,
         0.069052257644,
         450,
         138.1045152877,
         {0.1365059711, 0.1114191436, 0.0896600620},
         {0.3134940289, 0.3385808564, 0.3603399380},
         {273.011942, 222.838287, 179.320124},
         {626.988058, 677.161713, 720.679876}},
        // The 90 and 95 percent lower limits of the proportion are below 0: raised to 0.
        {20,
         0,
         kThird,
         0.289935364728,
         0.207059779935,
         3488.8888888889,
         1567.1740707086,
         {0.0245775796, 0, 0},
         {0.5552931499, 0.6305183947, 0.6957650760},
         {1480.474505, 911.116935, 417.284153},
         {5497.303273, 6066.660843, 6560.493625}},
        // Every lower limit is below 0, the 80 percent ones included: all raised to 0.
        {10,
         5000,
         kWide,
         0.3,
         0.297439069391,
         1500,
         1487.1953469535,
         {0, 0, 0},
         {0.6811835050, 0.7892437321, 0.8829698636},
         {0, 0, 0},
         {3405.917525, 3946.218660, 4414.849318}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("N = " + std::to_string(c.N) + ", T = " + std::to_string(c.T));
        const auto result = appraiseThreeStageAttribute(inputs(c.N, c.T, c.sample));
        ASSERT_TRUE(result) << result.error();
        const ThreeStageAttributeAppraisal& a = result.value();
        EXPECT_NEAR(a.proportion, c.R, 1e-12);
        EXPECT_NEAR(a.proportionStdError, c.SR, 1e-12);
        EXPECT_NEAR(a.total, c.E, 1e-9);
        EXPECT_NEAR(a.totalStdError, c.SE, 1e-9);
        for (std::size_t level = 0; level < 3; ++level) {
            // The tolerance follows the decimals written in the table: ten for the limits of the
            // proportion, six for those of the total.
            EXPECT_NEAR(a.lowerRate[level], c.lowerRate[level], 1e-10);
            EXPECT_NEAR(a.upperRate[level], c.upperRate[level], 1e-10);
            EXPECT_NEAR(a.lowerTotal[level], c.lowerTotal[level], 1e-6);
            EXPECT_NEAR(a.upperTotal[level], c.upperTotal[level], 1e-6);
        }
    }
}

TEST(ThreeStageAttributeAppraisal, TotalsCountsAndStoredResults) {
    const auto result = appraiseThreeStageAttribute(inputs(6, 2000, kFirst));
    ASSERT_TRUE(result);
    const ThreeStageAttributeAppraisal& a = result.value();
    // Sums over the secondary units: 40 + 25 + 30 = 95 listed and 8 + 5 + 6 = 19 sampled for unit
    // 1, 3 + 2 = 5 items for unit 2. Both units together give 95 + 70 = 165 and 19 + 14 = 33.
    EXPECT_EQ(a.unitTotals[0].thirdUniverse, 95);
    EXPECT_EQ(a.unitTotals[0].thirdSample, 19);
    EXPECT_EQ(a.unitTotals[1].items, 5);
    EXPECT_EQ(a.totals.thirdUniverse, 165);
    EXPECT_EQ(a.totals.thirdSample, 33);
    EXPECT_EQ(a.totals.items, 8);
    // Sums over the sampled primary units only: 10 + 8 = 18, not a projection to all N.
    EXPECT_EQ(a.secondaryUniverse, 18);
    EXPECT_EQ(a.secondarySample, 5);
    // Items over sample for each secondary unit: 2/8, 1/5 and 0/6.
    EXPECT_EQ(a.rates[0], (std::vector<double>{0.25, 0.2, 0.0}));

    tolvane::state::AttributeResultsState results;
    storeThreeStageResults(a, results);
    EXPECT_EQ(results.PUSampleCount, 2);
    EXPECT_EQ(results.SUSampleCount, 5);
    EXPECT_EQ(results.TSUSampleCount, 33);
    EXPECT_EQ(results.ProjectedQuantity, 450);
    EXPECT_EQ(results.LowerQuantity[0], 273); // 273.0119 rounded
    EXPECT_EQ(results.UpperQuantity[2], 721); // 720.6799 rounded
    // Beside them the figures the report prints, which the results form shows the same way.
    EXPECT_EQ(results.ProjectedFigure, a.total);
    // Compared exactly, since these are the unrounded limits. The quantities checked above hold
    // the same limits as whole numbers.
    EXPECT_EQ(results.LowerQuantityFigure, a.lowerTotal);
    EXPECT_EQ(results.UpperQuantityFigure, a.upperTotal);
    EXPECT_EQ(results.RateEstimate, 0.225);
}

TEST(ThreeStageAttributeAppraisal, ChecksInTheProgramsOrder) {
    // Replaces the last secondary unit of the second primary unit, so every message has to name
    // unit 2 and the check has to get past the sound units before it.
    const auto with = [](Counts su) {
        ThreeStageAttributeSample s = kFirst;
        s[1].secondary[1] = {"SU", su[0], su[1], su[2]};
        return s;
    };
    const std::string missing =
        "There is missing information for one of your secondary units in primary unit 2";
    // The value -1 marks a number that was not entered; any other negative is a number that was
    // entered and is out of range. That is why -1 and -5 in the same place give different
    // messages. The case {20, 0, 0} passes the comparison of items with sample, 0 against 0, and
    // is stopped by the zero check, as its rate would be 0 / 0.
    const struct {
        ThreeStageAttributeSample sample;
        std::string message;
    } cases[] = {
        {with({-1, 4, 2}), missing},
        {with({-5, 4, 2}), "One of the universe sizes is negative for primary unit 2"},
        {with({20, -1, 2}), missing},
        {with({20, -3, 2}), "One of the sample sizes is negative for primary unit 2"},
        {with({20, 4, -1}), missing},
        {with({20, 4, -2}), "One of the sample items having the characteristic of interest is "
                            "negative for primary unit 2"},
        // Fails checks 4 and 5: check 4 is reported.
        {with({3, 4, 5}), "One of the universe sizes is less than the sample size in primary "
                          "unit 2"},
        {with({20, 4, 5}), "One of the sample sizes is less than the number of items having the "
                           "attribute of interest in primary unit 2"},
        {with({20, 0, 0}), "One of the sample sizes is zero in primary unit 2"},
        {with({20, 4, 2}), "(passed)"},
    };
    for (const auto& c : cases) {
        // T = 0 keeps the checks on T out of play.
        EXPECT_EQ(messageOf(inputs(6, 0, c.sample)), c.message);
    }
}

TEST(ThreeStageAttributeAppraisal, InputsOutsideTheEstimatorsDomainAreRefused) {
    ThreeStageAttributeInputs in = inputs(6, 0, kFirst);
    in.universeUnits.reset();
    EXPECT_EQ(messageOf(in), "You have missing information in these boxes.");
    in = inputs(1, 0, kFirst);
    // N = 1 against two sampled primary units.
    EXPECT_EQ(messageOf(in), "The number of primary units in the sample must be less than the "
                             "number of primary units in the universe.");
    in = inputs(6, 0, {kFirst[0]});
    // With one primary unit there is no variance between units to estimate, as its divisor n - 1
    // is 0.
    EXPECT_EQ(messageOf(in), "The number of primary units in the sample must be at least two.");

    ThreeStageAttributeSample s = kFirst;
    s[1].sample = 3; // edited on the panel: no longer the secondary units listed
    EXPECT_EQ(messageOf(inputs(6, 0, s)),
              "The number of secondary units in the sample does not agree with the secondary "
              "units listed for primary unit 2");
    s = kFirst;
    s[0].sample = 0;
    // The list is emptied along with the count. If only one of them changed, the two would
    // disagree and the message above would come instead.
    s[0].secondary.clear();
    EXPECT_EQ(messageOf(inputs(6, 0, s)),
              "There are no secondary units in the sample for primary unit 1");
    s = kFirst;
    // One secondary unit out of a universe of 8: the second stage contributes variance but a
    // single unit cannot estimate it, so the input is refused.
    s[1].secondary.pop_back();
    s[1].sample = 1;
    EXPECT_EQ(messageOf(inputs(6, 0, s)),
              "There must be at least two secondary units in the sample for primary unit 2");
    s[1].universe = 1; // the whole of a one-unit primary unit: no second-stage variance
    EXPECT_EQ(messageOf(inputs(6, 0, s)), "(passed)");
    s = kFirst;
    // Starts again from two listed units, so the universe of 1 that passed above is now smaller
    // than the sample.
    s[1].universe = 1;
    EXPECT_EQ(messageOf(inputs(6, 0, s)),
              "The number of secondary units in the universe is less than the number of secondary "
              "units in the sample for primary unit 2");

    // T below the sampled or the listed third-stage units.
    EXPECT_EQ(messageOf(inputs(6, 30, kFirst)),
              "The total number of 3rd stage units in the universe is less than the number of 3rd "
              "stage units in the sample for the selected primary units.");
    // T = 100 covers the 33 sampled units but not the 165 that the listed secondary units hold.
    // The T = 30 above already fails on the 33.
    EXPECT_EQ(messageOf(inputs(6, 100, kFirst)),
              "The total number of 3rd stage units in the universe is less than the number of 3rd "
              "stage units in the universe for the selected primary units.");
    // N x n beyond 16 and 32 bits is computed in wide arithmetic (700 x 47 and more).
    EXPECT_EQ(messageOf(inputs(5'000'000'000, 0, kFirst)),
              "The projected quantities exceed 2,147,483,647, the largest number the program can "
              "hold.");
    // 70,000 / 2 x 150 = 5,250,000 fits, although N x n = 140,000 does not fit in 16 bits. With N
    // = 5,000,000,000 the total would be 375,000,000,000, far beyond the limit.
    EXPECT_EQ(messageOf(inputs(70'000, 0, kFirst)), "(passed)");
}
