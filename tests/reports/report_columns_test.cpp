// The column model of the 80-column report: Tab, Spc, print zones, right-justified fields and
// centred lines.  Expected lines are written out by hand (blank counts from the column rules).
#include "reports/report_writer.h"

#include "reports/capturing_printer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using tolvane::reports::ReportWriter;
using tolvane::reports::testing::CapturingPrinter;

// n must not be negative: the cast would turn it into a huge size and the string constructor would
// throw.
std::string blanks(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

class ReportColumns : public testing::Test {
protected:
    // Works only after a line has been printed. Until then the capturing printer holds no page and
    // at(0) throws.
    const std::vector<std::string>& lines() { return printer.pages.at(0); }
    // Declared before writer, which is built from it: members are constructed in this order and
    // destroyed in reverse.
    CapturingPrinter printer;
    ReportWriter writer{printer};
};

TEST_F(ReportColumns, TabContinuesAtTheColumnOrOnTheNextLineWhenPastIt) {
    // column() is the 1-based column of the next character. AB fills 1 and 2, Tab pads 3 and 4, X
    // stands in 5, so the answer is 6.
    writer.text("AB").tab(5).text("X");
    EXPECT_EQ(writer.column(), 6);
    writer.tab(6).text("Y"); // already at column 6: nothing added
    writer.tab(3).text("Z"); // past column 3: next line, column 3
    writer.endLine();
    writer.tab(0).text("first").tab(-4).text("-").endLine(); // below 1 counts as 1
    ASSERT_EQ(lines().size(), 4u);
    EXPECT_EQ(lines()[0], "AB  XY");
    EXPECT_EQ(lines()[1], "  Z");
    EXPECT_EQ(lines()[2], "first");
    EXPECT_EQ(lines()[3], "-");
}

TEST_F(ReportColumns, SpcWritesBlanksAndNothingForZeroOrLess) {
    writer.text("a").spc(3).text("b").spc(0).text("c").spc(-2).text("d").endLine();
    EXPECT_EQ(lines()[0], "a   bcd");
}

// Zones start at columns 1, 15, 29, 43 and so on. Standing exactly on a start still moves a full
// zone on, and the advance from 71 to 85 does not wrap at column 80.
TEST_F(ReportColumns, ZoneAdvanceGoesToTheStartOfTheNextFourteenColumnZone) {
    writer.nextZone().text("|").endLine();         // column 1 -> 15
    writer.spc(60).nextZone().text("|").endLine(); // column 61 -> 71
    writer.spc(14).nextZone().text("|").endLine(); // column 15 -> 29
    writer.spc(70).nextZone().text("|").endLine(); // column 71 -> 85
    writer.spc(41).nextZone().text("|").endLine(); // column 42 -> 43
    EXPECT_EQ(lines()[0], blanks(14) + "|");
    EXPECT_EQ(lines()[1], blanks(70) + "|");
    EXPECT_EQ(lines()[2], blanks(28) + "|");
    EXPECT_EQ(lines()[3], blanks(84) + "|");
    EXPECT_EQ(lines()[4], blanks(42) + "|");
}

TEST_F(ReportColumns, RightJustifiedFieldsEndInTheirLastColumnOrAreWrittenWhole) {
    writer.spc(14).field("1,234", 12).field("wider than six", 6).endLine();
    writer.number(1234.5, "###,###,###.00", 14).endLine();
    // A format of # alone shows no digit for 0, but the field keeps its width, so the bar lands in
    // column 16.
    writer.number(0, "###,###,###,###", 15).text("|").endLine(); // a blank field
    EXPECT_EQ(lines()[0], blanks(14) + blanks(7) + "1,234" + "wider than six");
    EXPECT_EQ(lines()[1], blanks(6) + "1,234.50");
    EXPECT_EQ(lines()[2], blanks(15) + "|");
}

// The result is a column, so the blanks are one fewer: column 30 means 29 blanks. Int rounds down,
// also below zero, and any start below 1 becomes column 1.
TEST_F(ReportColumns, CentredTextStartsAtIntOfHalfTheRest) {
    writer.centred(std::string(20, 'x')).endLine(); // (80 - 20) × 0.5 = 30
    writer.centred(std::string(15, 'x')).endLine(); // 32.5 -> 32
    writer.centred(std::string(54, 'x')).endLine(); // 13
    writer.centred(std::string(79, 'x')).endLine(); // 0.5 -> 0 -> column 1
    writer.centred(std::string(81, 'x')).endLine(); // -0.5 -> -1 -> column 1
    EXPECT_EQ(lines()[0], blanks(29) + std::string(20, 'x'));
    EXPECT_EQ(lines()[1], blanks(31) + std::string(15, 'x'));
    EXPECT_EQ(lines()[2], blanks(12) + std::string(54, 'x'));
    EXPECT_EQ(lines()[3], std::string(79, 'x'));
    EXPECT_EQ(lines()[4], std::string(81, 'x'));
}

TEST_F(ReportColumns, ColumnsCountCharactersNotBytes) {
    // Counting 21 bytes would give Int(29.5) = 29 and put the line one column too far left.
    writer.centred("AUDIT/REVIEW: M\xC3\xBCller").endLine(); // 20 characters, 21 bytes
    writer.text("\xC3\xA9t\xC3\xA9").field("1", 4).endLine();
    EXPECT_EQ(lines()[0], blanks(29) + "AUDIT/REVIEW: M\xC3\xBCller");
    EXPECT_EQ(lines()[1], "\xC3\xA9t\xC3\xA9   1");
}

TEST_F(ReportColumns, EndLineOnAnEmptyLineWritesAnEmptyLine) {
    // blankLines adds whole empty lines after a finished one: one empty line, x and two more make
    // four.
    writer.endLine().text("x").endLine().blankLines(2);
    ASSERT_EQ(lines().size(), 4u);
    EXPECT_EQ(lines()[0], "");
    EXPECT_EQ(lines()[1], "x");
    EXPECT_EQ(lines()[2], "");
    EXPECT_EQ(lines()[3], "");
}

} // namespace
