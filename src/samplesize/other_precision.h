// The "Other" precision that the variable sample-size forms ask for when their "Other" box is
// ticked.
#pragma once

#include <optional>
#include <string>

namespace tolvane::samplesize {

inline constexpr const char* kOtherPrecisionPrompt =
    "Specify this precision.  Enter this value as a percentage, e.g., enter 20 for 20%, 30 for "
    "30%.";
inline constexpr const char* kOtherPrecisionTitle = "Specify Precision Percentage";

struct OtherPrecisionAnswer {
    std::string text;                   // the new "Other" text, kept even when refused
    std::optional<double> value;        // the percentage, when accepted
    std::optional<std::string> message; // refusal, or the note that the value was rounded
};

// Judges the answer typed into the input box (empty when cancelled): not a number -> refused
// with "Invalid value for this precision value."; 100 or more -> refused with "This value must
// be less than 100%."; otherwise rounded to two decimals (halves to even), with a note and the
// rounded value as the text when rounding changed it.  Zero and negative values pass; a value
// whose hundredfold does not fit 16 bits (below -327.68) is refused as invalid.
// With `positiveBelowHundred` the rounded value must also lie above 0 and below 100 (a precision
// of 0 asks for the whole universe, and 99.999 rounds to 100): "This value must be greater than
// 0%." or "This value must be less than 100%.".
OtherPrecisionAnswer judgeOtherPrecision(const std::string& answer,
                                         bool positiveBelowHundred = false);

} // namespace tolvane::samplesize
