#include "appraisal/variable/unknown_universe/unknown_universe_boxes.h"

#include <gtest/gtest.h>

namespace {

using namespace tolvane::appraisal::variable;

TEST(UnknownUniverseBoxes, FiveDecimalGuard) {
    const struct {
        const char* text;
        bool reached;
    } cases[] = {{"", false},           {".", false},      {"2", false},
                 {"2.1234", false},     {"2.12345", true}, {"0.00001", true},
                 {"1,234.12345", true}, {"1234.5", false}, {"1.2.3", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(fiveDecimalsReached(c.text), c.reached) << c.text;
    }
}

TEST(UnknownUniverseBoxes, TextsAfterLeavingABox) {
    EXPECT_EQ(wholeNumberBoxText("1234567"), "1,234,567");
    EXPECT_EQ(wholeNumberBoxText("0"), "0");
    EXPECT_EQ(decimalBoxText("1234.5"), "1,234.5");
    EXPECT_EQ(decimalBoxText("0.5"), "0.5");
    EXPECT_EQ(decimalBoxText("2.12345"), "2.12345");
    EXPECT_EQ(decimalBoxText("7"), "7.");
    EXPECT_EQ(decimalBoxText("1.2.3"), "1.2.3");
}

} // namespace
