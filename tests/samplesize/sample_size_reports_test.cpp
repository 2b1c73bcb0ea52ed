// The report lines, checked against the layout written out by hand from the report's column
// rules (centring, 14-column zones and fields).
#include "samplesize/sample_size_reports.h"

#include "platform/basic/clock.h"
#include "reports/capturing_printer.h"
#include "support/core/temporary_folder.h"
#include "under_thirty_note.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace tolvane::samplesize;
using tolvane::reports::ReportWriter;
using tolvane::state::OutputDeviceLetter;

namespace {

using ReportLines = std::vector<std::string>;

// Holds the clock still and captures what a report prints, so that the expected lines can be
// written as constants, date and time included.
class SampleSizeReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Month, day and hour have one digit each, so the heading also shows that only the minutes
        // are padded with a zero: 7/4/2007 and 9:05.
        tolvane::platform::setFixedClock(
            tolvane::platform::LocalDateTime{2007, 7, 4, 9, 5, 0, 0.0});
    }
    // The fixed time is set through a free function and belongs to no fixture object; clearing it
    // keeps it from reaching later tests in the same process.
    void TearDown() override { tolvane::platform::setFixedClock(std::nullopt); }

    // The printed lines of one report through the channel.
    template <class Body> ReportLines printed(int blanksBeforeTime, Body body) {
        tolvane::reports::testing::CapturingPrinter printer;
        const auto request =
            sampleSizeReportRequest(OutputDeviceLetter::Printer, "", &printer, blanksBeforeTime);
        // EXPECT is needed here: the ASSERT macros leave with a plain return, which a function
        // that returns lines does not allow.
        EXPECT_TRUE(tolvane::reports::writeReport(request, body).ok());
        EXPECT_EQ(printer.fontFamily, "courier new");
        EXPECT_EQ(printer.fontSize, 12);
        // A report in these tests has to fit on one page, so asking for a new page counts as a
        // failure even if the lines are right.
        EXPECT_EQ(printer.newPages, 0);
        EXPECT_EQ(printer.documentsEnded, 1);
        // front() on an empty vector is undefined, so a report that printed nothing comes back as
        // no lines and fails the caller's comparison.
        return printer.pages.empty() ? ReportLines{} : printer.pages.front();
    }
};

std::string blanks(std::size_t n) {
    return std::string(n, ' ');
}

const ReportLines& kNote = tolvane::samplesize::testing::kUnderThirtyNote;

// The five lines that open a report. With 17 blanks before the time the third line is 14 + 12 + 25
// + 17 + 10 = 78 characters wide; the error rate report asks for 15 and gets 76.
ReportLines heading(int blanksBeforeTime) {
    return {blanks(31) + "Windows TOLVANE", blanks(29) + "Statistical Software",
            "Date: 7/4/2007" + blanks(12) + "Sample Size Determination" +
                blanks(static_cast<std::size_t>(blanksBeforeTime)) + "Time: 9:05",
            "", ""};
}

