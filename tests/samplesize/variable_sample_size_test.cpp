/*
 * Checks the variable sample-size formulas against worked examples and exact reference values,
 * first for a single size and then for whole grids. Most grid tests start from allFixedCells,
 * narrow its rows or columns, and compare the returned grid cell by cell. Grid indexes start at 0:
 * rows 0 to 4 are the precisions 1, 2, 5, 10 and 15 percent, row 5 is "Other", and columns 0 to 3
 * are 80, 90, 95 and 99 percent confidence. The tests share no state, so their order does not
 * matter.
 */
#include "samplesize/variable_sample_size.h"

#include <gtest/gtest.h>

#include <array>

using namespace tolvane::samplesize;

namespace {

using Table = std::array<std::array<double, 4>, 5>;

// The sixth row flag, "Other", is off because it also needs otherFraction. The z values are the
// two-sided normal ones for the four confidence levels, given as constants so that the expected
// sizes do not depend on how a quantile is computed.
GridRequest allFixedCells() {
    GridRequest request;
    request.rows = {true, true, true, true, true, false};
    request.columns = {true, true, true, true};
    request.z = {1.281551565545, 1.644853626951, 1.95996398454, 2.575829303549};
    return request;
}

// Covers the five fixed rows; the "Other" row is left to the caller. Exact comparison of doubles
// works because the sizes are whole numbers.
void expectRows(const SampleSizeGrid& grid, const Table& expected) {
    for (std::size_t r = 0; r < expected.size(); ++r) {
        for (std::size_t c = 0; c < 4; ++c) {
            EXPECT_EQ(grid.size[r][c], expected[r][c]) << "row " << r + 1 << " column " << c + 1;
        }
    }
}

} // namespace

TEST(ProbeRuleSize, WorkedExampleOfTheUserGuide) {
    // Hand computation: E = 5,000, t = (5,000 / (50 * 1.95996398454))^2 = 2,603.18...,
    // n = Int(1,000 / 3.60318 + 0.5) = Int(278.03) = 278.
    EXPECT_EQ(probeRuleSize(1000, 100, 50, 0.05, 1.95996398454), 278);
}

// With a zero mean or precision the allowed error E is 0, so t = 0 and n = N / (1 + 0) = N. A
// negative sign disappears when E is squared, so the result is again 278.
TEST(ProbeRuleSize, ZeroMeanOrPrecisionTakesTheWholeUniverseAndSignDoesNotMatter) {
    EXPECT_EQ(probeRuleSize(1234, 0, 50, 0.05, 1.95996398454), 1234);
    EXPECT_EQ(probeRuleSize(1234, 100, 50, 0, 1.95996398454), 1234);
    EXPECT_EQ(probeRuleSize(1000, -100, 50, 0.05, 1.95996398454), 278);
    EXPECT_EQ(probeRuleSize(1000, 100, 50, -0.05, 1.95996398454), 278);
}

TEST(ProbeSampleSizes, FixedPrecisionsAgainstExactRationalReference) {
    // tests/samplesize/reference/variable_sizes.py (Python fractions, exact).
    ProbeGridInputs inputs{5000, 250, 120, allFixedCells()};
    // For 15 percent at 80 percent confidence, E = 37.5 and t = (37.5 / (120 * 1.28155))^2 =
    // 0.05946. Then 5,000 / (1 + 297.3) = 16.76, which rounds to 17.
    const SampleSizeGrid grid = probeSampleSizes(inputs);
    expectRows(grid, {{{2154, 2775, 3195, 3768},
                       {795, 1188, 1534, 2166},
                       {147, 237, 331, 545},
                       {38, 62, 87, 148},
                       {17, 28, 39, 67}}});
    EXPECT_TRUE(grid.underThirty); // 17 and 28 at 15 percent
    for (double cell : grid.size[5]) {
        EXPECT_EQ(cell, kNotRequested); // "Other" not asked for
    }
}

TEST(ProbeSampleSizes, OtherRowUsesItsFraction) {
    // Reference script, "f=0.0735" line.
    GridRequest request = allFixedCells();
    request.rows = {false, false, false, false, false, true};
    // A fraction, not a percentage: E = 0.0735 * 250 = 18.375, which gives 5,000 / 72.38 = 69.08
    // and so 69 in the first column.
    request.otherFraction = 0.0735;
    const SampleSizeGrid grid = probeSampleSizes({5000, 250, 120, request});
    EXPECT_EQ(grid.size[5], (std::array<double, 4>{69, 113, 159, 268}));
    EXPECT_EQ(grid.size[0][0], kNotRequested);
    EXPECT_FALSE(grid.underThirty);
}

