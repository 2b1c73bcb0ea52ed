/*
 * Checks the three outputs of a random number run line by line: the text report, the flat file and
 * the printed pages. Each test builds a RandomNumberRun and hands it to one of the writers;
 * writtenLines sends file output through a real file and reads it back, while CapturedPrinter
 * keeps printed lines in memory, page by page. The expected lines are laid out by hand, so a
 * single blank too many fails a test. The heading carries the date and time, so the fixture fixes
 * the clock before each test and releases it afterwards.
 */
#include "randomnumbers/random_number_report.h"

#include "platform/basic/clock.h"
#include "reports/report_run.h"
#include "support/core/temporary_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

using namespace tolvane::randomnumbers;
using tolvane::platform::LocalDateTime;

namespace {
std::string blanks(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

// Month, day and hour have one digit and the minute is below ten, so the heading shows both rules:
// "1/1/2007" and "9:05" pad the minute and nothing else.
LocalDateTime newYearMorning() {
    LocalDateTime when;
    when.year = 2007;
    when.month = 1;
    when.day = 1;
    when.hour = 9;
    when.minute = 5;
    return when;
}

// The run of reference_draw.py 12345 1 1000 10 5 (tests/randomnumbers/reference).
RandomNumberRun referenceRun() {
    RandomNumberRun run;
    run.auditName = "TEST AUDIT";
    run.seedUsed = 12345.0;
    run.frameSize = 1000.0;
    run.sequentialCount = 10;
    run.spareCount = 5;
    // The sum covers both lists: 4,504 from the sequential numbers and 3,754 from the spares.
    run.sum = 8258.0;
    // Each pair is the order of selection, then the number. This list is sorted by number, so the
    // orders are mixed: 9 was drawn second and comes first.
    run.sequential = {{2, 9},   {4, 236}, {10, 337}, {5, 340}, {6, 346},
                      {1, 497}, {3, 556}, {9, 641},  {7, 658}, {8, 884}};
    // Spares continue the order at 11 and stay as drawn, so 947 stands before the smaller 852.
    run.spares = {{11, 404}, {12, 624}, {13, 927}, {14, 947}, {15, 852}};
    return run;
}

// The heading lines laid out by hand from the column rules: "Windows TOLVANE" (15 characters)
// starts at column Int(65 / 2) = 32, "Statistical Software" (20) at 30, "AUDIT: TEST AUDIT" (17)
// at 31; "FRAME SIZE: " starts at column 52 and its number ends at column 78.
std::vector<std::string> expectedHeadingTop() {
    return {blanks(31) + "Windows TOLVANE",
            blanks(29) + "Statistical Software",
            "Date: 1/1/2007" + blanks(12) + "Random Number Generator" + blanks(18) + "Time: 9:05",
            blanks(30) + "AUDIT: TEST AUDIT",
            "",
            "SEED NUMBER: 12345.00" + blanks(30) + "FRAME SIZE: " + blanks(10) + "1,000",
            "",
            ""};
}

// Writes a copy to a text file through the report channel and reads its lines back.
std::vector<std::string>
writtenLines(const std::function<void(tolvane::reports::ReportWriter&)>& body) {
    const tolvane::test_support::TemporaryFolder folder;
    const std::string path = folder.file("report.txt");
    auto writer = tolvane::reports::openTextReport(path, {});
    EXPECT_TRUE(writer.ok());
    body(writer.value());
    // The report must be finished before the file is opened for reading, or lines still held by
    // the writer could be absent.
    EXPECT_TRUE(writer->finish().ok());
    std::vector<std::string> lines;
    std::ifstream in(path);
    // getline drops the line ends, and a newline at the very end adds no empty entry, so back() is
    // the last line written.
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

class RandomNumberReport : public ::testing::Test {
protected:
    void SetUp() override { tolvane::platform::setFixedClock(newYearMorning()); }
    // GoogleTest calls TearDown even when an ASSERT_ ends the test early, so the fixed time does
    // not carry over into later tests.
    void TearDown() override { tolvane::platform::setFixedClock(std::nullopt); }
};

struct CapturedPrinter : tolvane::platform::PrinterSink {
    std::string font;
    int size = 0;
    // The 1 is a count, giving one empty page. printLine needs it, because it appends to
    // pages.back() before any newPage call.
    std::vector<std::vector<std::string>> pages{1};
    bool ended = false;
    void setFont(const std::string& family, int pointSize) override {
        font = family;
        size = pointSize;
    }
    void printLine(const std::string& text) override { pages.back().push_back(text); }
    void newPage() override { pages.emplace_back(); }
    void endDocument() override { ended = true; }
};

// Sequential number i is 10 i and every spare is 7, so sums are easy to work out: runOf(139, 0)
// gives 10 × 9,730 = 97,300. The orders of the spares follow on from the sequential ones.
RandomNumberRun runOf(int sequential, int spares) {
    RandomNumberRun run;
    run.auditName = "A";
    run.seedUsed = 1.0;
    run.frameSize = 100000.0;
    run.sequentialCount = sequential;
    run.spareCount = spares;
    for (int i = 1; i <= sequential; ++i) {
        run.sequential.push_back({i, i * 10});
        run.sum += i * 10;
    }
    for (int i = 1; i <= spares; ++i) {
        run.spares.push_back({sequential + i, 7});
        run.sum += 7;
    }
    return run;
}
} // namespace

TEST_F(RandomNumberReport, TextReportOfTheReferenceRun) {
    std::vector<std::string> expected = expectedHeadingTop();
    const std::vector<std::string> rest = {
        "     FILE OF RANDOM NUMBERS: /audit/run7.txt",
        "",
        "     TOTAL RANDOM NUMBERS GENERATED: 15",
        "",
        "THE NUMBERS ARE IN THE FOLLOWING FORMAT IN YOUR FILE:",
        "   POSITIONS 1 THROUGH  6 - ORDER OF SELECTION",
        "   POSITIONS 7 THROUGH 17 - RANDOM NUMBER",
        "EACH COLUMN OF NUMBERS IS RIGHT JUSTIFIED.",
        "",
        "",
        "Selection",
        "  Order     Value",
        "     2          9",
        "     4        236",
        "    10        337",
        "     5        340",
        "     6        346",
        "     1        497",
        "     3        556",
        "     9        641",
        "     7        658",
        "     8        884",
        "    11        404",
        "    12        624",
        "    13        927",
        "    14        947",
        "    15        852",
        "",
        "SUMMATION OF RANDOM NUMBERS = 8,258",
    };
    expected.insert(expected.end(), rest.begin(), rest.end());
    EXPECT_EQ(writtenLines([](auto& w) {
                  writeRandomNumberTextReport(w, referenceRun(), "/audit/run7.txt");
              }),
              expected);
}

// A record is the order in 4 digits and the number in 10, both filled with zeros and without a
// separator: order 2, number 9 gives 0002 0000000009 written together. The legend and column heads
// of the text report are absent.
TEST_F(RandomNumberReport, FlatFileOfTheReferenceRun) {
    std::vector<std::string> expected = expectedHeadingTop();
    const std::vector<std::string> rest = {
        "     FILE OF RANDOM NUMBERS: /audit/run7",
        "",
        "     TOTAL RANDOM NUMBERS GENERATED: 15",
        "",
        "",
        "00020000000009",
        "00040000000236",
        "00100000000337",
        "00050000000340",
        "00060000000346",
        "00010000000497",
        "00030000000556",
        "00090000000641",
        "00070000000658",
        "00080000000884",
        "00110000000404",
        "00120000000624",
        "00130000000927",
        "00140000000947",
        "00150000000852",
        "",
        "SUMMATION OF RANDOM NUMBERS = 8,258",
    };
    expected.insert(expected.end(), rest.begin(), rest.end());
    EXPECT_EQ(
        writtenLines([](auto& w) { writeRandomNumberFlatFile(w, referenceRun(), "/audit/run7"); }),
        expected);
}

TEST_F(RandomNumberReport, SeedBelowOneAndEmptyCounts) {
    RandomNumberRun run;
    run.seedUsed = 0.5;
    run.frameSize = 1.0;
    // The run has no numbers, so the total and the sum stay empty after their labels instead of
    // showing 0. A seed below one keeps its leading zero, and the frame size still ends in column
    // 78.
    const auto lines = writtenLines([&](auto& w) { writeRandomNumberTextReport(w, run, "x"); });
    EXPECT_EQ(lines[3], blanks(35) + "AUDIT: ");
    EXPECT_EQ(lines[5], "SEED NUMBER: 0.50" + blanks(34) + "FRAME SIZE: " + blanks(14) + "1");
    EXPECT_EQ(lines[10], "     TOTAL RANDOM NUMBERS GENERATED: ");
    EXPECT_EQ(lines.back(), "SUMMATION OF RANDOM NUMBERS = ");
    EXPECT_EQ(lines.size(), 22u);
}

TEST_F(RandomNumberReport, PrintedPagesOfTheReferenceRun) {
    CapturedPrinter printer;
    printRandomNumberReport(referenceRun(), printer);
    EXPECT_EQ(printer.font, "courier new");
    EXPECT_EQ(printer.size, 12);
    EXPECT_TRUE(printer.ended);
    ASSERT_EQ(printer.pages.size(), 2u);

    std::vector<std::string> heading = expectedHeadingTop();
    heading.pop_back(); // the page heading has one empty line before its section title
    const std::vector<std::string> columns = {
        "", " ORDER OF        RANDOM    ORDER OF        RANDOM    ORDER OF        RANDOM",
        "SELECTION        NUMBER   SELECTION        NUMBER   SELECTION        NUMBER", ""};
    std::vector<std::string> page1 = heading;
    page1.push_back(blanks(24) + "10 Random Numbers in Sequential Order");
    page1.insert(page1.end(), columns.begin(), columns.end());
    // Pairs end at columns 9, 23 / 35, 49 / 61, 75.
    page1.push_back("        2 -           9           4 -         236          10 -         337");
    page1.push_back("        5 -         340           6 -         346           1 -         497");
    page1.push_back("        3 -         556           9 -         641           7 -         658");
    page1.push_back("        8 -         884");
    // Four number lines are already counted, so counts 5 to 45 add 41 empty lines. The page line
    // then comes after 12 heading lines and 45 counted ones.
    for (int count = 5; count <= 45; ++count) {
        page1.push_back("");
    }
    page1.push_back(blanks(70) + "Page: 1");
    EXPECT_EQ(printer.pages[0], page1);

    std::vector<std::string> page2 = heading;
    page2.push_back(blanks(24) + "5 Random Numbers in Generated Order");
    page2.insert(page2.end(), columns.begin(), columns.end());
    page2.push_back("       11 -         404          12 -         624          13 -         927");
    page2.push_back("       14 -         947          15 -         852");
    page2.push_back("");
    page2.push_back("     SUMMATION OF RANDOM NUMBERS = 8,258");
    // The count here starts from two number lines, the empty line and the summation, which again
    // makes 4.
    for (int count = 5; count <= 45; ++count) {
        page2.push_back("");
    }
    page2.push_back(blanks(70) + "Page: 2");
    EXPECT_EQ(printer.pages[1], page2);
}

TEST_F(RandomNumberReport, HundredThirtyNineNumbersBreakAfterFortySixLines) {
    CapturedPrinter printer;
    printRandomNumberReport(runOf(139, 0), printer);
    ASSERT_EQ(printer.pages.size(), 2u);
    // 12 heading lines, 46 number lines, the page line.
    ASSERT_EQ(printer.pages[0].size(), 12u + 46u + 1u);
    EXPECT_EQ(printer.pages[0][12 + 45].substr(0, 11), "      136 -");
    EXPECT_EQ(printer.pages[0].back(), blanks(70) + "Page: 1");
    const auto& page2 = printer.pages[1];
    EXPECT_EQ(page2[12], "      139 -       1,390");
    EXPECT_EQ(page2[13], "");
    EXPECT_EQ(page2[14], "     SUMMATION OF RANDOM NUMBERS = 97,300");
    // Lines 1 and the summation's 2 count; blank lines for counts 4 to 45.
    EXPECT_EQ(page2.size(), 12u + 3u + 42u + 1u);
    EXPECT_EQ(page2.back(), blanks(70) + "Page: 2");
}

// Three spares fill their line, which adds an empty line to the usual one before the summation. In
// the reference run the last line holds two spares and a single empty line follows.
TEST_F(RandomNumberReport, FullLastSpareLineIsFollowedByAnEmptyLine) {
    CapturedPrinter printer;
    printRandomNumberReport(runOf(0, 3), printer);
    ASSERT_EQ(printer.pages.size(), 1u);
    const auto& page = printer.pages[0];
    EXPECT_EQ(page[7], blanks(24) + "3 Random Numbers in Generated Order");
    EXPECT_EQ(page[12].substr(0, 11), "        1 -");
    EXPECT_EQ(page[13], "");
    EXPECT_EQ(page[14], "");
    EXPECT_EQ(page[15], "     SUMMATION OF RANDOM NUMBERS = 21");
}

// Without numbers there is no heading at all: the page opens with the empty line and the summation
// label, with no sum after it.
TEST_F(RandomNumberReport, NothingDrawnPrintsOnlyTheSum) {
    CapturedPrinter printer;
    printRandomNumberReport(runOf(0, 0), printer);
    ASSERT_EQ(printer.pages.size(), 1u);
    EXPECT_EQ(printer.pages[0][0], "");
    EXPECT_EQ(printer.pages[0][1], "     SUMMATION OF RANDOM NUMBERS = ");
}

TEST_F(RandomNumberReport, WideValuesPushOnlyThemselvesRight) {
    RandomNumberRun run = runOf(0, 0);
    run.sequentialCount = 2;
    run.sequential = {{1, 2147483647}, {2, 5}};
    CapturedPrinter printer;
    printRandomNumberReport(run, printer);
    // The largest 32-bit number needs 13 characters and ends in column 25 instead of 23. The gap
    // after it shrinks by two, so the second pair still ends in columns 35 and 49.
    EXPECT_EQ(printer.pages[0][12], "        1 - 2,147,483,647         2 -           5");
}
