// The number a field of a data file spells, parsed where it stands.
#pragma once

#include "platform/format/significant_digits.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

namespace tolvane::datasources {

// Reads [first, last) whole as a number as std::from_chars (general format) reads one: an
// optional "-", digits with an optional decimal point, an optional exponent.  False when the
// characters are not one number, or it is not finite.  Plain decimals as data files hold them
// (digits forming an integer below 10^15, see convertsDirectly) are converted directly and
// correctly rounded; others go through std::from_chars.  It converts whatever the digits: a
// reader of amounts refuses those with more than kHeldSignificantDigits.  Uses "." whatever the
// locale.
bool parseDecimalNumber(const char* first, const char* last, double& value);

// The bound and the count of significant digits, shared with the database reader.
using platform::kHeldSignificantDigits;
using platform::significantDigits;

// m / 10^k with the sign, where it converts directly: at least one and at most 18 digits forming
// an integer m below 10^15, and k at most 22.  Then m and 10^k are both exact doubles and the one
// division is rounded correctly by IEEE arithmetic (Clinger's fast path, "How to read floating
// point numbers accurately", PLDI 1990), the value std::from_chars gives.  An m of 10^15 or more
// may have more significant digits than a double holds exactly (kHeldSignificantDigits): such
// a number is left to the reading that counts them.
inline bool convertsDirectly(std::uint64_t mantissa, int digits, int fractionDigits, bool negative,
                             double& value) {
    // Powers of ten that a double holds exactly (10^22 is the largest: 5^22 < 2^53).
    static constexpr std::array<double, 23> kExactPowersOfTen = {
        1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    constexpr std::uint64_t kFirstSixteenDigitMantissa = 1'000'000'000'000'000;
    static_assert(kFirstSixteenDigitMantissa < (std::uint64_t{1} << 53), "m is an exact double");
    if (digits == 0 || digits > 18 || mantissa >= kFirstSixteenDigitMantissa ||
        fractionDigits >= static_cast<int>(kExactPowersOfTen.size())) {
        return false;
    }
    const double magnitude =
        static_cast<double>(mantissa) / kExactPowersOfTen[static_cast<std::size_t>(fractionDigits)];
    value = negative ? -magnitude : magnitude;
    return true;
}

// The digit at `at` (0 to 9), or a number above 9 where another character stands.
inline unsigned digitAt(const char* at) {
    return static_cast<unsigned>(static_cast<unsigned char>(*at)) - unsigned{'0'};
}

// Scans the plain decimal ("-12.50", "3": an optional "-", digits, at most one point) at the
// start of [first, last) and sets `end` where its characters stop and `fractionDigits` to the
// digits after its point.  True, with `value`, when it
// converts directly (convertsDirectly).  Inline: the data file readers call it for every number.
inline bool scanPlainDecimal(const char* first, const char* last, double& value, const char*& end,
                             int& fractionDigits) {
    const char* at = first;
    const bool negative = at != last && *at == '-';
    if (negative) {
        ++at;
    }
    // The whole digits, then after a point the fraction's: two tight loops, no point to test
    // for at every digit.
    std::uint64_t mantissa = 0;
    const char* const wholeStart = at;
    for (unsigned digit = 0; at != last && (digit = digitAt(at)) <= 9; ++at) {
        mantissa = mantissa * 10 + digit;
    }
    fractionDigits = 0;
    const bool point = at != last && *at == '.';
    if (point) {
        const char* const fractionStart = ++at;
        for (unsigned digit = 0; at != last && (digit = digitAt(at)) <= 9; ++at) {
            mantissa = mantissa * 10 + digit;
        }
        fractionDigits = static_cast<int>(std::min<std::ptrdiff_t>(at - fractionStart, 99));
    }
    end = at;
    // Counts beyond what converts directly are held at 99, out of reach of any overflow.
    const int digits =
        static_cast<int>(std::min<std::ptrdiff_t>(at - wholeStart - (point ? 1 : 0), 99));
    return convertsDirectly(mantissa, digits, fractionDigits, negative, value);
}

// The same, without the count of digits after the point.
inline bool scanPlainDecimal(const char* first, const char* last, double& value, const char*& end) {
    int fractionDigits = 0;
    return scanPlainDecimal(first, last, value, end, fractionDigits);
}

// Scans an amount as spreadsheets write one at the start of [first, last): signs and "$" in
// front ("-$1,234.56", "$-12"), digits grouped in thousands by "'" or, where `commaGroups`, by ","
// (a first group of one to three digits not led by a zero, then groups of three), an optional
// point and fraction; sets `end` where its characters stop and `fractionDigits` to the digits
// after its point.  True, with `value`, when these
// characters, taken as a whole token, are an amount that readToken reads as that value and that
// converts directly (see scanPlainDecimal); false leaves the token to readToken, which reads
// every other spelling or refuses it with its reason.  The digits are judged and converted in
// the one scan, with no copy.
inline bool scanGroupedAmount(const char* first, const char* last, bool commaGroups, double& value,
                              const char*& end, int& fractionDigits) {
    const char* at = first;
    int signs = 0;
    bool negative = false;
    // Up to the first digit, only signs and "$".
    for (; at != last && digitAt(at) > 9; ++at) {
        const char c = *at;
        if (c == '$') {
            continue; // the usual mark in front: one test
        }
        if (c != '-' && c != '+') {
            return false;
        }
        ++signs;
        negative = c == '-';
    }
    if (signs > 1 || at == last) {
        return false;
    }
    // The first group, then each group of three after its grouping character: the digits are
    // taken three at a time, with no grouping character to test for at every digit.
    const char* const wholeStart = at;
    std::uint64_t mantissa = 0;
    for (unsigned digit = 0; at != last && (digit = digitAt(at)) <= 9; ++at) {
        mantissa = mantissa * 10 + digit;
    }
    std::ptrdiff_t digits = at - wholeStart;
    // A grouping character between digits; one before anything else ends the amount there.
    const auto groupsAt = [&](const char* p) {
        return p != last && ((*p == ',' && commaGroups) || *p == '\'') && last - p > 1 &&
               digitAt(p + 1) <= 9;
    };
    if (groupsAt(at)) {
        if (digits > 3 || *wholeStart == '0') {
            return false;
        }
        const char separator = *at;
        do {
            if (*at != separator || last - at < 4 || digitAt(at + 2) > 9 || digitAt(at + 3) > 9 ||
                (last - at > 4 && digitAt(at + 4) <= 9)) {
                return false; // another grouping character, or a group of other than three
            }
            mantissa =
                mantissa * 1000 + digitAt(at + 1) * 100 + digitAt(at + 2) * 10 + digitAt(at + 3);
            digits += 3;
            at += 4;
        } while (groupsAt(at));
    }
    fractionDigits = 0;
    if (at != last && *at == '.') {
        const char* const fractionStart = ++at;
        for (unsigned digit = 0; at != last && (digit = digitAt(at)) <= 9; ++at) {
            mantissa = mantissa * 10 + digit;
        }
        fractionDigits = static_cast<int>(std::min<std::ptrdiff_t>(at - fractionStart, 99));
        digits += at - fractionStart;
    }
    end = at;
    // Counts beyond what converts directly are held at 99, out of reach of any overflow.
    return convertsDirectly(mantissa, static_cast<int>(std::min<std::ptrdiff_t>(digits, 99)),
                            fractionDigits, negative, value);
}

// The same, without the count of digits after the point.
inline bool scanGroupedAmount(const char* first, const char* last, bool commaGroups, double& value,
                              const char*& end) {
    int fractionDigits = 0;
    return scanGroupedAmount(first, last, commaGroups, value, end, fractionDigits);
}

// Whether `token` is, whole, one amount as most are written: a plain decimal, or an amount with
// "$" and thousands grouping (commas grouping only where `commaGroups`); `value` is then read as
// readToken reads the token, and `fractionDigits` counts the digits after its point.
inline bool scanWholeAmount(std::string_view token, bool commaGroups, double& value,
                            int& fractionDigits) {
    const char* const first = token.data();
    const char* const last = first + token.size();
    const char* end = nullptr;
    // A "$" in front is no plain decimal's: such an amount goes straight to its own scan.
    return !token.empty() &&
           ((token.front() != '$' && scanPlainDecimal(first, last, value, end, fractionDigits) &&
             end == last) ||
            (scanGroupedAmount(first, last, commaGroups, value, end, fractionDigits) &&
             end == last));
}

// The same, without the count of digits after the point.
inline bool scanWholeAmount(std::string_view token, bool commaGroups, double& value) {
    int fractionDigits = 0;
    return scanWholeAmount(token, commaGroups, value, fractionDigits);
}

} // namespace tolvane::datasources
