/*
 * Compares drawn numbers with those of a separate reference script, then checks repeatability and
 * frames of one number. Each draw takes a seed and a set of quantities and returns the sequential
 * numbers, the spares and the sum of both.
 */
#include "randomnumbers/seed_value.h"
#include "randomnumbers/single_stage_draw.h"

#include <gtest/gtest.h>

using namespace tolvane::randomnumbers;

namespace {
RunQuantities quantities(std::int32_t low, std::int32_t high, int sequential, int spares) {
    // The high number becomes a double before the subtraction, so adding 1 cannot overflow a
    // 32-bit integer.
    return {low, high, static_cast<double>(high) - low + 1, sequential, spares};
}
} // namespace

// From the seed box's text to the numbers.  Reference:
// tests/randomnumbers/reference/reference_draw.py 45296.78125 1 1000000000 5 3
TEST(SingleStageDraw, SeedTextToNumbers) {
    const double seed = seedValueFromText("45296.78125");
    const auto draw = drawSingleStage(seed, quantities(1, 1000000000, 5, 3));
    ASSERT_TRUE(draw.ok()) << draw.error();
    EXPECT_EQ(draw->seeds.x, 20838);
    EXPECT_EQ(draw->seeds.y, 25684);
    EXPECT_EQ(draw->seeds.z, 21978);
    // Sequential numbers are sorted by value but keep their order of selection: 197427893 comes
    // first although it was drawn second. Spares stay in drawing order and count on from 5, so
    // theirs start at 6.
    EXPECT_EQ(draw->sequential,
              (std::vector<SelectedNumber>{
                  {2, 197427893}, {4, 347106796}, {3, 431098284}, {5, 620404322}, {1, 699704796}}));
    EXPECT_EQ(draw->spares,
              (std::vector<SelectedNumber>{{6, 27298400}, {7, 756040809}, {8, 603206993}}));
    // The sum takes in the spares and is already beyond a signed 32-bit integer.
    EXPECT_EQ(draw->sum, 3682288293.0);
}

// Reference: reference_draw.py 999999999999999 0 2147483646 3 2 (the widest frame, the
// largest seed).
TEST(SingleStageDraw, LargestSeedAndWidestFrame) {
    const auto draw = drawSingleStage(999999999999999.0, quantities(0, 2147483646, 3, 2));
    ASSERT_TRUE(draw.ok());
    EXPECT_EQ(draw->sequential,
              (std::vector<SelectedNumber>{{1, 588671438}, {3, 1761256623}, {2, 2009288901}}));
    EXPECT_EQ(draw->spares, (std::vector<SelectedNumber>{{4, 604358158}, {5, 2083034778}}));
    EXPECT_EQ(draw->sum, 7046609898.0);
}

TEST(SingleStageDraw, SameSeedSameNumbers) {
    // A draw must depend on its arguments alone, with nothing carried over from the call before.
    const auto a = drawSingleStage(12.5, quantities(1, 5000, 100, 50));
    const auto b = drawSingleStage(12.5, quantities(1, 5000, 100, 50));
    ASSERT_TRUE(a.ok() && b.ok());
    EXPECT_EQ(a->sequential, b->sequential);
    EXPECT_EQ(a->spares, b->spares);
}

TEST(SingleStageDraw, SmallestFrames) {
    // A frame of one number leaves the draw no choice, so the low number must come back, even when
    // it is 0.
    const auto five = drawSingleStage(3.0, quantities(5, 5, 1, 0));
    ASSERT_TRUE(five.ok());
    EXPECT_EQ(five->sequential, (std::vector<SelectedNumber>{{1, 5}}));
    EXPECT_EQ(five->sum, 5.0);
    const auto zero = drawSingleStage(3.0, quantities(0, 0, 1, 0));
    ASSERT_TRUE(zero.ok());
    EXPECT_EQ(zero->sequential, (std::vector<SelectedNumber>{{1, 0}}));
    EXPECT_EQ(zero->sum, 0.0);
}
