// The printed pages of the frames runs, laid out by hand from the frames' printing rules: 46
// number lines a page for the single stage, 48 for sets of two; the heads from column 15.
#include "randomnumbers/random_number_report.h"

#include "platform/basic/clock.h"
#include "support/core/report_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tolvane::randomnumbers;
using tolvane::test_support::blanks;
using tolvane::test_support::CapturedPrinter;
using tolvane::test_support::ending;

namespace {
// Row i: order i, number 345 i, frame 3, (sub-frame 12,) item 678 i.
RandomNumberRun runOf(bool subFrames, int sequential, int spares) {
    RandomNumberRun run;
    run.auditName = "A";
    run.seedUsed = 1.0;
    run.frameSize = 1e6;
    run.sequentialCount = sequential;
    run.spareCount = spares;
    for (int i = 1; i <= sequential + spares; ++i) {
        DrawnRow row = subFrames ? DrawnRow{i, {345 * i, 3, 12, 678 * i}}
                                 : DrawnRow{i, {345 * i, 3, 678 * i, 0}};
        (i <= sequential ? run.sequential : run.spares).push_back(row);
    }
    return run;
}

class FramesReport : public ::testing::Test {
protected:
    void SetUp() override {
        tolvane::platform::setFixedClock(tolvane::platform::LocalDateTime{2007, 10, 3, 14, 5, 0});
    }
    void TearDown() override { tolvane::platform::setFixedClock(std::nullopt); }
};
} // namespace

TEST_F(FramesReport, PagesAndColumns) {
    const struct {
        bool subFrames;
        int sequential;
        int spares;
        std::vector<std::size_t> pageSizes;
    } cases[] = {
        // 47 and 5 spares: 46 lines, then one line and 44 empty, then 5 spares and 40 empty.
        {false, 47, 5, {12 + 46 + 1, 12 + 1 + 44 + 1, 12 + 5 + 40 + 1}},
        // 46 exactly: the page line right after the last line.
        {false, 46, 0, {12 + 46 + 1}},
        // Sets of two: 48 lines a page; the last page padded to 45 lines.
        {true, 49, 0, {12 + 48 + 1, 12 + 1 + 44 + 1}},
        {true, 0, 3, {12 + 3 + 42 + 1}},
        {true, 0, 0, {45 + 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.subFrames << " " << c.sequential << " " << c.spares);
        CapturedPrinter printer;
        printRandomNumberReport(runOf(c.subFrames, c.sequential, c.spares), printer,
                                frameLayout(c.subFrames));
        EXPECT_TRUE(printer.ended);
        ASSERT_EQ(printer.pages.size(), c.pageSizes.size());
        for (std::size_t p = 0; p < c.pageSizes.size(); ++p) {
            EXPECT_EQ(printer.pages[p].size(), c.pageSizes[p]) << "page " << p + 1;
            EXPECT_EQ(printer.pages[p].back(), blanks(70) + "Page: " + std::to_string(p + 1));
        }
    }
}

// Order 12, number 345 x 12 = 4,140, frame 3, item 8,136: ending in columns 23, 37, 46, 59
// (and the sub-frame in 59, the item in 72 for sets of two).
TEST_F(FramesReport, PrintedHeadingAndLines) {
    CapturedPrinter one;
    printRandomNumberReport(runOf(false, 12, 0), one, frameLayout(false));
    const auto& page = one.pages[0];
    EXPECT_EQ(page[2], "Date: 10/3/2007" + blanks(12) + "Random Number Generator" + blanks(18) +
                           "Time: 14:05");
    EXPECT_EQ(page[5], "SEED NUMBER: 1.00" + blanks(34) + "FRAME SIZE: " + blanks(6) + "1,000,000");
    EXPECT_EQ(page[7], blanks(24) + "12 Random Numbers in Sequential Order");
    EXPECT_EQ(page[9], blanks(14) + " ORDER OF        RANDOM   - CONVERTED NUMBER -");
    EXPECT_EQ(page[10], blanks(14) + "SELECTION        NUMBER    FRAME  ITEM NUMBER");
    EXPECT_EQ(page[12 + 11], ending({{23, "12"}, {37, "4,140"}, {46, "3"}, {59, "8,136"}}));

    CapturedPrinter two;
    printRandomNumberReport(runOf(true, 0, 12), two, frameLayout(true));
    const auto& spares = two.pages[0];
    EXPECT_EQ(spares[2], "Date: 10/3/2007" + blanks(12) + "Random Number Generator" + blanks(17) +
                             "Time: 14:05");
    EXPECT_EQ(spares[5],
              "SEED NUMBER: 1.00" + blanks(33) + "FRAME SIZE: " + blanks(6) + "1,000,000");
    EXPECT_EQ(spares[7], blanks(24) + "12 Random Numbers in Generated Order");
    EXPECT_EQ(spares[9], blanks(14) + " ORDER OF        RANDOM     ------ CONVERTED NUMBER -----");
    EXPECT_EQ(spares[12 + 11],
              ending({{23, "12"}, {37, "4,140"}, {46, "3"}, {59, "12"}, {72, "8,136"}}));
}
