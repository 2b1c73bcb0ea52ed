// The unit files read from the right end of a line (three-stage and RHC primary units) as
// Tab-delimited exports write them: a cell is placed by its Tabs, so an empty cell among the
// numbers is refused with its line instead of moving the next number into its column; and a
// whole amount written the Swiss way reads as written.
#include "datasources/rhc_primary_units.h"
#include "datasources/three_stage_units.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace tolvane::datasources;

TEST(UnitFileCells, AnEmptyCellAmongTheNumbersIsRefusedWithItsLine) {
    const struct {
        const char* primary;
        const char* refusal; // the end of the message, or "" when the file reads
    } cases[] = {
        {"PU1\t10\t2\nPU2\t12\t\t3\n",
         "Line 2 of your primary unit file \"pu.txt\" holds an empty cell (two Tabs with nothing "
         "between them) before \"3\", so that this number stands in another column than on the "
         "other lines; write the missing number, or 0 where "
         "zero is meant."},
        // An empty description cell left of the numbers, and Tabs after them, hold no number.
        {"PU1\t\t10\t2\t\t\nPU2\t\t12\t3\t\n", ""},
    };
    for (const auto& c : cases) {
        const auto read = readThreeStageUnitFiles(
            c.primary, "S1 5 1\nS2 5 1\nS3 5 1\nS4 5 1\nS5 5 1\n", 2, "pu.txt", "su.txt");
        if (*c.refusal == '\0') {
            EXPECT_TRUE(read.ok()) << c.primary << read.error();
        } else {
            ASSERT_FALSE(read.ok()) << c.primary;
            EXPECT_TRUE(read.error().ends_with(c.refusal)) << read.error();
        }
    }
}

TEST(UnitFileCells, RhcPrimaryUnitLinesPlaceTheirCellsByTheirTabs) {
    const auto gap = parseRhcUnitLine("PU7\t120\t3\t\t9000\t4");
    ASSERT_FALSE(gap.ok());
    EXPECT_TRUE(gap.error().starts_with("holds an empty cell")) << gap.error();
    const auto francs = parseRhcUnitLine("PU7\t120\t3\t4500.-\t9000.-\t4");
    ASSERT_TRUE(francs.ok()) << francs.error();
    EXPECT_EQ(francs->size, 4500.0);
    EXPECT_EQ(francs->groupSize, 9000.0);
}

} // namespace
