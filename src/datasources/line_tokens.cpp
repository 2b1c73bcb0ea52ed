#include "datasources/line_tokens.h"

namespace tolvane::datasources {

namespace line_tokens_detail {

std::size_t quotedTokenEndAt(std::string_view text, std::size_t begin,
                             const LineTokenProfile& profile, bool beforeLabel) {
    // The closing quote counts only before the next separator other than a comma: quotes never
    // join two tokens that a blank or a Tab parts.
    LineTokenProfile withinQuotes = profile;
    withinQuotes.commaSeparates = false;
    std::size_t end = begin + 1;
    while (end < text.size() && text[end] != '"' &&
           separatorAt(text, end, withinQuotes, beforeLabel) == 0) {
        ++end;
    }
    if (end == text.size() || text[end] != '"') {
        end = begin + 1; // no closing quote: its commas separate, as any token's
    }
    while (end < text.size() && separatorAt(text, end, profile, beforeLabel) == 0) {
        ++end;
    }
    return end;
}

} // namespace line_tokens_detail

void splitLineTokens(std::string_view text, const LineTokenProfile& profile,
                     std::vector<LineToken>& tokens) {
    tokens.clear();
    std::size_t i = 0;
    while (i < text.size()) {
        if (const std::size_t separator = separatorAt(text, i, profile, false)) {
            i += separator;
            continue;
        }
        const std::size_t end = tokenEndAt(text, i, profile, false);
        tokens.push_back({i, end, enclosedInQuotes(text, i, end)});
        i = end;
    }
}

} // namespace tolvane::datasources
