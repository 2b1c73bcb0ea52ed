// A run of sets from its boxes to its files: the seeded sets in every file, the workbook read
// back with openpyxl, the tables through the database layer, and the stops that leave the
// user's files as they were.
#include "randomnumbers/random_set_run.h"

#include "platform/database/database.h"
#include "support/core/file_contents.h"
#include "support/core/random_requests.h"
#include "support/core/random_run_fixture.h"
#include "support/core/written_outputs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

using namespace tolvane::randomnumbers;
namespace fs = std::filesystem;
namespace db = tolvane::platform::database;
using tolvane::test_support::readLines;
using tolvane::test_support::readWholeFile;
using tolvane::test_support::writeWholeFile;

using tolvane::test_support::setsRequest;
using tolvane::test_support::tableRows;

namespace {
// Every test works in the fixture's own folder, reached through path() and folder_. runRandomSets
// takes environment_ and state_, and the fixture collects the questions asked during a run in
// prompts_ and answers them from tableName_. A test that needs another answer must set tableName_
// before it calls runRandomSets.
class RandomSetRunTest : public tolvane::test_support::RandomRunFixture {
protected:
    // The clock is fixed at 3 October 2007, 9:05:30, because the expected workbook and tables hold
    // the date and time of the run. The seconds never show: the workbook cell reads 9:05. The
    // second argument is the answer given at the table-name prompt.
    RandomSetRunTest() : RandomRunFixture({2007, 10, 3, 9, 5, 30}, "OUT2STAGE") {}

    // reference_sets.py 12345 5 3 1 20 1 30, to every file.
    RandomSetInputs setsOfTwo() const {
        // The ranges 1 to 20 and 1 to 30 give a frame of 20 × 30 = 600 sets, from which 5
        // sequential sets and 3 spares are drawn.
        RandomSetInputs inputs = setsRequest({{"1", "20"}, {"1", "30"}}, "5", "3", "12345");
        toEveryFile(inputs, "sets", "audit.sqlite");
        return inputs;
    }

    // reference_sets.py 4711.25 4 2 1 10 100 150 7 9, to the database only.
    RandomSetInputs setsOfThree() const {
        // Taking setsOfTwo() as the base keeps its file names and its chosen database; only what
        // differs is set below. The frame becomes 10 × 51 × 3 = 1,530 sets.
        RandomSetInputs inputs = setsOfTwo();
        // The set size must agree with the number of low and high bounds, so the three are changed
        // together.
        inputs.boxes.setSize = 3;
        inputs.boxes.low = {"1", "100", "7"};
        inputs.boxes.high = {"10", "150", "9"};
        inputs.boxes.sequential = "4";
        inputs.boxes.spares = "2";
        inputs.seedText = "4711.25";
        inputs.textFile = inputs.flatFile = inputs.excelFile = false;
        return inputs;
    }
};
} // namespace

// One run is followed through all it leaves behind: the messages, the prompt, the state and the
// two text files. The same eight rows are expected in both files, the five sequential sets
// ascending by their numbers and then the spares in order of selection, 6 to 8.
TEST_F(RandomSetRunTest, FixedSeedGivesTheReferenceSetsInEveryFile) {
    const RandomRunOutcome outcome = runRandomSets(setsOfTwo(), environment_, state_);
    ASSERT_TRUE(outcome.completed()) << outcome.refusal->message;
    // Only the database and the workbook are announced, in that order; the text report and the
    // flat file are written without a message.
    EXPECT_EQ(outcome.messages,
              (std::vector<std::string>{
                  "Array has been transferred to output tables in Access database " +
                      path("audit.sqlite") + ".",
                  "Array has been transferred to Excel workbook " + path("sets.xlsx") + "."}));
    // The table name is asked for once, although two tables are made from it. The count is
    // asserted because the next check reads the first element.
    ASSERT_EQ(prompts_.size(), 1u);
    EXPECT_EQ(prompts_[0], "Enter the name of the Access table to be created in database " +
                               path("audit.sqlite") +
                               ". For example, if you enter the table name OUT2STAGE, the two "
                               "tables created will be OUT2STAGE-Values and OUT2STAGE-Spares.");
    EXPECT_EQ(state_.AuditName, "TEST AUDIT");
    EXPECT_EQ(state_.SeedUsed, 12345.0);
    // The frame size is the product of the range widths, 20 × 30.
    EXPECT_EQ(state_.FrameSize, 600.0);
    EXPECT_EQ(state_.SequentialCount, 5);
    EXPECT_EQ(state_.SpareCount, 3);
    EXPECT_EQ(state_.TextFileName, path("sets.txt"));
    EXPECT_EQ(state_.OutputTableName, "OUT2STAGE");

    const auto text = readLines(path("sets.txt"));
    ASSERT_EQ(text.size(), 21u + 8u);
    EXPECT_EQ(text[8], "     FILE OF RANDOM NUMBERS: " + path("sets.txt"));
    EXPECT_EQ(text[21], "     3          7           11");
    EXPECT_EQ(text[28], "     8         18           19");
    const auto flat = readLines(path("sets"));
    EXPECT_EQ(flat[8], "     FILE OF RANDOM NUMBERS: " + path("sets"));
    // The flat file has 12 lines before its records. A record is unseparated digits padded with
    // zeros: four for the order, then ten for each number, so 0003 0000000007 0000000011 is the
    // third set drawn, (7, 11).
    EXPECT_EQ(std::vector<std::string>(flat.begin() + 12, flat.end()),
              (std::vector<std::string>{"000300000000070000000011", "000100000000100000000001",
                                        "000200000000120000000008", "000500000000130000000011",
                                        "000400000000140000000027", "000600000000090000000019",
                                        "000700000000190000000029", "000800000000180000000019"}));
}

