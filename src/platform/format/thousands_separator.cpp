/*
 * Groups a whole number's decimal digits in threes from the right, working on the unsigned
 * magnitude and putting the sign back in front.
 */
#include "platform/format/thousands_separator.h"

namespace tolvane::platform {

std::string ThousandsSeparatorFormat(std::int64_t value) {
    const bool negative = value < 0;
    // The magnitude as unsigned, so that the most negative value has a magnitude too.
    const std::uint64_t magnitude = negative ? std::uint64_t{0} - static_cast<std::uint64_t>(value)
                                             : static_cast<std::uint64_t>(value);
    const std::string digits = std::to_string(magnitude);
    if (digits.size() < 4) {
        return (negative ? "-" : " ") + digits;
    }
    std::string grouped = negative ? "-" : "";
    // The first group takes 1 to 3 digits, never 0, so no comma leads: 7 digits give 7 - 3 * 2 =
    // 1, 6 give 3.
    const std::size_t lead = digits.size() - 3 * ((digits.size() - 1) / 3);
    grouped += digits.substr(0, lead);
    for (std::size_t at = lead; at < digits.size(); at += 3) {
        grouped += ',';
        grouped += digits.substr(at, 3);
    }
    return grouped;
}

} // namespace tolvane::platform
