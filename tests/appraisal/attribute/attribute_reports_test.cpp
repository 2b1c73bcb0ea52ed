// The lines of the two attribute reports, laid out by hand from the report layouts.
#include "appraisal/attribute/grid_data_print.h"
#include "appraisal/attribute/stratified/stratified_report.h"
#include "appraisal/attribute/unrestricted/unrestricted_report.h"

#include "platform/basic/clock.h"
#include "reports/capturing_printer.h"
#include "support/core/file_contents.h"
#include "support/core/report_lines.h"
#include "support/core/temporary_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace tolvane::appraisal::attribute;
using tolvane::reports::testing::CapturingPrinter;
using tolvane::state::OutputDeviceLetter;
using tolvane::test_support::blanks;
using tolvane::test_support::centred;
using tolvane::test_support::readLines;
namespace fs = std::filesystem;

namespace {

class AttributeReports : public testing::Test {
protected:
    void SetUp() override {
        // The heading prints the date and time, so the clock must stand still for its line to be
        // compared as text. The single-digit month, day and hour also show that none of them is
        // padded, while the minute keeps two digits: "1/2/2026" and "9:05".
        tolvane::platform::setFixedClock(tolvane::platform::LocalDateTime{2026, 1, 2, 9, 5});
    }
    // Passing nullopt takes the fixed time away again, so that it does not carry over into later
    // tests of the same process.
    void TearDown() override { tolvane::platform::setFixedClock(std::nullopt); }

    tolvane::test_support::TemporaryFolder scratch;
    // Members are initialised in the order of declaration and folder is read from scratch, so
    // scratch has to stay declared above it.
    const fs::path folder = scratch.path();
    CapturingPrinter printer;
};

// A level block: heading at column 40, then the lower and/or upper lines.
void addLimitLines(std::vector<std::string>& lines, const std::string& label,
                   const std::string& quantity, const std::string& percent) {
    // Quantities are right-aligned: with a label of 22 characters they end at column 9 + 22 + 28 =
    // 59, so "26" gets 26 blanks before it and "109" gets 25. A quantity longer than 28 characters
    // would ask for a negative number of blanks.
    lines.push_back(blanks(9) + label + blanks(28 - static_cast<int>(quantity.size())) + quantity);
    // The percent ends at column 23 + 7 + 30 = 60, one past the quantity, so that its last digit
    // stands under the last digit of the quantity and the sign hangs over.
    lines.push_back(blanks(23) + "PERCENT" + blanks(30 - static_cast<int>(percent.size())) +
                    percent);
}

} // namespace

