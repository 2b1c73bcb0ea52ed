// Where the tokens of a line begin and end, by each format's profile: the splitter that the
// free-form tokenizer and the parser of unit lines share.
#include "datasources/line_tokens.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using tolvane::datasources::LineToken;
using tolvane::datasources::LineTokenProfile;
using tolvane::datasources::splitLineTokens;

// The tokens of `line` as written, a quoted one marked with a leading '*'.
std::vector<std::string> tokensOf(std::string_view line, const LineTokenProfile& profile) {
    std::vector<LineToken> tokens;
    splitLineTokens(line, profile, tokens);
    std::vector<std::string> out;
    for (const LineToken& t : tokens) {
        out.push_back((t.quoted ? "*" : "") + std::string(line.substr(t.begin, t.end - t.begin)));
    }
    return out;
}

struct Case {
    const char* line;
    std::vector<std::string> tokens;
};

void expectCases(const LineTokenProfile& profile, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        EXPECT_EQ(tokensOf(c.line, profile), c.tokens) << '"' << c.line << '"';
    }
}

// Blanks, Tabs, form feeds and vertical tabs part tokens; a comma stays in its token, where it
// groups thousands; a no-break, thin or narrow no-break space stays inside an amount (a digit or
// a currency sign on both sides) and parts words.
TEST(LineTokens, BlanksAndTabsPartTokensAndGroupingSpacesStayInAmounts) {
    expectCases({}, {
                        {"", {}},
                        {"   ", {}},
                        {"S4 1,088.88 2", {"S4", "1,088.88", "2"}},
                        {"\tS4\t\t40\f3\v", {"S4", "40", "3"}},
                        {"S4 1\xC2\xA0"
                         "250.00 2",
                         {"S4",
                          "1\xC2\xA0"
                          "250.00",
                          "2"}},
                        {"S4 1\xE2\x80\x89"
                         "250.00",
                         {"S4", "1\xE2\x80\x89"
                                "250.00"}},
                        {"S4 1\xE2\x80\xAF"
                         "250.00",
                         {"S4", "1\xE2\x80\xAF"
                                "250.00"}},
                        {"$\xC2\xA0"
                         "450.00",
                         {"$\xC2\xA0"
                          "450.00"}},
                        {"Unit\xC2\xA0North 40", {"Unit", "North", "40"}},
                        {"40\xC2\xA0", {"40"}},
                        {"S4 \"1,088.88\" 2", {"S4", "*\"1,088.88\"", "2"}},
                        {"S4 \"310.25\"x 2", {"S4", "\"310.25\"x", "2"}},
                        {"\"", {"\""}},
                    });
}

// Where commas separate numbers, a comma parts tokens as a blank does, except inside double
// quotes that open a token and close before its next blank: one cell.
TEST(LineTokens, CommasSeparateExceptInsideTheQuotesOfACell) {
    LineTokenProfile profile;
    profile.commaSeparates = true;
    expectCases(profile, {
                             {"SU 1,200,5,2", {"SU", "1", "200", "5", "2"}},
                             {"A,,2", {"A", "2"}},
                             {"S4,\"1,088.88\",2", {"S4", "*\"1,088.88\"", "2"}},
                             {"\"1,088.88\"", {"*\"1,088.88\""}},
                             {"\"1,088.88\"x,2", {"\"1,088.88\"x", "2"}},
                             {"\"1,088 .88\"", {"\"1", "088", ".88\""}},
                             {"\"1,088", {"\"1", "088"}},
                         });
}

// Where blanks alone part tokens, a Tab, a form feed or a no-break space stays in its token, for
// the format to refuse.
TEST(LineTokens, BlanksAlonePartTheTokensOfAFileOfBlanks) {
    LineTokenProfile profile;
    profile.blanksOnly = true;
    expectCases(profile, {
                             {"A 3 10", {"A", "3", "10"}},
                             {"A   3 10  ", {"A", "3", "10"}},
                             {"B 2\t5", {"B", "2\t5"}},
                             {"B 2\f5", {"B", "2\f5"}},
                             {"B 1\xC2\xA0"
                              "250",
                              {"B", "1\xC2\xA0"
                                    "250"}},
                             {"B 1,250", {"B", "1,250"}},
                         });
}

} // namespace

