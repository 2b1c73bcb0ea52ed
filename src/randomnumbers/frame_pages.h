// The paging of the frame entry pages: five frames a page, the first page showing frames 1 to
// 5, "Next 5 Frames" and "Previous 5 Frames" moving by five.  The page shown and the count it
// was laid out for are kept together, so that a row's frame number always names a frame of the
// count the pages were reset for, and never one beyond the last frame.
#pragma once

namespace tolvane::randomnumbers {

class FramePages {
public:
    static constexpr int rowsPerPage = 5;

    // The first page of `frameCount` frames.
    void reset(int frameCount);

    int frameCount() const { return count_; }
    int firstFrame() const { return first_; }
    bool onFirstPage() const { return first_ == 1; }
    // The frames from the first frame of the page shown to the last frame.
    int framesFromPage() const { return count_ - first_ + 1; }
    // The rows that show a frame (the rest are hidden), 0 to 5.
    int rowsShown() const;
    // The frame of row 1..5, or 0 for a hidden row.
    int frameOfRow(int row) const;
    // The paging buttons show for five frames or more.
    bool pagingButtonsShown() const { return count_ >= rowsPerPage; }

    // Moves to the next or the previous page; false (nothing moved) on the last or first page.
    bool next();
    bool previous();

private:
    int count_ = 0;
    int first_ = 1;
};

} // namespace tolvane::randomnumbers
