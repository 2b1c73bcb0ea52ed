#include "randomnumbers/rhc_group_selection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using namespace tolvane::randomnumbers;

// Seed × 100 rounded half to even, ÷ 100; cases worked by hand (512.5 -> 512, 0.5 -> 0).
TEST(RhcGroupSelection, SeedsRoundToCentsHalvesToEven) {
    const std::pair<double, double> cases[] = {{5.125, 5.12},
                                               {7.5, 7.5},
                                               {0.005, 0.0},
                                               {0.004, 0.0},
                                               {0.015, 0.02},
                                               {2024.125, 2024.12},
                                               {999999999999999.0, 999999999999999.0}};
    for (const auto& [seed, rounded] : cases) {
        EXPECT_EQ(rhcRoundedSeed(seed), rounded) << seed;
    }
}

// q = Int(N / n), k = n(q + 1) - N groups of q, the rest q + 1 (worked by hand).
TEST(RhcGroupSelection, GroupCounts) {
    struct Case {
        int units, groups;
        std::vector<std::int32_t> counts;
    };
    const Case cases[] = {
        {10, 3, {3, 3, 4}},      {12, 4, {3, 3, 3, 3}},
        {5, 5, {1, 1, 1, 1, 1}}, {7, 1, {7}},
        {4, 2, {2, 2}},          {6000, 3000, std::vector<std::int32_t>(3000, 2)}};
    for (const auto& c : cases) {
        EXPECT_EQ(rhcGroupCounts(c.units, c.groups), c.counts) << c.units << "/" << c.groups;
    }
}

// The four-unit trace of the method's description: whole numbers 6, 3, 3, 8, 1 over 1..8 give
// units 1 to 4 the numbers 6, 3, 8, 1 (the second 3 is dropped), so the order is units 4, 2, 1,
// 3, and two groups hold {4, 2} and {1, 3}.  The generator seeds (3847, 2, 1) yield exactly those
// numbers: found by tests/randomnumbers/reference/rhc_selection.py trace.
TEST(RhcGroupSelection, TraceOfFourUnits) {
    WichmannHillGenerator generator;
    generator.setSeeds({3847, 2, 1});
    const auto order = rhcRandomOrder(4, generator);
    ASSERT_TRUE(order.ok()) << order.error();
    EXPECT_EQ(*order, (std::vector<std::int32_t>{3, 1, 0, 2}));

    const std::vector<double> sizes{10, 20, 30, 40};
    const auto groups = rhcDrawGroups(sizes, *order, 2, 1.0);
    ASSERT_EQ(groups.size(), 2U);
    EXPECT_EQ(groups[0].firstPosition, 0);
    EXPECT_EQ(groups[0].unitCount, 2);
    EXPECT_EQ(groups[0].size, 60.0); // units 4 and 2
    EXPECT_TRUE(groups[0].chosenUnit == 3 || groups[0].chosenUnit == 1);
    EXPECT_EQ(groups[1].firstPosition, 2);
    EXPECT_EQ(groups[1].size, 40.0); // units 1 and 3
    EXPECT_TRUE(groups[1].chosenUnit == 0 || groups[1].chosenUnit == 2);
}

// Forty units, nine groups, first seed 4711.5, second seed 2024.125 (used as 2024.12).
// Expected order and draws from tests/randomnumbers/reference/rhc_selection.py select 4711.5
// 2024.125 9 with the sizes below.
TEST(RhcGroupSelection, FortyUnitsAgainstTheReferenceScript) {
    std::vector<double> sizes;
    for (int i = 1; i <= 40; ++i) {
        sizes.push_back((i * 37) % 97 + 0.25 * (i % 4));
    }
    auto generator = rhcOrderGenerator(rhcRoundedSeed(4711.5));
    const auto selection = selectRhcGroups(sizes, 9, generator, rhcRoundedSeed(2024.125));
    ASSERT_TRUE(selection.ok()) << selection.error();
    EXPECT_EQ(selection->order,
              (std::vector<std::int32_t>{7,  8,  30, 37, 27, 9,  19, 6,  21, 39, 28, 33, 5,  0,
                                         17, 13, 12, 26, 10, 35, 1,  16, 14, 32, 29, 2,  23, 18,
                                         20, 25, 34, 31, 24, 38, 4,  11, 3,  15, 22, 36}));
    const std::vector<RhcGroup> expected{
        {0, 4, 176.5, 30},   {4, 4, 272.25, 9},   {8, 4, 164.25, 33},
        {12, 4, 183.75, 0},  {16, 4, 213.75, 12}, {20, 5, 293.25, 29},
        {25, 5, 145.25, 25}, {30, 5, 281.0, 38},  {35, 5, 204.0, 22}};
    EXPECT_EQ(selection->groups, expected);
}