TEST_F(AttributeReports, UnrestrictedTextFileLineByLine) {
    const fs::path file = folder / "srs.txt";
    UnrestrictedReportRequest request{OutputDeviceLetter::TextFile, "Audit", file.string(),
                                      &printer};
    // Five found among 100 is 5 percent, projected to 0.05 x 1000 = 50 items. The false asks for
    // two-sided limits, so each level prints a lower and an upper pair.
    ASSERT_TRUE(writeUnrestrictedReport(request, appraiseUnrestricted({1000, 100, 5}, false)));
    std::vector<std::string> expected = {
        centred("Windows TOLVANE"),
        centred("Statistical Software"),
        "Date: 1/2/2026" + blanks(7) + "Single Stage Attribute Appraisal" + blanks(13) +
            "Time: 9:05",
        centred("AUDIT/REVIEW: Audit"),
        centred("OUTPUT FILE: " + file.string()),
        "",
        "",
        blanks(9) + "UNIVERSE SIZE" + blanks(50) + "1,000",
        blanks(9) + "SAMPLE SIZE" + blanks(52) + "100",
        blanks(9) + "CHARACTERISTIC(S) OF INTEREST",
        blanks(11) + "QUANTITY IDENTIFIED IN SAMPLE" + blanks(32) + "5",
        blanks(11) + "PROJECTED QUANTITY IN UNIVERSE" + blanks(31) + "50",
        blanks(11) + "PERCENT" + blanks(54) + "5.000%",
        blanks(9) + "STANDARD ERROR",
        // By hand: SEq = 1000 sqrt(0.05 x 0.95 x 0.9 / 99) = 20.78; SEp = 2.078%.
        blanks(11) + "PROJECTED QUANTITY" + blanks(43) + "21",
        blanks(11) + "PERCENT" + blanks(54) + "2.078%",
        "",
        blanks(40) + "CONFIDENCE LIMITS",
        "",
    };
    const char* levels[] = {"80", "90", "95"};
    // The limits are not symmetric about the projected 50: at 80 percent they lie 24 below and 38
    // above, so they cannot be checked as the projection plus or minus a multiple of the standard
    // error. Each percent is the quantity over the universe, 26 / 1000 = 2.600%.
    const char* lower[][2] = {{"26", "2.600%"}, {"21", "2.100%"}, {"18", "1.800%"}};
    const char* upper[][2] = {{"88", "8.800%"}, {"99", "9.900%"}, {"109", "10.900%"}};
    for (int i = 0; i < 3; ++i) {
        expected.push_back(blanks(39) + levels[i] + "% CONFIDENCE LEVEL");
        addLimitLines(expected, "LOWER LIMIT - QUANTITY", lower[i][0], lower[i][1]);
        addLimitLines(expected, "UPPER LIMIT - QUANTITY", upper[i][0], upper[i][1]);
        expected.push_back("");
    }
    EXPECT_EQ(readLines(file), expected);
    EXPECT_FALSE(printer.touched());
}

TEST_F(AttributeReports, UnrestrictedOneSidedPrintedPage) {
    UnrestrictedReportRequest request{OutputDeviceLetter::Printer, "Audit", "", &printer};
    ASSERT_TRUE(writeUnrestrictedReport(request, appraiseUnrestricted({1000, 100, 0}, true)));
    ASSERT_EQ(printer.pages.size(), 1u);
    const std::vector<std::string>& page = printer.pages[0];
    EXPECT_EQ(printer.fontFamily, "courier new");
    EXPECT_EQ(printer.fontSize, 12);
    EXPECT_EQ(printer.documentsEnded, 1);
    // No output file line on the printer for "Printer and Screen"; values start at column 68.
    EXPECT_EQ(page[3], centred("AUDIT/REVIEW: Audit"));
    EXPECT_EQ(page[4], "");
    EXPECT_EQ(page[6], blanks(9) + "UNIVERSE SIZE" + blanks(45) + "1,000");
    EXPECT_EQ(page[10], blanks(11) + "PROJECTED QUANTITY IN UNIVERSE" + blanks(26) + "0");
    // A percent of zero is printed without a digit before the point.
    EXPECT_EQ(page[11], blanks(11) + "PERCENT" + blanks(49) + ".000%");
    // Each block holds only the upper lines; the note follows the 95 percent block.
    EXPECT_EQ(page[18], blanks(39) + "80% CONFIDENCE LEVEL");
    // Finding none in the sample does not bring the upper limit down to 0: up to 15 of the 1000
    // items may have the characteristic at 80 percent, and up to 28 at 95 percent.
    EXPECT_EQ(page[19], blanks(9) + "UPPER LIMIT - QUANTITY" + blanks(26) + "15");
    EXPECT_EQ(page[20], blanks(23) + "PERCENT" + blanks(24) + "1.500%");
    EXPECT_EQ(page[21], "");
    // Each block takes four lines, heading, quantity, percent and blank, so the blocks begin at
    // 18, 22 and 26. The 95 percent quantity is therefore at 27 and the note begins at 30.
    EXPECT_EQ(page[27], blanks(9) + "UPPER LIMIT - QUANTITY" + blanks(26) + "28");
    EXPECT_EQ(page[30],
              "   SINCE NO ITEMS HAVING THE CHARACTERISTIC(S) OF INTEREST WERE FOUND IN THE");
    EXPECT_EQ(page.back(), "   HAVING THE CHARACTERISTIC(S) OF INTEREST IN THE UNIVERSE.");
}

