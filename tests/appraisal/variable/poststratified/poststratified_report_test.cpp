/*
 * Checks the printed form of a poststratified appraisal, line by line, for a text file and for a
 * printer. The tests build results with workedExample or manyStrata, send them through write, then
 * read back the lines of the file or the pages the capturing printer kept. A seven-line heading
 * comes first, then one pass per value kind: a banner line, 28 lines for each stratum and a
 * 27-line overall block, where a summary leaves the strata out. The index sums in the tests rest
 * on these counts, so a line added to a block shifts them.
 */
#include "appraisal/variable/poststratified/poststratified_report.h"

#include "appraisal/variable/poststratified/poststratified_cases.h"

#include "reports/capturing_printer.h"
#include "support/core/file_contents.h"
#include "support/core/report_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace tolvane::appraisal::variable;
using tolvane::datasources::GroupSizes;
using tolvane::reports::testing::CapturingPrinter;
using tolvane::state::DataFormatCode;
using tolvane::state::OutputDeviceLetter;
using tolvane::test_support::readLines;

// The body of the worked example (complete output), laid out column by column by
// tests/appraisal/variable/poststratified/reference/report_lines.py from its own figures.
const std::vector<std::string> kWorkedExampleBody = {
    "           ------------------------E X A M I N E D-------------------------",
    "Stratum 1  SAMPLE SIZE / UNIVERSE SIZE                 2                100",
    "           MEAN                                    15.00",
    "           STANDARD DEVIATION                       7.07",
    "           STANDARD ERROR (TOTAL)                 796.87",
    "           POINT ESTIMATE                          1,500",
    "",
    "                                        CONFIDENCE LIMITS",
    "                                       80% CONFIDENCE LEVEL",
    "           LOWER LIMIT                                  479",
    "           UPPER LIMIT                                2,521",
    "           PRECISION AMOUNT                           1,021",
    "           PRECISION PERCENT                          68.08%",
    "           Z-VALUE USED                      1.281551565545",
    "",
    "                                       90% CONFIDENCE LEVEL",
    "           LOWER LIMIT                                  189",
    "           UPPER LIMIT                                2,811",
    "           PRECISION AMOUNT                           1,311",
    "           PRECISION PERCENT                          87.38%",
    "           Z-VALUE USED                      1.644853626951",
    "",
    "                                       95% CONFIDENCE LEVEL",
    "           LOWER LIMIT                                  -62",
    "           UPPER LIMIT                                3,062",
    "           PRECISION AMOUNT                           1,562",
    "           PRECISION PERCENT                         104.12%",
    "           Z-VALUE USED                      1.959963984540",
    "",
    "Stratum 2  SAMPLE SIZE / UNIVERSE SIZE                 3                300",
    "           MEAN                                     7.00",
    "           STANDARD DEVIATION                       2.00",
    "           STANDARD ERROR (TOTAL)                 318.12",
    "           POINT ESTIMATE                          2,100",
    "",
    "                                        CONFIDENCE LIMITS",
    "                                       80% CONFIDENCE LEVEL",
    "           LOWER LIMIT                                1,692",
    "           UPPER LIMIT                                2,508",
    "           PRECISION AMOUNT                             408",
    "           PRECISION PERCENT                          19.41%",
    "           Z-VALUE USED                      1.281551565545",
    "",
    "                                       90% CONFIDENCE LEVEL",
    "           LOWER LIMIT                                1,577",
    "           UPPER LIMIT                                2,623",
    "           PRECISION AMOUNT                             523",
    "           PRECISION PERCENT                          24.92%",
    "           Z-VALUE USED                      1.644853626951",
    "",
    "                                       95% CONFIDENCE LEVEL",
    "           LOWER LIMIT                                1,476",
    "           UPPER LIMIT                                2,724",
    "           PRECISION AMOUNT                             624",
    "           PRECISION PERCENT                          29.69%",
    "           Z-VALUE USED                      1.959963984540",
    "",
    "OVERALL    SAMPLE SIZE / UNIVERSE SIZE                 5                400",
    "           POINT ESTIMATE                          3,600",
    "           STANDARD ERROR (TOTAL)                    858",
    "",
    "                                        CONFIDENCE LIMITS",
    "                                       80% CONFIDENCE LEVEL",
    "           LOWER LIMIT                                2,500",
    "           UPPER LIMIT                                4,700",
    "           PRECISION AMOUNT                           1,100",
    "           PRECISION PERCENT                          30.54%",
    "           Z-VALUE USED                      1.281551565545",
    "",
    "                                       90% CONFIDENCE LEVEL",
    "           LOWER LIMIT                                2,189",
    "           UPPER LIMIT                                5,011",
    "           PRECISION AMOUNT                           1,411",
    "           PRECISION PERCENT                          39.20%",
    "           Z-VALUE USED                      1.644853626951",
    "",
    "                                       95% CONFIDENCE LEVEL",
    "           LOWER LIMIT                                1,918",
    "           UPPER LIMIT                                5,282",
    "           PRECISION AMOUNT                           1,682",
    "           PRECISION PERCENT                          46.71%",
    "           Z-VALUE USED                      1.959963984540",
    "",
    "",
};