TEST(RhcGroupSelection, EveryUnitOnceWhenEachGroupHoldsOne) {
    const std::vector<double> sizes(25, 3.0);
    auto generator = rhcOrderGenerator(17.0);
    const auto selection = selectRhcGroups(sizes, 25, generator, 18.0);
    ASSERT_TRUE(selection.ok());
    for (std::size_t g = 0; g < selection->groups.size(); ++g) {
        EXPECT_EQ(selection->groups[g].chosenUnit, selection->order[g]);
    }
    auto sorted = selection->order;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 25; ++i) {
        EXPECT_EQ(sorted[static_cast<std::size_t>(i)], i);
    }
}

// A group whose sizes are all 0 has r = 0, reached by its first unit's running sum.
TEST(RhcGroupSelection, GroupOfZeroSizesGivesItsFirstUnit) {
    const std::vector<double> sizes{0, 0, 0};
    const std::vector<std::int32_t> order{2, 0, 1};
    EXPECT_EQ(rhcDrawGroups(sizes, order, 1, 5.0)[0].chosenUnit, 2);
}

TEST(RhcGroupSelection, RefusesMoreGroupsThanUnits) {
    const std::vector<double> sizes{1, 2};
    auto generator = rhcOrderGenerator(1.0);
    EXPECT_FALSE(selectRhcGroups(sizes, 3, generator, 1.0).ok());
    EXPECT_FALSE(selectRhcGroups(sizes, 0, generator, 1.0).ok());
}

// Four units of sizes 1, 2, 3, 4 in two groups of two.  The unit drawn from the first group is
// unit i with probability P(i in group 1) × E[z_i / Z_g] = (1/2) × (1/3) Σ_{j≠i} z_i/(z_i+z_j)
// (every partner j equally likely).  Hand computation: 0.1306, 0.2333, 0.2964, 0.3397 (1/6 of
// the sums 0.7833, 1.4, 1.7786, 2.0381, which add up to 6).  Over 3,000 fixed seed pairs the counts
// must pass a chi-square test with 3 degrees of freedom at the 0.1 % level (critical value 16.266).
TEST(RhcGroupSelection, FirstGroupDrawFrequenciesFollowTheDesign) {
    const std::vector<double> sizes{1, 2, 3, 4};
    double expected[4] = {};
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            if (j != i) {
                expected[i] += sizes[i] / (sizes[i] + sizes[j]) / 6.0;
            }
        }
    }
    const int runs = 3000;
    int observed[4] = {};
    for (int k = 1; k <= runs; ++k) {
        auto generator = rhcOrderGenerator(rhcRoundedSeed(k * 3.17));
        const auto selection =
            selectRhcGroups(sizes, 2, generator, rhcRoundedSeed(50000.0 + k * 7.31));
        ASSERT_TRUE(selection.ok());
        ++observed[selection->groups[0].chosenUnit];
    }
    double chiSquare = 0.0;
    for (int i = 0; i < 4; ++i) {
        const double e = expected[i] * runs;
        chiSquare += (observed[i] - e) * (observed[i] - e) / e;
    }
    EXPECT_LT(chiSquare, 16.266) << observed[0] << " " << observed[1] << " " << observed[2] << " "
                                 << observed[3];
}

} // namespace
