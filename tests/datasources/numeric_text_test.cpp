#include "datasources/numeric_text.h"

#include <gtest/gtest.h>

namespace {

using tolvane::datasources::parseNumericText;

// What a spreadsheet cell or a database text field holds, and the number a user means by it.
TEST(NumericText, NumbersAsUsersWriteThem) {
    const std::pair<const char*, double> cases[] = {
        {"125.50", 125.5},   {" 12 ", 12},    {"-7", -7},     {"+3.5", 3.5}, {"1,250.75", 1250.75},
        {"$310.25", 310.25}, {"1.5E3", 1500}, {"3E33", 3e33}, {".5", 0.5},
    };
    for (const auto& [text, value] : cases) {
        const auto parsed = parseNumericText(text);
        ASSERT_TRUE(parsed.has_value()) << text;
        EXPECT_EQ(*parsed, value) << text;
    }
}

TEST(NumericText, TextsThatAreNoNumber) {
    for (const char* text : {"", "   ", "n/a", "-", "1.2.3", "12A5", ",5", "5,", "1E999", "$"}) {
        EXPECT_FALSE(parseNumericText(text).has_value()) << text;
    }
}

} // namespace
