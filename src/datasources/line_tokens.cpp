#include "datasources/line_tokens.h"

namespace tolvane::datasources {

namespace line_tokens_detail {

namespace {

// Where the token that begins at `begin` ends with its quotes read as any other character.
std::size_t plainTokenEndAt(std::string_view text, std::size_t begin,
                            const LineTokenProfile& profile, bool beforeLabel) {
    LineTokenProfile asWritten = profile;
    asWritten.quotes = QuotedTokens::AsWritten;
    return tokenEndAt(text, begin, asWritten, beforeLabel);
}

// Where a token that opens with a double quote ends where it keeps its commas
// (QuotedTokens::KeepCommas).
std::size_t commaKeepingEndAt(std::string_view text, std::size_t begin,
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
    return plainTokenEndAt(text, end, profile, beforeLabel);
}

// Where the cell that double quotes enclose whole at `begin` ends (QuotedTokens::WholeCells),
// or 0 where they enclose none.
std::size_t wholeCellEndAt(std::string_view text, std::size_t begin,
                           const LineTokenProfile& profile, bool beforeLabel) {
    std::size_t close = begin + 1;
    while (close < text.size() && text[close] != '"' && text[close] != '\n' && text[close] != ' ' &&
           text[close] != '\t') {
        ++close;
    }
    if (close == text.size() || text[close] != '"') {
        return 0;
    }
    const std::size_t end = close + 1;
    return end == text.size() || separatorAt(text, end, profile, beforeLabel) != 0 ? end : 0;
}

} // namespace

LineToken quotedTokenAt(std::string_view text, std::size_t begin, const LineTokenProfile& profile,
                        bool beforeLabel) {
    if (profile.quotes == QuotedTokens::WholeCells) {
        if (const std::size_t end = wholeCellEndAt(text, begin, profile, beforeLabel); end != 0) {
            return {begin, end, true};
        }
        return {begin, plainTokenEndAt(text, begin, profile, beforeLabel), false};
    }
    const std::size_t end = commaKeepingEndAt(text, begin, profile, beforeLabel);
    return {begin, end, enclosedInQuotes(text, begin, end)};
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
        tokens.push_back(tokenAt(text, i, profile, false));
        i = tokens.back().end;
    }
}

} // namespace tolvane::datasources
