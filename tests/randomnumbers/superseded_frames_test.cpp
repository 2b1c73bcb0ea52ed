// The runs of the earlier frames forms: the item counted back from the frame's high number,
// the seeded draws against tests/randomnumbers/reference/reference_frames.py (--full-precision
// for the single-stage form; the sets-of-two form rounds its seed to two decimals), the
// requests refused before any file is touched, and the report, flat file and printed pages in
// the earlier layout (lines written by hand from their column rules).
#include "randomnumbers/superseded/superseded_runs.h"

#include "platform/basic/clock.h"
#include "platform/database/database.h"
#include "randomnumbers/random_number_report.h"
#include "support/core/file_contents.h"
#include "support/core/random_requests.h"
#include "support/core/random_run_fixture.h"
#include "support/core/report_lines.h"
#include "support/core/temporary_folder.h"
#include "support/core/written_outputs.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace tolvane::randomnumbers;
namespace fs = std::filesystem;
using tolvane::test_support::blanks;
using tolvane::test_support::CapturedPrinter;
using tolvane::test_support::ending;
using tolvane::test_support::readLines;
using tolvane::test_support::tableRows;
namespace db = tolvane::platform::database;

using tolvane::test_support::withTypedSeed;

namespace {
// Frames 101..150, 7..9 and 1..100: cumulative sizes 50, 53 and 153.
const std::vector<FrameRanges> itemFrames = {{101, 150, 0, 0}, {7, 9, 0, 0}, {1, 100, 0, 0}};
// Frame 1: sub-frames 1..3 of items 1..10; frame 2: sub-frames 5..6 of items 101..104.
const std::vector<FrameRanges> subFrames = {{1, 3, 1, 10}, {5, 6, 101, 104}};

class SupersededFramesTest : public tolvane::test_support::RandomRunFixture {
protected:
    SupersededFramesTest() : RandomRunFixture({2007, 10, 3, 9, 5, 30}) {}

    FramesInputs inputsOf(bool twoNumbers) const {
        FramesInputs inputs;
        withTypedSeed(inputs, "2007.123");
        inputs.sequential = "4";
        inputs.spares = "2";
        inputs.frames = twoNumbers ? subFrames : itemFrames;
        inputs.rule = twoNumbers ? FrameItemRule::SubFrames : FrameItemRule::ItemFromHigh;
        inputs.seedRule = twoNumbers ? SeedRule::RoundedToTwoDecimals : SeedRule::FullPrecision;
        inputs.variant = supersededFramesVariant(twoNumbers);
        toTextAndFlat(inputs, "frames");
        return inputs;
    }
};
} // namespace

// The worked example of frames 101..150, 7..9 and 1..100: 50 is item 150 of frame 1, 51 item 7
// of frame 2, 53 item 9 of frame 2, 54 item 1 of frame 3; counted back from the high number or
// forward from the low number, the item is the same.
TEST(SupersededFramesMap, ItemCountedBackFromTheHighNumber) {
    const std::vector<double> cumulative = {50, 53, 153};
    const struct {
        std::int64_t r;
        FramePlace place;
    } cases[] = {{1, {1, 0, 101}}, {50, {1, 0, 150}}, {51, {2, 0, 7}},
                 {53, {2, 0, 9}},  {54, {3, 0, 1}},   {153, {3, 0, 100}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.r);
        EXPECT_EQ(placeOfNumber(c.r, itemFrames, cumulative, FrameItemRule::ItemFromHigh), c.place);
        EXPECT_EQ(placeOfNumber(c.r, itemFrames, cumulative, FrameItemRule::ItemRange), c.place);
    }
}

