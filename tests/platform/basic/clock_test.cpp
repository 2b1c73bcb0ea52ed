/*
 * Checks that a fixed time replaces the real clock until std::nullopt clears it.
 */
#include "platform/basic/clock.h"

#include <gtest/gtest.h>

using namespace tolvane::platform;

TEST(Clock, FixedClockGivesItsValueAndSecondsSinceMidnight) {
    setFixedClock(LocalDateTime{2007, 10, 3, 14, 5, 30, 0.25});
    EXPECT_EQ(clockNow().year, 2007);
    // 50400 + 300 + 30.25 gives 50730.25, the fraction of the second included.
    EXPECT_DOUBLE_EQ(secondsSinceMidnight(), 14 * 3600 + 5 * 60 + 30.25);
    setFixedClock(std::nullopt);
    const LocalDateTime real = clockNow();
    EXPECT_GE(real.year, 2020);
    EXPECT_GE(secondsSinceMidnight(), 0.0);
    EXPECT_LT(secondsSinceMidnight(), 86400.0);
}
