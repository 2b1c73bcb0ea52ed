// A frames run from its boxes to its files: the seeded numbers with their frames and items in
// every file (reference_frames.py), the columns laid out by hand from the frames' report
// rules, the workbook read back with openpyxl, the tables through the database layer, and the
// refusals that stop a run before any file is touched.
#include "randomnumbers/frames_run.h"

#include "platform/database/database.h"
#include "support/core/file_contents.h"
#include "support/core/random_requests.h"
#include "support/core/random_run_fixture.h"
#include "support/core/report_lines.h"
#include "support/core/written_outputs.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace tolvane::randomnumbers;
namespace fs = std::filesystem;
namespace db = tolvane::platform::database;
using tolvane::test_support::blanks;
using tolvane::test_support::CapturedPrinter;
using tolvane::test_support::ending;
using tolvane::test_support::readLines;
using tolvane::test_support::tableRows;

using tolvane::test_support::withTypedSeed;

namespace {
// Supplies the inputs that the tests run. Each builder starts from the one before it and overrides
// what differs, so a change to singleStage() also reaches setsOfTwo() and wideSubFrames() unless
// they overwrite that field. The expected rows depend on the seed, quantities and frames together;
// changing one of them means working out the rows again.
class FramesRunTest : public tolvane::test_support::RandomRunFixture {
protected:
    // The clock stands at 14:05:30, while the reports and tables below expect "14:05", so the
    // seconds must not appear in any output. OUTFRAME is the stem of the two table names that the
    // database test reads back.
    FramesRunTest() : RandomRunFixture({2007, 10, 3, 14, 5, 30}, "OUTFRAME") {}

    // reference_frames.py 345 5 3 1-100 201-250 5-5, to the text and flat files.
    FramesInputs singleStage() const {
        // The three frames hold 100, 50 and 1 items, so N = 151 and the cumulative sizes are 100,
        // 150 and 151. The rule is not set here; the expected rows treat each pair as a plain
        // range of items.
        FramesInputs inputs;
        withTypedSeed(inputs, "345");
        inputs.sequential = "5";
        inputs.spares = "3";
        inputs.frames = {{1, 100}, {201, 250}, {5, 5}};
        toTextAndFlat(inputs, "frames");
        return inputs;
    }

    // reference_frames.py 12.5 6 2 1-3/10-12 5-6/1-2 100-101/40000-40005.
    FramesInputs setsOfTwo() const {
        // With the sub-frame rule a frame holds sub-frames times items: 3 x 3 = 9, 2 x 2 = 4 and 2
        // x 6 = 12, so the cumulative sizes are 9, 13 and 25. The output choices and file names
        // are those of singleStage().
        FramesInputs inputs = singleStage();
        inputs.rule = FrameItemRule::SubFrames;
        inputs.sequential = "6";
        inputs.spares = "2";
        inputs.frames = {{1, 3, 10, 12}, {5, 6, 1, 2}, {100, 101, 40000, 40005}};
        inputs.seedText = "12.5";
        return inputs;
    }

    // reference_frames.py 4711.25 4 3 1-20/1-500 7-7/3-4 100-101/40000-70000, to the database
    // and the workbook.
    FramesInputs wideSubFrames() const {
        // The frames hold 20 x 500 = 10,000, 1 x 2 = 2 and 2 x 30,001 = 60,002 items, 70,004
        // together. The third frame gives item numbers above 32,767, which a 16-bit column could
        // not hold.
        FramesInputs inputs = setsOfTwo();
        inputs.sequential = "4";
        inputs.spares = "3";
        inputs.frames = {{1, 20, 1, 500}, {7, 7, 3, 4}, {100, 101, 40000, 70000}};
        inputs.seedText = "4711.25";
        // The text and flat files chosen by the base inputs have to be switched off here, since
        // their names stay filled in.
        inputs.textFile = inputs.flatFile = false;
        inputs.accessFile = inputs.excelFile = true;
        inputs.databaseFileName = path("audit.sqlite");
        inputs.workbookFileName = path("frames.xlsx");
        return inputs;
    }
};
} // namespace

