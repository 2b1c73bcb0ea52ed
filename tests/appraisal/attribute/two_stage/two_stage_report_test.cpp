// The lines of the two-stage attribute report, laid out by hand from its column plan: each
// number ends in a fixed column (unit 4, universe 23, sample 36, items 51, ratio 62, projected
// 77; the limits 41, 59 and 77).  The figures are those of the hand-worked sample of
// two_stage_appraisal_test.cpp.
#include "appraisal/attribute/two_stage/two_stage_report.h"

#include "platform/basic/clock.h"
#include "reports/capturing_printer.h"
#include "support/core/file_contents.h"
#include "support/core/report_lines.h"
#include "support/core/temporary_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace tolvane::appraisal::attribute;
using tolvane::reports::testing::CapturingPrinter;
using tolvane::state::OutputDeviceLetter;
using tolvane::test_support::blanks;
using tolvane::test_support::centred;
using tolvane::test_support::field;
using tolvane::test_support::readLines;
namespace fs = std::filesystem;

namespace {

// N is 10 for the hand sample, used with M = 400 or M = 0, and 1000 otherwise, because N must be
// at least the number of sampled units and the paging tests use up to 37. A new test that passes
// another M gets N = 1000.
TwoStageAttributeAppraisal appraised(std::int64_t M, std::vector<UnitCounts> units) {
    TwoStageAttributeInputs in;
    in.sampleUnits = static_cast<std::int64_t>(units.size());
    in.universeUnits = 1000;
    in.secondaryUniverse = M;
    in.units = std::move(units);
    if (M == 400 || M == 0) {
        in.universeUnits = 10;
    }
    auto result = appraiseTwoStageAttribute(in);
    EXPECT_TRUE(result) << result.error();
    return result.value();
}

const std::vector<UnitCounts> kHandSample = {{20, 5, 1}, {30, 10, 3}, {25, 5, 0}};

// The clock is fixed so that the date and time in the heading can be compared as text: 2026, 1, 2,
// 9, 5 prints as 1/2/2026 and 9:05. The fixed time is shared by the whole process, so it is
// released after each test. Googletest builds a new fixture object for each test, which gives
// every test an unused printer.
class TwoStageReport : public testing::Test {
protected:
    void SetUp() override {
        tolvane::platform::setFixedClock(tolvane::platform::LocalDateTime{2026, 1, 2, 9, 5});
    }
    void TearDown() override { tolvane::platform::setFixedClock(std::nullopt); }

    tolvane::test_support::TemporaryFolder scratch;
    CapturingPrinter printer;
};

// The widths add up to the column ends: 4, then 5 + 14 = 23, 2 + 11 = 36, 4 + 11 = 51, 3 + 8 = 62
// and 2 + 13 = 77. A null projected figure stands for an unknown M; the line then ends in blanks
// at column 65, and these trailing blanks are part of the comparison.
std::string unitLine(int i, const char* M, const char* m, const char* a, const char* ratio,
                     const char* projected) {
    std::string line = field(std::to_string(i), 4) + blanks(5) + field(M, 14) + blanks(2) +
                       field(m, 11) + blanks(4) + field(a, 11) + blanks(3) + field(ratio, 8) +
                       blanks(2);
    return projected != nullptr ? line + field(projected, 13) : line + " ";
}

// Label, gap and first width must together reach column 41: 26 + 6 + 9 for the proportion and 21 +
// 5 + 15 for the total. Each following pair, 12 + 6 or 3 + 15, adds 18 and so reaches 59 and 77.
std::string limits(const char* label, int gap, const std::array<const char*, 3>& v, int w0, int w,
                   int between) {
    return label + blanks(gap) + field(v[0], w0) + blanks(between) + field(v[1], w) +
           blanks(between) + field(v[2], w);
}

} // namespace

