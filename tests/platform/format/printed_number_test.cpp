#include "platform/format/printed_number.h"

#include <gtest/gtest.h>

namespace {

using tolvane::platform::printedNumber;

// The print statement's number form, as its list lines and data files show it.
TEST(PrintedNumber, SignPlaceNoLeadingZeroAndExponents) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {7, " 7"},
        {0.75, " .75"},
        {-0.5, "-.5"},
        {1234.56, " 1234.56"},
        {0, " 0"},
        {-125, "-125"},
        {1.5e16, " 1.5E+16"},
        {2e-5, " 2E-05"},
        {35.5, " 35.5"},
        {0.0001, " .0001"},
        {123456789012345.0, " 123456789012345"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(printedNumber(c.value), c.text) << c.value;
    }
}

} // namespace
