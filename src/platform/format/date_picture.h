// Dates and times as text through picture strings, with fixed US conventions ("/" between the
// parts of a date, ":" between those of a time) whatever the machine's locale.
#pragma once

#include "platform/basic/clock.h"

#include <string>
#include <string_view>

namespace tolvane::platform {

// Formats the date and time `when` by `picture` (letters in either case):
//   "m" month 1-12, "mm" 01-12 (after an hour, "m" and "mm" are the minutes instead);
//   "d" day 1-31, "dd" 01-31; "yyyy" the four-digit year, "yy" its last two digits;
//   "h" hour without a leading zero, "hh" with one; "n"/"nn" minutes; "s"/"ss" seconds;
//   "am/pm" (or "AM/PM") a 12-hour clock followed by "am"/"pm" written in the picture's case;
//   anything else is copied as it stands.
// Examples: "m/d/yyyy" gives 7/4/2007, "h:mm" gives 9:05 or 21:30, "h:mm am/pm" gives 9:30 pm,
// "hh:mm" gives 09:05.
std::string formatDateTime(const LocalDateTime& when, std::string_view picture);

} // namespace tolvane::platform
