/*
 * Checks seeding, stepping and drawing of WichmannHillGenerator, and the helpers that turn typed
 * text into a seed. Text becomes a number with seedValueFromText, typedSeedRefusal accepts or
 * refuses that number, and seed derives the three values x, y and z that each nextUniform then
 * advances. Draws change that state, so a test that wants the same draw twice has to set the seeds
 * again.
 */
#include "randomnumbers/seed_value.h"
#include "randomnumbers/wichmann_hill_generator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace tolvane::randomnumbers;

// Expected seeds come from tests/randomnumbers/reference/reference_draw.py, an independent
// Python rendering of the classic function and of AS 183.
TEST(WichmannHillGenerator, SeedsFromTheClassicFunction) {
    struct Case {
        double seed;
        WichmannHillSeeds expected;
    };
    const Case cases[] = {
        {12345.0, {11394, 24689, 22120}},     {0.5, {2552, 17153, 25788}},
        {12.341, {14485, 2146, 8293}},        {999999999999999.0, {30067, 27794, 17066}},
        {45296.78125, {20838, 25684, 21978}},
    };
    for (const Case& c : cases) {
        WichmannHillGenerator generator;
        generator.seed(c.seed);
        EXPECT_EQ(generator.seeds().x, c.expected.x) << c.seed;
        EXPECT_EQ(generator.seeds().y, c.expected.y) << c.seed;
        EXPECT_EQ(generator.seeds().z, c.expected.z) << c.seed;
    }
}

TEST(WichmannHillGenerator, SeedsThatRoundToTheSameTwoDecimalsAgree) {
    WichmannHillGenerator a;
    WichmannHillGenerator b;
    a.seed(12.341);
    b.seed(12.344);
    EXPECT_EQ(a.seeds().x, b.seeds().x);
    EXPECT_EQ(a.seeds().y, b.seeds().y);
    EXPECT_EQ(a.seeds().z, b.seeds().z);
}

// These two seeds already differ in the second decimal, so rounding cannot make them agree;
// seeding itself has to drop the low-order bits. The draw depends on x, y and z together, so
// comparing it covers more than x alone.
TEST(WichmannHillGenerator, SeedsDifferingOnlyInLowOrderBitsAgree) {
    WichmannHillGenerator a;
    WichmannHillGenerator b;
    a.seed(100000.25);
    b.seed(100000.26);
    EXPECT_EQ(a.seeds().x, b.seeds().x);
    EXPECT_EQ(a.nextUniform(), b.nextUniform());
}

// By hand: 171 * 11394 = 1,948,374 = 64 * 30269 + 11158; 172 * 24689 = 4,246,508 =
// 140 * 30307 + 3528; 170 * 22120 = 3,760,400 = 124 * 30323 + 348;
// u = 11158/30269 + 3528/30307 + 348/30323 = 0.496513..., so Int(u * 1000) + 1 = 497.
TEST(WichmannHillGenerator, OneStepByHand) {
    WichmannHillGenerator generator;
    generator.setSeeds({11394, 24689, 22120});
    const double u = generator.nextUniform();
    EXPECT_EQ(generator.seeds().x, 11158);
    EXPECT_EQ(generator.seeds().y, 3528);
    EXPECT_EQ(generator.seeds().z, 348);
    EXPECT_DOUBLE_EQ(u, 11158 / 30269.0 + 3528 / 30307.0 + 348 / 30323.0);
    // The draw above moved the state on to 11158, 3528, 348, so the seeds are set again to make
    // nextWholeNumber work from the same u.
    generator.setSeeds({11394, 24689, 22120});
    EXPECT_EQ(generator.nextWholeNumber(1, 1000.0), 497);
}