// The heading: "AUDIT: TEST AUDIT" (17 characters) from column Int(63 / 2) = 31; the seed with
// "######.00", "FRAME SIZE: " from column 52 and N ending in column 78.  The rows: order in
// columns 1-6, number 7-20, frame 21-29, item 30-42.
TEST_F(FramesRunTest, SingleStageTextReportAndFlatFile) {
    const RandomRunOutcome outcome = runFrames(singleStage(), environment_, state_);
    // The streamed message is evaluated when the assertion fails, so the refusal is dereferenced
    // just in the case where the run did not complete.
    ASSERT_TRUE(outcome.completed()) << outcome.refusal->message;
    EXPECT_TRUE(outcome.messages.empty());
    EXPECT_EQ(state_.FrameSize, 151.0);
    // The numbers are drawn from 1 to N over all frames, not from the low value of any one frame;
    // the frame and item are worked out from the number afterwards.
    EXPECT_EQ(state_.RangeLow, 1);
    // The cumulative sizes are indexed by frame number, so frame 1 is at index 1 and the last of
    // the three frames at index 3.
    EXPECT_EQ(state_.frames.FrameCumSize[1], 100.0);
    EXPECT_EQ(state_.frames.FrameCumSize[3], 151.0);
    const std::vector<std::string> heading = {
        blanks(31) + "Windows TOLVANE",
        blanks(29) + "Statistical Software",
        "Date: 10/3/2007" + blanks(12) + "Random Number Generator" + blanks(18) + "Time: 14:05",
        blanks(30) + "AUDIT: TEST AUDIT",
        "",
        "SEED NUMBER: 345.00" + blanks(32) + "FRAME SIZE: " + blanks(12) + "151",
        "",
        "",
        "     FILE OF RANDOM NUMBERS: " + path("frames.txt"),
        "",
        "     TOTAL RANDOM NUMBERS GENERATED: 8",
        "",
        "THE NUMBERS ARE IN THE FOLLOWING FORMAT IN YOUR FILE:",
        "   POSITIONS  1 THROUGH  6 - ORDER OF SELECTION",
        "   POSITIONS  7 THROUGH 20 - RANDOM NUMBER",
        "   POSITIONS 21 THROUGH 29 - FRAME NUMBER",
        "   POSITIONS 30 THROUGH 42 - ITEM NUMBER WITHIN FRAME",
        "EACH COLUMN OF NUMBERS IS RIGHT JUSTIFIED.",
        "",
        "",
        "Selection     Random      Frame        Item",
        "  Order       Number     Number       Number",
    };
    // The five sequential numbers come first, sorted by number and keeping their order of
    // selection (4, 5, 2, 1, 3); the three spares follow in the order drawn. Number 121 is past
    // the 100 items of frame 1, so it is item 21 of frame 2, which is 201 + 20 = 221.
    std::vector<std::string> text = heading;
    for (const auto& [order, r, frame, item] :
         std::vector<std::tuple<const char*, const char*, const char*, const char*>>{
             {"4", "5", "1", "5"},
             {"5", "35", "1", "35"},
             {"2", "53", "1", "53"},
             {"1", "61", "1", "61"},
             {"3", "121", "2", "221"},
             {"6", "122", "2", "222"},
             {"7", "50", "1", "50"},
             {"8", "127", "2", "227"}}) {
        text.push_back(ending({{6, order}, {20, r}, {29, frame}, {42, item}}));
    }
    EXPECT_EQ(readLines(path("frames.txt")), text);

    // The flat file: 19 blanks before "Time: ", "FRAME SIZE: " from column 53, the seed with
    // "#####0.00", its own name, 12 heading lines; records of 4, 10, 4 and 10 digits.
    std::vector<std::string> flat(heading.begin(), heading.begin() + 12);
    flat[2] =
        "Date: 10/3/2007" + blanks(12) + "Random Number Generator" + blanks(19) + "Time: 14:05";
    flat[5] = "SEED NUMBER: 345.00" + blanks(33) + "FRAME SIZE: " + blanks(12) + "151";
    flat[8] = "     FILE OF RANDOM NUMBERS: " + path("frames");
    // Selection 3 reads as 0003, 0000000121, 0002, 0000000221: order, number, frame and item,
    // zero-filled and with nothing between them, 28 digits in all.
    flat.insert(flat.end(), {"0004000000000500010000000005", "0005000000003500010000000035",
                             "0002000000005300010000000053", "0001000000006100010000000061",
                             "0003000000012100020000000221", "0006000000012200020000000222",
                             "0007000000005000010000000050", "0008000000012700020000000227"});
    EXPECT_EQ(readLines(path("frames")), flat);
}