TEST_F(AttributeReports, UnrestrictedLongAuditNameOnThePrinterGoesToTheNextLine) {
    // The words before the name take 14 characters, so the heading is 54 long; that is 26 short of
    // 80, and half of 26 is the centring column 13.
    const std::string name(40, 'A');
    UnrestrictedReportRequest request{OutputDeviceLetter::Printer, name, "", &printer};
    ASSERT_TRUE(writeUnrestrictedReport(request, appraiseUnrestricted({1000, 100, 5}, false)));
    // The centring column 13 lies left of the zone at column 15.
    EXPECT_EQ(printer.pages[0][3], blanks(14));
    EXPECT_EQ(printer.pages[0][4], centred("AUDIT/REVIEW: " + name));
}

TEST_F(AttributeReports, UnrestrictedReportIsNotWrittenFromAnIncompleteRun) {
    UnrestrictedAppraisal incomplete = appraiseUnrestricted({1000, 100, 5}, false);
    // Dropping one confidence level makes the run incomplete. The request names all outputs, so
    // both the file and the printer could be reached, and the report has to be refused before
    // either is opened.
    incomplete.levels.pop_back();
    const fs::path file = folder / "never.txt";
    UnrestrictedReportRequest request{OutputDeviceLetter::All, "Audit", file.string(), &printer};
    EXPECT_FALSE(writeUnrestrictedReport(request, incomplete).ok());
    EXPECT_FALSE(fs::exists(file));
    EXPECT_FALSE(printer.touched());
}

TEST_F(AttributeReports, StratifiedTextFileLineByLine) {
    const fs::path file = folder / "strat.txt";
    StratifiedReportRequest request{
        OutputDeviceLetter::TextFile, "Audit", "/data/strata.dat", "", file.string(), &printer};
    // The projections are 5 / 50 x 1000 = 100 and 4 / 100 x 2000 = 80, so the combined ratio is
    // 180 / 3000 = 6 percent. As both strata are sampled at 1 in 20, the pooled 9 / 150 comes to
    // the same figure.
    ASSERT_TRUE(
        writeStratifiedReport(request, appraiseStratified({{1000, 50, 5}, {2000, 100, 4}})));
    // By hand (python3 decimal): SE 1.8912%, SE x 3000 = 56.7; precisions 2.4236%, 3.1107%,
    // 3.7066%; limits 0.06 -+ precision: 3.5764%/8.4236%, 2.8893%/9.1107%, 2.2934%/9.7066%,
    // times 3000: 107.29/252.71, 86.68/273.32, 68.80/291.20.
    // Stratum precisions: z x 0.0417720 = 5.353%, 6.871%, 8.187%; z x 0.0191960 = 2.460%,
    // 3.157%, 3.762%.
    const std::vector<std::string> expected = {
        centred("Windows TOLVANE"),
        centred("Statistical Software"),
        "Date: 1/2/2026" + blanks(8) + "STRATIFIED ATTRIBUTE APPRAISAL" + blanks(16) + "Time: 9:05",
        centred("AUDIT/REVIEW: Audit"),
        centred("DATA FILE USED: /data/strata.dat"),
        centred("OUTPUT FILE: " + file.string()),
        "",
        blanks(51) + "PROJ. ITEMS",
        "STRATUM    SAMPLE  *ITEMS**  **RATIO*  *UNIVERSE*  IN UNIVERSE",
        "=======    ======  ========  ========  ==========  ===========",
        "      1" + blanks(1) + "       50" + blanks(2) + "       5" + blanks(2) + " 10.000%" +
            blanks(2) + "     1,000" + blanks(2) + "        100",
        "      2" + blanks(1) + "      100" + blanks(2) + "       4" + blanks(2) + "  4.000%" +
            blanks(2) + "     2,000" + blanks(2) + "         80",
        "",
        "COMBINED" + blanks(6) + "150" + blanks(2) + "       9" + blanks(2) + "  6.000%" +
            blanks(1) + "      3,000" + blanks(2) + "        180",
        "",
        "STANDARD ERROR:" + blanks(16) + "1.891%" + blanks(10) + "57",
        "",
        "",
        blanks(18) + "         PRECISION     PRECISION    PRECISION",
        "STRATUM" + blanks(20) + "AT 80% CL     AT 90% CL    AT 95% CL",
        "=======" + blanks(20) + "=========     =========    =========",
        "      1" + blanks(21) + "  5.353%" + blanks(2) + "      6.871%" + blanks(2) +
            "     8.187%",
        "      2" + blanks(21) + "  2.460%" + blanks(2) + "      3.157%" + blanks(2) +
            "     3.762%",
        "",
        "COMBINED" + blanks(22) + "2.424%" + blanks(6) + "  3.111%" + blanks(5) + "  3.707%",
        "",
        "LOWER LIMIT - QUANTITY" + blanks(10) + "107" + blanks(3) + blanks(9) + "87" + blanks(2) +
            blanks(9) + "69",
        blanks(15) + "PERCENT" + blanks(5) + "   3.576%" + blanks(7) + " 2.889%" + blanks(6) +
            " 2.293%",
        "UPPER LIMIT - QUANTITY" + blanks(10) + "253" + blanks(3) + blanks(8) + "273" + blanks(2) +
            blanks(8) + "291",
        blanks(15) + "PERCENT" + blanks(5) + "   8.424%" + blanks(7) + " 9.111%" + blanks(6) +
            " 9.707%",
    };
    EXPECT_EQ(readLines(file), expected);
}

