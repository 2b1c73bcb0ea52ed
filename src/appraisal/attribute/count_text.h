// Whole counts typed into the number boxes of the attribute forms: digits, possibly with the
// thousands separators that leaving a box writes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tolvane::appraisal::attribute {

// The value of a box's text of digits and commas ("1,000" is 1000), at most 18 digits.
// std::nullopt for an empty text or any other character (pasted text).
std::optional<std::int64_t> parseCountText(std::string_view text);

// A count as the results forms show it: below 1,000 its digits behind a sign position (a blank,
// or "-"), so 999 gives " 999"; from 1,000 on the digits grouped by threes with commas and no
// leading blank (1000 gives "1,000").  A count of -1,000 or less gives "-1,000" and so on.
std::string ThousandsSeparatorFormat(std::int64_t value);

} // namespace tolvane::appraisal::attribute
