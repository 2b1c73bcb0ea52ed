// Numbers as text through picture strings, with fixed US conventions ("," groups thousands,
// "." is the decimal point) whatever the machine's locale.  Every form and report formats its
// figures here, so the same value always reads the same.
#pragma once

#include <string>
#include <string_view>

namespace tolvane::platform {

// Formats `value` by `picture`:
//   "0"  a digit always shown (leading or trailing zeros included);
//   "#"  a digit shown only when significant: no leading zeros, no integer digit for a number
//        below 1 ("###.00" gives ".50" for 0.5), no decimal beyond the last significant one;
//        so a value that rounds to 0 under a picture of "#" and "," alone gives "";
//   ","  thousands grouping of the integer digits; all integer digits are shown, also when there
//        are more than the picture has places;
//   "."  the decimal point (always written when the picture has one), the value rounded half away
//        from zero to the decimals the picture shows (see decimal_digits.h for how a double is
//        read as a decimal first: 2.675 under "0.00" gives "2.68");
//   "%"  the value times 100, the "%" written where it stands;
//   "E+00", "E-00"  scientific notation: the exponent with its sign ("+" always, "-" only when
//        negative) and at least as many digits as the picture has after the sign;
//   anything else (blanks, "$", a character after "\", a text in double quotes) is copied.
// A negative value is preceded by "-" in front of everything else; a value that rounds to zero
// is written without a sign.  An infinite or NaN value gives "Infinity", "-Infinity" or "NaN".
std::string formatNumber(double value, std::string_view picture);

// The general number form (a number with no picture): up to 15 significant digits, a decimal
// point only when needed, a leading zero below 1, no grouping ("10", "0.5", "-12.25");
// scientific ("1E+15", "1.5E-05") below 0.0001 and from 10^15 on.
std::string formatGeneralNumber(double value);

} // namespace tolvane::platform
