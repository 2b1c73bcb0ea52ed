// Reading typed or stored texts as numbers, with fixed US conventions whatever the machine's
// locale.
#pragma once

#include <optional>
#include <string_view>

namespace tolvane::samplesize {

// The number a whole text stands for, or nothing when the text is not numeric.  Accepted:
// blanks around the number, one sign, a "$", digits with "," thousands separators, one decimal
// point and an exponent ("1.5E3").  The empty text and a lone "." or "-" are not numeric.
std::optional<double> parseNumericText(std::string_view text);

} // namespace tolvane::samplesize
