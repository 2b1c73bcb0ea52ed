/*
 * Feeds parseNumericText two tables of typed texts: one where the parsed double must match, and
 * one where the result must be empty. Outer blanks, a leading sign, a dollar sign, grouping commas
 * and an exponent are read; text that is only partly a number is not.
 */
#include "samplesize/numeric_text.h"

#include <gtest/gtest.h>

#include <string>

using tolvane::samplesize::parseNumericText;

TEST(NumericText, NumbersAsUsersTypeThem) {
    struct Case {
        std::string text;
        double value;
    };
    const Case cases[] = {
        {"12", 12},
        {" 7.5 ", 7.5},
        {"-3", -3},
        {"+4.25", 4.25},
        {"1,234,567", 1234567},
        {"$1,000.50", 1000.5},
        {"-$5", -5},
        {".5", 0.5},
        {"5.", 5},
        {"1.5E3", 1500},
        {"2e-2", 0.02},
        {"0", 0},
        {"12.346", 12.346},
    };
    for (const Case& c : cases) {
        const auto value = parseNumericText(c.text);
        ASSERT_TRUE(value.has_value()) << c.text;
        EXPECT_DOUBLE_EQ(*value, c.value) << c.text;
    }
}

TEST(NumericText, TextsThatAreNotNumbers) {
    // One misplaced comma refuses the whole text: "1,234,567" is read, "1,,000" is not.
    for (const char* text : {"", "   ", ".", "-", "abc", "12abc", "1.2.3", "1,,000", ",5", "5,",
                             "1e", "--3", "3 4", "1E+"}) {
        EXPECT_FALSE(parseNumericText(text).has_value()) << '"' << text << '"';
    }
}
