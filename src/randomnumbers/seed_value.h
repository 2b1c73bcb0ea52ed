// The seed number of a random-number run: read from the seed box, checked, and turned into the
// two-decimal text from which the classic random function is reseeded.
#pragma once

#include <optional>
#include <string>

namespace tolvane::randomnumbers {

// The number the seed box's text begins with (platform::leadingNumber): its leading run of
// digits with at most one decimal point (a second point and all after it are ignored); 0 when
// the run holds no digit.  Digits beyond what a double holds give +infinity.
double seedValueFromText(const std::string& text);

// The message that refuses a typed seed, or nothing when 0 < seed < 10^15.
std::optional<std::string> typedSeedRefusal(double seedValue);

// The seed with the picture "#####.00": two decimals, half away from zero, no separators and
// no digit before the point below 1 (0.5 gives ".50").
std::string seedText(double seedValue);

// The seed to two decimals, as its "#####.00" text reads back (the workbook's and the
// tables' seed number).
double seedToTwoDecimals(double seedValue);

// The number the classic function is reseeded from: seedText read back as a number.
double reseedNumber(double seedValue);

} // namespace tolvane::randomnumbers
