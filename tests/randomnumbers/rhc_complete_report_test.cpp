/*
 * Compares the complete RHC report, as text lines and as printed pages, with layouts spelled out
 * by hand. The fixture holds the clock at one moment, so the date line is the same on each run,
 * and lends a small five-unit selection to two of the tests; the third builds a 60-unit group to
 * force a page break. Small padding helpers build the expected lines, so that column widths show
 * as numbers. The report data points to a selection owned elsewhere, which must stay alive until
 * the report is made.
 */
#include "randomnumbers/rhc_complete_report.h"

#include "platform/basic/clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace tolvane::randomnumbers;
using tolvane::datasources::RhcUnit;

// Fills with blanks to 30 characters; a longer identifier would be cut to 30.
std::string id30(std::string id) {
    id.resize(30, ' ');
    return id;
}
// n must not be negative: the cast would turn it into a huge size and the string constructor would
// throw.
std::string b(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}
// The text must be no wider than the column, since the difference goes to b as a count of blanks.
// For example, "251" in 15 columns gets 12 blanks before it.
std::string rj(const std::string& text, int width) {
    return b(width - static_cast<int>(text.size())) + text;
}

class RhcCompleteReportTest : public ::testing::Test {
protected:
    // Month, day and hour of one digit and minute 5 show that the report writes 1/2/2026 without
    // leading zeros but 9:05 with one.
    void SetUp() override { tolvane::platform::setFixedClock({{2026, 1, 2, 9, 5}}); }
    // Clears the fixed time, so that it does not leak into other tests of the same process.
    void TearDown() override { tolvane::platform::setFixedClock(std::nullopt); }

    // Five units in two groups, drawn by hand: order U4 U2 | U1 U5 U3; U2 and U3 drawn.
    RhcReportData smallRun() {
        units_ = {{id30("U1"), 10, 100.4},
                  {id30("U2"), 20, 200.6},
                  {id30("U3"), 30, 300},
                  {id30("U4"), 5, 50.5},
                  {id30("U5"), 4, 49.5}};
        // Positions in units_, counted from 0. Each group below gives its first position in this
        // order, its unit count, its exact size and the index in units_ of the drawn unit, so the
        // 1 of the first group is U2.
        selection_.order = {3, 1, 0, 4, 2};
        selection_.groups = {{0, 2, 50.5 + 200.6, 1}, {2, 3, 100.4 + 49.5 + 300, 2}};
        RhcReportData data;
        data.units = units_;
        // The selection is a member of the fixture because this pointer is still used after
        // smallRun returns.
        data.selection = &selection_;
        data.firstSeed = 5.12;
        data.secondSeed = 1000.5;
        data.inputFileName = "units.txt";
        data.summaryFileName = "summary.txt";
        return data;
    }

    std::vector<RhcUnit> units_;
    RhcSelection selection_;
};

const std::string kTitle1 = b(31) + "Windows TOLVANE";
const std::string kTitle2 = b(29) + "Statistical Software";
const std::string kDateLine =
    "Date: 1/2/2026" + b(6) + "GENERATION OF PRIMARY UNIT SAMPLE" + b(10) + "Time: 9:05";
const std::string kHeading1 =
    "                                           PRIMARY UNIT    SECONDARY";
const std::string kHeading2 =
    "          PRIMARY UNIT IDENTIFICATION          SIZE         UNIVERSE";
const std::string kUnderline =
    "          ==============================  =============  =============";

std::string unitLine(const std::string& id, const std::string& size, const std::string& subs) {
    // The line is 70 columns wide, with the figures ending in columns 55 and 70.
    return b(10) + id30(id) + " " + rj(size, 14) + " " + rj(subs, 14);
}

// Every line of the text file, laid out by hand from the report's description: sizes shown
// rounded, group totals of the exact sizes rounded once (50.5 + 200.6 = 251.1 shows 251).
TEST_F(RhcCompleteReportTest, TextFileLines) {
    // Size 50.5 must show as 51, so a half goes up rather than to the even 50. The shown sizes 51
    // and 201 would add up to 252, which tells a total of rounded sizes from the expected 251. The
    // sub-unit totals are 5 + 20 = 25 and 10 + 4 + 30 = 44.
    const std::vector<std::string> expected{
        kTitle1,
        kTitle2,
        kDateLine,
        b(24) + "NAME OF INPUT FILE: units.txt",
        "",
        b(27) + "GROUPS OF PRIMARY UNITS",
        "",
        b(25) + "********* GROUP 1 *********",
        kHeading1,
        kHeading2,
        kUnderline,
        unitLine("U4", "51", "5"),
        unitLine("U2", "201", "20"),
        "",
        b(15) + "GROUP TOTALS:" + "  2" + b(9) + rj("251", 15) + b(2) + rj("25", 13),
        "",
        b(25) + "********* GROUP 2 *********",
        kHeading1,
        kHeading2,
        kUnderline,
        unitLine("U1", "100", "10"),
        unitLine("U5", "50", "4"),
        unitLine("U3", "300", "30"),
        "",
        b(15) + "GROUP TOTALS:" + "  3" + b(9) + rj("450", 15) + b(2) + rj("44", 13),
        "",
        kTitle1,
        kTitle2,
        kDateLine,
        b(23) + "NAME OF OUTPUT FILE: summary.txt",
        "",
        " FIRST SEED NUMBER: " + rj("5.12", 10) + "     SECOND SEED NUMBER: " + rj("1000.50", 10),
        "",
        "     NUMBER OF PRIMARY UNITS IN THE POPULATION: " + rj("5", 5),
        "     NUMBER OF PRIMARY UNITS SAMPLED:" + b(11) + rj("2", 5),
        "",
        "                                                                        UNITS",
        "                             SECONDARY       PRIMARY                      IN",
        "PRIMARY UNIT ID               UNIVERSE      UNIT SIZE      GROUP SIZE   GROUP",
        "=========================  =============  =============  =============  =====",
        "U2" + b(23) + rj("20", 15) + b(2) + rj("201", 13) + b(2) + rj("251", 13) + b(3) +
            rj("2", 4),
        "U3" + b(23) + rj("30", 15) + b(2) + rj("300", 13) + b(2) + rj("450", 13) + b(3) +
            rj("3", 4),
    };
    EXPECT_EQ(rhcCompleteReportText(smallRun()), expected);
}

