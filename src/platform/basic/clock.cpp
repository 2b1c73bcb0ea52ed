/*
 * Gives the local date and time from one shared optional value when it is set, and from the system
 * clock otherwise. The seconds since midnight go through the same reading, so fixing the clock
 * governs both.
 */
#include "platform/basic/clock.h"

#include <chrono>
#include <ctime>

namespace tolvane::platform {

namespace {
std::optional<LocalDateTime>& fixedClock() {
    // Built on first use and kept for the life of the process, so the setter and the readers share
    // one value.
    static std::optional<LocalDateTime> fixed;
    return fixed;
}
} // namespace

LocalDateTime clockNow() {
    if (fixedClock()) {
        return *fixedClock();
    }
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto sinceEpoch = now.time_since_epoch();
    const auto micros =
        std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count() % 1000000;
    LocalDateTime result;
    // The C library counts years from 1900 and months from 0, hence the two offsets.
    result.year = local.tm_year + 1900;
    result.month = local.tm_mon + 1;
    result.day = local.tm_mday;
    result.hour = local.tm_hour;
    result.minute = local.tm_min;
    result.second = local.tm_sec;
    // The remainder is negative for a time before the epoch; adding a million turns -250000 into
    // 0.75 and keeps the fraction within its range.
    result.fractionOfSecond = static_cast<double>(micros < 0 ? micros + 1000000 : micros) / 1e6;
    return result;
}

double secondsSinceMidnight() {
    // One reading supplies every part, so they belong to the same instant: 01:02:03.5 gives
    // 3723.5.
    const LocalDateTime now = clockNow();
    return now.hour * 3600.0 + now.minute * 60.0 + now.second + now.fractionOfSecond;
}

void setFixedClock(std::optional<LocalDateTime> fixed) {
    fixedClock() = fixed;
}

} // namespace tolvane::platform
