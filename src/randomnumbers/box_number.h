// Reading the number boxes of the random-number forms: digits, with thousands separators
// allowed, as the boxes hold them after leaving them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tolvane::randomnumbers {

// The whole number a box holds: its leading run of digits and commas, the commas skipped.
// Nothing for an empty box; 0 when the text does not begin with a digit.  Numbers beyond
// 10^18 are held at 10^18 + 1, far above every limit the forms check.
std::optional<std::uint64_t> boxNumber(const std::string& text);

// The value that stands for "too many digits".
inline constexpr std::uint64_t boxNumberCeiling = 1000000000000000001ULL;

} // namespace tolvane::randomnumbers
