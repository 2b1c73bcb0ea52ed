#include "platform/format/whole_figure.h"

#include "platform/format/number_picture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using tolvane::platform::wholeFigure;

// Halves go away from zero, as the reports' pictures print them; the value is read as the
// decimal it stands for, so 2.4999999999999996 (2.5 to 15 digits) also gives 3.
TEST(WholeFigure, RoundsTheDecimalHalvesAwayFromZero) {
    const struct {
        double value;
        std::int64_t whole;
    } cases[] = {
        {392.5, 393},
        {392.49, 392},
        {34.5, 35},
        {35.5, 36},
        {0.0, 0},
        {0.4, 0},
        {0.5, 1},
        {-0.5, -1},
        {-2.5, -3},
        {-1234.4, -1234},
        {2.4999999999999996, 3},
        {2147483647.5, 2147483648},
        {1e15, 1000000000000000},
        {12345678.5, 12345679},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wholeFigure(c.value), c.whole) << c.value;
    }
}

// The same whole number as the report's whole-number picture writes, across halves.
TEST(WholeFigure, AgreesWithTheWholeNumberPicture) {
    for (int tenths = -2005; tenths <= 2005; tenths += 5) {
        const double value = tenths / 10.0;
        EXPECT_EQ(std::to_string(wholeFigure(value)), tolvane::platform::formatNumber(value, "0"))
            << value;
    }
}

} // namespace
