/*
 * Checks the written report line by line, both as a text file and as pages caught by a capturing
 * printer. Each test computes an appraisal from pairs, puts the device and its target into a
 * request, and compares the lines that come out. Column positions and the number of lines are part
 * of the expectation, so a change of layout shows up here even when the figures stay right.
 */
#include "appraisal/variable/stratified_multistage/multistage_report.h"

#include "reports/capturing_printer.h"
#include "support/core/file_contents.h"
#include "support/core/report_fixture.h"
#include "support/core/report_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace tolvane::appraisal::variable;
using tolvane::reports::testing::CapturingPrinter;
using tolvane::state::OutputDeviceLetter;
using tolvane::test_support::blanks;
using tolvane::test_support::field;
using tolvane::test_support::readLines;

// Takes the value without looking for an error, so the pairs passed in must form a valid
// appraisal.
MultistageAppraisal appraise(const std::vector<StratumPair>& pairs) {
    MultistageEntries entries;
    entries.countEntered(static_cast<int>(pairs.size()));
    entries.takePairs(pairs);
    return appraiseStratifiedMultistage(entries, static_cast<int>(pairs.size())).value();
}

// The temporary folder that receives the text report comes from the base fixture.
class MultistageReportTest : public tolvane::test_support::ReportTest {};

// The two-strata example of the appraisal (T = 3,000, SE = 50): the limits, precisions and
// percents are those of tests/appraisal/variable/reference/combined_appraisals.py rounded by
// hand, laid out in the report's columns (entries ending in 7, 31 and 50; results in 31 and 59;
// the confidence table in 37, 58 and 79).
TEST_F(MultistageReportTest, TextFileLinesOfTheExample) {
    MultistageReportRequest request;
    request.device = OutputDeviceLetter::TextFile;
    request.auditName = "Audit";
    request.dataFileName = "/data/pairs.txt";
    request.reportFileName = folder.file("report.txt");
    ASSERT_TRUE(writeMultistageReport(request, appraise({{1000, 30}, {2000, 40}})).ok());

    // The lower 80 percent limit is 3,000 - 64.08 = 2,935.92, printed as 2,936, and its percent is
    // 64.08 / 3,000 = 2.14. In the confidence table each label and its blanks fill 22 columns,
    // which is why the blanks shrink as the label grows. Comparing the whole list also catches a
    // missing or surplus line, including empty ones.
    const std::vector<std::string> expected = {
        blanks(31) + "Windows TOLVANE",
        blanks(29) + "Statistical Software",
        "Date: 3/7/2025   STRATIFIED MULTISTAGE VARIABLE APPRAISAL        Time: 14:05",
        blanks(29) + "AUDIT/REVIEW: Audit",
        blanks(26) + "DATA FILE: /data/pairs.txt",
        "",
        "             THE ESTIMATORS ARE BASED ON THE FOLLOWING ENTRIES:",
        "  STRATUM        POINT ESTIMATE     STANDARD ERROR",
        field("1", 7) + blanks(13) + field("1,000", 11) + blanks(8) + field("30", 11),
        field("2", 7) + blanks(13) + field("2,000", 11) + blanks(8) + field("40", 11),
        "",
        "",
        "= = = = = = = = = = = = = = = = = = RESULTS = = = = = = = = = = = = = = = = = =",
        "",
        "                 POINT ESTIMATE              STANDARD ERROR",
        "",
        blanks(20) + field("3,000", 11) + blanks(16) + field("50", 12),
        "",
        "",
        "",
        "CONFIDENCE LEVEL      ---80 PERCENT--      ---90 PERCENT--      ---95 PERCENT--",
        "LOWER LIMIT" + blanks(11) + field("2,936", 15) + blanks(6) + field("2,918", 15) +
            blanks(6) + field("2,902", 15),
        "UPPER LIMIT" + blanks(11) + field("3,064", 15) + blanks(6) + field("3,082", 15) +
            blanks(6) + field("3,098", 15),
        "PRECISION AMOUNT" + blanks(6) + field("64", 15) + blanks(6) + field("82", 15) + blanks(6) +
            field("98", 15),
        "PRECISION PERCENT" + blanks(5) + field("2.14%", 15) + blanks(6) + field("2.74%", 15) +
            blanks(6) + field("3.27%", 15),
        "Z-VALUE USED" + blanks(10) + field("1.281551565545", 15) + blanks(6) +
            field("1.644853626951", 15) + blanks(6) + field("1.959963984540", 15),
    };
    EXPECT_EQ(readLines(request.reportFileName), expected);
}

// One printed page: the body, empty lines up to line 54, and "PAGE: 1" ending in column 78.
TEST_F(MultistageReportTest, PrintedPageIsFilledAndNumbered) {
    for (const auto& [strata, withFile, pageLineAt] :
         std::vector<std::tuple<int, bool, std::size_t>>{
             {5, true, 55}, {30, true, 55}, {30, false, 55}, {40, false, 64}}) {
        std::vector<StratumPair> pairs(static_cast<std::size_t>(strata), StratumPair{100, 3});
        CapturingPrinter printer;
        MultistageReportRequest request;
        request.device = OutputDeviceLetter::Printer;
        request.auditName = "Audit";
        request.dataFileName = withFile ? "/data/pairs.txt" : "";
        request.printer = &printer;
        ASSERT_TRUE(writeMultistageReport(request, appraise(pairs)).ok());
        ASSERT_EQ(printer.pages.size(), 1u);
        const auto& page = printer.pages[0];
        ASSERT_EQ(page.size(), pageLineAt) << strata;
        EXPECT_EQ(page.back(), blanks(71) + "PAGE: 1");
        // The body: heading (4 lines, 5 with the file), 3 + strata, 7 and 9 lines.
        const std::size_t body = (withFile ? 5u : 4u) + 3u + static_cast<std::size_t>(strata) + 16u;
        // The body count is one-based and the page zero-based, so this is the last body line.
        EXPECT_TRUE(page[body - 1].starts_with("Z-VALUE USED")) << strata;
        for (std::size_t line = body; line + 1 < page.size(); ++line) {
            EXPECT_EQ(page[line], "") << line;
        }
        EXPECT_EQ(printer.fontFamily, "courier new");
        EXPECT_EQ(printer.fontSize, 12);
        EXPECT_EQ(printer.documentsEnded, 1);
    }
}

// A total of 0 or below leaves the percent fields blank; the limits are still written.
TEST_F(MultistageReportTest, NoPercentForATotalOfZeroOrBelow) {
    // The total is -400 with a standard error of 20, so the 80 percent limit is -400 - 25.63 =
    // -425.63, printed as -426.
    CapturingPrinter printer;
    MultistageReportRequest request;
    request.device = OutputDeviceLetter::Printer;
    request.printer = &printer;
    ASSERT_TRUE(writeMultistageReport(request, appraise({{-500, 20}, {100, 0}})).ok());
    const auto& page = printer.pages.at(0);
    // Without a data file the heading has 4 lines; 3 for the entries' heading, 2 strata, 7 for the
    // results and 4 down to the table's title put the lower limits at index 20.
    EXPECT_EQ(page[20], "LOWER LIMIT" + blanks(11) + field("-426", 15) + blanks(6) +
                            field("-433", 15) + blanks(6) + field("-439", 15));
    // The blank percents keep their 15 columns, so the line still runs to column 79.
    EXPECT_EQ(page[23], "PRECISION PERCENT" + blanks(5) + blanks(15) + blanks(6) + blanks(15) +
                            blanks(6) + blanks(15));
}

} // namespace
