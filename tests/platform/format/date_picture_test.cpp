// Date and time pictures; expectations written out by hand from the US conventions.
#include "platform/format/date_picture.h"

#include <gtest/gtest.h>

namespace {

using tolvane::platform::formatDateTime;
using tolvane::platform::LocalDateTime;

// Copies the arguments into the fields as given, with no range check, so a test must pass a real
// date and time. Months count from 1, and seconds may be left out where the picture doesn't show
// them.
LocalDateTime at(int year, int month, int day, int hour, int minute, int second = 0) {
    LocalDateTime when;
    when.year = year;
    when.month = month;
    when.day = day;
    when.hour = hour;
    when.minute = minute;
    when.second = second;
    return when;
}

TEST(DatePicture, MonthAndDayWithoutLeadingZerosAndAFourDigitYear) {
    EXPECT_EQ(formatDateTime(at(2007, 10, 3, 14, 5), "m/d/yyyy"), "10/3/2007");
    EXPECT_EQ(formatDateTime(at(2007, 7, 4, 9, 5), "m/d/yyyy"), "7/4/2007");
    EXPECT_EQ(formatDateTime(at(2026, 1, 1, 0, 0), "m/d/yyyy"), "1/1/2026");
    EXPECT_EQ(formatDateTime(at(2026, 12, 31, 0, 0), "m/d/yyyy"), "12/31/2026");
    EXPECT_EQ(formatDateTime(at(2007, 7, 4, 9, 5), "mm/dd/yy"), "07/04/07");
}

TEST(DatePicture, TwentyFourHourTime) {
    // The month is 10 and the minute 5, so "14:05" proves that "mm" after an hour means minutes;
    // read as a month it would give "14:10".
    EXPECT_EQ(formatDateTime(at(2007, 10, 3, 14, 5), "h:mm"), "14:05");
    EXPECT_EQ(formatDateTime(at(2007, 10, 3, 9, 5), "h:mm"), "9:05");
    EXPECT_EQ(formatDateTime(at(2007, 10, 3, 0, 0), "h:mm"), "0:00");
    EXPECT_EQ(formatDateTime(at(2007, 10, 3, 9, 5), "hh:mm"), "09:05");
    // "nn" stands for minutes too, here 59.
    EXPECT_EQ(formatDateTime(at(2007, 10, 3, 23, 59, 7), "h:nn:ss"), "23:59:07");
}

TEST(DatePicture, TwelveHourTimeWithAmPmInThePicturesCase) {
    EXPECT_EQ(formatDateTime(at(2007, 10, 3, 21, 30), "h:mm am/pm"), "9:30 pm");
    EXPECT_EQ(formatDateTime(at(2007, 10, 3, 14, 5), "h:mm am/pm"), "2:05 pm");
    EXPECT_EQ(formatDateTime(at(2007, 10, 3, 9, 5), "h:mm am/pm"), "9:05 am");
    // Hour 0 is written as 12 am and hour 12 stays 12 pm; a bare remainder by 12 would print 0 for
    // both.
    EXPECT_EQ(formatDateTime(at(2007, 10, 3, 0, 5), "h:mm am/pm"), "12:05 am");
    EXPECT_EQ(formatDateTime(at(2007, 10, 3, 12, 0), "h:mm am/pm"), "12:00 pm");
    EXPECT_EQ(formatDateTime(at(2007, 10, 3, 21, 30), "h:mm AM/PM"), "9:30 PM");
}

} // namespace