// The workbook as another tool reads it.  Widths of 10.3, 13.7, 14 and 12.5 characters are
// stored as a spreadsheet stores them, with the padding of the default font: Int(w × 7 + 0.5)
// + 5 pixels, over 7, to 1/256 (11, 14.42578125, 14.7109375, 13.28515625).
TEST_F(RandomSetRunTest, WorkbookReadBackWithAnotherTool) {
    RandomSetInputs inputs = setsOfTwo();
    inputs.accessFile = false;
    ASSERT_TRUE(runRandomSets(inputs, environment_, state_).completed());
    // Each cell line gives the address, the value, bold or not, the alignment and the number
    // format. SPARES comes first and is the active sheet. The seed and the frame size stand only
    // beside the first set on VALUES, in row 7. As a worked width, 13.7 characters give Int(96.4)
    // + 5 = 101 pixels; 101 / 7 = 14.4286, cut to 3693 / 256 = 14.42578125.
    const std::string expected = R"(sheet SPARES active
A1 | 'Order' | b | center | General
B1 | 'First Value' | b | center | General
C1 | 'Second Value' | b | center | General
A2 | 6 | - | center | General
B2 | 9 | - | center | General
C2 | 19 | - | center | General
A3 | 7 | - | center | General
B3 | 19 | - | center | General
C3 | 29 | - | center | General
A4 | 8 | - | center | General
B4 | 18 | - | center | General
C4 | 19 | - | center | General
width B 11.0
width C 14.42578125
sheet VALUES
A1 | '          Windows TOLVANE' | b | - | General
A2 | '           Statistical Software' | b | - | General
A3 | '      Random Number Generator' | b | - | General
A4 | 'Date:' | b | center | General
B4 | datetime.datetime(2007, 10, 3, 0, 0) | - | center | m/d/yyyy
C4 | 'Time:' | b | center | General
D4 | datetime.time(9, 5) | - | center | h:mm
A5 | 'Audit:' | b | center | General
B5 | 'TEST AUDIT' | - | - | General
A6 | 'Order' | b | center | General
B6 | 'First Value' | b | center | General
C6 | 'Second Value' | b | center | General
D6 | 'Seed Number' | b | center | General
E6 | 'Frame Size' | b | center | General
A7 | 3 | - | center | General
B7 | 7 | - | center | General
C7 | 11 | - | center | General
D7 | 12345 | - | center | 0.00
E7 | 600 | - | center | #,##0
A8 | 1 | - | center | General
B8 | 10 | - | center | General
C8 | 1 | - | center | General
A9 | 2 | - | center | General
B9 | 12 | - | center | General
C9 | 8 | - | center | General
A10 | 5 | - | center | General
B10 | 13 | - | center | General
C10 | 11 | - | center | General
A11 | 4 | - | center | General
B11 | 14 | - | center | General
C11 | 27 | - | center | General
width B 11.0
width C 14.42578125
width D 14.7109375
width E 13.28515625
)";
    // The whole dump is compared, so an extra cell, a missing one or a changed sheet order fails
    // the test as surely as a wrong value.
    EXPECT_EQ(dumpWorkbook(path("sets.xlsx")), expected);
}

