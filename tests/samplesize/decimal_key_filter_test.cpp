/*
 * Feeds keys one at a time to the decimal key filter and applies each decision to a string that
 * plays the text box. The count of the point and the decimals belongs to the caller, so passing
 * one count to several calls in a row acts out a longer spell of typing in the same box. The cases
 * cover the limit of three decimals, Backspace, a second point, and characters that may not enter.
 */
#include "samplesize/decimal_key_filter.h"

#include <gtest/gtest.h>

#include <string>

using namespace tolvane::samplesize;

namespace {

// Types `keys` into a box as the filter lets them through ('\b' is Backspace); returns the text
// and counts the warnings.
std::string type(DecimalKeyCount& count, const std::string& keys, std::string text = "",
                 int* warnings = nullptr) {
    for (char key : keys) {
        const KeyDecision decision = filterDecimalKey(count, text.empty(), key);
        if (decision == KeyDecision::DiscardAndWarn && warnings != nullptr) {
            ++*warnings;
        }
        if (decision != KeyDecision::Pass) {
            continue;
        }
        if (key == '\b') {
            if (!text.empty()) {
                text.pop_back();
            }
        } else {
            text += key;
        }
    }
    return text;
}

} // namespace

TEST(DecimalKeyFilter, AFourthDecimalIsRefusedWithTheMessageEachTime) {
    DecimalKeyCount count;
    int warnings = 0;
    EXPECT_EQ(type(count, "12.3456", "", &warnings), "12.345");
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(type(count, "7", "12.345", &warnings), "12.345");
    EXPECT_EQ(warnings, 2);
}

TEST(DecimalKeyFilter, BackspaceGivesBackOneDecimal) {
    DecimalKeyCount count;
    int warnings = 0;
    // The 9 is refused as a fourth decimal, Backspace then takes off the 4, and with two decimals
    // left the 8 fits.
    const std::string text = type(count, "1.2349\b8", "", &warnings);
    EXPECT_EQ(text, "1.238");
    EXPECT_EQ(warnings, 1);
}

TEST(DecimalKeyFilter, ASecondPointIsDroppedSilentlyAndTheCountGoesOn) {
    DecimalKeyCount count;
    int warnings = 0;
    EXPECT_EQ(type(count, "1.2.3", "", &warnings), "1.23");
    EXPECT_EQ(warnings, 0);
    EXPECT_EQ(count.decimals, 2);
}

TEST(DecimalKeyFilter, ThePointIsRememberedUntilAKeyInAnEmptyBox) {
    DecimalKeyCount count;
    std::string text = type(count, "5.\b"); // the point is gone, the flag stays
    EXPECT_EQ(text, "5");
    EXPECT_EQ(type(count, ".", text), "5");
    text = type(count, "\b", text); // box now empty
    EXPECT_EQ(text, "");
    // The point arrives in an empty box, which clears the old flag, so it passes.
    EXPECT_EQ(type(count, ".5", text), ".5");
}

TEST(DecimalKeyFilter, LettersSignsAndSeparatorsNeverPass) {
    DecimalKeyCount count;
    EXPECT_EQ(type(count, "a-,\r 1e"), "1");
}
