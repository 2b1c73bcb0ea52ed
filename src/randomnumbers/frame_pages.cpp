/*
 * Keeps the page position as its first frame, which reset puts at 1 and the moves shift by whole
 * pages.
 */
#include "randomnumbers/frame_pages.h"

#include <algorithm>

namespace tolvane::randomnumbers {

void FramePages::reset(int frameCount) {
    count_ = std::max(frameCount, 0);
    first_ = 1;
}

int FramePages::rowsShown() const {
    return std::clamp(framesFromPage(), 0, rowsPerPage);
}

int FramePages::frameOfRow(int row) const {
    return row >= 1 && row <= rowsShown() ? first_ + row - 1 : 0;
}

bool FramePages::next() {
    // Ten frames end on the page starting at 6, since 6 + 5 is beyond 10.
    if (first_ + rowsPerPage > count_) {
        return false;
    }
    first_ += rowsPerPage;
    return true;
}

bool FramePages::previous() {
    if (first_ == 1) {
        return false;
    }
    first_ -= rowsPerPage;
    return true;
}

} // namespace tolvane::randomnumbers
