// Numbers parsed where they stand must be exactly what the standard library's correctly rounded
// conversion (std::from_chars) gives, digit for digit, for every form a data file holds.
#include "datasources/decimal_number.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <random>
#include <string>

namespace {

using tolvane::datasources::parseDecimalNumber;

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

} // namespace
