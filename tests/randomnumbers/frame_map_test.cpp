// The frames' universe: cumulative sizes, their refusals, and numbers mapped back to frame,
// sub-frame and item, with the worked examples of the frame entry pages and of the draws.
#include "randomnumbers/frame_map.h"

#include <gtest/gtest.h>

using namespace tolvane::randomnumbers;

namespace {
std::vector<double> sizesOf(const std::vector<FrameRanges>& frames, FrameItemRule rule) {
    auto cumulative = cumulativeFrameSizes(frames, rule);
    EXPECT_TRUE(cumulative.ok()) << cumulative.error();
    return cumulative.ok() ? *cumulative : std::vector<double>{};
}
} // namespace

// Worked examples: (1..100), (201..250), (5..5) give 100, 150, 151; frames of sub-frames
// (1..3 of 10 items) and (5..5 of 3 items) give 30 and 33.
TEST(FrameMap, CumulativeSizes) {
    EXPECT_EQ(sizesOf({{1, 100}, {201, 250}, {5, 5}}, FrameItemRule::ItemRange),
              (std::vector<double>{100, 150, 151}));
    EXPECT_EQ(sizesOf({{1, 3, 1, 10}, {5, 5, 2, 4}}, FrameItemRule::SubFrames),
              (std::vector<double>{30, 33}));
    EXPECT_EQ(sizesOf({}, FrameItemRule::ItemRange), std::vector<double>{});
}

TEST(FrameMap, RefusedFrames) {
    const char* reversed =
        "One of your High Number values is less than the corresponding Low Number value.";
    const char* reversedTwo = "One of your High Number values is less than or equal to the "
                              "corresponding Low Number value.";
    const char* missing = "One or more of your low/high values are missing.";
    const char* frameTooLarge =
        "A frame may hold at most 2,147,483,647 items.  Re-enter its low/high values.";
    const char* totalTooLarge = "The frames may hold at most 2,147,483,647 items together.  "
                                "Re-enter the low/high values.";
    const struct {
        std::vector<FrameRanges> frames;
        FrameItemRule rule;
        const char* message;
    } cases[] = {
        {{{1, 100}, {10, 9}, {5, 5}}, FrameItemRule::ItemRange, reversed},
        // A reversed range anywhere is named before a frame never entered.
        {{{0, 0}, {10, 9}}, FrameItemRule::ItemRange, reversed},
        {{{1, 3, 5, 4}}, FrameItemRule::SubFrames, reversedTwo},
        {{{1, 100}, {0, 0}}, FrameItemRule::ItemRange, missing},
        {{{0, 0}, {1, 100}}, FrameItemRule::ItemRange, missing},
        {{{1, 3, 0, 0}}, FrameItemRule::SubFrames, missing},
        {{{0, 2147483647}}, FrameItemRule::ItemRange, frameTooLarge},
        {{{1, 100000, 1, 100000}}, FrameItemRule::SubFrames, frameTooLarge},
        {{{1, 2000000000}, {1, 200000000}}, FrameItemRule::ItemRange, totalTooLarge},
    };
    for (const auto& c : cases) {
        const auto cumulative = cumulativeFrameSizes(c.frames, c.rule);
        ASSERT_FALSE(cumulative.ok());
        EXPECT_EQ(cumulative.error(), c.message);
    }
    // One item short of the limit passes; a second range never entered counts only for
    // sub-frames.
    EXPECT_TRUE(cumulativeFrameSizes({{1, 2147483647}}, FrameItemRule::ItemRange).ok());
    EXPECT_TRUE(cumulativeFrameSizes({{1, 5, 0, 0}}, FrameItemRule::ItemRange).ok());
}

TEST(FrameMap, NumbersToFrameAndItem) {
    // Frames 1..100 and 201..300 (N = 200); a single frame 501..1000.
    const std::vector<FrameRanges> two = {{1, 100}, {201, 300}};
    const std::vector<FrameRanges> one = {{501, 1000}};
    const struct {
        const std::vector<FrameRanges>* frames;
        std::int64_t r;
        FramePlace place;
    } cases[] = {
        {&two, 100, {1, 0, 100}}, {&two, 101, {2, 0, 201}}, {&two, 200, {2, 0, 300}},
        {&two, 1, {1, 0, 1}},     {&one, 1, {1, 0, 501}},   {&one, 500, {1, 0, 1000}},
    };
    for (const auto& c : cases) {
        const auto cumulative = sizesOf(*c.frames, FrameItemRule::ItemRange);
        EXPECT_EQ(placeOfNumber(c.r, *c.frames, cumulative, FrameItemRule::ItemRange), c.place)
            << c.r;
    }
}

TEST(FrameMap, NumbersToFrameSubFrameAndItem) {
    // One frame of sub-frames 1..3 with items 10..12: 1..9 run sub-frame by sub-frame.
    const std::vector<FrameRanges> nine = {{1, 3, 10, 12}};
    const auto nineSizes = sizesOf(nine, FrameItemRule::SubFrames);
    const FramePlace expected[] = {{1, 1, 10}, {1, 1, 11}, {1, 1, 12}, {1, 2, 10}, {1, 2, 11},
                                   {1, 2, 12}, {1, 3, 10}, {1, 3, 11}, {1, 3, 12}};
    for (int r = 1; r <= 9; ++r) {
        EXPECT_EQ(placeOfNumber(r, nine, nineSizes, FrameItemRule::SubFrames), expected[r - 1]);
    }
    // A first frame of 6 items and a second of sub-frames 5..6 with items 1..2.
    const std::vector<FrameRanges> two = {{1, 2, 1, 3}, {5, 6, 1, 2}};
    const auto twoSizes = sizesOf(two, FrameItemRule::SubFrames);
    EXPECT_EQ(placeOfNumber(6, two, twoSizes, FrameItemRule::SubFrames), (FramePlace{1, 2, 3}));
    EXPECT_EQ(placeOfNumber(7, two, twoSizes, FrameItemRule::SubFrames), (FramePlace{2, 5, 1}));
    EXPECT_EQ(placeOfNumber(10, two, twoSizes, FrameItemRule::SubFrames), (FramePlace{2, 6, 2}));
    // Offsets far beyond 16 bits within a sub-frame (hand computation): sub-frames 1..2 of the
    // 30,001 items 40,000..70,000; position 35,000 is offset 4,998 of sub-frame 2.  The last
    // item of a frame of 65,537 sub-frames of 32,767 items (2,147,450,879 items).
    const std::vector<FrameRanges> wide = {{1, 2, 40000, 70000}};
    const auto wideSizes = sizesOf(wide, FrameItemRule::SubFrames);
    EXPECT_EQ(placeOfNumber(35000, wide, wideSizes, FrameItemRule::SubFrames),
              (FramePlace{1, 2, 44998}));
    const std::vector<FrameRanges> largest = {{1, 65537, 1, 32767}};
    const auto largestSizes = sizesOf(largest, FrameItemRule::SubFrames);
    EXPECT_EQ(placeOfNumber(2147450879, largest, largestSizes, FrameItemRule::SubFrames),
              (FramePlace{1, 65537, 32767}));
}
