// Where the tokens of a data line begin and end, for every reader that splits a line into tokens
// (the free-form tokenizer, the parser of unit lines read from the right, and the number stream
// under the column, universe and count files): one splitter, the formats differing only by their
// profile.  Tokens are parted by blanks, Tabs, form feeds and vertical tabs, by commas where a
// file's commas separate numbers, and by no-break, thin and narrow no-break spaces except where
// such a space stands inside an amount ("1<no-break space>234.50", "$<no-break space>450.00").  A
// token that opens with a double quote keeps the commas and no-break spaces before its closing
// quote, as a spreadsheet quotes a cell that holds them.  A token that is a plain decimal or an
// amount read as it stands is read in the scan that finds its end (scanAmountToken), for every
// reader alike.  Inline: the readers meet every byte here.
#pragma once

#include "datasources/decimal_number.h"
#include "datasources/grouping_space.h"
#include "datasources/written_number.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tolvane::datasources {

// Where a format's no-break, thin and narrow no-break spaces part its tokens.
enum class WideSpaces : unsigned char {
    // Everywhere but inside an amount after the line's label (see separatorAt).
    PartOutsideAmounts,
    // Everywhere: a reader that judges by a rule of its own whether one groups thousands (the
    // number stream, by its records) takes the tokens on either side of it.
    Part,
    // Nowhere: such a space stays in its token, which runs on to a separator of its own.
    Join,
};

// How a token that opens with a double quote ends.
enum class QuotedTokens : unsigned char {
    // It keeps the commas and no-break spaces before its closing quote (one cell: "1,234.56",
    // "1<no-break space>234.56") and runs on to the next separator after it.
    KeepCommas,
    // Its quotes are characters as any other: it ends at the next separator.
    AsWritten,
};

// What parts a format's tokens.
struct LineTokenProfile {
    // A comma parts tokens as a blank does (the attribute count files, the unit files whose
    // numbers commas separate), instead of grouping thousands inside an amount.
    bool commaSeparates = false;
    // Blanks alone part tokens (a file whose numbers blanks separate): a Tab, a form feed, a
    // vertical tab or a no-break space stays in its token, where the format refuses it.
    bool blanksOnly = false;
    // A no-break space that may group thousands ("12<no-break space>345.00") groups them before
    // the label too, where the file's lines show that it parts no item number from its amount.
    bool spacesGroupBeforeLabel = false;
    // Where no-break, thin and narrow no-break spaces part tokens.
    WideSpaces wideSpaces = WideSpaces::PartOutsideAmounts;
    // How a token that opens with a double quote ends.
    QuotedTokens quotes = QuotedTokens::KeepCommas;
};

// How the scan that finds a token's end read it (scanAmountToken).
enum class ScannedKind : unsigned char {
    // Neither below: the token's end is found by tokenEndAt, and the token is read whole.
    Unscanned,
    // A plain decimal ("-12.50", "3"): no currency sign, no grouping.
    PlainDecimal,
    // An amount that readToken reads as it stands, "$" or a sign in front and its thousands
    // grouped ("-$1,234.56", "1'250.00").
    GroupedAmount,
};
// A token read in the scan that finds its end: where it ends, its value, the digits after its
// point, and, for a grouped amount, whether a "$" is joined in front of it.
struct ScannedAmount {
    ScannedKind kind = ScannedKind::Unscanned;
    std::size_t end = 0;
    double value = 0.0;
    int fractionDigits = 0;
    bool dollar = false;
};