TEST(ProbeSampleSizes, OnlyCellsWhoseRowAndColumnAreBothAskedFor) {
    GridRequest request = allFixedCells();
    request.rows = {false, false, true, false, false, false};
    request.columns = {false, false, true, false};
    const SampleSizeGrid grid = probeSampleSizes({1000, 100, 50, request});
    for (std::size_t r = 0; r < 6; ++r) {
        for (std::size_t c = 0; c < 4; ++c) {
            EXPECT_EQ(grid.size[r][c], r == 2 && c == 2 ? 278 : kNotRequested);
        }
    }
    // The one computed size is 278, so the flag also shows that cells holding kNotRequested do not
    // count as small samples.
    EXPECT_FALSE(grid.underThirty);
}

TEST(ProbeSampleSizes, NoCellAskedForLeavesTheGridEmpty) {
    GridRequest request = allFixedCells();
    // The rows stay asked for, so this shows that a row without a column gives no size.
    request.columns = {false, false, false, false};
    const SampleSizeGrid grid = probeSampleSizes({1000, 100, 50, request});
    for (const auto& row : grid.size) {
        for (double cell : row) {
            EXPECT_EQ(cell, kNotRequested);
        }
    }
    EXPECT_FALSE(grid.underThirty);
}

TEST(ProbeSampleSizes, ThirtyIsNotUnderThirtyButTwentyNineIs) {
    // Reference script, N=40 m=12 s=2: row 2 holds 30 at 80 percent; row 5 holds 2 to 7.
    GridRequest request = allFixedCells();
    request.rows = {false, true, false, false, false, false};
    request.columns = {true, false, false, false};
    EXPECT_FALSE(probeSampleSizes({40, 12, 2, request}).underThirty);
    request.rows = {false, false, false, false, true, false};
    const SampleSizeGrid grid = probeSampleSizes({40, 12, 2, request});
    EXPECT_EQ(grid.size[4][0], 2);
    EXPECT_TRUE(grid.underThirty);
}

TEST(ErrorRateSampleSizes, WorkedExampleOfTheUserGuide) {
    // N = 1,000, T = 100,000, s = 50, r = 10: the table of the user guide, confirmed by
    // tests/samplesize/reference/variable_sizes.py.  sigma = sqrt(1,150) = 33.911...
    ErrorRateInputs inputs{1000, 100000, 50, 10, allFixedCells()};
    // With an error rate p = 0.1 and a mean amount of 100,000 / 1,000 = 100, the estimated mean is
    // 0.1 * 100 = 10. The variance is 0.1 * 50^2 + 0.1 * 0.9 * 100^2 = 250 + 900 = 1,150.
    const ErrorRateResult result = errorRateSampleSizes(inputs);
    expectRows(result.grid, {{{995, 997, 998, 999},
                              {979, 987, 991, 995},
                              {883, 926, 946, 968},
                              {654, 757, 815, 884},
                              {456, 580, 663, 772}}});
    EXPECT_FALSE(result.grid.underThirty);
    EXPECT_DOUBLE_EQ(result.estimatedMean, 10.0);
    EXPECT_NEAR(result.estimatedStdDev, 33.911649915626, 1e-9);
}

TEST(ErrorRateSampleSizes, SecondFixtureAgainstExactRationalReference) {
    ErrorRateInputs inputs{25000, 3125000, 310.5, 4, allFixedCells()};
    const ErrorRateResult result = errorRateSampleSizes(inputs);
    expectRows(result.grid, {{{24788, 24871, 24909, 24947},
                              {24174, 24492, 24640, 24790},
                              {20602, 22132, 22909, 23745},
                              {13485, 16465, 18314, 20638},
                              {8558, 11540, 13725, 16942}}});
    EXPECT_DOUBLE_EQ(result.estimatedMean, 5.0); // 0.04 * 125
}

TEST(ErrorRateSampleSizes, ZeroPrecisionTakesTheUniverseAndNoCellGivesZeroSigma) {
    GridRequest request = allFixedCells();
    request.rows = {false, false, false, false, false, true};
    request.otherFraction = 0.0;
    const ErrorRateResult zero = errorRateSampleSizes({1000, 100000, 50, 10, request});
    EXPECT_EQ(zero.grid.size[5], (std::array<double, 4>{1000, 1000, 1000, 1000}));

    // The "Other" row is still asked for, but without a column no cell is computed and the
    // standard deviation stays 0 instead of 33.9.
    request.columns = {false, false, false, false};
    const ErrorRateResult none = errorRateSampleSizes({1000, 100000, 50, 10, request});
    EXPECT_EQ(none.estimatedStdDev, 0.0);
    EXPECT_EQ(none.grid.size[5][0], kNotRequested);
}
