/*
 * Marks out the leading run of digits and at most one point by hand, then converts just that run.
 * The scan decides what counts as a number, so the conversion meets no sign or exponent.
 */
#include "platform/basic/leading_number.h"

#include <charconv>
#include <limits>

namespace tolvane::platform {

double leadingNumber(std::string_view text) {
    std::size_t first = 0;
    while (first < text.size() && (text[first] == ' ' || text[first] == '\t')) {
        ++first;
    }
    std::size_t end = first;
    bool point = false;
    bool digit = false;
    for (; end < text.size(); ++end) {
        const char c = text[end];
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    // A lone point passes the scan, so the digits are tracked separately.
    if (!digit) {
        return 0.0;
    }
    double value = 0.0;
    const auto [ptr, error] =
        std::from_chars(text.data() + first, text.data() + end, value, std::chars_format::fixed);
    if (error == std::errc::result_out_of_range) {
        // Too many digits for a double: a whole part beyond its range, or a fraction below it.
        const std::string_view whole = text.substr(first, end - first);
        // Without a point, find gives npos, which any digit's position is below. A 1 with 400
        // zeros therefore counts as large, while "0." with 400 zeros and a 1 has its first nonzero
        // digit after the point and gives 0.
        const bool large = whole.find_first_of("123456789") < whole.find('.');
        return large ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return error == std::errc() ? value : 0.0;
}

} // namespace tolvane::platform