// The token that begins at `begin` of `text` where it is a plain decimal or an amount that
// readToken reads as it stands, read in the one scan that finds its end, which stands where
// `endsHere(at)` holds for the place `at` of `text` its characters stop at (a separator of the
// reader's profile, or the line's end); `commaGroups`: a comma may group its thousands.  Every
// reader reads most of its tokens here, with no pass of its own to look for the separator.
// Unscanned for any other token, which the reader reads whole.  `dollarSkipsPlain`: a "$" in
// front sends the token straight to the scan of grouped amounts, which saves a reader whose
// amounts often carry one the scan of a plain decimal, and costs a look at every token.  Inline:
// it reads nearly every number of every text file.
template <typename EndsHere>
[[gnu::always_inline]] inline ScannedAmount
scanAmountToken(std::string_view text, std::size_t begin, bool commaGroups, EndsHere endsHere,
                bool dollarSkipsPlain = true) {
    const char* const first = text.data() + begin;
    const char* const last = text.data() + text.size();
    const char* end = nullptr;
    double value = 0.0;
    int fractionDigits = 0;
    // A token that a sign or "$" leads goes on to the second scan, the first finding no digit;
    // one that "$" leads goes there at once where `dollarSkipsPlain`.
    if ((!dollarSkipsPlain || *first != '$') &&
        scanPlainDecimal(first, last, value, end, fractionDigits)) {
        if (const auto stop = static_cast<std::size_t>(end - text.data()); endsHere(stop)) {
            return {ScannedKind::PlainDecimal, stop, value, fractionDigits, false};
        }
    }
    if (scanGroupedAmount(first, last, commaGroups, value, end, fractionDigits)) {
        if (const auto stop = static_cast<std::size_t>(end - text.data()); endsHere(stop)) {
            // Signs and "$" lead its digits, one sign at most: a "$" joined to it stands first
            // or second.
            const bool dollar = *first == '$' || (end - first > 1 && first[1] == '$');
            return {ScannedKind::GroupedAmount, stop, value, fractionDigits, dollar};
        }
    }
    return {};
}

// A token's place in its line, [begin, end), whether double quotes enclose it whole, and its
// number where the scan that found its end read it (splitLineTokens).
struct LineToken {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool quoted = false;
    ScannedAmount amount{};
};

namespace line_tokens_detail {

// Whether the character of `text` that begins at `at` and is `length` bytes long is a digit (of
// any script) or a currency sign: a character of a written amount.
inline bool isAmountCharacter(std::string_view text, std::size_t at, std::size_t length) {
    const std::string_view character = text.substr(at, length);
    return (length == 1 && ((character[0] >= '0' && character[0] <= '9') || character[0] == '$')) ||
           (length > 1 &&
            (currencySignLength(text, at) == length || holdsOtherScriptDigit(character)));
}

// Whether the no-break, thin or narrow no-break space at `at` (`length` bytes) stands inside a
// written amount: a digit or a currency sign on both sides of it ("1 234.50", "$ 450.00",
// "450.00 €").
inline bool spaceInsideAmount(std::string_view text, std::size_t at, std::size_t length) {
    const std::size_t next = at + length;
    if (at == 0 || next >= text.size()) {
        return false;
    }
    std::size_t before = at - 1; // the character before it begins here
    while (before > 0 && at - before < 4 &&
           (static_cast<std::uint8_t>(text[before]) & 0xC0U) == 0x80U) {
        --before;
    }
    const auto lead = static_cast<std::uint8_t>(text[next]);
    const std::size_t nextLength = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    return isAmountCharacter(text, before, at - before) &&
           isAmountCharacter(text, next, nextLength);
}

// The length of the no-break, thin or narrow no-break space at `at` of `text` where it parts
// tokens, or 0 (see separatorAt).
inline std::size_t wideSpaceSeparatorAt(std::string_view text, std::size_t at,
                                        const LineTokenProfile& profile, bool beforeLabel) {
    if (profile.blanksOnly || profile.wideSpaces == WideSpaces::Join) {
        return 0; // it stays in its token (a blank was told by the caller)
    }
    const std::size_t length = stream_fields::noBreakSpaceAt(text, at);
    if (profile.wideSpaces == WideSpaces::Part) {
        return length;
    }
    const bool parts = beforeLabel && !(profile.spacesGroupBeforeLabel &&
                                        stream_fields::groupingSpaceAt(text, at));
    return length == 0 || parts || !spaceInsideAmount(text, at, length) ? length : 0;
}

// The length of the separator of `kind` (kSeparatorKinds) other than a blank at `at` of `text`,
// or 0 (see separatorAt).
inline std::size_t otherSeparatorAt(unsigned char kind, std::string_view text, std::size_t at,
                                    const LineTokenProfile& profile, bool beforeLabel) {
    if (kind == stream_fields::kControlByte) {
        return profile.blanksOnly ? 0 : 1;
    }
    if (kind == stream_fields::kCommaByte) {
        return profile.commaSeparates ? 1 : 0;
    }
    return wideSpaceSeparatorAt(text, at, profile, beforeLabel);
}

// Whether a token that opens with a double quote ends by a rule of its own (QuotedTokens).
inline bool quotesRuleToken(const LineTokenProfile& profile) {
    return profile.quotes != QuotedTokens::AsWritten;
}

// The token that opens with a double quote at `begin`, where its profile's quotes rule it
// (quotesRuleToken): where it ends, and whether the quotes enclose it whole.
LineToken quotedTokenAt(std::string_view text, std::size_t begin, const LineTokenProfile& profile,
                        bool beforeLabel);

} // namespace line_tokens_detail

