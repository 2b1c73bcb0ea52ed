/*
 * Reads a number box digit by digit, stopping at the first other character.
 */
#include "randomnumbers/box_number.h"

namespace tolvane::randomnumbers {

std::optional<std::uint64_t> boxNumber(const std::string& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c == ',') {
            continue;
        }
        if (c < '0' || c > '9') {
            break;
        }
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        // Tested after each digit: value was at most 10^18 before, so ten times that plus 9 fits
        // 64 bits.
        if (value >= boxNumberCeiling) {
            return boxNumberCeiling;
        }
    }
    return value;
}

} // namespace tolvane::randomnumbers
