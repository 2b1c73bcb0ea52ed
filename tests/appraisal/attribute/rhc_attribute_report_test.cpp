// The reports of the RHC attribute appraisals, laid out by hand from the report layouts, for the
// appraisals' worked examples.
#include "appraisal/attribute/rhc_input_listings.h"
#include "appraisal/attribute/rhc_three_stage/rhc_three_stage_report.h"
#include "appraisal/attribute/rhc_two_stage/rhc_two_stage_report.h"

#include "platform/basic/clock.h"
#include "support/core/file_contents.h"
#include "support/core/report_lines.h"
#include "support/core/temporary_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace tolvane::appraisal::attribute;
using tolvane::state::OutputDeviceLetter;
using tolvane::test_support::blanks;
using tolvane::test_support::CapturedPrinter;
using tolvane::test_support::centred;
using tolvane::test_support::ending;
using tolvane::test_support::readLines;
namespace fs = std::filesystem;

namespace {

// Fixture for the report tests: each test gets its own scratch folder and captured printer, and
// runs with the clock held at one moment, because the date and time are part of the page heading
// compared word for word.
class RhcAttributeReports : public testing::Test {
protected:
    // January 2 at 9:05 has a one-digit month, day, hour and minute, so the heading shows which
    // are padded: the expected lines read "1/2/2026" and "9:05", with a leading zero for the
    // minutes alone.
    void SetUp() override {
        tolvane::platform::setFixedClock(tolvane::platform::LocalDateTime{2026, 1, 2, 9, 5});
    }
    // The fixed clock is set through a free function and not held by the fixture, so it has to be
    // released here or it would outlast the test.
    void TearDown() override { tolvane::platform::setFixedClock(std::nullopt); }

    // Builds the request that both the two-stage and three-stage writers take. The report path
    // lies in the fixture's scratch folder, so repeated calls within a test name the same file.
    // The printer is passed by address and stays owned by the fixture, so the request must not be
    // used after the test ends.
    RhcAttributeReportRequest request(OutputDeviceLetter device) {
        RhcAttributeReportRequest r;
        r.device = device;
        r.auditName = "Audit X";
        r.dataFileName = "/d/data.txt";
        r.unitFileName = "/d/units.txt";
        r.reportFileName = (scratch.path() / "report.txt").string();
        r.printer = &printer;
        return r;
    }

    tolvane::test_support::TemporaryFolder scratch;
    CapturedPrinter printer;
};

// Each unit holds its name, secondary universe, unit size, group size, primary units in the group,
// sample size and number with the attribute. For PU-1 the sizes ratio is 200 / 50 = 4 and the
// estimate 100 x 2/10 x 4 = 80; PU-2 found none in 8, so it covers the zero mean and zero
// estimate. The result is dereferenced directly, so any change must leave units the appraisal
// accepts.
RhcTwoStageAttributeAppraisal twoStageExample(int units = 2) {
    std::vector<RhcTwoStageAttributeUnit> u = {{"PU-1", 100, 50, 200, 3, 10, 2},
                                               {"PU-2", 80, 40, 120, 2, 8, 0}};
    // Further units differ in name alone, so a page test can work out a printed row from its
    // number; a count below 3 leaves the two units above.
    for (int i = 3; i <= units; ++i) {
        u.push_back({"PU-" + std::to_string(i), 60, 30, 90, 2, 6, 1});
    }
    return *appraiseRhcTwoStageAttribute(u);
}

RhcThreeStageAttributeAppraisal threeStageExample() {
    RhcThreeStageUnits u;
    u.primaries = {{"PU one", 4, 10, 25, 2, 2}, {"PU two", 3, 15, 25, 2, 2}};
    u.secondaries = {{"SU 1", 100, 4, 5, 2},
                     {"SU 2", 80, 3, 5, 2},
                     {"SU 3", 50, 6, 10, 2},
                     {"SU 4", 60, 5, 5, 1}};
    return *appraiseRhcThreeStageAttribute(u, {{10, 2}, {8, 1}, {5, 1}, {6, 0}});
}

// The two-sided normal values for 80, 90 and 95 percent, shared by both reports. The blanks put
// the ends of the three 14-character values in columns 41, 59 and 77 (27 + 14, then 4 + 14 twice),
// where the limits above them end too.
const std::string kZLine = "Z-VALUE USED" + blanks(15) + "1.281551565545" + blanks(4) +
                           "1.644853626951" + blanks(4) + "1.959963984540";
const std::string kLevels =
    "CONFIDENCE LEVEL" + blanks(15) + "80 PERCENT        90 PERCENT        95 PERCENT";

} // namespace

