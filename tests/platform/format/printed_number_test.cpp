#include "platform/format/printed_number.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using tolvane::platform::printedNumber;
using tolvane::platform::printedNumbersInZones;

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

// A data-file line: each number and a blank, the next from the following 14-column zone; a
// number that runs past its zone pushes the next one to the zone after.
TEST(PrintedNumber, NumbersInPrintZones) {
    EXPECT_EQ(printedNumbersInZones({5, 1.2, 1000}),
              " 5" + std::string(12, ' ') + " 1.2" + std::string(10, ' ') + " 1000 ");
    EXPECT_EQ(printedNumbersInZones({1234567890123.5, 7}),
              " 1234567890123.5" + std::string(12, ' ') + " 7 ");
    EXPECT_EQ(printedNumbersInZones({}), "");
}

} // namespace
