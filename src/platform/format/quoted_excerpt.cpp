#include "platform/format/quoted_excerpt.h"

namespace tolvane::platform {

std::string quotedExcerpt(std::string_view text) {
    std::size_t characters = 0;
    std::size_t at = 0;
    for (; at < text.size(); ++at) {
        // A character begins at any byte that does not continue one.
        if ((static_cast<unsigned char>(text[at]) & 0xC0U) != 0x80U &&
            ++characters > kLongestQuotedCharacters) {
            break;
        }
    }
    if (at == text.size()) {
        return "\"" + std::string(text) + "\"";
    }
    return "\"" + std::string(text.substr(0, at)) + "...\"";
}

} // namespace tolvane::platform
