/*
 * Splits a serial into a day number and a second of the day, then writes each part as text and
 * joins those that apply. formatDateSerial does the splitting and chooses the parts; civilFromDays
 * turns the day into a calendar date by integer arithmetic alone. It counts from 1970, so the
 * serial's day is shifted before the call.
 */
#include "platform/database/date_serial.h"

#include <cmath>
#include <cstdint>

namespace tolvane::platform::database {

namespace {

struct CivilDate {
    std::int64_t year;
    int month;
    int day;
};

// Proleptic Gregorian date of a day count from 1970-01-01 (H. Hinnant, "chrono-Compatible
// Low-Level Date Algorithms", civil_from_days).
CivilDate civilFromDays(std::int64_t z) {
    // Days now count from 1 March of year 0, so a leap day falls last in its year.
    z += 719468;
    // Integer division truncates toward zero; lowering a negative z first makes this a floor,
    // which keeps doe within 0 to 146096.
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // mp 0 is March; 10 and 11 are January and February, which belong to the next calendar year.
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {yoe + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

std::string twoDigits(int value) {
    return std::string(1, static_cast<char>('0' + value / 10)) +
           static_cast<char>('0' + value % 10);
}

} // namespace

std::string formatDateSerial(double serial) {
    // Beyond about 25 million years the day count stops being exact; Access allows 100-9999.
    if (!std::isfinite(serial) || std::fabs(serial) > 1e10) {
        return "";
    }
    // The fraction counts forward even before day 0: -1.25 is day -1 at 6:00:00 AM.
    std::int64_t day = static_cast<std::int64_t>(std::trunc(serial));
    std::int64_t seconds = std::llround(std::fabs(serial - static_cast<double>(day)) * 86400.0);
    // Rounding can reach a full day: 1.999999 becomes day 2, second 0.
    if (seconds >= 86400) {
        seconds -= 86400;
        day += 1;
    }
    std::string dateText;
    if (day != 0 || seconds == 0) {
        constexpr std::int64_t kSerialZeroFromUnixEpoch = -25569; // 1899-12-30
        const CivilDate date = civilFromDays(day + kSerialZeroFromUnixEpoch);
        const std::string digits = std::to_string(date.year < 0 ? -date.year : date.year);
        std::string year(digits.size() < 4 ? 4 - digits.size() : 0, '0');
        year.append(digits);
        dateText = std::to_string(date.month) + "/" + std::to_string(date.day) + "/" +
                   (date.year < 0 ? "-" : "") + year;
    }
    // Serial 0 passes this test and gives "12:00:00 AM".
    if (day != 0 && seconds == 0) {
        return dateText;
    }
    const int hour = static_cast<int>(seconds / 3600);
    const int minute = static_cast<int>(seconds / 60 % 60);
    const int second = static_cast<int>(seconds % 60);
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    const std::string timeText = std::to_string(hour12) + ":" + twoDigits(minute) + ":" +
                                 twoDigits(second) + (hour < 12 ? " AM" : " PM");
    return day == 0 ? timeText : dateText + " " + timeText;
}

} // namespace tolvane::platform::database
