#include "datasources/free_form_tokenizer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tolvane::datasources::FreeFormRules;
using tolvane::datasources::TokenizeFault;
using tolvane::datasources::tokenizeFreeFormLine;

struct Case {
    const char* line;
    const char* label;
    std::vector<double> amounts;
    bool marker;
};

// Expected numbers are the values a user means by what is typed.
TEST(FreeFormNumberTokenizer, ReadsWhatUsersType) {
    const Case cases[] = {
        {"12  -3.5", "12", {-3.5}, false},
        {"", "", {}, false},
        {"   \t ", "", {}, false},
        {"1,234.50", "1,234.50", {}, false},
        {"1 $12.00", "1", {12}, false},
        {"A12B", "A12B", {}, false},
        {"7\t-45.5", "7", {-45.5}, false},
        {"5. -.5", "5.", {-0.5}, false},
        {"1 1.5E3 2e-2", "1", {1500, 0.02}, false},
        {"7 3E33", "7", {3e33}, true},
        {"7 3e33", "7", {3e33}, true},
        {"7 -3E33", "7", {3e33}, true},
        {"-3E33", "-3E33", {}, true},
        {"13E33", "13E33", {}, true},
        {"1 300000000000000000000000000000000", "1", {3e32}, false},
        {"1 1200.00 1150.00", "1", {1200, 1150}, false},
        {"12 USD", "12", {}, false},
    };
    for (const Case& c : cases) {
        const auto result = tokenizeFreeFormLine(c.line);
        ASSERT_TRUE(result.ok) << c.line;
        EXPECT_EQ(result.line.label, c.label) << c.line;
        EXPECT_EQ(result.line.amounts, c.amounts) << c.line;
        EXPECT_EQ(result.line.hasGroupMarker, c.marker) << c.line;
    }
}

TEST(FreeFormNumberTokenizer, RefusesWhatWouldChangeANumber) {
    const std::pair<const char*, TokenizeFault> cases[] = {
        {"1 12A5", TokenizeFault::NotANumber},  {"1 12AB5", TokenizeFault::NotANumber},
        {"1 1.2.3", TokenizeFault::NotANumber}, {"1 1-2", TokenizeFault::NotANumber},
        {"1 --5", TokenizeFault::NotANumber},   {"1 1E999", TokenizeFault::NotANumber},
        {"10,20", TokenizeFault::NotANumber},   {"1 4\0", TokenizeFault::NulCharacter},
    };
    for (const auto& [line, fault] : cases) {
        const auto result = tokenizeFreeFormLine(
            std::string_view(line, std::char_traits<char>::length(line) +
                                       (fault == TokenizeFault::NulCharacter ? 1 : 0)));
        EXPECT_FALSE(result.ok) << line;
        EXPECT_EQ(result.fault, fault) << line;
    }
}

// A NUL byte refuses the line as such wherever it stands, before any other fault of the line.
TEST(FreeFormNumberTokenizer, ANulAnywhereRefusesTheLineAsANul) {
    using namespace std::string_literals;
    FreeFormRules wordsDecide;
    FreeFormRules byShape;
    byShape.wordsDecide = false;
    const std::string lines[] = {
        "\0"s,
        "\0 1 4"s,
        "1\0 4"s,
        "1 4\0"s,
        "1 4.5\0"s,
        "1 \0 4"s,
        "1 $1,2\0 4"s,
        "1 4 paid\0"s,
        "note\0 1 4"s,
        "1 (45.00) 4\0"s,
        "1 12A5 \0"s,
        "TOTAL 10 20 \0"s,
        "1 4 CR \0"s,
        "1 - \0"s,
        "1 NaN \0"s,
        "1\t\0\t4"s,
        "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 \0"s,
    };
    for (const auto& line : lines) {
        for (const FreeFormRules* rules : {&wordsDecide, &byShape}) {
            const auto result = tokenizeFreeFormLine(line, *rules);
            EXPECT_FALSE(result.ok) << line.size();
            EXPECT_EQ(result.fault, TokenizeFault::NulCharacter)
                << "the line of " << line.size() << " bytes";
        }
    }
}

TEST(FreeFormNumberTokenizer, TakesTwentySixNumbersAndRefusesTheTwentySeventh) {
    std::string line;
    for (int i = 1; i <= 26; ++i) {
        line += std::to_string(i) + " ";
    }
    const auto full = tokenizeFreeFormLine(line);
    ASSERT_TRUE(full.ok);
    EXPECT_EQ(full.line.amounts.size(), 25u); // and the label
    const auto over = tokenizeFreeFormLine(line + "27");
    EXPECT_FALSE(over.ok);
    EXPECT_EQ(over.fault, TokenizeFault::TooManyNumbers);
}

} // namespace
