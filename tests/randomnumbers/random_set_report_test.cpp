// The text report, flat file and printed pages of sets of two, three and four numbers, laid out
// by hand from the column rules of the sets' reports.
#include "randomnumbers/random_number_report.h"

#include "platform/basic/clock.h"
#include "reports/report_run.h"
#include "support/core/file_contents.h"
#include "support/core/report_lines.h"
#include "support/core/temporary_folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace tolvane::randomnumbers;
using tolvane::test_support::blanks;
using tolvane::test_support::CapturedPrinter;
using tolvane::test_support::ending;

namespace {
std::vector<std::string>
writtenLines(const std::function<void(tolvane::reports::ReportWriter&)>& body) {
    const tolvane::test_support::TemporaryFolder folder;
    const std::string path = (folder.path() / "report.txt").string();
    auto writer = tolvane::reports::openTextReport(path, {});
    EXPECT_TRUE(writer.ok());
    body(writer.value());
    EXPECT_TRUE(writer->finish().ok());
    return tolvane::test_support::readLines(path);
}

// A run of `sequential` and `spares` sets, the numbers of set i being i, 10 i, 100 i, 1000 i.
RandomNumberRun runOf(int setSize, int sequential, int spares) {
    RandomNumberRun run;
    run.auditName = "A";
    run.seedUsed = 1.0;
    run.frameSize = 1e9;
    run.sequentialCount = sequential;
    run.spareCount = spares;
    for (int i = 1; i <= sequential + spares; ++i) {
        DrawnRow row{i, {i, 10 * i, 100 * i, 1000 * i}};
        for (int k = setSize; k < 4; ++k) {
            row.numbers[static_cast<std::size_t>(k)] = 0;
        }
        (i <= sequential ? run.sequential : run.spares).push_back(row);
    }
    return run;
}

class RandomSetReport : public ::testing::Test {
protected:
    void SetUp() override {
        tolvane::platform::setFixedClock(tolvane::platform::LocalDateTime{2007, 10, 3, 14, 5, 0});
    }
    void TearDown() override { tolvane::platform::setFixedClock(std::nullopt); }
};
} // namespace

// The sets of two of reference_sets.py 12345 5 3 1 20 1 30 (frame 600), whole.  The heading:
// "AUDIT: TEST AUDIT" (17 characters) starts at column 31; "FRAME SIZE: " fills columns 53 to
// 64 and the frame size ends in column 79; 19 blanks stand before "Time: ".
TEST_F(RandomSetReport, TextReportOfSetsOfTwo) {
    RandomNumberRun run;
    run.auditName = "TEST AUDIT";
    run.seedUsed = 12345.0;
    run.frameSize = 600.0;
    run.sequentialCount = 5;
    run.spareCount = 3;
    run.sequential = {{3, {7, 11}}, {1, {10, 1}}, {2, {12, 8}}, {5, {13, 11}}, {4, {14, 27}}};
    run.spares = {{6, {9, 19}}, {7, {19, 29}}, {8, {18, 19}}};
    const std::vector<std::string> expected = {
        blanks(31) + "Windows TOLVANE",
        blanks(29) + "Statistical Software",
        "Date: 10/3/2007" + blanks(12) + "Random Number Generator" + blanks(19) + "Time: 14:05",
        blanks(30) + "AUDIT: TEST AUDIT",
        "",
        "SEED NUMBER: 12345.00" + blanks(31) + "FRAME SIZE: " + blanks(12) + "600",
        "",
        "",
        "     FILE OF RANDOM NUMBERS: /audit/sets2.txt",
        "",
        "     TOTAL RANDOM NUMBERS GENERATED: 8",
        "",
        "THE NUMBERS ARE IN THE FOLLOWING FORMAT IN YOUR FILE:",
        "   POSITIONS 1 THROUGH  6 - ORDER OF SELECTION",
        "   POSITIONS 7 THROUGH 17 - FIRST NUMBER OF SET",
        "   POSITIONS 18 THROUGH 30 - SECOND NUMBER OF SET",
        "EACH COLUMN OF NUMBERS IS RIGHT JUSTIFIED.",
        "",
        "",
        "Selection   First       Second",
        "  Order    Number       Number",
        ending({{6, "3"}, {17, "7"}, {30, "11"}}),
        ending({{6, "1"}, {17, "10"}, {30, "1"}}),
        ending({{6, "2"}, {17, "12"}, {30, "8"}}),
        ending({{6, "5"}, {17, "13"}, {30, "11"}}),
        ending({{6, "4"}, {17, "14"}, {30, "27"}}),
        ending({{6, "6"}, {17, "9"}, {30, "19"}}),
        ending({{6, "7"}, {17, "19"}, {30, "29"}}),
        ending({{6, "8"}, {17, "18"}, {30, "19"}}),
    };
    EXPECT_EQ(writtenLines([&](auto& w) {
                  writeRandomNumberTextReport(w, run, "/audit/sets2.txt", randomSetLayout(2));
              }),
              expected);
}

