// The heading block, line by line.  The blank counts come from the centring rule
// Int((80 - length) × 0.5) and the item order of the date line, worked out by hand.
#include "reports/report_header.h"

#include "platform/basic/clock.h"
#include "reports/capturing_printer.h"
#include "reports/report_writer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using tolvane::platform::LocalDateTime;
using tolvane::platform::setFixedClock;
using tolvane::reports::HeadingLine;
using tolvane::reports::ReportHeader;
using tolvane::reports::ReportWriter;
using tolvane::reports::writeReportHeader;
using tolvane::reports::testing::CapturingPrinter;

std::string blanks(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

class ReportHeading : public testing::Test {
protected:
    // A fixed time makes the date line comparable as text. The sample values also show the
    // formats: the day prints without a leading zero, the minute with one.
    void SetUp() override { setFixedClock(LocalDateTime{2007, 10, 3, 14, 5}); }
    // Passing nullopt takes the fixed time away again, so that tests running later do not inherit
    // it.
    void TearDown() override { setFixedClock(std::nullopt); }

    // Printer and writer end with this call, so the lines are returned as a copy and the writer's
    // line count is saved in the fixture first. Only the first page is looked at.
    std::vector<std::string> headingOf(const ReportHeader& header) {
        CapturingPrinter printer;
        ReportWriter writer(printer);
        writeReportHeader(writer, header);
        lineCount = writer.lineCount();
        return printer.pages.at(0);
    }
    // Starts at -1 so that a count of 0, which one test expects, cannot be mistaken for one never
    // set.
    int lineCount = -1;
};

TEST_F(ReportHeading, TheSevenLinesOfTheAppraisalHeading) {
    // 9 and 14 are the blanks before and after the title. The date line is joined from its items
    // and not centred; here 15 + 9 + 31 + 14 + 11 fills exactly 80 columns.
    const auto lines = headingOf(ReportHeader::appraisal("VARIABLE UNRESTRICTED APPRAISAL", 9, 14,
                                                         "INVENTORY 2007", "C:\\DATA\\SAMPLE.TXT"));
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], blanks(31) + "Windows TOLVANE");      // starts at column 32
    EXPECT_EQ(lines[1], blanks(29) + "Statistical Software"); // starts at column 30
    EXPECT_EQ(lines[2], "Date: 10/3/2007" + blanks(9) + "VARIABLE UNRESTRICTED APPRAISAL" +
                            blanks(14) + "Time: 14:05");
    // "AUDIT/REVIEW: INVENTORY 2007" is 28 long: (80 - 28) × 0.5 = 26
    EXPECT_EQ(lines[3], blanks(25) + "AUDIT/REVIEW: INVENTORY 2007");
    EXPECT_EQ(lines[4], "");
    // "DATA FILE USED: C:\DATA\SAMPLE.TXT" is 34 long: column 23
    EXPECT_EQ(lines[5], blanks(22) + "DATA FILE USED: C:\\DATA\\SAMPLE.TXT");
    EXPECT_EQ(lines[6], "");
    EXPECT_EQ(lineCount, 7);
}

// The words keep their trailing blank, which counts in the centring: 14 characters give (80 - 14)
// × 0.5 = 33.
TEST_F(ReportHeading, AnEmptyAuditNameStillPrintsItsWordsCentred) {
    const auto lines = headingOf(ReportHeader::appraisal("T", 9, 14, "", "x"));
    EXPECT_EQ(lines[3], blanks(32) + "AUDIT/REVIEW: "); // starts at column 33
}

TEST_F(ReportHeading, AFortyCharacterAuditNameStartsAtColumnThirteen) {
    const std::string name(40, 'N');
    const auto lines = headingOf(ReportHeader::appraisal("T", 9, 14, name, "x"));
    EXPECT_EQ(lines[3], blanks(12) + "AUDIT/REVIEW: " + name); // 54 characters
}

// The 16 characters of the label and the 65 of the path make 81. The start works out as Int(-0.5)
// = -1, which counts as column 1, and the line is neither cut nor wrapped.
TEST_F(ReportHeading, ALongDataFilePathStartsAtColumnOneAndRunsPastEighty) {
    const std::string path = "/home/auditor/" + std::string(51, 'p'); // 65 characters
    const auto lines = headingOf(ReportHeader::appraisal("T", 9, 14, "", path));
    EXPECT_EQ(lines[5], "DATA FILE USED: " + path);
    EXPECT_EQ(lines[5].size(), 81u);
}

TEST_F(ReportHeading, OtherReportsChooseTheirTitleSpacingAndLines) {
    ReportHeader header;
    header.title = "Random Number Generator";
    header.blanksBeforeTitle = 12;
    header.blanksAfterTitle = 18;
    header.linesAfterDate = {HeadingLine::centred("AUDIT: TEST"), HeadingLine::empty(),
                             HeadingLine::fromColumnOne("SEED NUMBER: 345.00")};
    // The writer's line count is set to this value after the heading, whatever was printed: six
    // lines go out here and the count still reads 0.
    header.lineCountAfter = 0;
    const auto lines = headingOf(header);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[2], "Date: 10/3/2007" + blanks(12) + "Random Number Generator" + blanks(18) +
                            "Time: 14:05");
    EXPECT_EQ(lines[3], blanks(33) + "AUDIT: TEST"); // 11 long: column 34
    EXPECT_EQ(lines[5], "SEED NUMBER: 345.00");
    EXPECT_EQ(lineCount, 0);
}

TEST_F(ReportHeading, ZoneThenCentredGoesToTheNextLineWhenTheCentreLiesLeftOfColumn15) {
    ReportHeader header;
    header.title = "T";
    // Each of these lines first advances to the zone at column 15 and then tabs to its centred
    // column. A tab to a column already passed continues on the next line, so the second entry
    // takes two lines and the heading has six instead of five.
    header.linesAfterDate = {HeadingLine::zoneThenCentred("AUDIT/REVIEW: SHORT"),
                             HeadingLine::zoneThenCentred("AUDIT/REVIEW: " + std::string(37, 'N'))};
    const auto lines = headingOf(header);
    ASSERT_EQ(lines.size(), 6u);
    // 19 long: column 30, right of the zone at 15
    EXPECT_EQ(lines[3], blanks(29) + "AUDIT/REVIEW: SHORT");
    // 51 long: column 14, left of 15: the zone's blanks stand alone and the text follows below
    EXPECT_EQ(lines[4], blanks(14));
    EXPECT_EQ(lines[5], blanks(13) + "AUDIT/REVIEW: " + std::string(37, 'N'));
}

} // namespace
