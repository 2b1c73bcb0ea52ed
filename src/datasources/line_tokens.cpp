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
    // The closing quote counts only before the next separator other than a comma or a no-break
    // space (a cell's "1,234.56", "1<no-break space>234.56"): quotes never join two tokens that
    // a blank or a Tab parts.
    LineTokenProfile withinQuotes = profile;
    withinQuotes.commaSeparates = false;
    withinQuotes.wideSpaces = WideSpaces::Join;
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

} // namespace

LineToken quotedTokenAt(std::string_view text, std::size_t begin, const LineTokenProfile& profile,
                        bool beforeLabel) {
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
        // Most tokens of a line of numbers are read in the scan that finds their end.
        const ScannedAmount amount =
            scanAmountToken(text, i, !profile.commaSeparates, [&](std::size_t at) {
                return at == text.size() || separatorAt(text, at, profile, false) != 0;
            });
        if (amount.kind != ScannedKind::Unscanned) {
            tokens.push_back({i, amount.end, false, amount});
        } else {
            tokens.push_back(tokenAt(text, i, profile, false));
        }
        i = tokens.back().end;
    }
}

} // namespace tolvane::datasources
