// The two-stage attribute appraisal against the textbook formulas: expected figures from
// tests/appraisal/attribute/reference/two_stage_attribute.py (Cochran, Sampling Techniques,
// chapter 11, in exact rational arithmetic).  The first sample is also worked by hand:
// p = 0.2, 0.3, 0; y = 4, 9, 0; Y = 13; W = 12 + 14 + 0 = 26; sizes 75, 20, 4; with M = 400
// r = (10/400)(13/3), s^2 = 20.333..., V = 0.0035069444...
#include "appraisal/attribute/two_stage/two_stage_appraisal.h"

#include "state/attribute_results_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace tolvane::appraisal::attribute;

namespace {

// Each entry is one sampled primary unit as universe size, sample size, items found. The estimate
// tests, the check tests and the boundary cases all start from these three units, so changing one
// number changes the expected figures throughout.
const std::vector<UnitCounts> kHandSample = {{20, 5, 1}, {30, 10, 3}, {25, 5, 0}};

// The sample count is taken from the list before line order hands the list over by std::move;
// reading the size after the move would no longer give the number of units. A test that needs the
// count and the list to disagree overwrites sampleUnits afterwards.
TwoStageAttributeInputs inputs(std::int64_t N, std::int64_t M, std::vector<UnitCounts> units) {
    TwoStageAttributeInputs in;
    in.sampleUnits = static_cast<std::int64_t>(units.size());
    in.universeUnits = N;
    in.secondaryUniverse = M;
    in.units = std::move(units);
    return in;
}

// Success gets the marker "(passed)" because an error may itself carry an empty text: a missing
// sample count is refused with no message, and the two outcomes must stay distinguishable.
std::string messageOf(const TwoStageAttributeInputs& in) {
    const auto result = appraiseTwoStageAttribute(in);
    return result ? "(passed)" : result.error();
}

// The three-element arrays run over the confidence levels 80, 90 and 95 percent, in that order.
// Each quantity is the matching rate limit times M, rounded: with M = 400 the lower 80 percent
// limit 0.03244 gives 12.98, hence 13.
struct EstimateCase {
    std::int64_t N, M;
    std::vector<UnitCounts> units;
    double rate, stdError;
    std::array<double, 3> lower, upper;
    std::array<std::int64_t, 3> lowerQuantity, upperQuantity;
    std::int64_t projected;
};

} // namespace

TEST(TwoStageAttributeAppraisal, EstimatesAgreeWithTheReference) {
    // The cases cover a known M, an unknown M entered as 0, and a larger sample. With M = 0 the
    // rate is the ratio 13/75 = 0.17333 and the quantities are all 0. In the third case y = 10, 0,
    // 42, 60, so the mean 28 times N = 40 projects 1120, and 1120/5000 = 0.224. Its last unit has
    // a sample of one item, where m - 1 is zero; that unit adds nothing to the within-unit
    // variance.
    const EstimateCase cases[] = {
        {10,
         400,
         kHandSample,
         0.108333333333,
         0.059219460015,
         {0.0324405416, 0.0109259897, 0.0}, // -0.0077346755 raised to 0
         {0.1842261250, 0.2057406769, 0.2244013421},
         {13, 4, 0}, // -3 raised to 0
         {74, 82, 90},
         43},
        {10,
         0,
         kHandSample,
         0.173333333333,
         0.087409466391,
         {0.0613135948, 0.0295575555, 0.0020139273},
         {0.2853530718, 0.3171091112, 0.3446527394},
         {0, 0, 0},
         {0, 0, 0},
         0},
        {40,
         5000,
         {{120, 12, 1}, {95, 10, 0}, {210, 20, 4}, {60, 1, 1}},
         0.224,
         0.106511971158,
         {0.0874994166, 0.0488033979, 0.0152403726},
         {0.3605005834, 0.3991966021, 0.4327596274},
         {437, 244, 76},
         {1803, 1996, 2164},
         1120},
    };
    for (const EstimateCase& c : cases) {
        SCOPED_TRACE("N = " + std::to_string(c.N) + ", M = " + std::to_string(c.M));
        const auto result = appraiseTwoStageAttribute(inputs(c.N, c.M, c.units));
        // A failed case ends the whole test here, since reading a value from a refused appraisal
        // would be invalid. The error text is evaluated only when the check fails.
        ASSERT_TRUE(result) << result.error();
        const TwoStageAttributeAppraisal& a = result.value();
        EXPECT_NEAR(a.rate, c.rate, 1e-12);
        EXPECT_NEAR(a.stdError, c.stdError, 1e-12);
        for (std::size_t level = 0; level < 3; ++level) {
            // The limits are listed to ten decimals and the rate and standard error to twelve,
            // which is why the tolerances differ. A reference figure with fewer decimals would
            // need a wider tolerance.
            EXPECT_NEAR(a.lowerRate[level], c.lower[level], 1e-10);
            EXPECT_NEAR(a.upperRate[level], c.upper[level], 1e-10);
            EXPECT_EQ(a.lowerQuantity[level], c.lowerQuantity[level]);
            EXPECT_EQ(a.upperQuantity[level], c.upperQuantity[level]);
        }
        EXPECT_EQ(a.projectedQuantity, c.projected);
    }
}

