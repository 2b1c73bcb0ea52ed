// Conversions of reals to whole numbers as the sample-size searches make them.
#pragma once

#include <cstdint>
#include <optional>

namespace tolvane::samplesize {

// The nearest whole number, an exact half going to the even neighbour (0.5 -> 0, 1.5 -> 2,
// 2.5 -> 2, -2.5 -> -2).
double roundHalfEven(double x);

// roundHalfEven into a signed 32-bit integer; nothing when the value is not finite or does not
// fit.
std::optional<std::int32_t> toInt32HalfEven(double x);

} // namespace tolvane::samplesize
