// The whole number that a figure shows as: the one rounding of every whole-number picture, for
// the boxes that write a computed figure as a grouped whole number of their own.
#pragma once

#include <cstdint>

namespace tolvane::platform {

// The finite `value` read as its decimal of 15 significant digits and rounded to a whole number,
// halves away from zero, as a report's picture "###,##0" prints it (392.5 gives 393, -2.5 gives
// -3).  The value must lie within the 64-bit range.
std::int64_t wholeFigure(double value);

} // namespace tolvane::platform
