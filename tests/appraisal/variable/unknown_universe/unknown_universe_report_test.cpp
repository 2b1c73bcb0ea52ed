/*
 * Compares the printed report of the appraisal with expected lines, character by character. Each
 * test computes a run from its inputs, hands both to writeUnknownUniverseReport with a request
 * naming the device, and reads back what reached the text file or the capturing printer. The
 * worked example covers a whole report on both outputs; the other test looks at single lines by
 * their index in the page, counted from 0 as in kExample. The request only points to the printer,
 * so the printer must outlive the call.
 */
#include "appraisal/variable/unknown_universe/unknown_universe_report.h"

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

// Three fields of 15 with five blanks between them (ending in columns 36, 56 and 76).
std::string three(const std::string& a, const std::string& b, const std::string& c) {
    // Row labels are padded to 21 columns first, which puts the end of the first field at 21 + 15
    // = 36. The percent row does not use this helper but reaches the same columns: 30 + 6 = 36,
    // then 14 + 6 = 20 more for each further field.
    return field(a, 15) + blanks(5) + field(b, 15) + blanks(5) + field(c, 15);
}

class UnknownUniverseReportTest : public tolvane::test_support::ReportTest {};

// The worked example (T = 10,000, SE = 1,312.9557): figures of
// tests/appraisal/variable/reference/combined_appraisals.py rounded by hand; the heading centred
// two columns right of the other reports (Int((80 - L) / 2) + 2).
const std::vector<std::string> kExample = {
    blanks(33) + "Windows TOLVANE",
    blanks(31) + "Statistical Software",
    "Date: 3/7/2025    VARIABLE APPRAISAL WITH UNKNOWN UNIVERSE SIZE    Time: 14:05",
    blanks(31) + "AUDIT/REVIEW: Audit",
    "",
    "   = = = = = = = = = = = = = = = = I N P U T = = = = = = = = = = = = = = = =",
    "                                        SAMPLE TO             SAMPLE FOR",
    "                                   ESTIMATE POPULATION    VARIABLE APPRAISAL",
    "   UNIVERSE" + blanks(29) + field("100", 11),
    "   SAMPLE" + blanks(31) + field("10", 11) + blanks(11) + field("50", 11),
    "   MEAN" + blanks(37) + field("5.00", 10) + blanks(12) + field("20.00", 10),
    "   STANDARD DEVIATION" + blanks(23) + field("2.00", 10) + blanks(12) + field("8.00", 10),
    "",
    "   = = = = = = = = = = = = =  E S T I M A T I O N  = = = = = = = = = = = = =",
    "                      80% CONFIDENCE      90% CONFIDENCE      95% CONFIDENCE",
    "   POINT ESTIMATE" + blanks(4) + three("10,000", "10,000", "10,000"),
    "   STANDARD ERROR" + blanks(4) + three("1,313", "1,313", "1,313"),
    "   LOWER LIMIT" + blanks(7) + three("8,317", "7,840", "7,427"),
    "   UPPER LIMIT" + blanks(7) + three("11,683", "12,160", "12,573"),
    "   PRECISION AMOUNT" + blanks(2) + three("1,683", "2,160", "2,573"),
    "   PRECISION PERCENT" + blanks(10) + "16.83%" + blanks(14) + "21.60%" + blanks(14) + "25.73%",
    "   Z-VALUE USED" + blanks(6) + three("1.281551565545", "1.644853626951", "1.959963984540"),
};

TEST_F(UnknownUniverseReportTest, TextFileThenPrinterOfTheExample) {
    // The percents are the precision over the total: 1,682.62 / 10,000 gives 16.83%, and 2,573.35
    // / 10,000 gives 25.73%.
    const UnknownUniverseInputs inputs{100, 10, 5, 2, 50, 20, 8};
    CapturingPrinter printer;
    UnknownUniverseReportRequest request;
    // One call with this device must produce both the file and the printed page.
    request.device = OutputDeviceLetter::All;
    request.auditName = "Audit";
    request.reportFileName = folder.file("report.txt");
    request.printer = &printer;
    ASSERT_TRUE(
        writeUnknownUniverseReport(request, inputs, appraiseUnknownUniverse(inputs).value()).ok());

    std::vector<std::string> fileLines = kExample;
    fileLines.push_back(""); // the text file ends with one empty line more
    EXPECT_EQ(readLines(request.reportFileName), fileLines);
    // The count is asserted first because the next check indexes the page list.
    ASSERT_EQ(printer.pages.size(), 1u);
    EXPECT_EQ(printer.pages[0], kExample); // not filled, no page number
    EXPECT_EQ(printer.documentsEnded, 1);
}

// No standard error: blank error and amount fields, limits at the estimate, ".00%" percents; a
// total of 0: no percent at all, and a mean of .5 written without a leading zero.
TEST_F(UnknownUniverseReportTest, BlankFieldsAndNoPercent) {
    CapturingPrinter printer;
    UnknownUniverseReportRequest request;
    request.device = OutputDeviceLetter::Printer;
    request.printer = &printer;
    // Both samples are exhaustive: n1 = N1 = 100, and n2 = 500 equals the estimate 100 * 5. The
    // standard error is therefore 0 and both limits fall on the total, 500 * 20 = 10,000.
    const UnknownUniverseInputs exhaustive{100, 100, 5, 2, 500, 20, 8};
    ASSERT_TRUE(
        writeUnknownUniverseReport(request, exhaustive, appraiseUnknownUniverse(exhaustive).value())
            .ok());
    const auto& page = printer.pages.at(0);
    // An error of 0 prints as blanks, not as a 0, but the fields keep their width so the line
    // length does not change.
    EXPECT_EQ(page[16], "   STANDARD ERROR" + blanks(4) + three("", "", ""));
    EXPECT_EQ(page[17], "   LOWER LIMIT" + blanks(7) + three("10,000", "10,000", "10,000"));
    EXPECT_EQ(page[20], "   PRECISION PERCENT" + blanks(10) + field(".00%", 6) + blanks(14) +
                            field(".00%", 6) + blanks(14) + field(".00%", 6));

    // A fresh printer makes page 0 the second report's page; with the first one reused, at(0)
    // would still return the earlier report.
    CapturingPrinter second;
    request.printer = &second;
    // A second mean of 0 gives a total of 0, yet the run is accepted: SE(m2)^2 = 0.25 / 50 * 0.9 =
    // 0.0045, and the variance is 0.0045 * (500^2 - 60^2) = 1,108.8, which is positive. The
    // precision is then not 0, but a percentage of a zero total cannot be formed.
    const UnknownUniverseInputs noTotal{100, 10, 5, 2, 50, 0, 0.5};
    ASSERT_TRUE(
        writeUnknownUniverseReport(request, noTotal, appraiseUnknownUniverse(noTotal).value())
            .ok());
    // The row stops after the ten blanks that follow the label; no empty percent fields are padded
    // out.
    EXPECT_EQ(second.pages.at(0)[20], "   PRECISION PERCENT" + blanks(10));
    EXPECT_EQ(second.pages.at(0)[11], "   STANDARD DEVIATION" + blanks(23) + field("2.00", 10) +
                                          blanks(12) + field(".50", 10));
}

} // namespace
