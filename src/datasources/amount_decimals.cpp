/*
 * Judges an amount by its characters alone, without working out its value. The functions share no
 * state, and the count of decimals comes back as a single bit, so the results of several amounts
 * can be joined with OR.
 */
#include "datasources/amount_decimals.h"

#include <cstddef>

namespace tolvane::datasources {

namespace {

bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::uint32_t decimalsBit(std::string_view amount) {
    // Most amounts end in their decimals, which are counted from the end.
    std::size_t i = amount.size();
    std::uint32_t digits = 0;
    while (i > 0 && isAsciiDigit(amount[i - 1])) {
        --i;
        ++digits;
    }
    // The digits at the end are not decimals here: "1,234" has no point, "12.50 CR" ends in
    // letters, and the "03" of "1.0E+03" belongs to the exponent. The digits after the first point
    // are counted instead.
    if (i == 0 || amount[i - 1] != '.') {
        bool anyDigit = false;
        for (const char c : amount) {
            anyDigit = anyDigit || isAsciiDigit(c);
        }
        if (!anyDigit) {
            return 0U;
        }
        const std::size_t point = amount.find('.');
        if (point == std::string_view::npos) {
            return 1U;
        }
        digits = 0;
        for (i = point + 1; i < amount.size() && isAsciiDigit(amount[i]); ++i) {
            ++digits;
        }
        // "3.e5" passes as zero decimals, while "450.-" gives no bit.
        if (digits == 0 && point + 1 < amount.size() && amount[point + 1] != 'e' &&
            amount[point + 1] != 'E') {
            return 0U;
        }
    }
    return 1U << (digits < 15 ? digits : 15);
}

bool endsInWrittenZero(std::string_view amount) {
    const std::size_t point = amount.find('.');
    if (point == std::string_view::npos) {
        return false;
    }
    std::size_t end = point + 1;
    while (end < amount.size() && isAsciiDigit(amount[end])) {
        ++end;
    }
    // An exponent's mantissa ("1.0E+03") tells nothing of the zeros of written amounts.
    return end > point + 1 && amount[end - 1] == '0' &&
           (end == amount.size() || (amount[end] != 'e' && amount[end] != 'E'));
}

bool isPlainAmount(std::string_view amount) {
    for (const char c : amount) {
        // Without the cast, a byte above 127 is negative where char is signed and would pass.
        if (c == '$' || static_cast<std::uint8_t>(c) >= 0x80) {
            return false;
        }
    }
    return true;
}

} // namespace tolvane::datasources