TEST_F(AttributeReports, StratifiedPrintedPagesBreakAfter45Strata) {
    // The strata are all alike, so their rows differ only in the number, and the first seven
    // characters of a row are enough to tell where the page broke.
    std::vector<AttributeStratum> strata(50, AttributeStratum{1000, 50, 5});
    StratifiedReportRequest request{OutputDeviceLetter::All, "Audit", "", "", "", &printer};
    request.reportFileName = (folder / "strata_report.txt").string();
    ASSERT_TRUE(writeStratifiedReport(request, appraiseStratified(strata)));
    ASSERT_GE(printer.pages.size(), 2u);
    const std::vector<std::string>& first = printer.pages[0];
    // A heading of 6 printed lines that counts 7, 3 column-head lines, 45 strata, then two
    // empty lines to reach line 57 and the page line ending at column 78.
    EXPECT_EQ(first[5], "");
    EXPECT_EQ(first[6], blanks(51) + "PROJ. ITEMS");
    EXPECT_EQ(first[9 + 44].substr(0, 7), "     45");
    EXPECT_EQ(first[first.size() - 1], blanks(71) + "PAGE: 1");
    EXPECT_EQ(first[first.size() - 2], "");
    EXPECT_EQ(first[first.size() - 3], "");
    EXPECT_EQ(first.size(), 6u + 3u + 45u + 2u + 1u);
    const std::vector<std::string>& second = printer.pages[1];
    EXPECT_EQ(second[6].substr(0, 7), "     46"); // a new heading, no column heads
    EXPECT_TRUE(fs::exists(folder / "strata_report.txt"));
}

TEST(GridDataPrint, NumbersEndUnderTheirHeadings) {
    const std::vector<std::string> lines = gridDataPrintLines({{1000, 100, 5}, {2000, 150, 0}});
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Universe Size    Sample Size    Number with Characteristic");
    // The headings end at columns 13, 28 and 58, and so do the numbers: 8 + 5, then 12 + 3 more,
    // then 29 + 1 more.
    EXPECT_EQ(lines[1], blanks(8) + "1,000" + blanks(12) + "100" + blanks(29) + "5");
    // A count of zero is left blank, but the line keeps its full 58 columns, so the trailing
    // blanks are part of the comparison.
    EXPECT_EQ(lines[2], blanks(8) + "2,000" + blanks(12) + "150" + blanks(30));
}
