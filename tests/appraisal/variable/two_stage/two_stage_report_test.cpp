// The two-stage report, laid out by hand from the report's column rules (unit rows, totals,
// units not sampled, overall totals, standard error, limits) with the figures of
// tests/appraisal/variable/two_stage/reference/two_stage_total.py, rounded to the pictures.
#include "appraisal/variable/two_stage/two_stage_report.h"

#include "reports/capturing_printer.h"
#include "support/core/file_contents.h"
#include "support/core/report_fixture.h"
#include "support/core/report_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace tolvane::appraisal::variable;
using tolvane::datasources::GroupSizes;
using tolvane::reports::testing::CapturingPrinter;
using tolvane::state::DataFormatCode;
using tolvane::state::OutputDeviceLetter;
using tolvane::test_support::blanks;
using tolvane::test_support::ending;
using tolvane::test_support::readLines;

TwoStageResults threeUnits(std::int64_t M0) {
    const std::vector<std::pair<std::int64_t, std::vector<double>>> units = {
        {20, {10, 12, 14}}, {15, {5, 7}}, {30, {20, 22, 18, 24}}};
    std::vector<GroupSample> samples;
    std::vector<GroupSizes> sizes;
    for (const auto& [M, values] : units) {
        GroupSample g;
        for (double v : values) {
            addItem(g, DataFormatCode::Examined, v, 0);
        }
        samples.push_back(g);
        sizes.push_back({M, g.itemCount});
    }
    return estimateTwoStage(samples, sizes, DataFormatCode::Examined, 10, M0);
}

// n units of two items each, examined and audited.
TwoStageResults manyUnits(int n) {
    std::vector<GroupSample> samples;
    std::vector<GroupSizes> sizes;
    for (int i = 1; i <= n; ++i) {
        GroupSample g;
        addItem(g, DataFormatCode::ExaminedAudited, 10.0 * i, 9.0 * i);
        addItem(g, DataFormatCode::ExaminedAudited, 20.0 * i, 20.0 * i);
        samples.push_back(g);
        sizes.push_back({50, 2});
    }
    return estimateTwoStage(samples, sizes, DataFormatCode::ExaminedAudited, 1000, 1);
}

const std::vector<std::string> kHeading = {
    blanks(31) + "Windows TOLVANE",
    blanks(29) + "Statistical Software",
    "Date: 3/7/2025   TWO-STAGE UNRESTRICTED VARIABLE APPRAISAL       Time: 14:05",
    blanks(27) + "AUDIT/REVIEW: TEST AUDIT",
    "",
    blanks(23) + "DATA FILE USED: C:\\DATA\\TWO.TXT",
    "",
};

// The block of the examined values; `known` adds the secondary-unit figures of M0 = 200.
std::vector<std::string> examinedBlock(bool known) {
    std::vector<std::string> lines = {
        blanks(11) + "----------------------- E X A M I N E D ------------------------",
        "UNIT   SAMPLE SIZE/",
        " NBR   NONZERO ITEMS   SAMPLE MEAN     STD.DEV.   UNIVERSE SIZE  POINT ESTIMATE",
        "",
        ending({{3, "1"},
                {13, "3"},
                {14, "/"},
                {15, "3"},
                {34, "12.00"},
                {47, "2.00"},
                {63, "20"},
                {79, "240"}}),
        ending({{3, "2"},
                {13, "2"},
                {14, "/"},
                {15, "2"},
                {34, "6.00"},
                {47, "1.41"},
                {63, "15"},
                {79, "90"}}),
        ending({{3, "3"},
                {13, "4"},
                {14, "/"},
                {15, "4"},
                {34, "21.00"},
                {47, "2.58"},
                {63, "30"},
                {79, "630"}}),
        "",
        known ? ending({{13, "9"}, {14, "/"}, {15, "9"}, {34, "16.00"}, {63, "65"}, {79, "960"}})
              : ending({{13, "9"}, {14, "/"}, {15, "9"}, {63, "65"}, {79, "960"}}),
        "",
        "NOT SAMPLED",
        known ? ending({{6, "7"}, {63, "135"}}) : ending({{6, "7"}}) + blanks(40),
        "OVERALL TOTALS",
        known ? ending({{6, "10"}, {63, "200"}, {79, "3,200"}})
              : ending({{6, "10"}, {79, "3,200"}}),
        "",
        ending({{14, "STANDARD ERROR"}, {79, "1,349"}}),
        "",
        blanks(40) + "CONFIDENCE LIMITS",
    };
    const char* levels[3][5] = {{"1,471", "4,929", "1,729", "54.02%", "1.281551565545"},
                                {"981", "5,419", "2,219", "69.34%", "1.644853626951"},
                                {"556", "5,844", "2,644", "82.62%", "1.959963984540"}};
    const char* titles[3] = {"80% CONFIDENCE LEVEL", "90% CONFIDENCE LEVEL",
                             "95% CONFIDENCE LEVEL"};
    for (int l = 0; l < 3; ++l) {
        lines.push_back(blanks(39) + titles[l]);
        lines.push_back(ending({{22, "LOWER LIMIT"}, {59, levels[l][0]}}));
        lines.push_back(ending({{22, "UPPER LIMIT"}, {59, levels[l][1]}}));
        lines.push_back(ending({{27, "PRECISION AMOUNT"}, {59, levels[l][2]}}));
        lines.push_back(ending({{28, "PRECISION PERCENT"}, {60, levels[l][3]}}));
        lines.push_back(ending({{23, "Z-VALUE USED"}, {59, levels[l][4]}}));
        lines.push_back("");
    }
    return lines;
}

