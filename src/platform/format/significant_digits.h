// How many significant digits a decimal has, and how many the program holds exactly: the one
// rule by which an amount read from a text, a cell or a database is read as written or refused.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

namespace tolvane::platform {

// The most significant digits an amount may have: 15, the digits a double holds exactly.  Every
// decimal of at most 15 significant digits has a double of its own, which written to 15
// significant digits gives those digits back (DBL_DIG: floor(52 log10 2) = 15 for a 53-bit
// significand); from 16 digits on two decimals may fall on one double (9007199254740993 and
// ...992), so an amount would be read rounded, a cent or more lost.  No double holds every
// 16-digit amount, so the bound is 15 whatever the amount's size.
inline constexpr int kHeldSignificantDigits = std::numeric_limits<double>::digits10;

// The significant digits of a decimal as written ("-0012.500e3": 3): from its first digit other
// than 0 to its last one, an exponent left out.
inline int significantDigits(std::string_view number) {
    int digits = 0;
    int zerosPending = 0;
    for (const char c : number) {
        if (c == 'e' || c == 'E') {
            break;
        }
        if (c < '0' || c > '9') {
            continue;
        }
        if (c == '0') {
            zerosPending += digits > 0 ? 1 : 0;
        } else {
            digits += zerosPending + 1;
            zerosPending = 0;
        }
    }
    return digits;
}

// A whole number stored as one (a database's integer) is held exactly up to 2^53 in magnitude:
// a double holds every whole number up to there, each as a double of its own.  Beyond it
// neighbours fall on one double (2^53 + 1 reads as 2^53): such a number is held as a written
// amount is, when its digits are at most kHeldSignificantDigits (10^18 reads as 1E+18), and is
// otherwise read rounded, not as stored.
inline constexpr std::int64_t kLargestHeldWholeNumber = std::int64_t{1}
                                                        << std::numeric_limits<double>::digits;
inline bool holdsWholeNumber(std::int64_t whole) {
    if (whole >= -kLargestHeldWholeNumber && whole <= kLargestHeldWholeNumber) {
        return true;
    }
    char digits[24];
    const auto written = std::to_chars(digits, digits + sizeof digits, whole);
    return significantDigits(std::string_view(
               digits, static_cast<std::size_t>(written.ptr - digits))) <= kHeldSignificantDigits;
}

} // namespace tolvane::platform
