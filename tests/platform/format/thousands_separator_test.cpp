/*
 * Checks the text of signed whole numbers grouped by commas, comparing whole strings so that a
 * missing or extra leading blank fails as surely as a wrong digit. Both tests call the same
 * function on its own, with no shared state, and cover values on either side of 1,000, where the
 * leading blank goes away.
 */
#include "platform/format/thousands_separator.h"

#include <gtest/gtest.h>

namespace {

using tolvane::platform::ThousandsSeparatorFormat;

// The examples of the grouped whole-number text: below 1,000 a blank stands where a sign would.
TEST(ThousandsSeparatorFormat, GroupsByThreesWithABlankBelowOneThousand) {
    const struct {
        std::int64_t value;
        const char* text;
    } cases[] = {
        {0, " 0"},
        {7, " 7"},
        {850, " 850"},
        {999, " 999"},
        {1000, "1,000"},
        {1234567, "1,234,567"},
        {2147483647, "2,147,483,647"},
        {49999999950, "49,999,999,950"},
        {-1234, "-1,234"},
        {-5, "-5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ThousandsSeparatorFormat(c.value), c.text) << c.value;
    }
}

TEST(ThousandsSeparatorFormat, SignPositionBelowAThousandAndGroupsFromThere) {
    EXPECT_EQ(ThousandsSeparatorFormat(0), " 0");
    EXPECT_EQ(ThousandsSeparatorFormat(7), " 7");
    EXPECT_EQ(ThousandsSeparatorFormat(999), " 999");
    EXPECT_EQ(ThousandsSeparatorFormat(1000), "1,000");
    EXPECT_EQ(ThousandsSeparatorFormat(12345), "12,345");
    EXPECT_EQ(ThousandsSeparatorFormat(123456), "123,456");
    EXPECT_EQ(ThousandsSeparatorFormat(1234567), "1,234,567");
    EXPECT_EQ(ThousandsSeparatorFormat(2147483647), "2,147,483,647");
    // The minus takes the place of the blank, so -999 has four characters just as " 999" does.
    EXPECT_EQ(ThousandsSeparatorFormat(-999), "-999");
    EXPECT_EQ(ThousandsSeparatorFormat(-1234), "-1,234");
}

} // namespace
