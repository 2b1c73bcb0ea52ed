/*
 * Checks the text rules of the input boxes: when a typed figure already has five decimals, and how
 * a figure is rewritten once its box is left. The functions take and return plain text, so no form
 * is needed.
 */
#include "appraisal/variable/unknown_universe/unknown_universe_boxes.h"

#include <gtest/gtest.h>

namespace {

using namespace tolvane::appraisal::variable;

// Only digits after the point count, so 1234.5 has not reached the limit; a text with two points
// never does.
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

// A text that is not a number, such as 1.2.3, comes back unchanged, so the typing is not lost.
TEST(UnknownUniverseBoxes, TextsAfterLeavingABox) {
    EXPECT_EQ(wholeNumberBoxText("1234567"), "1,234,567");
    EXPECT_EQ(wholeNumberBoxText("0"), "0");
    EXPECT_EQ(decimalBoxText("1234.5"), "1,234.5");
    EXPECT_EQ(decimalBoxText("0.5"), "0.5");
    EXPECT_EQ(decimalBoxText("2.12345"), "2.12345");
    EXPECT_EQ(decimalBoxText("1.2.3"), "1.2.3");
}

// A figure shows as the user reads it: no point left without a decimal after it, no trailing
// zeros, thousands grouped.
TEST(UnknownUniverseBoxes, AWholeFigureKeepsNoPointAlone) {
    // Figures are rounded to five decimals before trailing zeros go: 2.999999 becomes 3.00000 and
    // then 3, and 0.000001 becomes 0. Text already grouped stays the same when formatted again.
    const std::pair<const char*, const char*> cases[] = {
        {"7", "7"},        {"5.", "5"},        {"85.20", "85.2"},
        {"20.000", "20"},  {"1234", "1,234"},  {"1234.50", "1,234.5"},
        {"0", "0"},        {".", "."},         {"0.000001", "0"},
        {"2.999999", "3"}, {"1,000", "1,000"}, {"1.2.", "1.2."}};
    for (const auto& [typed, shown] : cases) {
        EXPECT_EQ(decimalBoxText(typed), shown) << typed;
    }
}

} // namespace
