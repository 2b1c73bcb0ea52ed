// A raw number as the classic print statement writes it into a list line or a data file: the
// general number form without a zero before the point, preceded by a blank when the number is
// not negative (the place of its sign).
#pragma once

#include <string>
#include <vector>

namespace tolvane::platform {

// " 7", " .75", "-.5", " 1234.56", " 1.5E+16", " 2E-05": up to 15 significant digits, no
// thousands separators, exponent form from 10^15 on and below 0.0001 (formatGeneralNumber).
std::string printedNumber(double value);

// Numbers printed one after another with commas between them, as a line of a data file: each
// printedNumber followed by a blank, the next starting at the first 14-column print zone (columns
// 1, 15, 29, ...) that begins after it.  " 5             1.2           1000 " for 5, 1.2, 1000.
std::string printedNumbersInZones(const std::vector<double>& values);

} // namespace tolvane::platform