namespace {

using tolvane::datasources::CommaUse;
using tolvane::datasources::readToken;
using tolvane::datasources::scanAmountToken;
using tolvane::datasources::ScannedAmount;
using tolvane::datasources::ScannedKind;
using tolvane::datasources::TokenKind;

struct ScanCase {
    const char* text;  // the token at its start, a blank or the text's end after it
    bool commaGroups;  // a comma may group thousands
    ScannedKind kind;  // how the scan that finds its end reads it
    const char* token; // the token it reads ("" where unscanned)
    double value;
    int fractionDigits;
    bool dollar;
};

// Every reader reads most of its numbers in the scan that finds their end: a plain decimal, or
// an amount with "$", a sign or grouped thousands; any other token is left to be read whole.
// Each value scanned is the one the reading of the whole token gives.
TEST(LineTokens, TheScanThatFindsATokensEndReadsPlainAndGroupedAmounts) {
    constexpr auto kPlain = ScannedKind::PlainDecimal;
    constexpr auto kGrouped = ScannedKind::GroupedAmount;
    constexpr auto kUnscanned = ScannedKind::Unscanned;
    const std::vector<ScanCase> cases = {
        {"120.50 7", true, kPlain, "120.50", 120.50, 2, false},
        {"-3", true, kPlain, "-3", -3.0, 0, false},
        {"1,234.56 x", true, kGrouped, "1,234.56", 1234.56, 2, false},
        {"$1,234.56", true, kGrouped, "$1,234.56", 1234.56, 2, true},
        {"-$12.5", true, kGrouped, "-$12.5", -12.5, 1, true},
        {"$-12", true, kGrouped, "$-12", -12.0, 0, true},
        {"+450", true, kGrouped, "+450", 450.0, 0, false},
        {"1'250.00", false, kGrouped, "1'250.00", 1250.0, 2, false},
        // Where commas part numbers, "1,234.56" is two tokens: the scan reads none of it.
        {"1,234.56", false, kUnscanned, "", 0.0, 0, false},
        // Not ended by a separator: a word, a joined currency code, a decimal comma.
        {"12abc", true, kUnscanned, "", 0.0, 0, false},
        {"450.00EUR", true, kUnscanned, "", 0.0, 0, false},
        {"450,00", true, kUnscanned, "", 0.0, 0, false},
        {"0,500.00", true, kUnscanned, "", 0.0, 0, false},
        {"$", true, kUnscanned, "", 0.0, 0, false},
        {"--5", true, kUnscanned, "", 0.0, 0, false},
        {"Total", true, kUnscanned, "", 0.0, 0, false},
    };
    for (const ScanCase& c : cases) {
        const std::string_view text = c.text;
        const ScannedAmount scanned =
            scanAmountToken(text, 0, c.commaGroups, [&](std::size_t stop) {
                return stop == text.size() || text[stop] == ' ';
            });
        SCOPED_TRACE(c.text);
        EXPECT_EQ(scanned.kind, c.kind);
        if (c.kind == kUnscanned) {
            continue;
        }
        const std::string_view token = text.substr(0, scanned.end);
        EXPECT_EQ(token, c.token);
        EXPECT_EQ(scanned.value, c.value);
        EXPECT_EQ(scanned.fractionDigits, c.fractionDigits);
        EXPECT_EQ(scanned.dollar, c.dollar);
        const auto whole =
            readToken(token, c.commaGroups ? CommaUse::Thousands : CommaUse::Separator);
        EXPECT_EQ(whole.kind, TokenKind::Amount);
        EXPECT_EQ(whole.value, scanned.value);
    }
}

} // namespace

namespace {

// A line's record: each token with its place, and its number where the scan that found its end
// read it, by the profile's commas; a quoted cell and a word are left to be read whole.
TEST(LineTokens, EachTokenOfALineCarriesTheNumberItsScanRead) {
    using tolvane::datasources::ScannedKind;
    const std::string_view line = "S4 1,088.88\t$40 \"7\" 12.5";
    for (const bool commaSeparates : {false, true}) {
        std::vector<LineToken> tokens;
        splitLineTokens(line, LineTokenProfile{.commaSeparates = commaSeparates}, tokens);
        std::vector<std::string> read;
        for (const LineToken& t : tokens) {
            read.push_back(std::string(line.substr(t.begin, t.end - t.begin)) + "=" +
                           (t.amount.kind == ScannedKind::Unscanned
                                ? std::string("?")
                                : std::to_string(t.amount.value).substr(0, 7)));
        }
        const std::vector<std::string> expected =
            commaSeparates ? std::vector<std::string>{"S4=?",        "1=1.00000", "088.88=88.8800",
                                                      "$40=40.0000", "\"7\"=?",   "12.5=12.5000"}
                           : std::vector<std::string>{"S4=?", "1,088.88=1088.88", "$40=40.0000",
                                                      "\"7\"=?", "12.5=12.5000"};
        EXPECT_EQ(read, expected) << (commaSeparates ? "commas separate" : "commas group");
    }
}

} // namespace
