// How a message quotes a value read from a file: whatever its length, at most a line's worth, so
// that no crafted file makes a message of megabytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tolvane::platform {

// The most characters of a value a message quotes.
inline constexpr std::size_t kLongestQuotedCharacters = 60;

// `text` in double quotes, cut after kLongestQuotedCharacters characters (between two UTF-8
// characters) with "..." marking the cut: "\"318.40-\"", "\"AAAA...AAA...\"".  Only the part
// quoted is looked at, so a value of megabytes costs what a short one does.
std::string quotedExcerpt(std::string_view text);

} // namespace tolvane::platform