// Compares the whole text file, so a missing, added or moved line fails as surely as a wrong
// figure. The text file is one run of lines with a single heading and no page numbers.
TEST_F(RhcAttributeReports, TwoStageTextFileLineByLine) {
    const auto r = request(OutputDeviceLetter::TextFile);
    ASSERT_TRUE(writeRhcTwoStageReport(r, twoStageExample()));
    // The variances can be followed by hand. Within PU-1: 100 x 90 x 0.2 x 0.8 / 9 x 4 = 640.
    // Adding the between parts gives 3,200, whose root 56.57 prints as 57. Limits come from
    // unrounded figures: 80 - 1.28155 x 56.57 = 7.50 prints as 8, and lower limits below zero are
    // printed as they fall. The percent row is spaced by gaps, so its figures end in columns 41,
    // 60 and 79, not 41, 59 and 77.
    const std::vector<std::string> expected = {
        centred("Windows TOLVANE"),
        centred("Statistical Software"),
        "Date: 1/2/2026" + blanks(10) + "TWO STAGE RHC ATTRIBUTE APPRAISAL" + blanks(10) +
            "Time: 9:05",
        centred("AUDIT/REVIEW: Audit X"),
        "",
        centred("NAME OF DATA FILE: /d/data.txt"),
        centred("NAME OF PRIMARY UNIT FILE: /d/units.txt"),
        centred("OUTPUT FILE: " + r.reportFileName),
        "",
        "             PRIMARY  SAMPLE  == ATTRIBUTE ==",
        "              UNIT     SIZE     SAMPLE TOTAL",
        "             =======  ======   =============",
        ending({{17, "1"}, {28, "10"}, {44, "2"}}),
        ending({{17, "2"}, {28, "8"}, {44, "0"}}),
        "",
        ending({{19, "             TOTALS"}, {28, "18"}, {44, "2"}}),
        "",
        "",
        "                                                                         UNITS",
        "P.U.                             SECONDARY      PRIMARY                    IN",
        "NBR  PRIMARY UNIT ID              UNIVERSE     UNIT SIZE     GROUP SIZE  GROUP",
        "==== ========================= ============= ============= ============= =====",
        ending({{3, "1"}, {9, "PU-1"}, {44, "100"}, {58, "50"}, {72, "200"}, {78, "3"}}),
        ending({{3, "2"}, {9, "PU-2"}, {44, "80"}, {58, "40"}, {72, "120"}, {78, "2"}}),
        "",
        ending({{7, "TOTALS:"}, {44, "180"}, {58, "90"}, {72, "320"}, {78, "5"}}),
        "",
        "",
        "   P.U.  SAMPLE                    SECONDARY      SIZES       POINT",
        "   NBR    SIZE     SAMPLE MEAN      UNIVERSE      RATIO     ESTIMATE",
        "   ====  ======  ==============  =============  ========  =============",
        ending({{6, "1"}, {15, "10"}, {31, ".20"}, {46, "100"}, {56, "4.000"}, {71, "80.00"}}),
        ending({{6, "2"}, {15, "8"}, {31, ".00"}, {46, "80"}, {56, "3.000"}, {71, ".00"}}),
        "",
        ending({{7, "TOTALS:"}, {15, "18"}, {46, "180"}, {71, "80"}}),
        "",
        "",
        blanks(25) + "--- VARIANCE COMPONENTS ---",
        "",
        "   P.U.             WITHIN                BETWEEN               TOTAL",
        "   NBR             VARIANCE              VARIANCE              VARIANCE",
        "   ====            ========              ========              ========",
        ending({{6, "1"}, {27, "640.00"}, {49, "960.00"}, {71, "1,600.00"}}),
        ending({{6, "2"}, {27, ".00"}, {49, "1,600.00"}, {71, "1,600.00"}}),
        "",
        ending({{7, "TOTALS:"}, {27, "640.00"}, {49, "2,560.00"}, {71, "3,200.00"}}),
        "",
        "",
        ending({{22, "PRIMARY UNITS SAMPLED:"}, {71, "2"}}),
        ending({{26, "PRIMARY UNITS NOT SAMPLED:"}, {71, "3"}}),
        ending({{28, "PRIMARY UNITS IN POPULATION:"}, {71, "5"}}),
        "",
        ending({{31, "PROJECTED QUANTITY IN UNIVERSE:"}, {71, "80"}}),
        ending({{15, "STANDARD ERROR:"}, {71, "57"}}),
        "",
        kLevels,
        ending({{11, "LOWER LIMIT"}, {41, "8"}, {59, "-13"}, {77, "-31"}}),
        ending({{11, "UPPER LIMIT"}, {41, "152"}, {59, "173"}, {77, "191"}}),
        ending({{16, "PRECISION AMOUNT"}, {41, "72"}, {59, "93"}, {77, "111"}}),
        "PRECISION PERCENT" + blanks(18) + "90.62%" + blanks(12) + "116.31%" + blanks(12) +
            "138.59%",
        kZLine,
        "",
    };
    EXPECT_EQ(readLines(r.reportFileName), expected);
}

