// Printed pages: filling, page lines, block tests and the heading after a break.  The expected
// layouts are worked out by hand from the page rules (fill to line 58, the page line's 60 blanks
// and zone advance to column 71, Spc(2 - Len(p)) before "PAGE: ").
#include "reports/report_header.h"
#include "reports/report_writer.h"

#include "reports/capturing_printer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using tolvane::reports::PageLayout;
using tolvane::reports::ReportWriter;
using tolvane::reports::testing::CapturingPrinter;

std::string blanks(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

// A three-line heading that sets the count to 7, as the appraisal heading does, so that the
// page contents are easy to read in the tests.
void shortHeading(ReportWriter& w) {
    w.text("HEADING").endLine();
    w.setLineCount(7);
}

TEST(ReportPages, OnePageReportEndsWithItsPageLineAndNoNewPage) {
    CapturingPrinter printer;
    ReportWriter writer(printer);
    writer.setHeading(shortHeading);
    writer.writeHeading();
    writer.text("BODY").endLine();
    writer.addLines(1);
    ASSERT_TRUE(writer.finish().ok());

    ASSERT_EQ(printer.pages.size(), 1u);
    const auto& page = printer.pages[0];
    // 2 lines printed, count 8: empty lines for counts 9 to 58 (50), then the page line
    ASSERT_EQ(page.size(), 2u + 50u + 1u);
    EXPECT_EQ(page[1], "BODY");
    for (std::size_t i = 2; i < 52; ++i) {
        EXPECT_EQ(page[i], "") << i;
    }
    // "PAGE: " at columns 72 to 77, the digit 1 at column 78
    EXPECT_EQ(page.back(), blanks(71) + "PAGE: 1");
    EXPECT_EQ(printer.newPages, 0);
    EXPECT_EQ(printer.documentsEnded, 1);
    EXPECT_TRUE(writer.lastPage());
}

TEST(ReportPages, PageNumbersFromTenStartTheWordOneColumnLeft) {
    CapturingPrinter printer;
    ReportWriter writer(printer);
    for (int page = 1; page <= 10; ++page) {
        writer.setLineCount(58);
        writer.pageEnd();
    }
    ASSERT_EQ(printer.pages.size(), 11u); // every page end but a last one starts a new page
    EXPECT_EQ(printer.pages[0], std::vector<std::string>{blanks(71) + "PAGE: 1"});
    EXPECT_EQ(printer.pages[8], std::vector<std::string>{blanks(71) + "PAGE: 9"});
    EXPECT_EQ(printer.pages[9], std::vector<std::string>{blanks(70) + "PAGE: 10"});
    EXPECT_TRUE(printer.pages[10].empty());
}

TEST(ReportPages, ACountPastTheFillLinePrintsNoEmptyLines) {
    CapturingPrinter printer;
    ReportWriter writer(printer);
    writer.setLineCount(61);
    writer.pageEnd();
    EXPECT_EQ(printer.pages[0], std::vector<std::string>{blanks(71) + "PAGE: 1"});
}

TEST(ReportPages, AnOpenLineIsEndedBeforeThePageLine) {
    CapturingPrinter printer;
    ReportWriter writer(printer);
    writer.setLineCount(57);
    writer.text("OPEN"); // the one fill line (count 58) ends it
    writer.pageEnd();
    EXPECT_EQ(printer.pages[0], (std::vector<std::string>{"OPEN", blanks(71) + "PAGE: 1"}));

    writer.setLineCount(58);
    writer.text("OPEN AGAIN"); // no fill line: ended on its own
    writer.pageEnd();
    EXPECT_EQ(printer.pages[1], (std::vector<std::string>{"OPEN AGAIN", blanks(71) + "PAGE: 2"}));
}

TEST(ReportPages, BlockTestBreaksWhenCountPlusHeightReachesTheThreshold) {
    CapturingPrinter printer;
    ReportWriter writer(printer);
    writer.setHeading(shortHeading);
    writer.writeHeading();
    writer.setLineCount(48);
    EXPECT_FALSE(writer.blockTest(6)); // 54 < 55
    EXPECT_EQ(printer.newPages, 0);
    EXPECT_TRUE(writer.blockTest(7)); // 55 >= 55
    EXPECT_EQ(writer.lineCount(), 7); // the heading set it again
    ASSERT_EQ(printer.pages.size(), 2u);
    // page 1: the heading line, empty lines for counts 49 to 58, the page line
    EXPECT_EQ(printer.pages[0].size(), 1u + 10u + 1u);
    EXPECT_EQ(printer.pages[0].back(), blanks(71) + "PAGE: 1");
    EXPECT_EQ(printer.pages[1], std::vector<std::string>{"HEADING"});
}

TEST(ReportPages, TheTextFileGetsOnlyTheHeadingAgainWhereATestBreaks) {
    PageLayout layout;
    ReportWriter writer(nullptr, layout); // a text-file writer whose lines go nowhere
    ASSERT_TRUE(writer.toTextFile());
    writer.setHeading(shortHeading);
    writer.setLineCount(50);
    EXPECT_TRUE(writer.blockTest(5));
    EXPECT_EQ(writer.lineCount(), 7);
    writer.pageEnd(); // nothing on a text file
    EXPECT_EQ(writer.pageNumber(), 0);

    PageLayout noRepeat;
    noRepeat.textFileRepeatsHeading = false;
    ReportWriter quiet(nullptr, noRepeat);
    quiet.setHeading(shortHeading);
    quiet.setLineCount(50);
    EXPECT_TRUE(quiet.blockTest(5));
    EXPECT_EQ(quiet.lineCount(), 50);
}

TEST(ReportPages, RandomNumberStylePagesFillTo45AndPrintPageAtColumn71) {
    PageLayout layout;
    layout.pageThreshold = 46;
    layout.fillToLine = 45;
    layout.pageWord = "Page: ";
    layout.pageNumberEndsAtColumn78 = false;
    CapturingPrinter printer;
    ReportWriter writer(printer, layout);
    writer.setLineCount(44);
    writer.pageEnd();
    ASSERT_EQ(printer.pages[0].size(), 2u); // the empty line for count 45, the page line
    EXPECT_EQ(printer.pages[0][1], blanks(70) + "Page: 1");
}

TEST(ReportPages, UnnumberedReportsEndTheDocumentWithoutAPageLine) {
    PageLayout layout;
    layout.numberedPages = false;
    CapturingPrinter printer;
    ReportWriter writer(printer, layout);
    writer.text("ONE PAGE").endLine();
    ASSERT_TRUE(writer.finish().ok());
    EXPECT_EQ(printer.pages[0], std::vector<std::string>{"ONE PAGE"});
    EXPECT_EQ(printer.documentsEnded, 1);
    ASSERT_TRUE(writer.finish().ok()); // once only
    EXPECT_EQ(printer.documentsEnded, 1);
}

} // namespace
