#include "samplesize/whole_numbers.h"

#include "stats/round_half_even.h"

#include <cmath>
#include <limits>

namespace tolvane::samplesize {

std::optional<std::int32_t> toInt32HalfEven(double x) {
    // Outside this range the rounded value cannot fit; inside it the 64-bit rounding is safe.
    constexpr double kLowest = std::numeric_limits<std::int32_t>::min() - 0.5;
    constexpr double kHighest = std::numeric_limits<std::int32_t>::max() + 0.5;
    if (!std::isfinite(x) || x < kLowest || x > kHighest) {
        return std::nullopt;
    }
    const std::int64_t rounded = stats::roundHalfEven(x);
    if (rounded < std::numeric_limits<std::int32_t>::min() ||
        rounded > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(rounded);
}

} // namespace tolvane::samplesize
