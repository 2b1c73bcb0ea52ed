// The paging of the frame entry pages, with the cases of the pages' own descriptions.
#include "randomnumbers/frame_pages.h"

#include <gtest/gtest.h>

using tolvane::randomnumbers::FramePages;

TEST(FramePages, PagesOfAFrameCount) {
    const struct {
        int count;
        bool buttons;
        std::vector<int> rowsPerPage; // from the first page on, by Next
    } cases[] = {
        {0, false, {0}},
        {3, false, {3}},
        {5, true, {5}},
        {7, true, {5, 2}},
        {12, true, {5, 5, 2}},
        {50, true, std::vector<int>(10, 5)},
        {51, true, {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        FramePages pages;
        pages.reset(c.count);
        EXPECT_EQ(pages.pagingButtonsShown(), c.buttons);
        for (std::size_t p = 0; p < c.rowsPerPage.size(); ++p) {
            EXPECT_EQ(pages.firstFrame(), static_cast<int>(5 * p + 1));
            EXPECT_EQ(pages.rowsShown(), c.rowsPerPage[p]);
            EXPECT_EQ(pages.next(), p + 1 < c.rowsPerPage.size());
        }
        // Next on the last page leaves it where it is.
        EXPECT_EQ(pages.rowsShown(), c.rowsPerPage.back());
    }
}

TEST(FramePages, RowsNameTheirFramesAndPreviousGoesBack) {
    FramePages pages;
    pages.reset(12);
    EXPECT_FALSE(pages.previous());
    ASSERT_TRUE(pages.next());
    ASSERT_TRUE(pages.next());
    EXPECT_EQ(pages.frameOfRow(1), 11);
    EXPECT_EQ(pages.frameOfRow(2), 12);
    EXPECT_EQ(pages.frameOfRow(3), 0); // hidden rows name no frame
    EXPECT_EQ(pages.framesFromPage(), 2);
    ASSERT_TRUE(pages.previous());
    EXPECT_EQ(pages.frameOfRow(1), 6);
    EXPECT_EQ(pages.frameOfRow(5), 10);
    EXPECT_EQ(pages.framesFromPage(), 7);
    // A new count (the count box changed) starts again on the first page.
    pages.reset(3);
    EXPECT_TRUE(pages.onFirstPage());
    EXPECT_EQ(pages.rowsShown(), 3);
    EXPECT_FALSE(pages.next());
}
