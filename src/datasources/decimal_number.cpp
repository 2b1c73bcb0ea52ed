/*
 * Parses a whole character range as one finite double, by the inline scan where that suffices and
 * by std::from_chars otherwise.
 */
#include "datasources/decimal_number.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace tolvane::datasources {

bool parseDecimalNumber(const char* first, const char* last, double& value) {
    const char* end = first;
    double direct = 0.0;
    if (scanPlainDecimal(first, last, direct, end) && end == last) {
        value = direct;
        return true;
    }
    double parsed = 0.0;
    const auto [stop, error] = std::from_chars(first, last, parsed, std::chars_format::general);
    // std::from_chars also accepts "inf" and "nan", hence the separate test for finiteness.
    if (error != std::errc{} || stop != last || !std::isfinite(parsed)) {
        return false;
    }
    value = parsed;
    return true;
}

} // namespace tolvane::datasources
