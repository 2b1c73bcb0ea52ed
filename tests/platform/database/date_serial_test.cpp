// Access Date/Time values shown as text.  References: python3 datetime.datetime(1899, 12, 30)
// + timedelta(days=serial) for serials of 0 and above; for negative serials the definition
// of the format (whole part: the day, counted back; fraction: the time of that day, counted
// forward), worked by hand.
#include "platform/database/date_serial.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace tolvane::platform::database {
namespace {

TEST(DateSerial, FormatsDaysTimesAndBoth) {
    const std::vector<std::pair<double, std::string>> cases{
        {44532.0, "12/2/2021"},             // 2021-12-02 00:00
        {44532.75, "12/2/2021 6:00:00 PM"}, // 2021-12-02 18:00
        {35675.5, "9/2/1997 12:00:00 PM"},  // 1997-09-02 12:00
        {1.0, "12/31/1899"},                // 1899-12-31
        {60.0, "2/28/1900"},                // 1900-02-28 (no 29 February 1900)
        {61.0, "3/1/1900"},                 // 1900-03-01
        {0.0, "12:00:00 AM"},               // day 0 shows its time only
        {0.5, "12:00:00 PM"},               // 12:00
        {3661.0 / 86400.0, "1:01:01 AM"},   // 01:01:01
        {0.999988425925926, "11:59:59 PM"}, // 86,399 seconds
        {2.9999999999, "1/2/1900"},         // rounds up to the next midnight
        {2958465.0, "12/31/9999"},          // the last day Access takes
        {-1.25, "12/29/1899 6:00:00 AM"},   // by hand: day -1, a quarter day on
        {-728.0, "1/1/1898"},               // 1898-01-01
        {-657434.0, "1/1/0100"},            // the first day Access takes
    };
    for (const auto& [serial, text] : cases) {
        EXPECT_EQ(formatDateSerial(serial), text) << serial;
    }
}

TEST(DateSerial, NonFiniteValuesGiveEmptyText) {
    EXPECT_EQ(formatDateSerial(std::numeric_limits<double>::quiet_NaN()), "");
    EXPECT_EQ(formatDateSerial(std::numeric_limits<double>::infinity()), "");
    EXPECT_EQ(formatDateSerial(1e300), "");
}

} // namespace
} // namespace tolvane::platform::database