// The single-stage form's run: reference_frames.py --full-precision 2007.123 4 2 101-150 7-9
// 1-100, its text report with the closing block after the rows, its flat file of records alone.
TEST_F(SupersededFramesTest, SingleStageRunInTheEarlierLayout) {
    const RandomRunOutcome outcome = runFrames(inputsOf(false), environment_, state_);
    ASSERT_TRUE(outcome.completed()) << outcome.refusal->message;
    EXPECT_EQ(state_.SeedUsed, 2007.123);
    const std::vector<std::string> text = {
        ending({{6, "1"}, {20, "46"}, {29, "1"}, {42, "146"}}),
        ending({{6, "2"}, {20, "62"}, {29, "3"}, {42, "9"}}),
        ending({{6, "4"}, {20, "85"}, {29, "3"}, {42, "32"}}),
        ending({{6, "3"}, {20, "134"}, {29, "3"}, {42, "81"}}),
        ending({{6, "5"}, {20, "16"}, {29, "1"}, {42, "116"}}),
        ending({{6, "6"}, {20, "35"}, {29, "1"}, {42, "135"}}),
        "",
        "",
        blanks(31) + "Windows TOLVANE",
        blanks(29) + "Statistical Software",
        "Date: 10/3/2007" + blanks(12) + "Random Number Generator" + blanks(19) + "Time: 9:05",
        blanks(30) + "AUDIT: TEST AUDIT",
        "",
        "SEED NUMBER: 2007.123" + blanks(28) + "UNIVERSE SIZE: " + blanks(12) + "153",
        "",
        "",
        "     FILE OF RANDOM NUMBERS: " + path("frames.txt"),
        "",
        "     TOTAL RANDOM NUMBERS GENERATED: 6",
        "",
        "THE NUMBERS ARE IN THE FOLLOWING FORMAT IN YOUR FILE:",
        "   POSITIONS  1 THROUGH  6 - ORDER OF SELECTION",
        "   POSITIONS  7 THROUGH 20 - RANDOM NUMBER",
        "   POSITIONS 21 THROUGH 29 - FRAME NUMBER",
        "   POSITIONS 30 THROUGH 42 - ITEM NUMBER WITHIN FRAME",
        "EACH COLUMN OF NUMBERS IS RIGHT JUSTIFIED.",
    };
    EXPECT_EQ(readLines(path("frames.txt")), text);
    EXPECT_EQ(
        readLines(path("frames")),
        (std::vector<std::string>{"0001000000004600010000000146", "0002000000006200030000000009",
                                  "0004000000008500030000000032", "0003000000013400030000000081",
                                  "0005000000001600010000000116", "0006000000003500010000000135"}));
}

// The sets-of-two form rounds its seed to two decimals and shows it rounded, so it draws as
// the current form does: reference_frames.py 2007.12 4 2 1-3/1-10 5-6/101-104.
TEST_F(SupersededFramesTest, SetsOfTwoRunRoundsItsSeed) {
    const RandomRunOutcome outcome = runFrames(inputsOf(true), environment_, state_);
    ASSERT_TRUE(outcome.completed()) << outcome.refusal->message;
    EXPECT_EQ(state_.SeedUsed, 2007.12);
    const auto text = readLines(path("frames.txt"));
    ASSERT_EQ(text.size(), 6u + 21u);
    EXPECT_EQ(text[0], ending({{6, "4"}, {20, "21"}, {29, "1"}, {42, "3"}, {55, "1"}}));
    EXPECT_EQ(text[3], ending({{6, "3"}, {20, "36"}, {29, "2"}, {42, "6"}, {55, "102"}}));
    EXPECT_EQ(text[5], ending({{6, "6"}, {20, "16"}, {29, "1"}, {42, "2"}, {55, "6"}}));
    EXPECT_EQ(text[10], "Date: 10/3/2007" + blanks(12) + "Random Number Generator" + blanks(18) +
                            "Time: 9:05");
    EXPECT_EQ(text[13],
              "SEED NUMBER: 2007.12" + blanks(29) + "UNIVERSE SIZE: " + blanks(13) + "38");
    EXPECT_EQ(text[25], "   POSITIONS 43 THROUGH 55 - ITEM NUMBER WITHIN THE SUB-FRAME");
    EXPECT_EQ(readLines(path("frames"))[0], "00040000000021000100000000030000000001");
}

// Empty quantity boxes and a universe smaller than the request (a draw that could never end)
// are refused before any file is made.
TEST_F(SupersededFramesTest, RefusalsBeforeAnyFile) {
    const struct {
        const char* sequential;
        const char* spares;
        const char* message;
    } cases[] = {
        {"", "2", "You need to enter the number of random values to generate."},
        {"4", "", "You need to enter the number of spares to generate."},
        {"150", "4",
         "The universe size is less than the number of random numbers requested.  "
         "Re-enter the quantities of random numbers and the low/high values."},
    };
    for (const bool twoNumbers : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.message);
            FramesInputs inputs = inputsOf(twoNumbers);
            inputs.sequential = c.sequential;
            inputs.spares = c.spares;
            const RandomRunOutcome outcome = runFrames(inputs, environment_, state_);
            ASSERT_FALSE(outcome.completed());
            EXPECT_EQ(outcome.refusal->message, c.message);
            EXPECT_TRUE(fs::is_empty(folder_));
        }
    }
}