TEST_F(RhcAttributeReports, TwoStagePrintedPages) {
    // Ten units: sections 1 to 3 share the first sheet (42 lines), filled to line 58 and
    // numbered on line 59; the unit estimates start the second sheet under the page heading.
    ASSERT_TRUE(writeRhcTwoStageReport(request(OutputDeviceLetter::Printer), twoStageExample(10)));
    ASSERT_GE(printer.pages.size(), 3U);
    const auto& first = printer.pages[0];
    ASSERT_EQ(first.size(), 59U);
    EXPECT_EQ(first[41], "");
    EXPECT_EQ(first[58], blanks(71) + "PAGE: 1");
    // With the printer as the sole device no report file is written, so the heading must leave out
    // the output-file line that the text file carries.
    EXPECT_EQ(
        std::count(first.begin(), first.end(),
                   centred("OUTPUT FILE: " + request(OutputDeviceLetter::Printer).reportFileName)),
        0);
    EXPECT_EQ(printer.pages[1][8], "");
    EXPECT_EQ(printer.pages[1][9],
              "   P.U.  SAMPLE                    SECONDARY      SIZES       POINT");
    EXPECT_TRUE(printer.ended);
    EXPECT_TRUE(
        printer.pages.back().back().ends_with("PAGE: " + std::to_string(printer.pages.size())));

    // Forty units: units 1 to 39 on lines 12 to 50 of the first sheet, unit 40 on line 12 of the
    // second, under the first-page heading again.
    printer = CapturedPrinter{};
    // The captured printer was replaced by assignment, so it keeps its address and a new request
    // still points at it, now without the sheets of the ten-unit run.
    ASSERT_TRUE(writeRhcTwoStageReport(request(OutputDeviceLetter::Printer), twoStageExample(40)));
    EXPECT_EQ(printer.pages[0][49], ending({{17, "39"}, {28, "6"}, {44, "1"}}));
    EXPECT_EQ(printer.pages[0][58], blanks(71) + "PAGE: 1");
    EXPECT_EQ(printer.pages[1][10], "             =======  ======   =============");
    EXPECT_EQ(printer.pages[1][11], ending({{17, "40"}, {28, "6"}, {44, "1"}}));
    // The unit list of more than 15 units starts a sheet of its own under its head alone.
    EXPECT_EQ(printer.pages[2][1],
              "                                                                         UNITS");
}