TEST(TwoStageAttributeAppraisal, TotalsRatiosAndStoredResults) {
    const auto result = appraiseTwoStageAttribute(inputs(10, 400, kHandSample));
    ASSERT_TRUE(result);
    const TwoStageAttributeAppraisal& a = result.value();
    EXPECT_EQ(a.totalUniverse, 75);
    EXPECT_EQ(a.totalSample, 20);
    EXPECT_EQ(a.totalItems, 4);
    // Exact comparison works here because 1/5, 3/10 and 0/5 are single divisions, correctly
    // rounded to the same doubles as the literals.
    EXPECT_EQ(a.ratios, (std::vector<double>{0.2, 0.3, 0.0}));

    tolvane::state::AttributeResultsState results;
    storeTwoStageResults(a, results);
    EXPECT_EQ(results.RateEstimate, a.rate);
    // This count is the secondary items examined, 5 + 10 + 5 = 20, and not the three primary
    // units.
    EXPECT_EQ(results.SUSampleCount, 20);
    EXPECT_EQ(results.ProjectedQuantity, 43);
    EXPECT_EQ(results.LowerRateLimit[2], 0.0); // a count cannot be negative: raised to 0
    EXPECT_EQ(results.LowerQuantity[2], 0);
    EXPECT_EQ(results.UpperRateLimit[2], a.upperRate[2]);
}

TEST(TwoStageAttributeAppraisal, ProjectionsRoundHalvesToEven) {
    // r = (2/512)(Y/2) with Y = 20 x 0.5 + 20 x 0.125 = 12.5, so M r = 12.5 exactly -> 12.
    const auto result = appraiseTwoStageAttribute(inputs(2, 512, {{20, 8, 4}, {20, 8, 1}}));
    ASSERT_TRUE(result);
    // M = 512 is a power of two, so the rate 12.5/512 and its product with 512 are exact in
    // binary. Without an exact half the next check would not exercise the tie, which goes to the
    // even 12 and not to 13.
    EXPECT_EQ(512 * result->rate, 12.5);
    EXPECT_EQ(result->projectedQuantity, 12);
}

