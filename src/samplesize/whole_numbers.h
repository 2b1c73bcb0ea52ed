// Conversions of reals to whole numbers as the sample-size searches make them.
#pragma once

#include <cstdint>
#include <optional>

namespace tolvane::samplesize {

// The nearest whole number of x (an exact half going to the even neighbour: 0.5 -> 0, 1.5 -> 2,
// 2.5 -> 2) as a signed 32-bit integer; nothing when x is not finite or the result does not fit.
std::optional<std::int32_t> toInt32HalfEven(double x);

} // namespace tolvane::samplesize
