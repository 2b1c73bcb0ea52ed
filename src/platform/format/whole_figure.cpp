/*
 * Rounds a double in decimal form, then rebuilds the integer from its digits, so binary fractions
 * do not sway a half.
 */
#include "platform/format/whole_figure.h"

#include "platform/format/decimal_digits.h"

namespace tolvane::platform {

std::int64_t wholeFigure(double value) {
    const DecimalDigits whole = roundToPlaces(decimalOf(value), 0);
    std::int64_t magnitude = 0;
    for (int place = 0; place < whole.pointPosition; ++place) {
        const auto index = static_cast<std::size_t>(place);
        // Places past the stored digits count as 0: "12" with pointPosition 4 gives 1200.
        const int digit = index < whole.digits.size() ? whole.digits[index] - '0' : 0;
        magnitude = magnitude * 10 + digit;
    }
    return whole.negative ? -magnitude : magnitude;
}

} // namespace tolvane::platform