// Sets of two: 17 blanks before "Time: " and "FRAME SIZE: " from column 51 in the text report;
// five legend lines; rows with the sub-frame in columns 30-42 and the item in 43-55.
TEST_F(FramesRunTest, SetsOfTwoTextReportAndFlatFile) {
    const RandomRunOutcome outcome = runFrames(setsOfTwo(), environment_, state_);
    ASSERT_TRUE(outcome.completed()) << outcome.refusal->message;
    EXPECT_EQ(state_.FrameSize, 25.0);
    const auto text = readLines(path("frames.txt"));
    // The heading has 23 lines against 22 for the single stage, because the sub-frame adds a line
    // to the legend. The rows are the 6 sequential numbers and 2 spares.
    ASSERT_EQ(text.size(), 23u + 8u);
    EXPECT_EQ(text[2], "Date: 10/3/2007" + blanks(12) + "Random Number Generator" + blanks(17) +
                           "Time: 14:05");
    EXPECT_EQ(text[5], "SEED NUMBER: 12.50" + blanks(32) + "FRAME SIZE: " + blanks(13) + "25");
    EXPECT_EQ(
        std::vector<std::string>(text.begin() + 12, text.begin() + 23),
        (std::vector<std::string>{"THE NUMBERS ARE IN THE FOLLOWING FORMAT IN YOUR FILE:",
                                  "   POSITIONS  1 THROUGH  6 - ORDER OF SELECTION",
                                  "   POSITIONS  7 THROUGH 20 - RANDOM NUMBER",
                                  "   POSITIONS 21 THROUGH 29 - FRAME NUMBER",
                                  "   POSITIONS 30 THROUGH 42 - SUB-FRAME NUMBER",
                                  "   POSITIONS 43 THROUGH 55 - ITEM NUMBER WITHIN THE SUB-FRAME",
                                  "EACH COLUMN OF NUMBERS IS RIGHT JUSTIFIED.", "", "",
                                  "Selection     Random      Frame    Sub-Frame         Item",
                                  "  Order       Number     Number       Number       Number"}));
    // These are the first and fourth sequential rows and the last spare. Number 15 lies 2 past the
    // 13 items of frames 1 and 2, so it is the second item of sub-frame 100 in frame 3, 40001.
    // Number 10 is the first item of frame 2: sub-frame 5, item 1.
    EXPECT_EQ(text[23], ending({{6, "1"}, {20, "1"}, {29, "1"}, {42, "1"}, {55, "10"}}));
    EXPECT_EQ(text[26], ending({{6, "3"}, {20, "15"}, {29, "3"}, {42, "100"}, {55, "40001"}}));
    EXPECT_EQ(text[30], ending({{6, "8"}, {20, "10"}, {29, "2"}, {42, "5"}, {55, "1"}}));
    const auto flat = readLines(path("frames"));
    ASSERT_EQ(flat.size(), 12u + 8u);
    EXPECT_EQ(flat[5], "SEED NUMBER: 12.50" + blanks(34) + "FRAME SIZE: " + blanks(13) + "25");
    // The same three rows as in the text report, found after 12 heading lines instead of 23. The
    // sub-frame adds a ten-digit field before the item, making records of 38 digits.
    EXPECT_EQ(flat[12], "00010000000001000100000000010000000010");
    EXPECT_EQ(flat[15], "00030000000015000300000001000000040001");
    EXPECT_EQ(flat[19], "00080000000010000200000000050000000001");
}