// Sets of four: seven columns on VALUES, five on SPARES, the widths of every number column.
// reference_sets.py 999 3 2 1 1000000 1 1000000 1 1000000 1 1000000.
TEST_F(RandomSetRunTest, WorkbookOfSetsOfFour) {
    RandomSetInputs inputs = setsOfTwo();
    inputs.accessFile = inputs.textFile = inputs.flatFile = false;
    inputs.boxes.setSize = 4;
    inputs.boxes.low = {"1", "1", "1", "1"};
    // The bounds are typed with thousands separators, which the run has to accept as numbers.
    inputs.boxes.high = {"1,000,000", "1,000,000", "1,000,000", "1,000,000"};
    inputs.boxes.sequential = "3";
    inputs.boxes.spares = "2";
    inputs.seedText = "999";
    ASSERT_TRUE(runRandomSets(inputs, environment_, state_).completed());
    const std::string dump = dumpWorkbook(path("sets.xlsx"));
    // Several fragments span neighbouring lines on purpose. The one from E3 to the VALUES heading
    // shows that nothing follows the second spare on SPARES except its column widths, and that
    // those widths end at column E.
    for (const char* line :
         {"E1 | 'Fourth Value' | b | center | General\n",
          "A2 | 4 | - | center | General\nB2 | 680287 | - | center | General\n",
          "E3 | 854855 | - | center | General\nwidth B 11.0\nwidth C 14.42578125\n"
          "width D 12.7109375\nwidth E 14.42578125\nsheet VALUES\n",
          "E6 | 'Fourth Value' | b | center | General\nF6 | 'Seed Number' | b | center | "
          "General\nG6 | 'Frame Size' | b | center | General\n",
          "A7 | 1 | - | center | General\nB7 | 424800 | - | center | General\nC7 | 340081 | - | "
          "center | General\nD7 | 518546 | - | center | General\nE7 | 144149 | - | center | "
          "General\nF7 | 999 | - | center | 0.00\n",
          "width F 14.7109375\nwidth G 13.28515625\n"}) {
        EXPECT_NE(dump.find(line), std::string::npos) << line << "\nin\n" << dump;
    }
    // The frame size of 10^24 as a number with separators.
    const auto frame = dump.find("\nG7 | ");
    ASSERT_NE(frame, std::string::npos);
    const std::string format = " | - | center | #,##0";
    // The match begins with the newline before G7, so the search for the end of the line starts
    // one character later; otherwise it would find that same newline. Only the tail of the line is
    // compared, which leaves open how the reader prints so large a number.
    const auto end = dump.find('\n', frame + 1);
    EXPECT_EQ(dump.substr(end - format.size(), format.size()), format);
}

// The tables of sets of three through the database layer: the seed, date and time in the first
// record only; a run without sequential sets leaves one record of them.
TEST_F(RandomSetRunTest, TablesReadBackThroughTheDatabaseLayer) {
    // The name must be set before the run, since it is the answer to the prompt; the run adds
    // -Values and -Spares to it.
    tableName_ = "OUT3STAGE";
    ASSERT_TRUE(runRandomSets(setsOfThree(), environment_, state_).completed());
    auto database = db::openDatabase(path("audit.sqlite"));
    ASSERT_TRUE(database.ok()) << database.error();
    const auto fields = database.value()->fields("OUT3STAGE-Values");
    ASSERT_TRUE(fields.ok());
    std::vector<std::string> names;
    for (const auto& field : *fields) {
        names.push_back(field.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Order", "First-Value", "Second-Value",
                                               "Third-Value", "Seed-Number", "Date", "Time"}));
    // The indexes follow the names checked above: 3 is Third-Value, 4 is Seed-Number and 6 is
    // Time. The seed needs a Double because it may have a fraction, as 4711.25 does here.
    EXPECT_EQ((*fields)[3].type, db::FieldType::Long);
    EXPECT_EQ((*fields)[4].type, db::FieldType::Double);
    EXPECT_EQ((*fields)[6].type, db::FieldType::Date);
    // The rows ascend by first number and then by second: the two sets that begin with 10 are
    // ordered by 100 and 106. The first column keeps the order of selection, so it reads 2, 3, 1,
    // 4.
    EXPECT_EQ(tableRows(*database.value(), "OUT3STAGE-Values"),
              (std::vector<std::vector<std::string>>{
                  {"2", "1", "101", "9", "4711.25", "10/3/2007", "09:05"},
                  {"3", "6", "100", "7", "", "", ""},
                  {"1", "10", "100", "8", "", "", ""},
                  {"4", "10", "106", "7", "", "", ""}}));
    EXPECT_EQ(
        tableRows(*database.value(), "OUT3STAGE-Spares"),
        (std::vector<std::vector<std::string>>{{"5", "5", "110", "8"}, {"6", "5", "129", "8"}}));

    RandomSetInputs spareOnly = setsOfThree();
    // A blank quantity box stands for no sequential sets. The run still completes, and the Values
    // table holds a single record with the seed, date and time but no order or numbers.
    spareOnly.boxes.sequential = "";
    ASSERT_TRUE(runRandomSets(spareOnly, environment_, state_).completed());
    // Opened afresh: a database opened to be read is read as it was when opened.
    database = db::openDatabase(path("audit.sqlite"));
    ASSERT_TRUE(database.ok()) << database.error();
    EXPECT_EQ(
        tableRows(*database.value(), "OUT3STAGE-Values"),
        (std::vector<std::vector<std::string>>{{"", "", "", "", "4711.25", "10/3/2007", "9:05"}}));
    // This second run used the same table name in the same database. Two spares and not four show
    // that the earlier tables were replaced, not added to.
    EXPECT_EQ(tableRows(*database.value(), "OUT3STAGE-Spares").size(), 2u);
}