// Checks the three-stage layout and its arithmetic together, from the sampled units through the
// point estimates and variances to the limits.
TEST_F(RhcAttributeReports, ThreeStageTextFileFigures) {
    const auto r = request(OutputDeviceLetter::TextFile);
    ASSERT_TRUE(writeRhcThreeStageReport(r, threeStageExample()));
    const std::vector<std::string> lines = readLines(r.reportFileName);
    ASSERT_GE(lines.size(), 70U);
    // Figures are rounded for print only, so printed parts need not add up: 2,917.63 + 1,327.55 =
    // 4,245.18 appears as 2,918, 1,328 and 4,245. SU 2 shows the same at a smaller scale, with 80
    // x 1/8 x 5/3 = 16.67 printed as 17 and its primary's total 25 + 16.67 as 42.
    const std::vector<std::string> head = {
        centred("Windows TOLVANE"),
        centred("Statistical Software"),
        "Date: 1/2/2026" + blanks(6) + "THREE STAGE RHC ATTRIBUTE APPRAISAL" + blanks(9) +
            "Time: 9:05",
        centred("AUDIT/REVIEW: Audit X"),
        "",
        centred("DATA FILE USED: /d/data.txt"),
        centred("PRIMARY/SECONDARY UNIVERSE FILE USED: /d/units.txt"),
        centred("OUTPUT FILE: " + r.reportFileName),
        "",
        blanks(50) + "*** ATTRIBUTE ***",
        "     **** SAMPLED UNITS ****        THIRD STAGE  SAMPLE    NO. WITH",
        "PRIMARY / SECONDARY IDENTIFICATION    UNIVERSE    SIZE    ATTRIBUTE",
        "==================================  ===========  ======  ============",
        "PU one",
        ending({{8, "SU 1"}, {47, "100"}, {55, "10"}, {69, "2"}}),
        ending({{8, "SU 2"}, {47, "80"}, {55, "8"}, {69, "1"}}),
        "PU two",
        ending({{8, "SU 3"}, {47, "50"}, {55, "5"}, {69, "1"}}),
        ending({{8, "SU 4"}, {47, "60"}, {55, "6"}, {69, "0"}}),
        "",
        ending({{16, "TOTALS"}, {47, "290"}, {55, "29"}, {69, "4"}}),
        "",
        "",
        centred("--- POINT ESTIMATES ---"),
        blanks(30) + "*** ATTRIBUTE ***",
        "     **** SAMPLED UNITS ****                         SIZES            POINT    ",
        "PRIMARY / SECONDARY IDENTIFICATION  SAMPLE MEAN      RATIO           ESTIMATE  ",
        "==================================  ===========   ===========     =============",
        "PU one",
        ending({{8, "SU 1"}, {47, "0.20"}, {61, "1.2500"}, {79, "25"}}),
        ending({{8, "SU 2"}, {47, "0.13"}, {61, "1.6667"}, {79, "17"}}),
        "",
        ending({{16, "TOTAL"}, {79, "42"}}),
        "",
        "PU two",
        ending({{8, "SU 3"}, {47, "0.20"}, {61, "1.6667"}, {79, "17"}}),
        ending({{8, "SU 4"}, {47, "0.00"}, {61, "1.0000"}, {79, "0"}}),
        "",
        ending({{16, "TOTAL"}, {79, "17"}}),
        "",
        "",
        centred("--- VARIANCE COMPONENTS FOR PRIMARY UNITS ---"),
        "",
        "  **** SAMPLED UNITS ****           WITHIN         BETWEEN          TOTAL",
        "PRIMARY UNIT IDENTIFICATION        VARIANCE        VARIANCE        VARIANCE",
        "==============================  ==============  ==============  ==============",
        ending({{6, "PU one"}, {46, "350"}, {62, "35"}, {78, "385"}}),
        ending({{6, "PU two"}, {46, "150"}, {62, "69"}, {78, "219"}}),
        "",
        "",
        "",
        centred("--- COMBINED VARIANCE COMPONENTS ---"),
        "",
        "        STAGE 1               STAGES 2 AND 3         TOTAL VARIANCE",
        "=======================  =======================  =======================",
        "",
        ending({{23, "2,918"}, {48, "1,328"}, {73, "4,245"}}),
        "",
        "",
        "",
        centred("*** ATTRIBUTE ***"),
        centred("--- SUMMARY OF APPRAISAL RESULTS ---"),
        ending({{21, "PRIMARY UNITS SAMPLED"}, {57, "2"}}),
        ending({{25, "PRIMARY UNITS NOT SAMPLED"}, {57, "2"}}),
        ending({{19, "TOTAL PRIMARY UNITS"}, {57, "4"}}),
        "",
        ending({{30, "PROJECTED QUANTITY IN UNIVERSE"}, {57, "132"}}),
        ending({{14, "STANDARD ERROR"}, {57, "65"}}),
        "",
        kLevels,
        ending({{11, "LOWER LIMIT"}, {41, "48"}, {59, "25"}, {77, "4"}}),
        ending({{11, "UPPER LIMIT"}, {41, "215"}, {59, "239"}, {77, "260"}}),
        ending({{16, "PRECISION AMOUNT"}, {41, "83"}, {59, "107"}, {77, "128"}}),
        ending({{17, "PRECISION PERCENT"}, {41, "63.28%"}, {59, "81.22%"}, {77, "96.78%"}}),
        kZLine,
        "",
    };
    EXPECT_EQ(lines, head);
}