// The length of the separator at `at` of `text`, or 0: a blank, a Tab, a form feed, a vertical
// tab (a blank alone where the profile says so), a comma where commas separate, and a no-break,
// thin or narrow no-break space as the profile's wideSpaces say: by default, except after the
// label (`beforeLabel` false) where such a space stands inside an amount, which it may group in
// thousands ("1 234.50") or join to its currency sign ("$ 450.00").  The characters of most tokens
// are told at once.
inline std::size_t separatorAt(std::string_view text, std::size_t at,
                               const LineTokenProfile& profile, bool beforeLabel) {
    // Most bytes are a token's or a blank: told by one look at the table, without a jump.
    const unsigned char kind = stream_fields::kSeparatorKinds[static_cast<std::uint8_t>(text[at])];
    if (kind == stream_fields::kTokenByte) {
        return 0;
    }
    if (kind == stream_fields::kBlankByte) {
        return 1;
    }
    return line_tokens_detail::otherSeparatorAt(kind, text, at, profile, beforeLabel);
}

// Where the token that begins at `begin` ends: at the next separator, or the line's end.  A
// token that opens with a double quote ends as the profile's quotes say (QuotedTokens).
inline std::size_t tokenEndAt(std::string_view text, std::size_t begin,
                              const LineTokenProfile& profile, bool beforeLabel) {
    if (line_tokens_detail::quotesRuleToken(profile) && text[begin] == '"') {
        return line_tokens_detail::quotedTokenAt(text, begin, profile, beforeLabel).end;
    }
    std::size_t end = begin;
    while (end < text.size() && separatorAt(text, end, profile, beforeLabel) == 0) {
        ++end;
    }
    return end;
}

// Whether double quotes enclose the token [begin, end) of `text` whole.
inline bool enclosedInQuotes(std::string_view text, std::size_t begin, std::size_t end) {
    return end - begin >= 2 && text[begin] == '"' && text[end - 1] == '"';
}

// The token that begins at `begin` of `text`: where it ends (tokenEndAt), and whether double
// quotes enclose it whole.
inline LineToken tokenAt(std::string_view text, std::size_t begin, const LineTokenProfile& profile,
                         bool beforeLabel) {
    if (line_tokens_detail::quotesRuleToken(profile) && text[begin] == '"') {
        return line_tokens_detail::quotedTokenAt(text, begin, profile, beforeLabel);
    }
    const std::size_t end = tokenEndAt(text, begin, profile, beforeLabel);
    return {begin, end, enclosedInQuotes(text, begin, end)};
}

// The tokens of `text` by `profile`, first to last, into `tokens` (cleared first), each read as
// one that stands after a line's label: a line's record, each token with its place and, where it
// is a plain decimal or an amount read as it stands (scanAmountToken), its number.
void splitLineTokens(std::string_view text, const LineTokenProfile& profile,
                     std::vector<LineToken>& tokens);

} // namespace tolvane::datasources
