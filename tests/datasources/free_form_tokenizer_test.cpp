#include "datasources/free_form_tokenizer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using tolvane::datasources::FreeFormRules;
using tolvane::datasources::kNoField;
using tolvane::datasources::PointGroupingWatch;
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

// A line of numbers only, its amounts plain or with "$", as most lines are: what the layout tells
// of it (decimals bit d: an amount with d decimals; marked: with a currency sign), by hand.
TEST(FreeFormNumberTokenizer, NumbersOnlyLinesTellTheirDecimalsSignsAndZeros) {
    struct Expected {
        const char* line;
        std::vector<double> amounts;
        std::uint32_t decimals;
        std::uint32_t markedDecimals;
        std::uint32_t signedAmounts;
        bool signsDiffer;
        bool zeroWritten;
    };
    const Expected cases[] = {
        {"7 1234.5 89", {1234.5, 89}, 0b11U, 0U, 0U, false, false},
        {"7 12.50 3.25", {12.5, 3.25}, 0b100U, 0U, 0U, false, true},
        {"7 $1,234.50 $89.01", {1234.5, 89.01}, 0U, 0b100U, 2U, false, true},
        {"7 $1.25 2.5", {1.25, 2.5}, 0b10U, 0b100U, 1U, false, false},
        {"7 1.25 -$2", {1.25, -2}, 0b100U, 0b1U, 1U, false, false},
        {"7 $1.25 \xE2\x82\xAC"
         "2.00",
         {1.25, 2},
         0U,
         0b100U,
         2U,
         true,
         true},
        {"7 1,234.567 ", {1234.567}, 0b1000U, 0U, 0U, false, false},
    };
    for (const Expected& c : cases) {
        FreeFormRules rules;
        rules.wordsDecide = false;
        const auto result = tokenizeFreeFormLine(c.line, rules);
        ASSERT_TRUE(result.ok) << c.line;
        const auto& layout = result.line.layout;
        EXPECT_EQ(result.line.label, "7") << c.line;
        EXPECT_EQ(result.line.amounts, c.amounts) << c.line;
        EXPECT_EQ(layout.numbers, c.amounts.size() + 1) << c.line;
        EXPECT_EQ(layout.labelField, 0U) << c.line;
        EXPECT_EQ(layout.amountField, 0U) << c.line;
        EXPECT_EQ(layout.decimals, c.decimals) << c.line;
        EXPECT_EQ(layout.markedDecimals, c.markedDecimals) << c.line;
        EXPECT_EQ(layout.signedAmounts, c.signedAmounts) << c.line;
        EXPECT_EQ(layout.sign, c.signedAmounts > 0 ? "$" : "") << c.line;
        EXPECT_EQ(layout.signsDiffer, c.signsDiffer) << c.line;
        EXPECT_EQ(layout.zeroWritten, c.zeroWritten) << c.line;
        EXPECT_FALSE(result.wordsNoted) << c.line;
    }
}