// A run stopped by its seed or by the table-name prompt leaves the chosen files as they were:
// an existing file keeps its text, a new one is not made.
TEST_F(RandomSetRunTest, StopsBeforeTheDrawTouchNoFile) {
    // The two seeds sit exactly on the limits that are refused, zero and 10^15. The third case has
    // a valid seed, so that only the cancelled prompt can stop the run, and its refusal carries an
    // empty message.
    const struct {
        const char* seedText;
        bool cancelTableName;
        const char* message;
    } cases[] = {
        {"0", false, "The seed value must be positive."},
        {"1000000000000000", false, "The seed value must be less than 10^15."},
        {"7", true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seedText);
        writeWholeFile(path("sets.txt"), "an earlier report\n");
        RandomSetInputs inputs = setsOfTwo();
        inputs.seedText = c.seedText;
        // An empty optional plays the user who cancels the prompt. The other branch names its type
        // in full because the conditional needs a common type for both.
        tableName_ = c.cancelTableName ? std::nullopt : std::optional<std::string>("T");
        const RandomRunOutcome outcome = runRandomSets(inputs, environment_, state_);
        ASSERT_FALSE(outcome.completed());
        EXPECT_EQ(outcome.refusal->message, c.message);
        EXPECT_EQ(readWholeFile(path("sets.txt")), "an earlier report\n");
        EXPECT_FALSE(fs::exists(path("sets")));
        EXPECT_FALSE(fs::exists(path("sets.xlsx")));
        EXPECT_FALSE(fs::exists(path("audit.sqlite")));
        // Listing the folder also catches a file left under a name the checks above don't know,
        // such as a temporary one.
        std::vector<std::string> left;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            left.push_back(entry.path().filename().string());
        }
        EXPECT_EQ(left, std::vector<std::string>{"sets.txt"});
    }
}

// A database that cannot be written says so and is not announced; the other channels are
// written all the same and announced.
TEST_F(RandomSetRunTest, EachChannelReportsItsOwnFailure) {
    // The file exists but its content is no database, so the failure comes when the run tries to
    // use it.
    writeWholeFile(path("audit.sqlite"), "this is not a database\n");
    const RandomRunOutcome outcome = runRandomSets(setsOfTwo(), environment_, state_);
    // A channel that fails does not refuse the run: the outcome counts as completed and the
    // failure takes the place of that channel's announcement in the messages.
    ASSERT_TRUE(outcome.completed());
    ASSERT_EQ(outcome.messages.size(), 2u);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means that
    // the message begins with this text. The reason that follows is left open.
    EXPECT_EQ(outcome.messages[0].rfind(
                  "The program could not write the output tables to the Access database " +
                      path("audit.sqlite") + ".  ",
                  0),
              0u)
        << outcome.messages[0];
    EXPECT_EQ(outcome.messages[1].rfind("Array has been transferred to Excel workbook ", 0), 0u);
    EXPECT_TRUE(fs::exists(path("sets.txt")));
    EXPECT_TRUE(fs::exists(path("sets")));
    // The file that could not be used keeps its content; the run does not replace it with a new
    // database.
    EXPECT_EQ(readWholeFile(path("audit.sqlite")), "this is not a database\n");
}

