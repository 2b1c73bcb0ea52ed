// The key filter of the attribute form's rate and range boxes: digits, Backspace and one
// decimal point, with at most three decimals.
#pragma once

namespace tolvane::samplesize {

inline constexpr const char* kThreeDecimalsMessage =
    "This value is limited to three decimal places.";

// The filter's memory for one box.  It follows keys, not the text: deleting the point with
// Backspace does not forget it; only a key pressed in an empty box does.
struct DecimalKeyCount {
    bool pointTyped = false; // a point was accepted since the box was last found empty
    int decimals = 0;        // digits counted after that point
};

enum class KeyDecision {
    Pass,           // the key reaches the box
    Discard,        // the key is dropped silently
    DiscardAndWarn, // the key is dropped and kThreeDecimalsMessage is shown
};

// Decides one key (a character code; 8 is Backspace) typed into a box whose text is empty or
// not, and updates the count.
KeyDecision filterDecimalKey(DecimalKeyCount& count, bool boxEmpty, int key);

} // namespace tolvane::samplesize
