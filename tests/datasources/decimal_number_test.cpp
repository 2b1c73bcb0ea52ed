// Numbers parsed where they stand must be exactly what the standard library's correctly rounded
// conversion (std::from_chars) gives, digit for digit, for every form a data file holds.
#include "datasources/decimal_number.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <regex>
#include <string>

namespace {

using tolvane::datasources::parseDecimalNumber;
using tolvane::datasources::scanGroupedAmount;

// The reference: std::from_chars, general format, the whole text, finite.
bool reference(const std::string& text, double& value) {
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value, std::chars_format::general);
    return error == std::errc{} && end == last && std::isfinite(value);
}

void expectSameAsReference(const std::string& text) {
    double expected = 0.0;
    double got = 0.0;
    const bool ok = reference(text, expected);
    ASSERT_EQ(parseDecimalNumber(text.data(), text.data() + text.size(), got), ok) << text;
    if (ok) {
        EXPECT_EQ(std::memcmp(&got, &expected, sizeof got), 0) << text; // -0.0 included
    }
}

TEST(DecimalNumber, AgreesWithTheStandardConversionOnEveryForm) {
    for (const char* text : {"0",
                             "-0",
                             "5",
                             ".5",
                             "5.",
                             "-.5",
                             "0.1",
                             "1234.56",
                             "-98765.4321",
                             "00012.50",
                             "9007199254740992",
                             "9007199254740993",
                             "123456789012345678",
                             "1234567890123456789",
                             "0.0000000000000000000001",
                             "0.00000000000000000000001",
                             "1e5",
                             "1.5E-3",
                             "1E400",
                             "-",
                             ".",
                             "",
                             "1.2.3",
                             "1-2",
                             "--5",
                             "5-",
                             "+5",
                             "1e",
                             "0x10",
                             "inf",
                             "nan"}) {
        expectSameAsReference(text);
    }
}

TEST(DecimalNumber, AgreesWithTheStandardConversionOnRandomDecimals) {
    std::mt19937_64 random(20240601);
    for (int i = 0; i < 200000; ++i) {
        const int integerDigits = static_cast<int>(random() % 12);
        const int fractionDigits = static_cast<int>(random() % 10);
        std::string text = random() % 4 == 0 ? "-" : "";
        for (int d = 0; d < integerDigits; ++d) {
            text += static_cast<char>('0' + random() % 10);
        }
        if (fractionDigits > 0 || random() % 2 == 0) {
            text += '.';
        }
        for (int d = 0; d < fractionDigits; ++d) {
            text += static_cast<char>('0' + random() % 10);
        }
        expectSameAsReference(text);
    }
}

// A plain decimal scanned at the start of a longer text stops where its characters stop: the
// readers take a field whose scan stops at a separator as read, without a pass of their own.
TEST(PlainDecimal, StopsWhereItsCharactersStop) {
    struct Case {
        const char* text;
        std::size_t stop;
        const char* value; // nullptr: not converted directly
    };
    const Case cases[] = {{"1234.56 7", 7, "1234.56"},
                          {"-12.5,3", 5, "-12.5"},
                          {"5.\n", 2, "5"},
                          {".5\t", 2, ".5"},
                          {"1.2.3", 3, "1.2"},
                          {"12abc", 2, "12"},
                          {"$12", 0, nullptr},
                          {"- 5", 1, nullptr},
                          {". 5", 1, nullptr},
                          {"1234567890123456789 ", 19, nullptr},
                          {"0.00000000000000000000001 ", 25, nullptr},
                          {"", 0, nullptr}};
    for (const Case& c : cases) {
        const std::string text = c.text;
        double value = 0.0;
        const char* end = nullptr;
        const bool read = tolvane::datasources::scanPlainDecimal(
            text.data(), text.data() + text.size(), value, end);
        EXPECT_EQ(static_cast<std::size_t>(end - text.data()), c.stop) << text;
        ASSERT_EQ(read, c.value != nullptr) << text;
        if (read) {
            double expected = 0.0;
            ASSERT_TRUE(reference(c.value, expected));
            EXPECT_EQ(value, expected) << text;
        }
    }
}