// The printed pages: "courier", 48 number lines a page (12 heading lines, 48 number lines, the
// page line), the earlier column heads, a zero item left blank, "UNIVERSE SIZE: " from column
// 50 with the seed at full precision.
TEST_F(SupersededFramesTest, PrintedPagesHoldFortyEightNumbers) {
    RandomNumberRun run;
    run.auditName = "A";
    run.seedUsed = 12.5;
    run.frameSize = 1000;
    run.sequentialCount = 49;
    for (int i = 1; i <= 49; ++i) {
        run.sequential.push_back({i, {1000 + i, 2, i - 1}}); // item 0 first
    }
    CapturedPrinter printer;
    printRandomNumberReport(run, printer, supersededFrameLayout(false));
    EXPECT_EQ(printer.font, "courier");
    ASSERT_EQ(printer.pages.size(), 2u);
    const auto& first = printer.pages[0];
    ASSERT_EQ(first.size(), 61u);
    EXPECT_EQ(first[5],
              "SEED NUMBER: 12.50" + blanks(31) + "UNIVERSE SIZE: " + blanks(10) + "1,000");
    EXPECT_EQ(first[9], blanks(14) + " ORDER OF   RANDOM        - CONVERTED NUMBER -");
    EXPECT_EQ(first[10], blanks(14) + "SELECTION        NUMBER    FRAME  ITEM NUMBER");
    EXPECT_EQ(first[12], ending({{23, "1"}, {37, "1,001"}, {46, "2"}}) + blanks(13)); // item 0
    EXPECT_EQ(first[59], ending({{23, "48"}, {37, "1,048"}, {46, "2"}, {59, "47"}}));
    EXPECT_EQ(first[60], blanks(70) + "Page: 1");
    EXPECT_EQ(printer.pages[1][12], ending({{23, "49"}, {37, "1,049"}, {46, "2"}, {59, "48"}}));
    EXPECT_EQ(printer.pages[1].size(), 61u);
}

// A universe of the items 0 to 9, every item drawn (reference_frames.py --full-precision 5 10 0
// 0-9 numbers them 1 to 10): the workbook read back with another tool leaves item 0 blank
// under the earlier titles and "Universe Size"; the tables, read through the database layer,
// have a single-precision seed and no date or time, and keep item 0.
TEST_F(SupersededFramesTest, WorkbookAndTablesOfTheEarlierLayout) {
    FramesInputs inputs = inputsOf(false);
    inputs.frames = {{0, 9, 0, 0}};
    inputs.sequential = "10";
    inputs.spares = "0";
    inputs.seedText = "5";
    inputs.textFile = inputs.flatFile = false;
    inputs.excelFile = inputs.accessFile = true;
    inputs.workbookFileName = path("frames.xlsx");
    inputs.databaseFileName = path("frames.sqlite");
    environment_.askTableName = [](const std::string&) { return std::string("OLDFRAME"); };
    const RandomRunOutcome outcome = runFrames(inputs, environment_, state_);
    ASSERT_TRUE(outcome.completed()) << outcome.refusal->message;
    EXPECT_EQ(outcome.messages.back(),
              "Array has been transferred to Excel workbook " + path("frames.xlsx") + ".");

    const std::string dump = dumpWorkbook(path("frames.xlsx"));
    for (const std::string line :
         {"A1 | '    Windows TOLVANE' | b | - | General\n",
          "A3 | '            Random Number Generator' | b | - | General\n",
          "E6 | 'Seed Number' | b | center | General\nF6 | 'Universe Size' | b | center | "
          "General\n",
          "B7 | 1 | - | center | General\nC7 | 1 | - | center | General\nE7 | 5 | - | "
          "center | General\n", // item 0 left blank
          "D8 | 1 | - | center | General\n"}) {
        EXPECT_NE(dump.find(line), std::string::npos) << line << "\nin\n" << dump;
    }

    auto database = db::openDatabase(path("frames.sqlite"));
    ASSERT_TRUE(database.ok()) << database.error();
    const auto fields = database.value()->fields("OLDFRAME-Values");
    ASSERT_TRUE(fields.ok());
    std::vector<std::string> names;
    for (const auto& field : *fields) {
        names.push_back(field.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Order", "Number", "Frame", "Item", "Seed-Number"}));
    EXPECT_EQ(fields->back().type, db::FieldType::Single);
    const auto rows = tableRows(*database.value(), "OLDFRAME-Values");
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(std::vector<std::string>(rows[0].begin() + 1, rows[0].end()),
              (std::vector<std::string>{"1", "1", "0", "5"}));
}
