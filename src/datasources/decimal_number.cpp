#include "datasources/decimal_number.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace tolvane::datasources {

namespace {

// Powers of ten that a double holds exactly (10^22 is the largest: 5^22 < 2^53).
constexpr std::array<double, 23> kExactPowersOfTen = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

constexpr std::uint64_t kLargestExactInteger = std::uint64_t{1} << 53;

} // namespace

bool parseDecimalNumber(const char* first, const char* last, double& value) {
    // Direct conversion (Clinger's fast path, "How to read floating point numbers accurately",
    // PLDI 1990): when the digits form an integer m below 2^53 and there are k <= 22 digits
    // after the point, m and 10^k are both exact doubles, and the one division m / 10^k is
    // rounded correctly by IEEE arithmetic, so the result is the correctly rounded value of the
    // decimal, the same that std::from_chars gives.
    const char* at = first;
    const bool negative = at != last && *at == '-';
    if (negative) {
        ++at;
    }
    std::uint64_t mantissa = 0;
    int digits = 0;
    int fractionDigits = 0;
    bool point = false;
    for (; at != last; ++at) {
        const char c = *at;
        if (c >= '0' && c <= '9') {
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
            ++digits;
            fractionDigits += point ? 1 : 0;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (at == last && digits > 0 && digits <= 18 && mantissa <= kLargestExactInteger &&
        fractionDigits < static_cast<int>(kExactPowersOfTen.size())) {
        const double magnitude = static_cast<double>(mantissa) /
                                 kExactPowersOfTen[static_cast<std::size_t>(fractionDigits)];
        value = negative ? -magnitude : magnitude;
        return true;
    }
    double parsed = 0.0;
    const auto [end, error] = std::from_chars(first, last, parsed, std::chars_format::general);
    if (error != std::errc{} || end != last || !std::isfinite(parsed)) {
        return false;
    }
    value = parsed;
    return true;
}

} // namespace tolvane::datasources
