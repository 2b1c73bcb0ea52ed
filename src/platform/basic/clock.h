// The platform clock: today's date, the time of day, seconds since midnight.
// Tests fix it so that report headings and seeds are reproducible.
#pragma once

#include <optional>

namespace tolvane::platform {

struct LocalDateTime {
    int year = 1900;
    int month = 1; // 1..12
    int day = 1;   // 1..31
    int hour = 0;  // 0..23
    int minute = 0;
    int second = 0;
    double fractionOfSecond = 0.0; // 0 <= f < 1
};

// The local date and time now, or the fixed value while one is set.
LocalDateTime clockNow();

// Seconds since local midnight, with the fraction of the current second.
double secondsSinceMidnight();

// Fixes the clock at a value (tests); std::nullopt returns to the real clock.
void setFixedClock(std::optional<LocalDateTime> fixed);

} // namespace tolvane::platform