TEST_F(FramesRunTest, TablesReadBackThroughTheDatabaseLayer) {
    const RandomRunOutcome outcome = runFrames(wideSubFrames(), environment_, state_);
    ASSERT_TRUE(outcome.completed()) << outcome.refusal->message;
    // The database message comes before the workbook message, and the comparison holds them to
    // that order.
    EXPECT_EQ(
        outcome.messages,
        (std::vector<std::string>{
            "Array has been transferred to output tables in Access database " +
                path("audit.sqlite") + ".",
            "The array has been transferred to Excel workbook " + path("frames.xlsx") + "."}));
    // One prompt serves both tables: the answer is the stem, and "-Values" and "-Spares" are added
    // to it.
    ASSERT_EQ(prompts_.size(), 1u);
    EXPECT_EQ(prompts_[0], "Enter the name of the Access table to be created in database " +
                               path("audit.sqlite") +
                               ". For example, if you enter the table name OUTFRAME, the two "
                               "tables created will be OUTFRAME-Values and OUTFRAME-Spares.");
    auto database = db::openDatabase(path("audit.sqlite"));
    ASSERT_TRUE(database.ok()) << database.error();
    const auto fields = database.value()->fields("OUTFRAME-Values");
    ASSERT_TRUE(fields.ok());
    std::vector<std::string> names;
    for (const auto& field : *fields) {
        names.push_back(field.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Order", "Number", "Frame", "SubFrame", "Item",
                                               "Seed-Number", "Date", "Time"}));
    // Index 5 is Seed-Number, which must be a floating-point field for 4711.25 to keep its
    // fraction.
    EXPECT_EQ((*fields)[5].type, db::FieldType::Double);
    // Items above 32,767 are stored whole; the seed in full.
    EXPECT_EQ(tableRows(*database.value(), "OUTFRAME-Values"),
              (std::vector<std::vector<std::string>>{
                  {"2", "606", "1", "2", "106", "4711.25", "10/3/2007", "14:05"},
                  {"4", "868", "1", "2", "368", "", "", ""},
                  {"3", "40072", "3", "101", "40068", "", "", ""},
                  {"1", "65162", "3", "101", "65158", "", "", ""}}));
    // The spares table has just the five number columns; seed, date and time stand on the first
    // record of the values table. Number 35035 less the 10,002 items of the first two frames is
    // position 25,033 of sub-frame 100, so the item is 40000 + 25,032 = 65032.
    EXPECT_EQ(tableRows(*database.value(), "OUTFRAME-Spares"),
              (std::vector<std::vector<std::string>>{{"5", "2488", "1", "5", "488"},
                                                     {"6", "65906", "3", "101", "65902"},
                                                     {"7", "35035", "3", "100", "65032"}}));

    // Without sequential numbers the values table holds no record at all.
    FramesInputs sparesOnly = wideSubFrames();
    // An empty box counts as no sequential numbers. The run uses the same database and table name
    // as before, so the four earlier records must be gone as well. With no first record there is
    // nowhere to put the seed, date and time, and no row is made just to carry them.
    sparesOnly.sequential = "";
    ASSERT_TRUE(runFrames(sparesOnly, environment_, state_).completed());
    // Opened afresh: a database opened to be read is read as it was when opened.
    database = db::openDatabase(path("audit.sqlite"));
    ASSERT_TRUE(database.ok()) << database.error();
    EXPECT_TRUE(tableRows(*database.value(), "OUTFRAME-Values").empty());
    EXPECT_EQ(tableRows(*database.value(), "OUTFRAME-Spares").size(), 3u);
}

