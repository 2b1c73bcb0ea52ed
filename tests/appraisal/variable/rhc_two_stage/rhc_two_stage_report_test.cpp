// The RHC two-stage report laid out in 80 columns, for the fixture sample
// (tests/fixtures/rhc_two_stage, examined and audited values): the expected lines are written by
// hand from the report's column rules, with the figures of tests/stats/reference/rhc_variance.py
// ("two stages, the fixture sample") rounded by the report's pictures.
#include "appraisal/variable/rhc_two_stage/rhc_two_stage_report.h"

#include "appraisal/variable/rhc_two_stage/rhc_two_stage_run.h"
#include "support/core/file_contents.h"
#include "support/core/fixtures.h"
#include "support/core/report_lines.h"
#include "support/core/temporary_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace tolvane;
using namespace tolvane::appraisal::variable;
using test_support::blanks;
using test_support::ending;
using test_support::fixturePath;

class NoDialogs : public RhcTwoStageRunDialogs {
public:
    std::optional<datasources::ColumnDataLayout> askTextLayout() override {
        return datasources::ColumnDataLayout{3, 2, 3};
    }
    std::optional<RhcExcelLayout> askExcelLayout() override { return std::nullopt; }
    void showDataSummary() override {}
    void showUnitSummary() override {}
};

RhcTwoStageRequest request(state::OutputDeviceLetter device, const std::string& reportFile) {
    RhcTwoStageRequest r;
    r.auditName = "CLINICS";
    r.sampleCountText = "3";
    r.format = state::DataFormatCode::ExaminedAudited;
    r.dataFileChosen = r.unitFileChosen = true;
    r.dataPath = fixturePath("rhc_two_stage/items.txt");
    r.unitPath = fixturePath("rhc_two_stage/primary_units.txt");
    r.device = device;
    r.reportFileName = reportFile;
    return r;
}

bool contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Lines that both copies hold, in the layout's columns.
const std::vector<std::string> kCommonLines = {
    // The data summary, layout B: unit 1 (examined 250, differences 20 of which 2 nonzero,
    // audited 230) and the totals line without a label.
    " PU  SAMPLE         EXAMINED    NONZERO        TOTAL OF          TOTAL OF",
    ending({{3, "1"}, {11, "4"}, {28, "250.00"}, {39, "2"}, {57, "20.00"}, {75, "230.00"}}),
    ending({{3, "2"}, {11, "3"}, {28, "27.00"}, {39, "2"}, {57, ".00"}, {75, "27.00"}}),
    ending({{11, "9"}, {28, "627.00"}, {39, "5"}, {57, "40.00"}, {75, "587.00"}}),
    // The primary-unit listing.
    "==== ========================= ============= ============= ============= =====",
    ending({{3, "1"}}) + "  North Clinic             " +
        ending({{14, "40"}, {28, "30"}, {42, "100"}, {48, "3"}}),
    "    TOTALS" + blanks(20) + ending({{14, "125"}, {28, "95"}, {42, "270"}, {48, "9"}}),
    // The examined section: unit 1 (mean 62.50, ratio 100/30, estimate 8,333.33).
    blanks(27) + "--- POINT ESTIMATES ---",
    blanks(31) + "===EXAMINED====",
    ending({{6, "1"}, {15, "4"}, {31, "62.50"}, {46, "40"}, {56, "3.333"}, {71, "8,333"}}),
    ending({{7, "TOTALS:"}, {15, "9"}, {46, "125"}, {71, "36,896"}}),
    blanks(25) + "--- VARIANCE COMPONENTS ---",
    ending({{6, "1"}, {27, "1,470,000"}, {49, "29,521,370"}, {71, "30,991,370"}}),
    ending({{7, "TOTALS:"}, {27, "7,271,375"}, {49, "227,656,183"}, {71, "234,927,558"}}),
    ending({{22, "PRIMARY UNITS SAMPLED:"}, {71, "3"}}),
    ending({{28, "PRIMARY UNITS IN POPULATION:"}, {71, "9"}}),
    ending({{35, "POINT ESTIMATE OF POPULATION TOTAL:"}, {71, "36,896"}}),
    ending({{14, "STANDARD ERROR"}, {71, "15,327"}}),
    blanks(40) + "CONFIDENCE LIMITS",
    blanks(39) + "95% CONFIDENCE LEVEL",
    blanks(11) + ending({{11, "LOWER LIMIT"}, {48, "6,855"}}),
    blanks(11) + ending({{11, "UPPER LIMIT"}, {48, "66,937"}}),
    blanks(11) + ending({{16, "PRECISION AMOUNT"}, {48, "30,041"}}),
    blanks(11) + ending({{17, "PRECISION PERCENT"}, {49, "81.42%"}}),
    blanks(11) + ending({{12, "Z-VALUE USED"}, {48, "1.959963984540"}}),
    // The difference section: South Clinic's +5, -5 and 0 have a mean of 0 (an empty estimate
    // field) and still a within-unit variance.
    blanks(31) + "==DIFFERENCE===",
    ending({{6, "2"}, {15, "3"}, {31, ".00"}, {46, "25"}, {56, "2.500"}, {71, ""}}),
    ending({{6, "2"}, {27, "11,458"}, {49, "365,939"}, {71, "377,397"}}),
    blanks(11) + ending({{11, "LOWER LIMIT"}, {48, "-274"}}),
    blanks(11) + ending({{17, "PRECISION PERCENT"}, {49, "112.09%"}}),
};