using tolvane::appraisal::variable::testing::estimate;
using tolvane::appraisal::variable::testing::Stratum;

// The five items behind kWorkedExampleBody. Means of 15 and 7 times universes of 100 and 300 give
// 1,500 and 2,100, together 3,600. The strata's variances, 635,000 and 101,200, add up to 736,200,
// whose root is the overall standard error printed as 858. With one value column the second number
// of an item stays 0, and the report has a single pass.
PoststratifiedResults workedExample() {
    return estimate({{100, {{10, 0}, {20, 0}}}, {300, {{5, 0}, {7, 0}, {9, 0}}}},
                    DataFormatCode::Examined);
}

// n strata of two items each (examined and audited values).
PoststratifiedResults manyStrata(int n) {
    std::vector<Stratum> strata;
    // The values grow with h and differ within a stratum in each kind, so no block is built from a
    // zero standard deviation. Stratum 2, for example, holds 20 and 40 examined against 18 and 40
    // audited, with differences of 2 and 0.
    for (int h = 1; h <= n; ++h) {
        strata.push_back({1000, {{10.0 * h, 9.0 * h}, {20.0 * h, 20.0 * h}}});
    }
    // Two value columns make three kinds, hence three passes: examined, audited and difference.
    return estimate(strata, DataFormatCode::ExaminedAudited);
}

class PoststratifiedReport : public tolvane::test_support::ReportTest {
protected:
    // Sends one report through the common writer. The request carries what the heading shows, and
    // the lambda adds the body alone. Text-file tests give a path and a null printer; printer
    // tests give an empty path and a CapturingPrinter.
    tolvane::Status write(const PoststratifiedResults& results, ReportExtent extent,
                          OutputDeviceLetter device, const std::string& file,
                          CapturingPrinter* printer) {
        const auto request =
            poststratifiedReportRequest(device, file, printer, "TEST AUDIT", "C:\\DATA\\POST.TXT");
        // The lambda holds results and extent by reference, so it must run before writeReport
        // returns: the tests pass temporaries that end with the full expression of the call.
        return tolvane::reports::writeReport(request, [&](tolvane::reports::ReportWriter& w) {
            writePoststratifiedReportBody(w, results, extent);
        });
    }
};

// The heading of the text file. Its date and time are literals, so the clock the report reads has
// to stand at 14:05 on that day. The audit name and the data path are those that write puts into
// the request.
const std::vector<std::string> kTextHeading = {
    std::string(31, ' ') + "Windows TOLVANE",
    std::string(29, ' ') + "Statistical Software",
    "Date: 3/7/2025" + std::string(7, ' ') + " POSTSTRATIFIED VARIABLE APPRAISAL" +
        std::string(12, ' ') + "Time: 14:05",
    std::string(27, ' ') + "AUDIT/REVIEW: TEST AUDIT",
    "",
    std::string(23, ' ') + "DATA FILE USED: C:\\DATA\\POST.TXT",
    "",
};

TEST_F(PoststratifiedReport, TextFileHoldsOneHeadingTheStrataAndOverall) {
    const std::string file = folder.file("report.txt");
    ASSERT_TRUE(write(workedExample(), ReportExtent::Complete, OutputDeviceLetter::TextFile, file,
                      nullptr));
    // Comparing the whole file fixes its length too: 7 heading lines and 1 + 2 x 28 + 27 = 84 body
    // lines, 91 in all, including the two empty lines at the end.
    std::vector<std::string> expected = kTextHeading;
    expected.insert(expected.end(), kWorkedExampleBody.begin(), kWorkedExampleBody.end());
    EXPECT_EQ(readLines(file), expected);
}

