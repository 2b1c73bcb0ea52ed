/*
 * Checks the generator's draws against expected digits, then how seeding and long runs behave.
 * Each test builds its own generators, so no state passes from one test to another, and known
 * values are compared as seven-digit text through printed and draws.
 */
#include "platform/basic/classic_random.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using tolvane::platform::ClassicRandom;

namespace {
// The draws as the classic platform printed them: single precision, 7 significant digits.
std::string printed(float value) {
    char text[32];
    // %.7g drops trailing zeros, so an expected value may show fewer digits, as 0.533424 does.
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return text;
}

// Advances the caller's generator by count draws, so a second call on it continues the sequence.
std::vector<std::string> draws(ClassicRandom& random, int count) {
    std::vector<std::string> result;
    for (int i = 0; i < count; ++i) {
        result.push_back(printed(random.next()));
    }
    return result;
}
} // namespace

// Published values of the classic function: its first draws when it was never seeded.
TEST(ClassicRandom, FirstDrawsWithoutSeeding) {
    ClassicRandom random;
    EXPECT_EQ(draws(random, 5), (std::vector<std::string>{"0.7055475", "0.533424", "0.5795186",
                                                          "0.2895625", "0.301948"}));
}

TEST(ClassicRandom, MinusOneThenReseedFromOne) {
    ClassicRandom random;
    EXPECT_EQ(printed(random.drawNegative(-1.0f)), "0.224007");
    random.reseed(1.0);
    EXPECT_EQ(draws(random, 5), (std::vector<std::string>{"0.3335753", "0.06816387", "0.5938293",
                                                          "0.7660395", "0.1892894"}));
}

TEST(ClassicRandom, MinusTenThenReseedFromTen) {
    ClassicRandom random;
    EXPECT_EQ(printed(random.drawNegative(-10.0f)), "0.3276443");
    random.reseed(10.0);
    EXPECT_EQ(draws(random, 3), (std::vector<std::string>{"0.2077829", "0.4407803", "0.6152623"}));
}

TEST(ClassicRandom, DrawWithMinusOneForgetsEverythingBefore) {
    ClassicRandom fresh;
    ClassicRandom used;
    (void)used.next();
    used.reseed(12345.67);
    (void)used.next();
    EXPECT_EQ(fresh.drawNegative(-1.0f), used.drawNegative(-1.0f));
    EXPECT_EQ(fresh.state(), used.state());
}

TEST(ClassicRandom, SeedsDifferingOnlyInLowOrderBitsGiveTheSameDraws) {
    ClassicRandom a;
    ClassicRandom b;
    a.drawNegative(-1.0f);
    b.drawNegative(-1.0f);
    // At this size the upper 32 bits of an IEEE double step by 1/16, so 100000.25 and 100000.26
    // share them and differ only in the lower 32.
    a.reseed(100000.25);
    b.reseed(100000.26);
    EXPECT_EQ(draws(a, 5), draws(b, 5));
}

TEST(ClassicRandom, DrawsStayBelowOne) {
    ClassicRandom random;
    for (int i = 0; i < 100000; ++i) {
        const float r = random.next();
        ASSERT_GE(r, 0.0f);
        // The bound is strict: a draw rounded up to 1.0f fails, and ASSERT ends the loop at the
        // first bad one.
        ASSERT_LT(r, 1.0f);
    }
}
