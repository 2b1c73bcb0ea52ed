// Conversion of a computed Double to a whole number, the way the whole program does it: to the
// nearest integer, a value exactly halfway going to the even neighbour (2.5 -> 2, 3.5 -> 4).
#pragma once

#include <cmath>
#include <cstdint>

namespace tolvane::stats {

// Nearest whole number of x, halves to even, held in 64 bits so that sums of two 32-bit counts
// never overflow.  x must be finite and within the 64-bit range.
inline std::int64_t roundHalfEven(double x) {
    // std::nearbyint follows the default rounding mode, round-to-nearest-even.
    return static_cast<std::int64_t>(std::nearbyint(x));
}

} // namespace tolvane::stats
