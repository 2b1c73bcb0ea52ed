/*
 * Decides each key from the running count alone, without seeing the text or the caret.
 */
#include "samplesize/decimal_key_filter.h"

namespace tolvane::samplesize {

namespace {
constexpr int kBackspace = 8;
constexpr int kPoint = '.';
} // namespace

KeyDecision filterDecimalKey(DecimalKeyCount& count, bool boxEmpty, int key) {
    if (boxEmpty) {
        count.pointTyped = false;
    }
    const bool digit = key >= '0' && key <= '9';
    if (!digit && key != kBackspace && key != kPoint) {
        return KeyDecision::Discard;
    }
    if (key == kPoint) {
        if (count.pointTyped) {
            return KeyDecision::Discard;
        }
        count.pointTyped = true;
        count.decimals = 0;
        return KeyDecision::Pass;
    }
    // Before a point is accepted, digits and Backspace pass uncounted.
    if (!count.pointTyped) {
        return KeyDecision::Pass;
    }
    if (key == kBackspace) {
        // The count stops at 0, so Backspaces that go on past the decimals cannot make room for
        // more than three.
        if (count.decimals > 0) {
            --count.decimals;
        }
        return KeyDecision::Pass;
    }
    // After 1.234 a further digit is refused with the warning.
    if (count.decimals < 3) {
        ++count.decimals;
        return KeyDecision::Pass;
    }
    return KeyDecision::DiscardAndWarn;
}

} // namespace tolvane::samplesize