// Lines of the text file by extent and strata: 7 + passes x (1 + strata x 28 + 27).
TEST_F(PoststratifiedReport, TextFileLengthFollowsPassesAndStrata) {
    // For 150 strata the three passes give 7 + 3 x (1 + 150 x 28 + 27) = 12,691 lines. A summary
    // drops the strata term however many strata there are: 7 + 3 x (1 + 27) = 91.
    struct Case {
        int strata;
        ReportExtent extent;
        std::size_t lines;
    };
    for (const Case& c :
         {Case{150, ReportExtent::Complete, 12691U}, Case{2, ReportExtent::Summary, 91U}}) {
        // Both cases write to the same name, so the 91 lines of the second also show that a new
        // report replaces the old file instead of being added to it.
        const std::string file = folder.file("length.txt");
        ASSERT_TRUE(
            write(manyStrata(c.strata), c.extent, OutputDeviceLetter::TextFile, file, nullptr));
        const auto lines = readLines(file);
        EXPECT_EQ(lines.size(), c.lines) << c.strata;
        std::size_t pageLines = 0;
        std::size_t strataLines = 0;
        for (const auto& line : lines) {
            pageLines += line.find("PAGE:") != std::string::npos;
            // Searching backwards from position 0 can match at the start of the line only, so the
            // word inside a line is not counted.
            strataLines += line.rfind("Stratum ", 0) == 0;
        }
        // A text file is one unbroken run of lines: the page footers belong to the printer.
        EXPECT_EQ(pageLines, 0U);
        // 150 strata in each of three passes make 450 opening lines.
        EXPECT_EQ(strataLines, c.extent == ReportExtent::Summary ? 0U : 450U);
    }
}

TEST_F(PoststratifiedReport, StratumLinesFromTenOnMoveOneColumnRight) {
    const std::string file = folder.file("twelve.txt");
    ASSERT_TRUE(
        write(manyStrata(12), ReportExtent::Complete, OutputDeviceLetter::TextFile, file, nullptr));
    const auto lines = readLines(file);
    EXPECT_EQ(lines[8],
              "Stratum 1  SAMPLE SIZE / UNIVERSE SIZE                 2              1,000");
    // Nine blocks of 28 lines lie before stratum 10. Its two-digit number is not made up for by a
    // blank less, so the rest of the line moves right.
    EXPECT_EQ(lines[8 + 9 * 28],
              "Stratum 10  SAMPLE SIZE / UNIVERSE SIZE                 2              1,000");
    // Three passes, audited second, under this report's banners.
    EXPECT_EQ(lines[7 + 1 + 12 * 28 + 27],
              "           ------------------------ A U D I T E D -------------------------");
}

// One value column, two strata: page 1 ends after stratum 2's 80 percent group (line 50), page
// 2 opens with its 90 percent group and ends the overall block on line 48.
TEST_F(PoststratifiedReport, PrinterMovesWholePartsToTheNextPage) {
    CapturingPrinter printer;
    ASSERT_TRUE(
        write(workedExample(), ReportExtent::Complete, OutputDeviceLetter::Printer, "", &printer));
    ASSERT_EQ(printer.pages.size(), 2U);
    const auto& page1 = printer.pages[0];
    const auto& page2 = printer.pages[1];
    // The printer heading has seven blanks before the title where the text file has eight. The cut
    // at 54 characters ends with the title and leaves the time out.
    EXPECT_EQ(page1[2].substr(0, 54), "Date: 3/7/2025       POSTSTRATIFIED VARIABLE APPRAISAL");
    ASSERT_EQ(page1.size(), 59U);
    EXPECT_EQ(page1[7], kWorkedExampleBody[0]);
    EXPECT_EQ(page1[49], kWorkedExampleBody[42]); // the last line of stratum 2's 80% group
    EXPECT_EQ(page1[50], "");
    EXPECT_EQ(page1[58], std::string(71, ' ') + "PAGE: 1");
    EXPECT_EQ(page2[7], kWorkedExampleBody[43]);
    EXPECT_EQ(page2[47], ""); // the second empty line of the overall block
    EXPECT_EQ(page2[46], "");
    // Counted from the end, this is the last Z-value line, just before the two empty lines that
    // close the overall block.
    EXPECT_EQ(page2[45], kWorkedExampleBody.end()[-3]);
    ASSERT_EQ(page2.size(), 59U);
    EXPECT_EQ(page2[58], std::string(71, ' ') + "PAGE: 2");
}

// Three value kinds, summary: page 1 ends after the audited pass's 90 percent group on line 55.
TEST_F(PoststratifiedReport, SummaryOfThreeKindsBreaksInsideTheAuditedPass) {
    CapturingPrinter printer;
    ASSERT_TRUE(
        write(manyStrata(2), ReportExtent::Summary, OutputDeviceLetter::Printer, "", &printer));
    ASSERT_EQ(printer.pages.size(), 2U);
    // The examined pass fills indexes 7 to 34, and the audited banner follows at 35. The 90
    // percent group then runs from 48 to 54, its Z-value on 53 and its empty line on 54.
    EXPECT_EQ(printer.pages[0][53].substr(0, 23), "           Z-VALUE USED");
    EXPECT_EQ(printer.pages[0][54], "");
    EXPECT_EQ(printer.pages[0].size(), 59U);
    // Page 2 repeats the seven heading lines and goes on with the group itself, without the banner
    // or the confidence limits title again.
    EXPECT_EQ(printer.pages[1][7], "                                       95% CONFIDENCE LEVEL");
}

} // namespace