// The set drawn seventh of each size in every file: (12, 345), (12, 345, 6789) and
// (12, 345, 6, 7890), their columns as the report legends and printer heads place them.
TEST_F(RandomSetReport, ColumnsOfOneSetInEveryFile) {
    const struct {
        int setSize;
        DrawnRow set;
        std::string textLine;
        std::string flatRecord;
        std::string printedLine;
        std::string lastLegendLine;
        std::string printedHead;
    } cases[] = {
        {2,
         {7, {12, 345}},
         ending({{6, "7"}, {17, "12"}, {30, "345"}}),
         "0007"
         "0000000012"
         "0000000345",
         ending({{9, "7"}, {12, " - "}, {23, "12"}, {36, "345"}}),
         "  Order    Number       Number",
         "SELECTION    FIRST NBR.  SECOND NBR.   SELECTION    FIRST NBR.   SECOND NBR."},
        {3,
         {7, {12, 345, 6789}},
         ending({{6, "7"}, {17, "12"}, {30, "345"}, {43, "6789"}}),
         "0007"
         "0000000012"
         "0000000345"
         "0000006789",
         ending({{9, "7"}, {12, " - "}, {23, "12"}, {36, "345"}, {49, "6,789"}}),
         "  Order    Number       Number       Number",
         "SELECTION    FIRST NBR.  SECOND NBR.   THIRD NBR."},
        {4,
         {7, {12, 345, 6, 7890}},
         ending({{6, "7"}, {17, "12"}, {30, "345"}, {43, "6"}, {56, "7890"}}),
         "0007"
         "0000000012"
         "0000000345"
         "0000000006"
         "0000007890",
         ending({{9, "7"}, {12, " - "}, {23, "12"}, {36, "345"}, {49, "6"}, {63, "7,890"}}),
         "  Order    Number       Number       Number       Number",
         "SELECTION    FIRST NBR.  SECOND NBR.   THIRD NBR.   FOURTH NBR."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setSize);
        const RandomOutputLayout& layout = randomSetLayout(c.setSize);
        RandomNumberRun run;
        run.sequentialCount = 1;
        run.sequential = {c.set};
        const auto text =
            writtenLines([&](auto& w) { writeRandomNumberTextReport(w, run, "t", layout); });
        EXPECT_EQ(text.back(), c.textLine);
        EXPECT_EQ(text[text.size() - 2], c.lastLegendLine);
        const auto flat =
            writtenLines([&](auto& w) { writeRandomNumberFlatFile(w, run, "f", layout); });
        EXPECT_EQ(flat.back(), c.flatRecord);
        EXPECT_EQ(flat.size(), 13u); // twelve heading lines, one record
        CapturedPrinter printer;
        printRandomNumberReport(run, printer, layout);
        EXPECT_EQ(printer.pages[0][10], c.printedHead);
        EXPECT_EQ(printer.pages[0][12], c.printedLine);
    }
}

// Sets of three and four: the text report begins with two empty lines, its legend names every
// number; the flat file keeps one empty line after its total and has no closing line.
TEST_F(RandomSetReport, LegendsAndHeadingsOfThreeAndFour) {
    const RandomNumberRun run = runOf(4, 0, 0);
    const auto four = writtenLines(
        [&](auto& w) { writeRandomNumberTextReport(w, run, "t4", randomSetLayout(4)); });
    ASSERT_EQ(four.size(), 25u); // the report of no sets: its 25 opening lines
    EXPECT_EQ(four[0], "");
    EXPECT_EQ(four[1], "");
    EXPECT_EQ(four[2], blanks(31) + "Windows TOLVANE");
    EXPECT_EQ(four[12], "     TOTAL RANDOM NUMBERS GENERATED: ");
    EXPECT_EQ(four[18], "   POSITIONS 31 THROUGH 43 - THIRD NUMBER OF SET");
    EXPECT_EQ(four[19], "   POSITIONS 44 THROUGH 56 - FOURTH NUMBER OF SET");
    EXPECT_EQ(four[20], "EACH COLUMN OF NUMBERS IS RIGHT JUSTIFIED.");
    EXPECT_EQ(four[23], "Selection   First       Second        Third       Fourth");

    const auto three = writtenLines(
        [&](auto& w) { writeRandomNumberTextReport(w, runOf(3, 1, 0), "t3", randomSetLayout(3)); });
    ASSERT_EQ(three.size(), 25u); // two empty lines, 12 heading lines, 10 legend lines, one set
    EXPECT_EQ(three[18], "   POSITIONS 31 THROUGH 43 - THIRD NUMBER OF SET");
    EXPECT_EQ(three[22], "Selection   First       Second        Third");

    const auto flat = writtenLines([&](auto& w) {
        writeRandomNumberFlatFile(w, runOf(3, 1, 1), "/x/flat", randomSetLayout(3));
    });
    ASSERT_EQ(flat.size(), 14u);
    EXPECT_EQ(flat[8], "     FILE OF RANDOM NUMBERS: /x/flat");
    EXPECT_EQ(flat[11], "");
    EXPECT_EQ(flat[12], "0001000000000100000000100000000100");
    EXPECT_EQ(flat[13], "0002000000000200000000200000000200");
}

