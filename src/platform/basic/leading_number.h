// The number a box's text begins with, as the count and seed boxes read their text: the value
// of the leading run of digits with at most one decimal point, whatever follows it.
#pragma once

#include <string_view>

namespace tolvane::platform {

// Leading blanks and tabs are skipped; then digits with at most one "." are taken ("12" is 12,
// "12.5" 12.5, "1.2.3" 1.2, ".5" 0.5, "12a" 12, "1e2" 1).  A text whose run holds no digit
// ("", ".", "x", "-5") gives 0, so a sign never makes a count negative; a run too long for a
// double gives +infinity, so that it meets the box's upper limit.
double leadingNumber(std::string_view text);

} // namespace tolvane::platform