ReportLines join(ReportLines a, const ReportLines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

TEST_F(SampleSizeReportTest, AttributeTwoLevelsWithoutTheNinetyNineColumn) {
    AttributeReportInputs inputs;
    inputs.tickedLevels = 2;
    // The second and fourth columns are off, so neither their headings nor their "---" texts
    // appear in the expected lines.
    inputs.printed = {true, false, true, false};
    inputs.sizeTexts = {"12345", "---", "12 (*)", "---"};
    inputs.ratePercent = 2.5;
    inputs.rangePercent = 4;
    inputs.universe = 1234567;
    inputs.underThirty = true;
    // Columns are 14 wide and right aligned after 11 characters of label. "12345" gains a comma on
    // the way and "12 (*)" keeps its mark. The title is centred over the figures: they span
    // positions 22 to 39, so its 16 characters start at 22.5, rounded up to 23.
    const ReportLines expected = join(join(heading(17),
                                           {
                                               blanks(23) + "Confidence Level",
                                               blanks(11) + "           80%           95%",
                                               "Sample Size        12,345        12 (*)",
                                               "",
                                               "Anticipated Rate of Occurrence: 2.5%",
                                               "",
                                               "Desired Precision Range: 4%",
                                               "",
                                               "Universe Size: 1,234,567",
                                           }),
                                      kNote);
    EXPECT_EQ(printed(17, [&](ReportWriter& w) { writeAttributeReportBody(w, inputs); }), expected);
}

TEST_F(SampleSizeReportTest, AttributeAllFourLevelsLeaveEmptyLinesAfterTheirRows) {
    AttributeReportInputs inputs;
    inputs.tickedLevels = 4;
    inputs.printed = {true, true, true, true};
    inputs.sizeTexts = {"239", "359", "481", "777"};
    inputs.ratePercent = 5;
    inputs.rangePercent = 4;
    inputs.universe = 10000;
    // Four columns span positions 22 to 67, which puts the title at 22 + (45 - 16) / 2 = 36.5,
    // rounded up to 37. Compared with two columns, an empty line is added above the sizes and
    // another one below.
    const ReportLines expected = join(
        heading(17), {
                         blanks(37) + "Confidence Level",
                         blanks(11) + "           80%           90%           95%           99%",
                         "",
                         "Sample Size           239           359           481           777",
                         "",
                         "",
                         "Anticipated Rate of Occurrence: 5%",
                         "",
                         "Desired Precision Range: 4%",
                         "",
                         "Universe Size: 10,000",
                     });
    EXPECT_EQ(printed(17, [&](ReportWriter& w) { writeAttributeReportBody(w, inputs); }), expected);
}

TEST_F(SampleSizeReportTest, VariableCellsStartInTheirZonesAndTheOtherRowHasItsLabel) {
    VariableReportInputs inputs;
    // The first index is the precision row (1, 2, 5, 10, 15 percent, then the other value), the
    // second the confidence level. cells[1] and cells[3] stay empty and must still print their
    // labels.
    inputs.cells[0] = {"804", "871", "906", "943"};
    inputs.cells[2] = {"141", "", "278", ""};
    inputs.cells[4] = {"18 (*)", "29 (*)", "41", "69"};
    // Grid texts are printed as given: "1000" and "123456789" get no commas, while the universe
    // size below does.
    inputs.cells[5] = {"---", "1000", "", "123456789"};
    inputs.otherRow = true;
    inputs.otherText = "12.35";
    inputs.estimatedMean = 0.5;
    inputs.estimatedStdDev = 1234567.891;
    inputs.universe = 1000;
    inputs.underThirty = true;
    // The label fills 16 positions, past the zone starting at 14, so the first cell starts at 16
    // and the others at zones 28, 42 and 56. An empty cell still moves on to the next zone: "141"
    // ends at 19, 23 blanks lead to "278" at 42, and 11 more reach 56.
    const ReportLines expected =
        join(join(heading(17),
                  {
                      "                             Confidence Level",
                      "                80%         90%           95%           99%",
                      "           1%   804         871           906           943",
                      "           2%   " + blanks(40),
                      "Precision  5%   141" + blanks(23) + "278" + blanks(11),
                      "Level     10%   " + blanks(40),
                      "          15%   18 (*)      29 (*)        41            69",
                      "       12.35%   ---         1000" + blanks(24) + "123456789",
                      "",
                      "",
                      "Estimated Mean: 0.50",
                      "",
                      "Estimated Standard Deviation: 1,234,567.89",
                      "",
                      "Universe Size: 1,000",
                  }),
             kNote);
    EXPECT_EQ(printed(17, [&](ReportWriter& w) { writeVariableReportBody(w, inputs); }), expected);
}

TEST_F(SampleSizeReportTest, ErrorRateWorkedExampleLines) {
    // N = 1,000, T = 100,000, s = 50, r = 10 with the sizes of the user guide's table.
    ErrorRateReportInputs inputs;
    // The sixth row is empty and otherRow is not set, so the printed grid ends at 15 percent.
    inputs.cells = {{{"995", "997", "998", "999"},
                     {"979", "987", "991", "995"},
                     {"883", "926", "946", "968"},
                     {"654", "757", "815", "884"},
                     {"456", "580", "663", "772"},
                     {"", "", "", ""}}};
    inputs.universe = 1000;
    inputs.errorRatePercent = 10;
    inputs.total = 100000;
    inputs.stdDevText = "50.00";
    // Both figures fit a difference equal to the whole amount in 10 percent of the items and zero
    // in the rest. The mean amount is 100,000 / 1,000 = 100, so the mean difference is 10; the
    // variance is 0.1 * (100^2 + 50^2) - 10^2 = 1150, whose root is 33.91.
    inputs.estimatedMean = 10;
    inputs.estimatedStdDev = 33.911649915626;
    const ReportLines expected =
        join(heading(15), {
                              "                             Confidence Level",
                              "                80%         90%           95%           99%",
                              "           1%   995         997           998           999",
                              "           2%   979         987           991           995",
                              "Precision  5%   883         926           946           968",
                              "Level     10%   654         757           815           884",
                              "          15%   456         580           663           772",
                              "",
                              "",
                              "Universe Size: 1,000",
                              "",
                              "Anticipated Error Rate: 10%",
                              "",
                              "Reported Amounts - - Total Amount: 100,000.00",
                              "",
                              "                     Standard Deviation: 50.00",
                              "",
                              "",
                              "Difference Values - - Estimated Mean: 10.00",
                              "",
                              "                      Estimated Standard Deviation: 33.91",
                              "",
                          });
    EXPECT_EQ(printed(15, [&](ReportWriter& w) { writeErrorRateReportBody(w, inputs); }), expected);
}

TEST_F(SampleSizeReportTest, TextFileGetsTheSameLinesWhole) {
    const tolvane::test_support::TemporaryFolder folder;
    const auto path = folder.file("report.txt");
    VariableReportInputs inputs;
    inputs.cells[2] = {"278", "", "", ""};
    inputs.estimatedMean = 100;
    inputs.estimatedStdDev = 50;
    inputs.universe = 1000;
    const auto body = [&](ReportWriter& w) { writeVariableReportBody(w, inputs); };
    // A report to a text file needs no printer, so the pointer may be null here.
    const auto request = sampleSizeReportRequest(OutputDeviceLetter::TextFile, path, nullptr, 17);
    ASSERT_TRUE(tolvane::reports::writeReport(request, body).ok());
    std::ifstream file(path);
    ReportLines lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    // The page captured from the printer serves as the expected text, so the file may neither
    // drop, cut nor add a line.
    EXPECT_EQ(lines, printed(17, body));
}

TEST_F(SampleSizeReportTest, AReportFileThatCannotBeOpenedGivesTheFormsMessage) {
    const auto request = sampleSizeReportRequest(OutputDeviceLetter::TextFile,
                                                 "/nonexistent-folder/report.txt", nullptr, 17);
    // checkReportRequest alone reports the problem; no report body has been run at this point.
    EXPECT_EQ(tolvane::reports::checkReportRequest(request).error(),
              "The program cannot open your output file.");
    // Sending to all devices includes the text file, so an empty path is refused with the same
    // message.
    const auto unnamed = sampleSizeReportRequest(OutputDeviceLetter::All, "", nullptr, 17);
    EXPECT_EQ(tolvane::reports::checkReportRequest(unnamed).error(),
              "The program cannot open your output file.");
}
