// The RHC selection's summary given as the primary-unit file in each layout a user meets: as the
// selection writes it (padded columns), the same with blanks after its last number, and its
// workbook saved as Tab-separated text (with its row of headings).  A unit whose name ends in a
// number ("Ward 70") keeps that number in its name in every layout: the line is told as a line
// that lacks the number of secondary units in the sample, never read with 70 as its universe.
#include "datasources/rhc_primary_units.h"

#include "randomnumbers/rhc_summary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace tolvane::datasources;
namespace rn = tolvane::randomnumbers;

const std::string kMissing = "In the primary unit file, a value is missing for primary unit 1.";
const std::string kFiveNeeded =
    " where five are needed: the number of secondary units in the universe, the number of "
    "secondary units in the sample, the primary unit size, the group size and the number of "
    "primary units in the group.";
const std::string kAddSample = "  A line of the RHC selection's summary needs the number of "
                               "secondary units in the sample added after the number of "
                               "secondary units in the universe.";

std::string unchanged(long line) {
    return "In the primary unit file, a value is missing for primary unit 1.  Line " +
           std::to_string(line) +
           " is a line of the RHC selection's summary, unchanged: the identifier \"Ward 70\" and "
           "four numbers after it.  The number of secondary units in the sample must be added "
           "after the number of secondary units in the universe.";
}

std::string tabHeadings() {
    std::string row;
    for (const std::string& heading : rn::rhcSummaryHeadings(rn::RhcUnitKind::Primary)) {
        row += (row.empty() ? "" : "\t") + heading;
    }
    return row + "\n";
}

TEST(RhcSummaryLayouts, ANameEndingInANumberIsNeverTheUniverse) {
    const rn::RhcSummaryEntry ward{"Ward 70", 12, 1500, 3000, 4};
    const std::string padded = rn::rhcSummaryLine(ward);
    const std::string earlier = rn::rhcSummaryLine(ward, {30, 13});
    const std::string tabbed = "Ward 70\t12\t1500\t3000\t4";
    const std::string lineTwo = "  Line 2 holds 4 numbers";
    const struct {
        const char* what;
        std::string text;
        std::string error;
    } cases[] = {
        {"as written", padded + "\n", unchanged(1)},
        {"the earlier layout", earlier + "\n", unchanged(1)},
        {"a blank after it", padded + " \n", unchanged(1)},
        {"blanks and a Tab after it", padded + "  \t\r\n", unchanged(1)},
        {"the earlier layout, a blank after it", earlier + " \n", unchanged(1)},
        {"Tab-separated", tabbed + "\n",
         kMissing + "  Line 1 holds 4 numbers" + kFiveNeeded + kAddSample},
        {"Tab-separated, a Tab after it", tabbed + "\t\n",
         kMissing + "  Line 1 holds 4 numbers" + kFiveNeeded + kAddSample},
        {"Tab-separated, a blank after it", tabbed + " \r\n",
         kMissing + "  Line 1 holds 4 numbers" + kFiveNeeded + kAddSample},
        {"Tab-separated under the workbook's headings", tabHeadings() + tabbed + "\n",
         kMissing + lineTwo + kFiveNeeded + kAddSample},
        {"Tab-separated, three numbers", "Ward 70\t12\t1500\t3000\n",
         kMissing + "  Line 1 holds 3 numbers" + kFiveNeeded},
        {"Tab-separated, an empty cell after the name", "Ward 70\t\t12\t1500\t3000\t4\n",
         kMissing + "  Line 1 holds 4 numbers" + kFiveNeeded + kAddSample},
        {"Tab-separated, no name", "40\t2\t30\t100\t3\n",
         kMissing + "  Line 1 holds no identifier before its five numbers."},
        {"Tab-separated, six numbers", "Ward 70\t12\t12\t1\t1500\t3000\t4\n",
         std::string(kTroubleReadingPrimaryUnitFile) + "  Line 1 holds 6 numbers" + kFiveNeeded},
    };
    for (const auto& c : cases) {
        const auto read = readRhcPrimaryUnitText(c.text, 1);
        ASSERT_FALSE(read.ok()) << c.what;
        EXPECT_EQ(read.error(), c.error) << c.what;
    }
}

// With its number of secondary units in the sample added after its universe, a summary line reads
// in every layout, the name whole and the universe from its own column.
TEST(RhcSummaryLayouts, TheSummaryCompletedReadsInEveryLayout) {
    const RhcUnitRecord expected{"Ward 70", 12, 12, 1500, 3000, 4};
    const std::vector<std::string> texts{
        tabHeadings() + "Ward 70\t12\t12\t1500\t3000\t4\n", "Ward 70\t12\t12\t1500\t3000\t4 \n",
        "Ward 70                         12   12  1500  3000  4  \n"};
    for (const std::string& text : texts) {
        const auto read = readRhcPrimaryUnitText(text, 1);
        ASSERT_TRUE(read.ok()) << text << read.error();
        EXPECT_EQ((*read)[0].universe, expected.universe) << text;
        EXPECT_EQ((*read)[0].sample, expected.sample) << text;
        EXPECT_EQ((*read)[0].size, expected.size) << text;
        EXPECT_EQ((*read)[0].groupSize, expected.groupSize) << text;
        EXPECT_EQ((*read)[0].groupCount, expected.groupCount) << text;
        // The name keeps its number; blanks that end it are the file's layout.
        EXPECT_EQ((*read)[0].id.substr(0, 7), "Ward 70") << text;
    }
}

// A name over two cells of words is the line's identifier as it always was.
TEST(RhcSummaryLayouts, ANameOverTwoCellsIsReadAsBefore) {
    const auto read = readRhcPrimaryUnitText("North\tClinic\t40\t4\t30\t100\t3\n", 1);
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ((*read)[0].universe, 40);
    EXPECT_EQ((*read)[0].sample, 4);
}

} // namespace