// The moduli are prime, so a seed from 1 to modulus - 1 never steps to 0, where it would stay for
// good. Three fractions can add up to nearly 3, so the whole part has to be dropped to keep u
// below 1.
TEST(WichmannHillGenerator, StepsStayInsideTheModuliAndBelowOne) {
    WichmannHillGenerator generator;
    generator.setSeeds({1, 1, 1});
    for (int i = 0; i < 200000; ++i) {
        const double u = generator.nextUniform();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        const auto& s = generator.seeds();
        ASSERT_TRUE(s.x >= 1 && s.x <= 30268);
        ASSERT_TRUE(s.y >= 1 && s.y <= 30306);
        ASSERT_TRUE(s.z >= 1 && s.z <= 30322);
    }
}

// Starting at modulus - 1 gives the largest products: 171 * 30268 = 5,175,828, which leaves 30098.
// The 64-bit variables hold each product exactly.
TEST(WichmannHillGenerator, OverflowFreeStepEqualsPlainMultiplication) {
    WichmannHillGenerator generator;
    generator.setSeeds({30268, 30306, 30322});
    std::int64_t x = 30268, y = 30306, z = 30322;
    for (int i = 0; i < 50000; ++i) {
        generator.nextUniform();
        x = 171 * x % 30269;
        y = 172 * y % 30307;
        z = 170 * z % 30323;
        ASSERT_EQ(generator.seeds().x, x);
        ASSERT_EQ(generator.seeds().y, y);
        ASSERT_EQ(generator.seeds().z, z);
    }
}

// With u below 1, Int(u * 1) is 0 and only the low end 5 remains.
TEST(WichmannHillGenerator, FrameOfOneAlwaysGivesTheLowEnd) {
    WichmannHillGenerator generator;
    generator.seed(7.0);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(generator.nextWholeNumber(5, 1.0), 5);
    }
}

// Reading stops at the first character that cannot continue the number. Text without digits gives
// 0 and too many digits give infinity; typedSeedRefusal turns both away.
TEST(SeedValue, ReadsTheLeadingNumberOfTheBox) {
    EXPECT_EQ(seedValueFromText("12.5"), 12.5);
    EXPECT_EQ(seedValueFromText("12.5.7"), 12.5);
    EXPECT_EQ(seedValueFromText(".5"), 0.5);
    EXPECT_EQ(seedValueFromText("."), 0.0);
    EXPECT_EQ(seedValueFromText(""), 0.0);
    EXPECT_EQ(seedValueFromText("7x"), 7.0);
    EXPECT_EQ(seedValueFromText(std::string(400, '9')), std::numeric_limits<double>::infinity());
}

TEST(SeedValue, RefusesSeedsOutsideTheOpenRange) {
    EXPECT_EQ(typedSeedRefusal(0.0), "The seed value must be positive.");
    EXPECT_EQ(typedSeedRefusal(seedValueFromText(".")), "The seed value must be positive.");
    EXPECT_EQ(typedSeedRefusal(1e15), "The seed value must be less than 10^15.");
    EXPECT_EQ(typedSeedRefusal(std::numeric_limits<double>::infinity()),
              "The seed value must be less than 10^15.");
    EXPECT_FALSE(typedSeedRefusal(999999999999999.0).has_value());
    EXPECT_FALSE(typedSeedRefusal(0.01).has_value());
}

TEST(SeedValue, TwoDecimalText) {
    EXPECT_EQ(seedText(12345.6), "12345.60");
    EXPECT_EQ(seedText(0.5), ".50");
    EXPECT_EQ(seedText(0.0), ".00");
    EXPECT_EQ(seedText(12.341), "12.34");
    EXPECT_EQ(seedText(12.345), "12.35"); // 15 significant digits, then half away from zero
    // 0.125 is exact in binary, a true tie: rounding half to even would give .12.
    EXPECT_EQ(seedText(0.125), ".13");
    EXPECT_EQ(seedText(45296.78125), "45296.78");
    EXPECT_EQ(seedText(999999999999999.0), "999999999999999.00");
    EXPECT_EQ(reseedNumber(0.5), 0.5);
    EXPECT_EQ(reseedNumber(12.341), 12.34);
}
