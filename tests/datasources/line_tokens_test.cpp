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
