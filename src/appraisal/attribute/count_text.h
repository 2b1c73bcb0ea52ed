// Whole counts typed into the number boxes of the attribute forms: digits, possibly with the
// thousands separators that leaving a box writes.
#pragma once

#include "platform/format/thousands_separator.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tolvane::appraisal::attribute {

// The value of a box's text of digits and commas ("1,000" is 1000), at most 18 digits.
// std::nullopt for an empty text or any other character (pasted text).
std::optional<std::int64_t> parseCountText(std::string_view text);

// The results forms write counts with the program's one grouped whole-number text.
using platform::ThousandsSeparatorFormat;

} // namespace tolvane::appraisal::attribute
