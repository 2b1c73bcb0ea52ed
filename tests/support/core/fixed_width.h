// Text padded to a column of fixed width, as fixed-width exports write their fields.
#pragma once

#include <cstddef>
#include <string>

namespace tolvane::test_support {

// `text` padded with blanks to `width` characters (a letter outside ASCII is one character, as
// a screen shows it), on the left for a right-aligned column.
inline std::string padded(const std::string& text, std::size_t width, bool right) {
    std::size_t characters = 0;
    for (const char c : text) {
        characters += (static_cast<unsigned char>(c) & 0xC0U) != 0x80U ? 1 : 0;
    }
    const std::string blanks(width > characters ? width - characters : 0, ' ');
    return right ? blanks + text : text + blanks;
}

} // namespace tolvane::test_support
