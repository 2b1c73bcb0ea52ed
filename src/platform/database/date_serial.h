// Access keeps a Date/Time as a double: whole days since 30 December 1899 (negative before),
// the fraction as the time of day.  The program shows such values in the US style.
#pragma once

#include <string>

namespace tolvane::platform::database {

// "m/d/yyyy" for a whole day, "h:mm:ss AM" for a time on day 0, both joined by a blank
// otherwise; the time is rounded to the second.  An infinite or NaN serial gives "".
std::string formatDateSerial(double serial);

} // namespace tolvane::platform::database