// Asks for every output device at once, so the paper heading carries the output-file line as well;
// the checks here look at the printed sheets alone.
TEST_F(RhcAttributeReports, ThreeStagePrintedPages) {
    ASSERT_TRUE(writeRhcThreeStageReport(request(OutputDeviceLetter::All), threeStageExample()));
    ASSERT_GE(printer.pages.size(), 2U);
    // Sheet 1: the sampled units under H1 (with the output-file line), filled and numbered.
    EXPECT_EQ(printer.pages[0].size(), 59U);
    // Eight heading lines and a blank come before the section, so its first line is at index 9;
    // without the output-file line it would move up by one.
    EXPECT_EQ(printer.pages[0][9], blanks(50) + "*** ATTRIBUTE ***");
    EXPECT_EQ(printer.pages[0][58], blanks(71) + "PAGE: 1");
    // Sheet 2: the point estimates under H2; zero variance components print as 0 on paper.
    EXPECT_EQ(printer.pages[1][9], centred("--- POINT ESTIMATES ---"));
    EXPECT_EQ(printer.pages[1][14], "PU one");
    EXPECT_TRUE(printer.ended);
    EXPECT_EQ(printer.pages.back().back(),
              blanks(71) + "PAGE: " + std::to_string(printer.pages.size()));
}

// Covers the listings of the input data, which have their own layout and need neither the
// fixture's clock nor its printer.
TEST(RhcInputListings, ColumnsEndUnderTheirHeadings) {
    const std::vector<std::string> two =
        rhcTwoStageInputLines({{"A primary unit with a long name", 1234567, 1, 1, 1, 25, 0}});
    ASSERT_EQ(two.size(), 4U);
    // The name is cut to its 25-character column, "A primary unit with a lon". The columns given
    // to ending count from the end of that name, so the universe 1,234,567 ends in column 25 + 14
    // = 39 of the line.
    EXPECT_EQ(two[3],
              "A primary unit with a lon" + ending({{14, "1,234,567"}, {28, "25"}, {42, "0"}}));

    RhcThreeStageUnits u;
    u.primaries = {{"P1", 4, 10, 25, 2, 1}};
    u.secondaries = {{"ABCDE", 100, 4, 5, 2}};
    // A zero sample size and a zero attribute count are passed together because they print
    // differently: the sample size is left blank while the attribute count shows as 0.
    const std::vector<std::string> three = rhcThreeStageInputLines(u, {{0, 0}});
    ASSERT_EQ(three.size(), 5U);
    EXPECT_EQ(three[3], "P1");
    // Indent, name and blanks take 4 + 5 + 27 = 36 characters, so the universe ends in column 47,
    // as in the three-stage report's table of sampled units.
    EXPECT_EQ(three[4], "    ABCDE" + blanks(27) + ending({{11, "100"}, {19, ""}, {33, "0"}}));
}
