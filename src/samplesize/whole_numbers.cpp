#include "samplesize/whole_numbers.h"

#include <cmath>
#include <limits>

namespace tolvane::samplesize {

double roundHalfEven(double x) {
    const double nearest = std::round(x); // halves away from zero
    if (std::fabs(x - std::trunc(x)) == 0.5) {
        return 2.0 * std::round(x / 2.0);
    }
    return nearest;
}

std::optional<std::int32_t> toInt32HalfEven(double x) {
    if (!std::isfinite(x)) {
        return std::nullopt;
    }
    const double rounded = roundHalfEven(x);
    if (rounded < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
        rounded > static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(rounded);
}

} // namespace tolvane::samplesize