// An amount with "$" and thousands grouping reads as the standard conversion of its digits
// without the grouping; where it stops tells the caller whether the whole token was read.
TEST(GroupedAmount, ReadsThousandsGroupsAsTheirDigits) {
    struct Case {
        const char* written;
        const char* plain; // nullptr: left to the full reading
        std::size_t read;  // characters read when `plain` is set
    };
    const Case cases[] = {{"$1,234.56", "1234.56", 9},
                          {"-$12,345,678.9", "-12345678.9", 14},
                          {"$-7", "-7", 3},
                          {"+$1'234", "1234", 7},
                          {"999,999.", "999999.", 8},
                          {"$0.05", "0.05", 5},
                          {"1,234 5", "1234", 5},
                          {"1,234e5", "1234", 5},
                          {"1,234,", "1234", 5},
                          {"1,23,456.00", nullptr, 0},
                          {"12,5", nullptr, 0},
                          {"1,0000", nullptr, 0},
                          {"0,123", nullptr, 0},
                          {"1,234'567", nullptr, 0},
                          {"1234,567", nullptr, 0},
                          {"-+5", nullptr, 0},
                          {"$.5", nullptr, 0},
                          {"(45.00)", nullptr, 0},
                          {"$", nullptr, 0},
                          {"1,234,567,890,123,456,789", nullptr, 0}};
    for (const Case& c : cases) {
        const std::string written = c.written;
        double value = 0.0;
        const char* end = nullptr;
        const bool read =
            scanGroupedAmount(written.data(), written.data() + written.size(), true, value, end);
        ASSERT_EQ(read, c.plain != nullptr) << written;
        if (read) {
            double expected = 0.0;
            ASSERT_TRUE(reference(c.plain, expected)) << written;
            EXPECT_EQ(std::memcmp(&value, &expected, sizeof value), 0) << written;
            EXPECT_EQ(static_cast<std::size_t>(end - written.data()), c.read) << written;
        }
    }
}

// Where commas separate numbers, a comma ends the amount and an apostrophe still groups.
TEST(GroupedAmount, ACommaThatSeparatesNumbersEndsTheAmount) {
    const std::string written = "1,234";
    double value = 0.0;
    const char* end = nullptr;
    ASSERT_TRUE(
        scanGroupedAmount(written.data(), written.data() + written.size(), false, value, end));
    EXPECT_EQ(value, 1.0);
    EXPECT_EQ(end, written.data() + 1);
    const std::string apostrophes = "1'234'567";
    ASSERT_TRUE(scanGroupedAmount(apostrophes.data(), apostrophes.data() + apostrophes.size(),
                                  false, value, end));
    EXPECT_EQ(value, 1234567.0);
}

// The grouping rule spelled out as a pattern: signs and "$" in front (one sign at the most),
// digits either ungrouped or in a first group of one to three not led by a zero and groups of
// three after one grouping character, then a point and its fraction.  Every whole token the
// pattern takes, with digits that convert directly, is read as the standard conversion of its
// digits; every other whole token is left to the full reading.
TEST(GroupedAmount, EveryWholeTokenIsReadAsTheGroupingPatternSpellsIt) {
    const std::regex commaPattern(
        R"(^\$*[+-]?\$*(\d+|[1-9]\d{0,2}(([,'])\d{3})(\3\d{3})*)(\.\d*)?$)");
    const std::regex apostrophePattern(
        R"(^\$*[+-]?\$*(\d+|[1-9]\d{0,2}((['])\d{3})(\3\d{3})*)(\.\d*)?$)");
    const std::string alphabet = "0123456789000111,,,''..$$-+e ";
    std::mt19937 random(20261214);
    int read = 0;
    for (int draw = 0; draw < 60000; ++draw) {
        std::string token;
        const int length = 1 + static_cast<int>(random() % 14);
        for (int k = 0; k < length; ++k) {
            token += alphabet[random() % alphabet.size()];
        }
        for (const bool commaGroups : {true, false}) {
            bool expected = std::regex_match(token, commaGroups ? commaPattern : apostrophePattern);
            std::string digits; // the sign, the digits and the point, without grouping or "$"
            int count = 0;
            int fraction = -1;
            for (const char c : token) {
                if (c == '-') {
                    digits += c;
                } else if (c == '.') {
                    digits += c;
                    fraction = 0;
                } else if (c >= '0' && c <= '9') {
                    digits += c;
                    ++count;
                    fraction += fraction >= 0 ? 1 : 0;
                }
            }
            double want = 0.0;
            if (expected) {
                const auto [stop, error] = std::from_chars(
                    digits.data(), digits.data() + digits.size(), want, std::chars_format::fixed);
                // Digits that do not convert directly are left to the full reading.
                std::string mantissa;
                for (const char c : digits) {
                    if (c >= '0' && c <= '9') {
                        mantissa += c;
                    }
                }
                expected = error == std::errc{} && count <= 18 &&
                           std::stoull(mantissa) <= (std::uint64_t{1} << 53) && fraction <= 22;
            }
            double value = 0.0;
            const char* end = nullptr;
            const bool whole = scanGroupedAmount(token.data(), token.data() + token.size(),
                                                 commaGroups, value, end) &&
                               end == token.data() + token.size();
            ASSERT_EQ(whole, expected) << token << (commaGroups ? " (commas group)" : "");
            if (whole) {
                ++read;
                EXPECT_EQ(std::memcmp(&value, &want, sizeof value), 0) << token;
            }
        }
    }
    EXPECT_GT(read, 1000); // the draws reach the amounts, not only refusals
}

} // namespace