// Frame sizes wider than their 15 columns are written whole after "FRAME SIZE: ".
TEST_F(RandomSetReport, WideFrameSizeIsWrittenWhole) {
    RandomNumberRun run = runOf(4, 0, 0);
    run.frameSize = 1e16;
    const auto lines =
        writtenLines([&](auto& w) { writeRandomNumberFlatFile(w, run, "f", randomSetLayout(4)); });
    EXPECT_EQ(lines[5], "SEED NUMBER: 1.00" + blanks(35) + "FRAME SIZE: 10,000,000,000,000,000");
}

// Printed pages of sets of two: two sets a line, 46 lines a page; an odd last set stands alone.
TEST_F(RandomSetReport, SetsOfTwoPrintTwoALine) {
    CapturedPrinter printer;
    printRandomNumberReport(runOf(2, 93, 0), printer, randomSetLayout(2));
    ASSERT_EQ(printer.pages.size(), 2u);
    const auto& page1 = printer.pages[0];
    ASSERT_EQ(page1.size(), 12u + 46u + 1u);
    EXPECT_EQ(page1[0], blanks(31) + "Windows TOLVANE");
    EXPECT_EQ(page1[2], "Date: 10/3/2007" + blanks(12) + "Random Number Generator" + blanks(18) +
                            "Time: 14:05");
    EXPECT_EQ(page1[5],
              "SEED NUMBER: 1.00" + blanks(34) + "FRAME SIZE: " + blanks(2) + "1,000,000,000");
    EXPECT_EQ(page1[7], blanks(24) + "93 Random Numbers in Sequential Order");
    EXPECT_EQ(page1[9], " ORDER OF                               ORDER OF");
    EXPECT_EQ(page1[12], ending({{9, "1"},
                                 {12, " - "},
                                 {23, "1"},
                                 {36, "10"},
                                 {48, "2"},
                                 {51, " - "},
                                 {62, "2"},
                                 {76, "20"}}));
    EXPECT_EQ(page1.back(), blanks(70) + "Page: 1");
    const auto& page2 = printer.pages[1];
    ASSERT_EQ(page2.size(), 12u + 45u + 1u);
    EXPECT_EQ(page2[7], blanks(24) + "93 Random Numbers in Sequential Order");
    EXPECT_EQ(page2[12], ending({{9, "93"}, {12, " - "}, {23, "93"}, {36, "930"}}));
    EXPECT_EQ(page2[13], "");
    EXPECT_EQ(page2.back(), blanks(70) + "Page: 2");
    EXPECT_TRUE(printer.ended);
}

// The page counts of the worked examples (one set a line for sets of three and four, two for
// sets of two).
TEST_F(RandomSetReport, PagesOfOneSetALine) {
    const struct {
        int setSize;
        int sequential;
        int spares;
        std::vector<std::size_t> pageSizes;
        std::string spareTitle; // the title on the last page
    } cases[] = {
        // 47 sets: page 1 with 46, page 2 with one set and 44 empty lines.
        {3, 47, 0, {12 + 46 + 1, 12 + 1 + 44 + 1}, "47 Random Numbers in Sequential Order"},
        // 46 sets fill page 1 exactly; the spares start page 2.
        {4, 46, 3, {12 + 46 + 1, 12 + 3 + 42 + 1}, "3 Random Numbers in Generated Order"},
        // No sequential sets: page 1 is the spares' page.
        {4, 0, 2, {12 + 2 + 43 + 1}, "2 Random Numbers in Generated Order"},
        // Nothing drawn: one page of 45 empty lines and the page line.
        {3, 0, 0, {45 + 1}, ""},
        {2, 0, 0, {45 + 1}, ""},
        // 92 sets of two fill one page exactly: no empty line before its page line.
        {2, 92, 0, {12 + 46 + 1}, "92 Random Numbers in Sequential Order"},
        // Sets of two and spares: the spares begin a new page.
        {2, 3, 3, {12 + 2 + 43 + 1, 12 + 2 + 43 + 1}, "3 Random Numbers in Generated Order"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.setSize << " " << c.sequential << " " << c.spares);
        CapturedPrinter printer;
        printRandomNumberReport(runOf(c.setSize, c.sequential, c.spares), printer,
                                randomSetLayout(c.setSize));
        ASSERT_EQ(printer.pages.size(), c.pageSizes.size());
        for (std::size_t p = 0; p < c.pageSizes.size(); ++p) {
            EXPECT_EQ(printer.pages[p].size(), c.pageSizes[p]) << "page " << p + 1;
            EXPECT_EQ(printer.pages[p].back(), blanks(70) + "Page: " + std::to_string(p + 1));
        }
        if (!c.spareTitle.empty()) {
            EXPECT_EQ(printer.pages.back()[7], blanks(24) + c.spareTitle);
        } else {
            EXPECT_EQ(printer.pages[0][0], "");
        }
    }
}