// The workbook's heads, seed and frame size, and the widths of its columns as a spreadsheet
// stores them: Int(w x 7 + 0.5) + 5 pixels over 7, to 1/256 below (10.3 gives 11, 11.6 gives
// 12.28515625, 12.7 gives 13.42578125, 12.5 gives 13.28515625).
TEST_F(FramesRunTest, WorkbookReadBackWithAnotherTool) {
    ASSERT_TRUE(runFrames(wideSubFrames(), environment_, state_).completed());
    const std::string dump = dumpWorkbook(path("frames.xlsx"));
    // Cell lines give the address, value, bold mark, alignment and number format. SPARES has its
    // heads in row 1, so the third spare is in row 4. VALUES has its heads in row 6, with the seed
    // and frame size once in row 7 and the fourth number in row 10.
    for (const char* line :
         {"sheet SPARES active", "A1 | 'Order' | b | center | General",
          "D1 | 'SubFrame' | b | center | General", "E1 | 'Item' | b | center | General",
          "E4 | 65032 | - | center | General", "sheet VALUES",
          "A6 | 'Order' | b | center | General", "E6 | 'Item' | b | center | General",
          "F6 | 'Seed Number' | b | center | General", "G6 | 'Frame Size' | b | center | General",
          "F7 | 4711.25 | - | center | 0.00", "G7 | 70004 | - | center | #,##0",
          "A10 | 1 | - | center | General", "E10 | 65158 | - | center | General",
          "width D 12.28515625", "width F 13.42578125", "width G 13.28515625"}) {
        // The added newline ties each text to the end of a line, so a width or format with further
        // characters after it does not match. The whole dump is printed on a failure.
        EXPECT_NE(dump.find(std::string(line) + "\n"), std::string::npos) << line << "\n" << dump;
    }
}

// Refusals before anything is drawn or written: the chosen files are not created.
TEST_F(FramesRunTest, RefusalsTouchNoFile) {
    const struct {
        // Each change is applied to a new copy of the valid single-stage inputs, so one alteration
        // accounts for the refusal and nothing carries over between cases. The request for 150 is
        // refused because the 3 spares count too: 153 against a frame of 151. The 1,999 case,
        // 2,002 with its spares, exceeds both limits and must get the message about the maximum of
        // 2,000.
        std::function<void(FramesInputs&)> change;
        const char* message;
        FormEffect effect;
    } cases[] = {
        {[](FramesInputs& i) { i.textFile = i.flatFile = false; },
         "You need to specify an output format in the OUTPUT TO box.", FormEffect::None},
        {[](FramesInputs& i) { i.sequential = "1,999"; },
         "The maximum number of values is 2,000.  Re-enter both values.",
         FormEffect::ClearQuantities},
        {[](FramesInputs& i) {
             // A range of two zeros stands for a frame never entered.
             i.frames[1] = {0, 0};
         },
         "One or more of your low/high values are missing.", FormEffect::None},
        {[](FramesInputs& i) {
             i.frames[1] = {10, 9};
         },
         "One of your High Number values is less than the corresponding Low Number value.",
         FormEffect::None},
        {[](FramesInputs& i) { i.sequential = "150"; },
         "The frame size is less than the number of random numbers requested.  Re-enter the "
         "quantities of random numbers and the low/high values.",
         FormEffect::ClearQuantities},
        {[](FramesInputs& i) {
             // Each frame alone is within the limit; together they hold 2,200,000,000 items, so it
             // is the running total that is refused.
             i.frames = {{1, 2000000000}, {1, 200000000}};
         },
         "The frames may hold at most 2,147,483,647 items together.  Re-enter the low/high "
         "values.",
         FormEffect::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        FramesInputs inputs = singleStage();
        c.change(inputs);
        const RandomRunOutcome outcome = runFrames(inputs, environment_, state_);
        ASSERT_FALSE(outcome.completed());
        EXPECT_EQ(outcome.refusal->message, c.message);
        EXPECT_EQ(outcome.refusal->effect, c.effect);
        // The flag is expected with every refusal in the table, whether or not the effect also
        // clears the quantities.
        EXPECT_TRUE(outcome.zeroEmptyQuantities);
        // The unchanged inputs would create both files, so their absence shows that the checks
        // come before any file is opened.
        EXPECT_FALSE(fs::exists(path("frames.txt")));
        EXPECT_FALSE(fs::exists(path("frames")));
    }
    // Exactly N numbers pass: every item of every frame once.
    FramesInputs all = singleStage();
    // The spares are emptied because 151 + 3 would be refused. This run writes frames.txt, so it
    // has to stay after the loop that expects the file to be absent.
    all.sequential = "151";
    all.spares = "";
    ASSERT_TRUE(runFrames(all, environment_, state_).completed());
    EXPECT_EQ(readLines(path("frames.txt")).size(), 22u + 151u);
}