class TwoStageVariableReport : public tolvane::test_support::ReportTest {
protected:
    tolvane::Status write(const TwoStageResults& results, OutputDeviceLetter device,
                          const std::string& file, CapturingPrinter* printer) {
        const auto request =
            twoStageReportRequest(device, file, printer, "TEST AUDIT", "C:\\DATA\\TWO.TXT");
        return tolvane::reports::writeReport(request, [&](tolvane::reports::ReportWriter& w) {
            writeTwoStageReportBody(w, results);
        });
    }
};

TEST_F(TwoStageVariableReport, TextFileOfUnknownAndKnownSecondaryUnits) {
    for (const bool known : {false, true}) {
        SCOPED_TRACE(known);
        const std::string file = folder.file("report.txt");
        ASSERT_TRUE(
            write(threeUnits(known ? 200 : 1), OutputDeviceLetter::TextFile, file, nullptr));
        std::vector<std::string> expected = kHeading;
        const auto block = examinedBlock(known);
        expected.insert(expected.end(), block.begin(), block.end());
        EXPECT_EQ(readLines(file), expected);
    }
}

// The printed copy: one page, filled to line 57, then the page line.
TEST_F(TwoStageVariableReport, PrinterPageIsFilledToLine57AndNumbered) {
    CapturingPrinter printer;
    ASSERT_TRUE(write(threeUnits(1), OutputDeviceLetter::Printer, "", &printer));
    ASSERT_EQ(printer.pages.size(), 1U);
    const auto& page = printer.pages[0];
    ASSERT_EQ(page.size(), 58U);
    EXPECT_EQ(page[7],
              blanks(11) + "----------------------- E X A M I N E D ------------------------");
    EXPECT_EQ(page[56], "");
    EXPECT_EQ(page[57], blanks(71) + "PAGE: 1");
}

// With 29 or more units the printer's block test is true even at the top of a page: the first
// page holds the heading only and every kind block starts a new page.  The text copy repeats
// its heading only where the unit rows reach line 57.
TEST_F(TwoStageVariableReport, ManyUnitsBreakPagesAsEachCopyCounts) {
    CapturingPrinter printer;
    ASSERT_TRUE(write(manyUnits(29), OutputDeviceLetter::Printer, "", &printer));
    const auto& pages = printer.pages;
    ASSERT_GE(pages.size(), 4U);
    EXPECT_EQ(pages[0].size(), 58U);
    EXPECT_EQ(pages[0][7], "");
    EXPECT_EQ(pages[1][7],
              blanks(11) + "----------------------- E X A M I N E D ------------------------");

    const std::string file = folder.file("many.txt");
    ASSERT_TRUE(write(manyUnits(29), OutputDeviceLetter::TextFile, file, nullptr));
    const auto lines = readLines(file);
    // 7 heading lines, 4 head lines, 29 unit rows, 10 lines and 22 of limits per kind; the
    // heading comes again before the unit row that would reach line 57, and before a kind
    // block whose head would.
    std::size_t headings = 0;
    for (const auto& line : lines) {
        if (line == kHeading[0]) {
            ++headings;
        }
    }
    EXPECT_EQ(lines[0], kHeading[0]);
    EXPECT_EQ(lines.size(), 7 * headings + 3 * (4 + 29 + 10 + 22));
}

} // namespace
