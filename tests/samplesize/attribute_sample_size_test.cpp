// Attribute sample sizes with the exact interval widths, against the independent reference
// tests/samplesize/reference/attribute_sizes.py (exact integer binomial sums, Python).
#include "samplesize/attribute_search.h"
#include "samplesize/exact_interval_width.h"

#include <gtest/gtest.h>

using namespace tolvane::samplesize;

TEST(ExactIntervalWidth, WidthOfTheExactLimits) {
    // N = 1,000, n = 100, p = 5 gives x = 5; the exact two-sided limits are 26 to 88 at 80
    // percent and 18 to 109 at 95 percent (exact definition, reference script).
    const TrialWidth at80 = exactIntervalWidth(1000, 100, 5, 0);
    ASSERT_TRUE(at80.width.has_value());
    EXPECT_DOUBLE_EQ(*at80.width, 88.0 / 1000 - 26.0 / 1000);
    const TrialWidth at95 = exactIntervalWidth(1000, 100, 5, 2);
    ASSERT_TRUE(at95.width.has_value());
    EXPECT_DOUBLE_EQ(*at95.width, 109.0 / 1000 - 18.0 / 1000);
}

TEST(ExactIntervalWidth, ExpectedCountZeroAndAllGiveOneSidedEnds) {
    // p = 0.5, n = 50: x = round(0.25) = 0, lower limit 0.  p = 98, n = 24: x = round(23.52) =
    // 24 = n, upper limit N.
    const TrialWidth none = exactIntervalWidth(1000, 50, 0.5, 0);
    ASSERT_TRUE(none.width.has_value());
    EXPECT_GT(*none.width, 0.0);
    const TrialWidth all = exactIntervalWidth(1000, 24, 98, 0);
    ASSERT_TRUE(all.width.has_value());
    EXPECT_GT(*all.width, 0.0);
}

TEST(AttributeSampleSize, SizesAgreeWithTheExactReference) {
    struct Case {
        std::int32_t N;
        double p;
        double r;
        std::array<std::int32_t, 4> sizes; // 80, 90, 95, 99 percent
    };
    // Printed by tests/samplesize/reference/attribute_sizes.py.
    // clang-format off
    const Case cases[] = {
        {10000, 5, 4, {239, 359, 481, 777}},
        {1000, 10, 10, {71, 107, 133, 203}},
        {5000, 2.5, 3, {235, 330, 460, 684}},
        {20000, 50, 8, {276, 436, 604, 1004}},
        {300, 30, 20, {37, 53, 67, 95}},
        {40, 50, 30, {15, 19, 22, 26}},          // widths of exactly 0.3 at 20 to 22
        {2000, 98, 6, {60, 74, 110, 184}},
        {100000, 1, 1.5, {413, 609, 811, 1310}}, // neighbours 0.00001 either side of R
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "N=" << c.N << " p=" << c.p << " r=" << c.r);
        const AttributeSearchResult result =
            attributeSampleSizeSearch({c.p, c.r, c.N, {true, true, true, true}});
        EXPECT_EQ(result.sizes, c.sizes);
        EXPECT_TRUE(result.diagnostics.empty());
    }
}

TEST(AttributeSampleSize, SizesUnderThirtyRaiseTheNote) {
    const AttributeSearchResult result =
        attributeSampleSizeSearch({50, 30, 40, {true, false, false, false}});
    EXPECT_EQ(result.sizes[0], 15);
    EXPECT_TRUE(result.underThirty);
}

TEST(AttributeSampleSize, LevelsAbove32767AreSearchedIn32Bits) {
    // p = 50, r = 1, N = 1,000,000: the 95 and 99 percent sizes pass 32,767; a 16-bit search
    // would show "---" for them.  Reference: attribute_sizes.py --large (double-precision tails
    // summed outward from x, first term from lgamma).
    const AttributeSearchResult result =
        attributeSampleSizeSearch({50, 1, 1000000, {true, true, true, true}});
    EXPECT_EQ(result.sizes, (std::array<std::int32_t, 4>{16350, 26534, 37182, 62404}));
    EXPECT_FALSE(result.underThirty);
}