TEST(RhcTwoStageReport, TextCopy) {
    test_support::TemporaryFolder folder;
    const auto r = request(state::OutputDeviceLetter::TextFile, folder.file("report.txt"));
    state::ProgramState state;
    NoDialogs dialogs;
    auto run = runRhcTwoStageAppraisal(r, dialogs, nullptr, state);
    ASSERT_TRUE(run.ok()) << run.error();
    const auto lines = test_support::readLines(r.reportFileName);
    for (const auto& line : kCommonLines) {
        EXPECT_TRUE(contains(lines, line)) << '"' << line << '"';
    }
    // The text copy: the listing's "UNITS" line, "0"-ended picture of the units not sampled,
    // one heading block before each of the three sections and no page lines.
    EXPECT_TRUE(contains(lines, blanks(73) + "UNITS"));
    EXPECT_TRUE(contains(lines, ending({{26, "PRIMARY UNITS NOT SAMPLED:"}, {71, "6"}})));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), blanks(31) + "Windows TOLVANE"), 5);
    EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("PAGE:") != std::string::npos;
    }));
    EXPECT_EQ(lines.at(7),
              " PU  SAMPLE         EXAMINED    NONZERO        TOTAL OF          TOTAL OF");
}

TEST(RhcTwoStageReport, PrintedCopy) {
    test_support::CapturedPrinter printer;
    const auto r = request(state::OutputDeviceLetter::Printer, "");
    state::ProgramState state;
    NoDialogs dialogs;
    auto run = runRhcTwoStageAppraisal(r, dialogs, &printer, state);
    ASSERT_TRUE(run.ok()) << run.error();
    ASSERT_TRUE(printer.ended);
    EXPECT_EQ(printer.font, "courier new");
    // Page 1: the data summary and the listing (three units); then one page per value kind.
    ASSERT_EQ(printer.pages.size(), 4U);
    std::vector<std::string> all;
    for (const auto& page : printer.pages) {
        all.insert(all.end(), page.begin(), page.end());
    }
    for (const auto& line : kCommonLines) {
        EXPECT_TRUE(contains(all, line)) << '"' << line << '"';
    }
    const auto& first = printer.pages[0];
    EXPECT_FALSE(contains(first, blanks(73) + "UNITS"));
    EXPECT_TRUE(contains(first, "NBR  PRIMARY UNIT ID              UNIVERSE     UNIT SIZE     "
                                "GROUP SIZE  GROUP"));
    // 57 lines and the page line as the 58th, "PAGE: 1" ending in column 78.
    ASSERT_EQ(first.size(), 58U);
    EXPECT_EQ(first.back(), blanks(71) + "PAGE: 1");
    EXPECT_EQ(printer.pages[3].back(), blanks(71) + "PAGE: 4");
    EXPECT_TRUE(contains(printer.pages[1], blanks(31) + "===EXAMINED===="));
    EXPECT_TRUE(contains(printer.pages[2], blanks(31) + "====AUDITED===="));
    EXPECT_TRUE(contains(printer.pages[3], blanks(31) + "==DIFFERENCE==="));
    EXPECT_TRUE(
        contains(printer.pages[1], ending({{26, "PRIMARY UNITS NOT SAMPLED:"}, {71, "6"}})));
}

TEST(RhcTwoStageReport, OneColumnGivesOneSectionUnderItsOwnBanner) {
    test_support::TemporaryFolder folder;
    auto r = request(state::OutputDeviceLetter::TextFile, folder.file("audited.txt"));
    r.format = state::DataFormatCode::Audited;
    class AuditedColumn : public NoDialogs {
        std::optional<datasources::ColumnDataLayout> askTextLayout() override {
            return datasources::ColumnDataLayout{3, 3, std::nullopt};
        }
    } dialogs;
    state::ProgramState state;
    auto run = runRhcTwoStageAppraisal(r, dialogs, nullptr, state);
    ASSERT_TRUE(run.ok()) << run.error();
    const auto lines = test_support::readLines(r.reportFileName);
    // Layout A, headed by the audited banner, the audited sums under kind 1.
    EXPECT_TRUE(contains(lines, "             PRIMARY  SAMPLE  ====AUDITED====   NUMBER OF"));
    EXPECT_TRUE(contains(lines, ending({{17, "1"}, {28, "4"}, {44, "230.00"}, {59, "4"}})));
    EXPECT_TRUE(
        contains(lines, "            TOTALS " + ending({{9, "9"}, {25, "587.00"}, {40, "9"}})));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), blanks(31) + "====AUDITED===="), 1);
    EXPECT_TRUE(
        contains(lines, ending({{35, "POINT ESTIMATE OF POPULATION TOTAL:"}, {71, "34,629"}})));
    EXPECT_FALSE(contains(lines, blanks(31) + "==DIFFERENCE==="));
}

} // namespace