TEST_F(TwoStageReport, TextFileWithTheSecondaryUniverseKnown) {
    const fs::path file = scratch.path() / "report.txt";
    TwoStageReportRequest request{OutputDeviceLetter::TextFile, "Audit", "units.dat", file.string(),
                                  &printer};
    ASSERT_TRUE(writeTwoStageReport(request, appraised(400, kHandSample)));
    // The whole file is compared, so empty lines and their order count as well. The standard error
    // appears both as a rate and as a quantity: 0.05922 prints as 5.92%, and 0.05922 x 400 = 23.69
    // prints as 24.
    const std::vector<std::string> expected = {
        centred("Windows TOLVANE"),
        centred("Statistical Software"),
        "Date: 1/2/2026" + blanks(3) + "TWO STAGE UNRESTRICTED ATTRIBUTE APPRAISAL" + blanks(2) +
            "Time: 9:05",
        centred("AUDIT/REVIEW: Audit"),
        centred("DATA FILE: units.dat"),
        centred("OUTPUT FILE: " + file.string()),
        "",
        "PRIMARY                               SAMPLE ITEMS WITH",
        " UNIT        UNIVERSE    SAMPLE SIZE  CHARACTERISTIC(S)  RATIO      PROJECTED",
        "=======    ============  ===========  =================  =====      =========",
        "",
        unitLine(1, "20", "5", "1", "20.00%", "4"),
        unitLine(2, "30", "10", "3", "30.00%", "9"),
        unitLine(3, "25", "5", "0", "0.00%", "0"),
        "",
        "TOTALS  " + field("75", 15) + blanks(2) + field("20", 11) + blanks(4) + field("4", 11),
        "",
        "OVERALL TOTALS",
        field("10", 4) + blanks(4) + field("400", 15) + blanks(31) + field("10.83%", 8) +
            blanks(4) + field("43", 11),
        "",
        "STANDARD ERROR" + blanks(37) + field("5.92%", 11) + field("24", 15),
        "",
        "CONFIDENCE LEVEL" + blanks(15) + "80 PERCENT        90 PERCENT        95 PERCENT",
        limits("LOWER LIMIT FOR PROPORTION", 6, {"3.24%", "1.09%", "0.00%"}, 9, 6, 12),
        limits("UPPER LIMIT FOR PROPORTION", 6, {"18.42%", "20.57%", "22.44%"}, 9, 6, 12),
        "",
        limits("LOWER LIMIT FOR TOTAL", 5, {"13", "4", "0"}, 15, 15, 3),
        limits("UPPER LIMIT FOR TOTAL", 5, {"74", "82", "90"}, 15, 15, 3),
    };
    EXPECT_EQ(tolvane::test_support::readLines(file.string()), expected);
    // The request carries a printer even for a text file, and it must stay unused.
    EXPECT_FALSE(printer.touched());
    // The numbers end in their columns.
    EXPECT_EQ(expected[11].size(), 77u);
    // Index 18 is the line of overall totals, and index 26 below is the lower limit for the total.
    EXPECT_EQ(expected[18].size(), 77u);
    EXPECT_EQ(expected[25 + 1].size(), 77u);
}

TEST_F(TwoStageReport, UnknownSecondaryUniverseHasNoProjections) {
    const fs::path file = scratch.path() / "report.txt";
    TwoStageReportRequest request{OutputDeviceLetter::TextFile, "Audit", "", file.string(),
                                  &printer};
    ASSERT_TRUE(writeTwoStageReport(request, appraised(0, kHandSample)));
    const std::vector<std::string> lines = tolvane::test_support::readLines(file.string());
    // Against the 28 lines of the full report, the data file line goes, as do the two limits for
    // the total and the empty line before them. One line is gained, because the number of primary
    // units and the overall ratio are separate lines with an empty one between: 28 - 1 - 3 + 1 =
    // 25.
    ASSERT_EQ(lines.size(), 25u); // no data file line, no limits for the total
    EXPECT_EQ(lines[7], " UNIT        UNIVERSE    SAMPLE SIZE  CHARACTERISTIC(S)  RATIO");
    EXPECT_EQ(lines[10], unitLine(1, "20", "5", "1", "20.00%", nullptr));
    EXPECT_EQ(lines[16], "TOTAL PRIMARY UNITS IN THE UNIVERSE" + blanks(8) + field("10", 15));
    EXPECT_EQ(lines[17], "");
    // 13/75 prints as 17.33%, and 13 + 41 + 8 keeps it ending in column 62 under the ratios.
    EXPECT_EQ(lines[18], "OVERALL RATIO" + blanks(41) + field("17.33%", 8));
    EXPECT_EQ(lines[20], "STANDARD ERROR" + blanks(37) + field("8.74%", 11));
    EXPECT_EQ(lines[24].substr(0, 26), "UPPER LIMIT FOR PROPORTION");
}

