/*
 * Checks how a rate and a projected total are estimated from strata given as three counts each:
 * universe size, sample size and sample items with the attribute. Counts go through
 * appraiseStratified, and the result is read directly or after storeStratifiedResults has put it
 * into an AttributeResultsState, where the projected total is a rounded number. checkStrata is
 * tested on its own with input that it accepts or refuses with a message.
 */
#include "appraisal/attribute/stratified/stratified_appraisal.h"

#include <gtest/gtest.h>

using namespace tolvane::appraisal::attribute;
using tolvane::state::AttributeResultsState;

TEST(StratifiedAttributeAppraisal, TwoStrataByHand) {
    // Reference: hand computation with exact fractions (python3 fractions and decimal):
    // se1^2 = 0.1 x 0.9 / 49 x 950/1000 = 0.00174489795918...,
    // se2^2 = 0.04 x 0.96 / 99 x 1900/2000 = 0.000368484848...,
    // SE = sqrt((1/3)^2 se1^2 + (2/3)^2 se2^2) = 0.0189115994773433.
    const StratifiedAppraisal result = appraiseStratified({{1000, 50, 5}, {2000, 100, 4}});
    EXPECT_DOUBLE_EQ(result.strata[0].rate, 0.1);
    EXPECT_DOUBLE_EQ(result.strata[1].rate, 0.04);
    EXPECT_NEAR(result.strata[0].rateStdError, 0.0417719757634669882, 1e-16);
    EXPECT_NEAR(result.strata[1].rateStdError, 0.0191959591707434220, 1e-16);
    EXPECT_EQ(result.totalUniverse, 3000);
    EXPECT_EQ(result.totalSample, 150);
    EXPECT_EQ(result.totalItems, 9.0);
    // 1000 x 0.1 + 2000 x 0.04 = 180, and 180 / 3000 = 0.06. Both strata are sampled at 1 in 20,
    // so the pooled 9 / 150 gives the same rate here.
    EXPECT_DOUBLE_EQ(result.projectedItems, 180.0);
    EXPECT_DOUBLE_EQ(result.overallRate, 0.06);
    EXPECT_NEAR(result.combinedRateStdError(), 0.0189115994773433147, 1e-16);
    // A precision is the combined standard error times a two-sided normal factor: about 1.2816,
    // 1.6449 and 1.9600 for index 0, 1 and 2, the 80, 90 and 95 percent levels. The limits are
    // 0.06 minus or plus these.
    EXPECT_NEAR(result.precisions[0], 0.0242361899171493287, 1e-16);
    EXPECT_NEAR(result.precisions[1], 0.0311068129917527872, 1e-16);
    EXPECT_NEAR(result.precisions[2], 0.0370660538656383846, 1e-16);
    EXPECT_NEAR(result.lowerRateLimit(0), 0.0357638100828506713, 1e-16);
    EXPECT_NEAR(result.upperRateLimit(2), 0.0970660538656383846, 1e-16);

    AttributeResultsState state;
    storeStratifiedResults(result, state);
    EXPECT_EQ(state.ProjectedQuantity, 180);
    EXPECT_EQ(state.SampleSize, 150);
    EXPECT_EQ(state.FrameSize, 3000.0);
    EXPECT_NEAR(state.LowerRateLimit[1], 0.0288931870082472128, 1e-16);
}

TEST(StratifiedAttributeAppraisal, ProjectedQuantityRoundsHalfToEven) {
    AttributeResultsState state;
    // Rates of 1/8 are exact in binary: P = 1460/8 = 182.5 -> 182, P = 1468/8 = 183.5 -> 184.
    storeStratifiedResults(appraiseStratified({{1460, 8, 1}, {500, 2, 0}}), state);
    EXPECT_EQ(state.ProjectedQuantity, 182);
    // Both cases are needed: rounding halves up would turn the first into 183, and cutting off the
    // fraction would turn this one into 183.
    storeStratifiedResults(appraiseStratified({{1468, 8, 1}, {500, 2, 0}}), state);
    EXPECT_EQ(state.ProjectedQuantity, 184);
}

TEST(StratifiedAttributeAppraisal, StrataWithoutVarianceAddNothingToThePrecision) {
    // k = 0 and a fully sampled stratum have standard error 0.
    const StratifiedAppraisal result = appraiseStratified({{1000, 50, 0}, {300, 300, 30}});
    EXPECT_EQ(result.strata[0].rateStdError, 0.0);
    // The rate here is 0.1, so it is the finite population factor (300 - 300) / 300 that brings
    // the error to 0.
    EXPECT_EQ(result.strata[1].rateStdError, 0.0);
    EXPECT_EQ(result.precisions[0], 0.0);
    const StratifiedAppraisal none = appraiseStratified({{1000, 50, 0}, {2000, 100, 0}});
    EXPECT_EQ(none.overallRate, 0.0);
    EXPECT_EQ(none.upperRateLimit(2), 0.0);
}

TEST(StratifiedAttributeAppraisal, LowerLimitsAreNotClamped) {
    const StratifiedAppraisal result = appraiseStratified({{100000, 10, 1}, {100000, 10, 0}});
    // The rate is 0.05 and the combined standard error about 0.05, so the limit is near 0.05 -
    // 1.28 x 0.05 = -0.014.
    EXPECT_LT(result.lowerRateLimit(0), 0.0);
}

TEST(StratifiedAttributeAppraisal, TotalsDoNotWrapPastThe32BitRange) {
    const StratifiedAppraisal result =
        appraiseStratified({{2147483647, 100, 1}, {2147483647, 100, 1}});
    // In signed 32-bit arithmetic this sum would wrap to -2.
    EXPECT_EQ(result.totalUniverse, 4294967294);
}

TEST(StratifiedAttributeChecks, MessagesNameTheLowestFailingStratum) {
    EXPECT_EQ(checkStrata({{1000, 50, 5}}).error(), "The number of strata must be at least 2.");
    EXPECT_EQ(checkStrata({{1000, 50, 5}, {0, 0, 0}}).error(),
              "Make sure you have entered the values for all your strata -- some information is "
              "missing.");
    // Stratum 1 is reported although stratum 2 is wrong too, and its negative size comes before
    // the comparison with its sample of 10.
    EXPECT_EQ(checkStrata({{-5, 10, 1}, {100, 10, 12}}).error(),
              "The universe size is negative for stratum  1");
    EXPECT_EQ(checkStrata({{100, 10, 1}, {100, 10, 12}}).error(),
              "The sample size is less than the number of items having the attribute of interest "
              "for stratum  2");
    EXPECT_EQ(checkStrata({{100, 10, 1}, {5, 10, 1}}).error(),
              "The universe size is less than the sample size for stratum  2");
    EXPECT_EQ(checkStrata({{100, -1, 1}, {5, 1, 1}}).error(),
              "Make sure you have entered the values for all your strata -- some information is "
              "missing.");
    // The bounds themselves pass: a sample of 2, a sample as large as its universe, and items
    // equal to the sample.
    EXPECT_TRUE(checkStrata({{100, 2, 1}, {5, 5, 5}}).ok());
}

TEST(StratifiedAttributeChecks, RefuseStrataThatWouldDivideByZero) {
    EXPECT_EQ(checkStrata({{0, 0, 0}, {100, 10, 1}}).error(),
              "The universe size must be at least 1 for stratum  1");
    // The variance divides by n - 1, which is 0 for a sample of 1.
    EXPECT_EQ(checkStrata({{100, 10, 1}, {100, 1, 0}}).error(),
              "The sample size must be at least 2 for stratum  2");
}
