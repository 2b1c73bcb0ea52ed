#include "platform/basic/clock.h"

#include <gtest/gtest.h>

using namespace tolvane::platform;

TEST(Clock, FixedClockGivesItsValueAndSecondsSinceMidnight) {
    LocalDateTime fixed;
    fixed.year = 2007;
    fixed.month = 10;
    fixed.day = 3;
    fixed.hour = 14;
    fixed.minute = 5;
    fixed.second = 30;
    fixed.fractionOfSecond = 0.25;
    setFixedClock(fixed);
    EXPECT_EQ(clockNow().year, 2007);
    EXPECT_DOUBLE_EQ(secondsSinceMidnight(), 14 * 3600 + 5 * 60 + 30.25);
    setFixedClock(std::nullopt);
    const LocalDateTime real = clockNow();
    EXPECT_GE(real.year, 2020);
    EXPECT_GE(secondsSinceMidnight(), 0.0);
    EXPECT_LT(secondsSinceMidnight(), 86400.0);
}