// Blanks before a line's label or between it and its first amount, a Tab, a label that is no
// plain decimal, or a label field of a Tab export: each is noted as the line's words are, read
// after a line of numbers only and before one.
TEST(FreeFormNumberTokenizer, WhatStandsAroundTheNumbersIsNotedBetweenPlainLines) {
    struct Expected {
        const char* line;
        std::size_t labelField; // the rules' label field
        const char* label;
        std::vector<double> amounts;
        bool wordsNoted;
        bool tabbed;
    };
    const Expected cases[] = {
        {"7 1.25", kNoField, "7", {1.25}, false, false},
        {"  7 1.25", kNoField, "7", {1.25}, true, false},
        {"7   1.25", kNoField, "7", {1.25}, true, false},
        {"7\t1.25", kNoField, "7", {1.25}, true, true},
        {"7 1.25\t", kNoField, "7", {1.25}, true, true},
        {"7 1.25 paid", kNoField, "7", {1.25}, true, false},
        {"$7 1.25", kNoField, "$7", {1.25}, false, false},
        {"1,207 1.25", kNoField, "1,207", {1.25}, false, false},
        {"7 1.25", 1, "", {7, 1.25}, false, false},
    };
    FreeFormRules plainRules;
    plainRules.wordsDecide = false;
    tolvane::datasources::TokenizeResult result;
    for (const Expected& c : cases) {
        FreeFormRules rules = plainRules;
        rules.labelField = c.labelField;
        tokenizeFreeFormLine("1 2.00 3.00", plainRules, result);
        tokenizeFreeFormLine(c.line, rules, result);
        ASSERT_TRUE(result.ok) << c.line;
        EXPECT_EQ(result.line.label, c.label) << c.line;
        EXPECT_EQ(result.line.amounts, c.amounts) << c.line;
        EXPECT_EQ(result.wordsNoted, c.wordsNoted) << c.line;
        EXPECT_EQ(result.line.layout.tabbed, c.tabbed) << c.line;
        EXPECT_EQ(result.line.layout.numbers, c.amounts.size() + (*c.label != 0 ? 1 : 0)) << c.line;
        tokenizeFreeFormLine("1 2.00 3.00", plainRules, result);
        EXPECT_TRUE(result.ok);
        EXPECT_FALSE(result.wordsNoted) << "after " << c.line;
        EXPECT_FALSE(result.line.layout.tabbed) << "after " << c.line;
        EXPECT_EQ(result.line.layout.decimals, 0b100U) << "after " << c.line;
    }
}

// A label that begins with a letter, A to Z in either case, is told; a label that begins
// otherwise, or a letter elsewhere on the line, is not, and a plain line read after one is not.
TEST(FreeFormNumberTokenizer, TellsALabelThatBeginsWithALetterBetweenPlainLines) {
    struct Expected {
        const char* line;
        const char* label;
        bool letter;
    };
    const Expected cases[] = {
        {"A1 1.25", "A1", true},  {"a1 1.25", "a1", true},     {"Z9 1.25", "Z9", true},
        {"z9 1.25", "z9", true},  {"Q3 2024", "Q3", true},     {"  A1 1.25", "A1", true},
        {"A1\t1.25", "A1", true}, {"1A 1.25", "1A", false},    {"7 1.25", "7", false},
        {"$7 1.25", "$7", false}, {"7 1.25 paid", "7", false}, {"-7 1.25", "-7", false},
    };
    FreeFormRules rules;
    rules.wordsDecide = false;
    tolvane::datasources::TokenizeResult result;
    for (const Expected& c : cases) {
        tokenizeFreeFormLine("1 2.00 3.00", rules, result);
        EXPECT_FALSE(result.labelBeginsWithLetter) << "before " << c.line;
        tokenizeFreeFormLine(c.line, rules, result);
        ASSERT_TRUE(result.ok) << c.line;
        EXPECT_EQ(result.line.label, c.label) << c.line;
        EXPECT_EQ(result.labelBeginsWithLetter, c.letter) << c.line;
        tokenizeFreeFormLine("1 2.00 3.00", rules, result);
        EXPECT_FALSE(result.labelBeginsWithLetter) << "after " << c.line;
    }
}

// Each amount of a line is noted once for the file's points, in its place, however the line is
// read: "2" is the line's first amount and "1.235" its second.
TEST(FreeFormNumberTokenizer, NotesEachAmountOnceForThePoints) {
    for (const char* line : {"1 2 1.235", "1 2 paid 1.235", "1 2 1.235 paid"}) {
        PointGroupingWatch points;
        FreeFormRules rules;
        rules.wordsDecide = false;
        rules.points = &points;
        points.atLine(4);
        const auto result = tokenizeFreeFormLine(line, rules);
        ASSERT_TRUE(result.ok) << line;
        ASSERT_TRUE(points.refuses()) << line;
        EXPECT_EQ(points.line(), 4U) << line;
        EXPECT_EQ(points.place(), 2U) << line;
    }
}

} // namespace
