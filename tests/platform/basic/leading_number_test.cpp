#include "platform/basic/leading_number.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using tolvane::platform::leadingNumber;

// The count and seed boxes read the number their text begins with.
TEST(LeadingNumber, TheLeadingRunOfDigitsWithOnePoint) {
    const double infinity = std::numeric_limits<double>::infinity();
    const struct {
        std::string text;
        double value;
    } cases[] = {
        {"12", 12},
        {"007", 7},
        {"12.5", 12.5},
        {"12.5.7", 12.5},
        {".5", 0.5},
        {"7x", 7},
        {"1e2", 1},     // no exponent: a count box holds digits
        {"  \t42", 42}, // leading blanks and tabs are skipped
        {"4 2", 4},     // a blank ends the number
        {"", 0},
        {".", 0},
        {"x12", 0},
        {"-5", 0}, // no sign: a count is never negative
        {std::string(400, '9'), infinity},
        {"0." + std::string(400, '0') + "1", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(leadingNumber(c.text), c.value) << '"' << c.text << '"';
    }
}

} // namespace