// One file chosen for two outputs would leave only the second: the run refuses before anything
// is asked or written, naming both outputs, whichever spelling or link reaches the file.
TEST_F(RandomSetRunTest, OneFileForTwoOutputsIsRefusedBeforeAnythingIsWritten) {
    // The link is made once, before its target exists; each turn of the loop then writes sets.txt,
    // so the link leads to a real file when the run compares the names.
    fs::create_symlink(path("sets.txt"), path("link-to-report"));
    const struct {
        const char* what;
        // A plain function pointer holds only lambdas without captures, and these cannot call the
        // fixture's path(). The folder is therefore handed in as an argument.
        void (*choose)(RandomSetInputs&, const std::string& folder);
        const char* message;
    } cases[] = {
        {"text report and flat file",
         [](RandomSetInputs& inputs, const std::string& folder) {
             inputs.flatFileName = folder + "/sets.txt";
         },
         "You must use different file names for the output text file and the output flat file."},
        {"flat file through a link",
         [](RandomSetInputs& inputs, const std::string& folder) {
             inputs.flatFileName = folder + "/link-to-report";
         },
         "You must use different file names for the output text file and the output flat file."},
        {"text report by another spelling",
         [](RandomSetInputs& inputs, const std::string& folder) {
             // The text of this name differs from that of the report, yet both lead to the same
             // file, so comparing the strings alone would miss it.
             inputs.workbookFileName = folder + "/./sets.txt";
         },
         "You must use different file names for the output text file and the output Excel "
         "workbook."},
        {"database and workbook",
         [](RandomSetInputs& inputs, const std::string& folder) {
             // Neither the database nor the workbook exists at this point, so the comparison must
             // also work for names of files still to be made.
             inputs.databaseFileName = folder + "/sets.xlsx";
         },
         "You must use different file names for the output Access database and the output "
         "Excel workbook."},
        {"database and flat file",
         [](RandomSetInputs& inputs, const std::string& folder) {
             inputs.flatFileName = folder + "/audit.sqlite";
         },
         "You must use different file names for the output Access database and the output flat "
         "file."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeWholeFile(path("sets.txt"), "an earlier report\n");
        RandomSetInputs inputs = setsOfTwo();
        c.choose(inputs, folder_.string());
        // Emptied in each turn, so that the check below sees only questions asked by this run.
        prompts_.clear();
        const RandomRunOutcome outcome = runRandomSets(inputs, environment_, state_);
        ASSERT_FALSE(outcome.completed());
        EXPECT_EQ(outcome.refusal->message, c.message);
        // The database is among the chosen outputs, so a run that got further would have asked for
        // the table name.
        EXPECT_TRUE(prompts_.empty());
        EXPECT_EQ(readWholeFile(path("sets.txt")), "an earlier report\n");
        std::vector<std::string> left;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            left.push_back(entry.path().filename().string());
        }
        // A directory is listed in no fixed order, so the names are sorted before they are
        // compared.
        std::sort(left.begin(), left.end());
        EXPECT_EQ(left, (std::vector<std::string>{"link-to-report", "sets.txt"}));
    }
    // An output not chosen is not compared.
    RandomSetInputs inputs = setsOfTwo();
    // The flat file keeps the name of the text report but is switched off, so the run must go
    // through.
    inputs.flatFile = false;
    inputs.flatFileName = path("sets.txt");
    EXPECT_TRUE(runRandomSets(inputs, environment_, state_).completed());
}

// A total above 2,000 typed past the form's own check never reaches the draw.
TEST_F(RandomSetRunTest, TotalAboveTwoThousandIsRefused) {
    RandomSetInputs inputs = setsOfTwo();
    // With the lows still at 1 the frame holds 1,000 × 1,000 sets, far more than are asked for, so
    // the refusal can come only from the limit on the total.
    inputs.boxes.high = {"1,000", "1,000"};
    inputs.boxes.sequential = "2,000";
    // 2,000 + 1 = 2,001, the smallest total above the limit.
    inputs.boxes.spares = "1";
    const RandomRunOutcome outcome = runRandomSets(inputs, environment_, state_);
    ASSERT_FALSE(outcome.completed());
    EXPECT_EQ(outcome.refusal->message,
              "The maximum number of values is 2,000.  Re-enter both values.");
    // Besides its text, the refusal carries an effect for the form, checked here because the
    // message asks for both quantities again.
    EXPECT_EQ(outcome.refusal->effect, FormEffect::ClearQuantities);
    EXPECT_TRUE(prompts_.empty());
    EXPECT_FALSE(fs::exists(path("sets.txt")));
}