// Printed: the group listing on page 1 and the selected units on page 2, every page 58 lines
// with "Page:" and its number ending in column 77.
TEST_F(RhcCompleteReportTest, PrintedPages) {
    const auto pages = rhcCompleteReportPages(smallRun());
    ASSERT_EQ(pages.size(), 2U);
    for (std::size_t p = 0; p < pages.size(); ++p) {
        ASSERT_EQ(pages[p].size(), 58U) << p;
        EXPECT_EQ(pages[p].back(), b(70) + "Page: " + std::to_string(p + 1));
        EXPECT_EQ(pages[p][0], "");
        EXPECT_EQ(pages[p][1], kTitle1);
    }
    // Not kHeading2: the printed heading has one more blank before SIZE. The blank first line of a
    // page moves it from index 9 in the text to 10 here.
    EXPECT_EQ(pages[0][10],
              "          PRIMARY UNIT IDENTIFICATION           SIZE         UNIVERSE");
    // The seeds follow one blank line after the date line, so the printed page has no line naming
    // the output file.
    EXPECT_EQ(pages[1][4], "");
    EXPECT_EQ(pages[1][5].substr(0, 20), " FIRST SEED NUMBER: ");
}

// One group of 60 units runs over a page: the text file repeats the heading with the group's
// block after a blank line; the printer starts a new page.  Secondary wording throughout.
TEST_F(RhcCompleteReportTest, LongGroupBreaksThePage) {
    std::vector<RhcUnit> units;
    RhcSelection selection;
    double total = 0;
    for (int i = 0; i < 60; ++i) {
        // Sizes run from 1000 to 1059, so a unit's number can be told from its size and the
        // thousands separator is exercised.
        units.push_back({id30("S" + std::to_string(i + 1)), 1, 1000.0 + i});
        selection.order.push_back(i);
        total += 1000.0 + i;
    }
    selection.groups = {{0, 60, total, 7}};
    RhcReportData data;
    data.kind = RhcUnitKind::Secondary;
    data.units = units;
    data.selection = &selection;
    const auto text = rhcCompleteReportText(data);
    // One blank less than before the primary wording, as the longer title is centred.
    EXPECT_EQ(std::count(text.begin(), text.end(), b(26) + "GROUPS OF SECONDARY UNITS"), 2);
    EXPECT_EQ(std::count(text.begin(), text.end(),
                         "          SECONDARY UNIT IDENTIFICATION         SIZE         UNIVERSE"),
              2);
    // 42 unit lines fit under the first heading (its count starts at -3 and breaks above 38).
    const auto firstBreak = std::find(text.begin() + 3, text.end(), kTitle1);
    // The title also opens the closing section, so finding it does not prove a break inside the
    // group; the check for S42 below does.
    ASSERT_NE(firstBreak, text.end());
    EXPECT_EQ(*(firstBreak - 1), "");
    EXPECT_EQ(*(firstBreak - 2), unitLine("S42", "1,041", "1"));
    // The indent depends on the length of the name: 28 here, 23 with the eleven characters of
    // summary.txt.
    EXPECT_NE(std::find(text.begin(), text.end(), b(28) + "NAME OF OUTPUT FILE: "), text.end());

    const auto pages = rhcCompleteReportPages(data);
    // Two pages of group listing and one of selected units.
    ASSERT_EQ(pages.size(), 3U);
    for (const auto& page : pages) {
        EXPECT_EQ(page.size(), 58U);
    }
    // The gap shrinks by three blanks while the wording grows by two letters, so the time starts
    // one column further left than in kDateLine.
    EXPECT_EQ(pages[2][3], "Date: 1/2/2026" + b(6) + "GENERATION OF SECONDARY UNIT SAMPLE" + b(7) +
                               "Time: 9:05");
}

} // namespace
