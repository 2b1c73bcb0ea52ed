/*
 * Turns pages by changing the caller's own index through a reference, then calling back to fill
 * the page.
 */
#include "platform/ui/result_navigation.h"

namespace tolvane::ui {

void ResultNavigation::next() {
    if (pages_.beforeMove) {
        pages_.beforeMove();
    }
    // Tested after beforeMove, which therefore runs even when the page stays; N = 0 keeps the
    // overall page.
    if (pages_.lastGroup() <= shown_) {
        return;
    }
    ++shown_;
    pages_.showGroup(shown_);
}

void ResultNavigation::previous() {
    if (pages_.beforeMove) {
        pages_.beforeMove();
    }
    if (shown_ == 0) {
        shown_ = 1;
    } else if (shown_ == 1) {
        return;
    } else {
        --shown_;
    }
    pages_.showGroup(shown_);
}

void ResultNavigation::overall() {
    shown_ = 0;
    pages_.showOverall();
}

void ValueKindCycle::step() {
    kind_ = kind_ >= 3 ? 1 : kind_ + 1;
    refill_();
}

} // namespace tolvane::ui
