// A double taken as the decimal number it stands for, and rounding of that decimal.
//
// Reports print figures such as 2.675 that the user typed or that come out of a computation as
// an exact decimal, but the double nearest 2.675 is 2.67499999999999982...  Rounding that binary
// value would print 2.67 where every reader and every hand computation expects 2.68.  So a double
// is first read as a decimal of 15 significant digits (the precision a double always carries, and
// the reading the classic desktop formatting used), and that decimal is rounded half away from
// zero.  Where a picture shows more than 15 significant digits the shortest decimal that reads
// back as the same double is used instead, so no printed digit is invented.
#pragma once

#include <string>

namespace tolvane::platform {

// value = (negative ? -1 : 1) × 0.d1 d2 d3 … × 10^pointPosition, digits without leading or
// trailing zeros; zero has no digits.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int pointPosition = 0;

    bool isZero() const { return digits.empty(); }
};

// The finite double as a decimal of at most 15 significant digits.
DecimalDigits decimalOf(double value);

// The finite double as the shortest decimal that reads back as the same double (up to 17 digits).
DecimalDigits shortestDecimalOf(double value);

// The decimal rounded half away from zero to `places` digits after the point (places may be
// negative: -2 rounds to hundreds).  A result of zero keeps no sign.
DecimalDigits roundToPlaces(DecimalDigits value, int places);

// The decimal rounded half away from zero to `count` significant digits (count >= 1).
DecimalDigits roundToSignificant(DecimalDigits value, int count);

} // namespace tolvane::platform