TEST_F(TwoStageReport, PrintedPagesBreakAfter36UnitsWithAFormFeedLine) {
    // One unit more than a page holds, so the second page must carry unit 37 and everything after
    // the units.
    std::vector<UnitCounts> units(37, UnitCounts{40, 4, 1});
    TwoStageReportRequest request{OutputDeviceLetter::Printer, "Audit", "", "", &printer};
    ASSERT_TRUE(writeTwoStageReport(request, appraised(5000, units)));
    ASSERT_EQ(printer.pages.size(), 2u);
    const auto& first = printer.pages[0];
    // Heading of 9 lines, units 1 to 36, empty lines to line 57, the page line.
    ASSERT_EQ(first.size(), 58u);
    EXPECT_EQ(first[2], "Date: 1/2/2026" + blanks(3) +
                            "TWO STAGE UNRESTRICTED ATTRIBUTE APPRAISAL" + blanks(5) +
                            "Time: 9:05");
    // The heading takes indexes 0 to 8, so unit 36 is at 8 + 36 = 44.
    EXPECT_EQ(first[44].substr(0, 4), "  36");
    EXPECT_EQ(first[45], "");
    EXPECT_EQ(first[57], blanks(70) + " PAGE: 1");
    const auto& second = printer.pages[1];
    EXPECT_EQ(second[0], blanks(14) + "\f");
    EXPECT_EQ(second[1], centred("Windows TOLVANE"));
    // The form feed line moves the second page down by one: index 0 is that line, 1 to 9 the
    // heading and 10 the first unit. Its projection is 40 x 1/4 = 10.
    EXPECT_EQ(second[10], unitLine(37, "40", "4", "1", "25.00%", "10"));
    EXPECT_EQ(second.back(), blanks(70) + " PAGE: 2");
    // Both pages belong to one document, ended once after the last page.
    EXPECT_EQ(printer.documentsEnded, 1);
}

TEST_F(TwoStageReport, TotalsOf32UnitsStartANewPage) {
    // A 9-line heading: after 32 units the count is 41, above 40.
    const struct {
        // The break depends on the count being above 40: 9 + 31 = 40 keeps the totals on the first
        // page, 9 + 32 = 41 moves them. With 36 units the first page is full, and the totals must
        // still add only one page.
        int units;
        std::size_t pages;
    } cases[] = {{31, 1}, {32, 2}, {36, 2}};
    for (const auto& c : cases) {
        // Each case has its own printer, since pages captured in an earlier case would add to the
        // count.
        CapturingPrinter pagePrinter;
        std::vector<UnitCounts> units(static_cast<std::size_t>(c.units), UnitCounts{40, 4, 1});
        TwoStageReportRequest request{OutputDeviceLetter::Printer, "Audit", "", "", &pagePrinter};
        ASSERT_TRUE(writeTwoStageReport(request, appraised(5000, units)));
        EXPECT_EQ(pagePrinter.pages.size(), c.pages) << c.units;
    }
}

TEST_F(TwoStageReport, AllDevicesNameTheOutputFileAndHaveNoFormFeedLine) {
    // The heading counts 11 lines with the output file line: 30 units push the totals over.
    std::vector<UnitCounts> units(30, UnitCounts{40, 4, 1});
    const std::string file = (scratch.path() / "all.txt").string();
    TwoStageReportRequest request{OutputDeviceLetter::All, "Audit", "", file, &printer};
    ASSERT_TRUE(writeTwoStageReport(request, appraised(5000, units)));
    ASSERT_EQ(printer.pages.size(), 2u);
    EXPECT_EQ(printer.pages[0][4], centred("OUTPUT FILE: " + file));
    // The second page opens directly with the heading, unlike output to the printer alone, where
    // the form feed line comes first.
    EXPECT_EQ(printer.pages[1][0], centred("Windows TOLVANE"));
    // The text file is not divided into pages: one heading of 10 lines, 30 units and the 14 lines
    // from the empty line before the totals to the last limit, 54 in all.
    EXPECT_EQ(tolvane::test_support::readLines(file).size(), 10u + 30 + 14);
}