TEST(TwoStageAttributeAppraisal, ChecksInTheProgramsOrder) {
    const std::string missing = "Make sure you have entered the values for all your primary "
                                "units -- some information is missing.";
    struct CheckCase {
        std::vector<UnitCounts> units;
        std::int64_t M;
        std::string message;
    };
    // Most cases break one rule in one unit, and the message shows which check answers first.
    // Blank counts in the last unit give the missing-information message, while the same blanks in
    // the middle unit reach the universe size check, whose wording says negative although the size
    // is zero. The totals are tried at the boundary: 20 + 30 + 25 = 75, so M = 74 is refused and
    // 75 accepted, and M = 0 skips that comparison. The final case accepts a unit with one sampled
    // item and a unit sampled completely.
    const CheckCase cases[] = {
        {{{20, 5, 1}, {30, 10, 3}, {}}, 0, missing},
        {{{20, 5, 1}, {30, 10, 3}, {0, 0, 0}}, 0, missing},
        {{{20, 5, 1}, {}, {25, 5, 0}}, 0, "The universe size is negative for primary unit  2"},
        {{{20, -1, 1}, {30, 10, 3}, {25, 5, 0}},
         0,
         "The sample size is negative for primary unit  1"},
        {{{20, 5, -2}, {30, 10, 3}, {25, 5, 0}},
         0,
         "The number of items with the characteristic of interest is negative for primary unit  1"},
        {{{20, 5, 1}, {30, 31, 3}, {25, 5, 0}},
         0,
         "The universe size is less than the sample size for primary unit  2"},
        // A unit failing checks 3b and 3e reports 3b.
        {{{20, 5, 1}, {30, 10, 3}, {25, 5, 6}},
         0,
         "The sample size is less than the number of items having the attribute of interest for "
         "primary unit  3"},
        {{{20, 5, 1}, {30, 0, 0}, {25, 5, 0}}, 0, "The sample size is zero for primary unit  2"},
        {kHandSample, 74,
         "The total number of secondary units in the universe for your sampled primary units "
         "exceeds the total specified for the universe."},
        {kHandSample, 75, "(passed)"},
        {{{20, 5, 1}, {30, 1, 1}, {25, 25, 0}}, 0, "(passed)"},
    };
    for (const CheckCase& c : cases) {
        EXPECT_EQ(messageOf(inputs(10, c.M, c.units)), c.message);
    }
}

TEST(TwoStageAttributeAppraisal, CountBoxesOutsideTheEstimatorsDomain) {
    // One set of inputs is altered step by step, so each check sees the values left by the earlier
    // ones and the order of the statements matters.
    TwoStageAttributeInputs in = inputs(10, 400, kHandSample);
    in.sampleUnits.reset();
    EXPECT_EQ(messageOf(in), ""); // ends without a message
    // The list still holds three units; the count box is judged on its own value first, so the
    // disagreement does not show in the message. The same holds for 251 below.
    in.sampleUnits = 1;
    EXPECT_EQ(messageOf(in), "The number of  primary units in your sample must be at least two.");
    in.sampleUnits = 251;
    EXPECT_EQ(messageOf(in),
              "The number of primary units in the sample must be less than or equal to 250.");
    in.sampleUnits = 3;
    in.universeUnits.reset();
    EXPECT_EQ(messageOf(in), "You must fill in all three of the boxes above.");
    in.universeUnits = 2;
    EXPECT_EQ(messageOf(in), "The number of primary units in the universe must be at least as "
                             "large as the number in the sample.  Re-enter both values.");
    // Every sampled item has the characteristic and M is 3 billion: the projected quantity of
    // 3 billion is beyond 32 bits and refused.
    in.units = {{20, 5, 5}, {30, 10, 10}, {25, 5, 5}};
    // The y values are 20, 30 and 25, with mean 25, and 25 x 120,000,000 = 3,000,000,000 = M. The
    // rate is therefore exactly 1, a valid estimate, and the refusal comes from the size of the
    // quantity alone.
    in.universeUnits = 120'000'000;
    in.secondaryUniverse = 3'000'000'000;
    EXPECT_EQ(messageOf(in), "The projected quantities exceed 2,147,483,647, the largest number "
                             "the program can hold.");
    // N x n far beyond 32 bits is computed in wide arithmetic.
    in.units = kHandSample;
    in.universeUnits = 3'000'000'000;
    // With M unknown no quantities are projected, so the 32-bit limit on them cannot refuse this
    // large N and the check isolates the arithmetic.
    in.secondaryUniverse = 0;
    EXPECT_EQ(messageOf(in), "(passed)");
}
