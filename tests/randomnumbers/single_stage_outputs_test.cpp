// The workbook and database channels of a single-stage run, read back by other means: the
// workbook with openpyxl, the tables through the database layer.
#include "randomnumbers/single_stage_run.h"

#include "platform/database/database.h"
#include "support/core/full_disk.h"
#include "support/core/random_requests.h"
#include "support/core/random_run_fixture.h"
#include "support/core/written_outputs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace tolvane::randomnumbers;
namespace fs = std::filesystem;
namespace db = tolvane::platform::database;

using tolvane::test_support::tableRows;

using tolvane::test_support::withTypedSeed;

namespace {
// The fixed clock and table name make the dates, times and table names in the outputs predictable.
// GoogleTest builds a new fixture for each test, so state_ carries over only between runs inside
// one test.
class SingleStageOutputsTest : public tolvane::test_support::RandomRunFixture {
protected:
    SingleStageOutputsTest() : RandomRunFixture({2007, 10, 3, 14, 5, 30}, "TEST") {}

    // The reference run (reference_draw.py 12345 1 1000 10 5) to the workbook and the tables.
    SingleStageInputs referenceInputs() const {
        // Both channels are on here; a test that needs only one switches the other off, which also
        // changes how many messages it expects.
        SingleStageInputs inputs;
        withTypedSeed(inputs, "12345");
        inputs.boxes = {"1", "1,000", "10", "5"};
        inputs.excelFile = true;
        inputs.accessFile = true;
        inputs.workbookFileName = path("run7.xlsx");
        inputs.databaseFileName = path("audit.sqlite");
        return inputs;
    }

    // Runs `inputs` once, as an earlier run, and gives the "-Values" table it wrote.
    std::vector<std::vector<std::string>> valuesOfAnEarlierRun(const SingleStageInputs& inputs) {
        // EXPECT is used because ASSERT needs a function that returns void. A failure is therefore
        // recorded but does not stop the test, and an empty table may come back; callers check for
        // ten rows before they go on.
        EXPECT_TRUE(runSingleStage(inputs, environment_, state_).completed());
        auto database = db::openDatabase(path("audit.sqlite"));
        EXPECT_TRUE(database.ok());
        return database.ok() ? tableRows(*database.value(), "TEST-Values")
                             : std::vector<std::vector<std::string>>();
    }
};
} // namespace

namespace {
// Runs SQL on the database through SQLite's own interface, as another program would.
void runSql(const std::string& path, const std::string& sql) {
    sqlite3* database = nullptr;
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_EQ(sqlite3_open(path.c_str(), &database), SQLITE_OK);
    // sqlite3_exec runs several statements separated by semicolons, which the callers rely on. The
    // error text belongs to the connection, so it has to be read before the close.
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(database);
    sqlite3_close(database);
}
} // namespace

// The layout of the workbook, cell by cell from the table of the sheet's contents.  Column
// widths of 14 and 12.5 characters are stored as a spreadsheet stores them, with the padding of
// the default font (14.7109375 and 13.28515625).
TEST_F(SingleStageOutputsTest, WorkbookReadBackWithAnotherTool) {
    const SingleStageOutcome outcome = runSingleStage(referenceInputs(), environment_, state_);
    ASSERT_TRUE(outcome.completed()) << outcome.refusal->message;
    // The database reports before the workbook, so its message is at index 0 and the workbook's at
    // index 1. The size is checked first because reading past the end would be undefined.
    ASSERT_EQ(outcome.messages.size(), 2u);
    EXPECT_EQ(outcome.messages[1],
              "Array has been transferred to Excel workbook " + path("run7.xlsx") + ".");
    // A cell's line ends with its alignment and number format. The spares sheet comes first and is
    // the active one, and its orders 11 to 15 follow the ten sequential numbers. Seed and frame
    // size stand only in row 7, beside the first number. Date and time are real date values with a
    // format, not text, and the seconds of 14:05:30 are dropped.
    const std::string expected = R"(sheet SPARES active
A1 | 'Order' | b | center | General
B1 | 'Value' | b | center | General
A2 | 11 | - | center | General
B2 | 404 | - | center | General
A3 | 12 | - | center | General
B3 | 624 | - | center | General
A4 | 13 | - | center | General
B4 | 927 | - | center | General
A5 | 14 | - | center | General
B5 | 947 | - | center | General
A6 | 15 | - | center | General
B6 | 852 | - | center | General
sheet VALUES
A1 | '          Windows TOLVANE' | b | - | General
A2 | '           Statistical Software' | b | - | General
A3 | '      Random Number Generator' | b | - | General
A4 | 'Date:' | b | center | General
B4 | datetime.datetime(2007, 10, 3, 0, 0) | - | center | m/d/yyyy
C4 | 'Time:' | b | center | General
D4 | datetime.time(14, 5) | - | center | h:mm
A5 | 'Audit:' | b | center | General
B5 | 'TEST AUDIT' | - | - | General
A6 | 'Order' | b | center | General
B6 | 'Value' | b | center | General
C6 | 'Seed Number' | b | center | General
D6 | 'Frame Size' | b | center | General
A7 | 2 | - | center | General
B7 | 9 | - | center | General
C7 | 12345 | - | center | 0.00
D7 | 1000 | - | center | #,##0
A8 | 4 | - | center | General
B8 | 236 | - | center | General
A9 | 10 | - | center | General
B9 | 337 | - | center | General
A10 | 5 | - | center | General
B10 | 340 | - | center | General
A11 | 6 | - | center | General
B11 | 346 | - | center | General
A12 | 1 | - | center | General
B12 | 497 | - | center | General
A13 | 3 | - | center | General
B13 | 556 | - | center | General
A14 | 9 | - | center | General
B14 | 641 | - | center | General
A15 | 7 | - | center | General
B15 | 658 | - | center | General
A16 | 8 | - | center | General
B16 | 884 | - | center | General
width C 14.7109375
width D 13.28515625
)";
    const std::string dump = dumpWorkbook(path("run7.xlsx"));
    // Comparing the whole dump also catches an extra cell, a changed width or sheets in another
    // order, which searches for single cells would miss.
    EXPECT_EQ(dump, expected);
}

TEST_F(SingleStageOutputsTest, WorkbookWithoutSparesOrWithoutSequentialNumbers) {
    SingleStageInputs inputs = referenceInputs();
    inputs.accessFile = false;
    // With no spares there is no spares sheet at all, and the values sheet becomes the active one.
    // Finding the text with rfind at position 0 tests that the dump begins with it.
    inputs.boxes = {"1", "1,000", "3", ""};
    ASSERT_TRUE(runSingleStage(inputs, environment_, state_).completed());
    std::string dump = dumpWorkbook(path("run7.xlsx"));
    EXPECT_EQ(dump.rfind("sheet VALUES active\n", 0), 0u) << dump;
    EXPECT_EQ(dump.find("SPARES"), std::string::npos);

    // The same workbook name is used again, so this run has to replace the file of the run before.
    inputs.boxes = {"1", "1,000", "", "2"};
    ASSERT_TRUE(runSingleStage(inputs, environment_, state_).completed());
    dump = dumpWorkbook(path("run7.xlsx"));
    // Seed and frame size are written to row 7 even when no sequential number stands beside them,
    // so the run can still be traced to its seed. The missing A7 shows that the row holds no order
    // of selection.
    EXPECT_NE(dump.find("C7 | 12345 | - | center | 0.00\nD7 | 1000 |"), std::string::npos);
    EXPECT_EQ(dump.find("A7 |"), std::string::npos);
    // Without sequential numbers the spares count from 1. These cells can only be on the spares
    // sheet, because A2 and A3 of the values sheet hold heading text.
    EXPECT_NE(dump.find("A2 | 1 | - | center"), std::string::npos);
    EXPECT_NE(dump.find("A3 | 2 | - | center"), std::string::npos);
}

TEST_F(SingleStageOutputsTest, TablesReadBackThroughTheDatabaseLayer) {
    const SingleStageOutcome outcome = runSingleStage(referenceInputs(), environment_, state_);
    ASSERT_TRUE(outcome.completed());
    EXPECT_EQ(outcome.messages[0],
              "Array has been transferred to output tables in Access database " +
                  path("audit.sqlite") + ".");
    // The state keeps the name as entered, without the "-Values" or "-Spares" ending of the two
    // tables.
    EXPECT_EQ(state_.OutputTableName, "TEST");
    auto database = db::openDatabase(path("audit.sqlite"));
    ASSERT_TRUE(database.ok()) << database.error();
    const auto fields = database.value()->fields("TEST-Values");
    ASSERT_TRUE(fields.ok());
    // The count is asserted before the fields are read by index.
    ASSERT_EQ(fields->size(), 5u);
    EXPECT_EQ((*fields)[0].name, "Order");
    EXPECT_EQ((*fields)[0].type, db::FieldType::Long);
    EXPECT_EQ((*fields)[2].name, "Seed-Number");
    // The seed needs a floating-point field because it may have a fraction, as a seed taken from
    // the clock can.
    EXPECT_EQ((*fields)[2].type, db::FieldType::Double);
    EXPECT_EQ((*fields)[4].name, "Time");
    EXPECT_EQ((*fields)[4].type, db::FieldType::Date);
    // Only the first record carries seed, date and time; in the others these fields are empty.
    // Records are in ascending order of value, so the order of selection in the first column looks
    // mixed: 2, 4, 10 and so on.
    const std::vector<std::vector<std::string>> values = {{"2", "9", "12345", "10/3/2007", "14:05"},
                                                          {"4", "236", "", "", ""},
                                                          {"10", "337", "", "", ""},
                                                          {"5", "340", "", "", ""},
                                                          {"6", "346", "", "", ""},
                                                          {"1", "497", "", "", ""},
                                                          {"3", "556", "", "", ""},
                                                          {"9", "641", "", "", ""},
                                                          {"7", "658", "", "", ""},
                                                          {"8", "884", "", "", ""}};
    EXPECT_EQ(tableRows(*database.value(), "TEST-Values"), values);
    const std::vector<std::vector<std::string>> spares = {
        {"11", "404"}, {"12", "624"}, {"13", "927"}, {"14", "947"}, {"15", "852"}};
    EXPECT_EQ(tableRows(*database.value(), "TEST-Spares"), spares);
}

// An earlier run's spares left beside a new run's values would read as the new run's (orders
// of selection 11 to 15 following on from its 1): a run without spares removes them, and other
// tables stay.
TEST_F(SingleStageOutputsTest, ValuesReplacedAndSparesRemovedByARunWithoutSpares) {
    ASSERT_TRUE(runSingleStage(referenceInputs(), environment_, state_).completed());
    // This table shares the "-Spares" ending but not the name, so a removal that went by the
    // ending alone would be caught.
    runSql(path("audit.sqlite"), "CREATE TABLE \"OTHER-Spares\" (N INTEGER); "
                                 "INSERT INTO \"OTHER-Spares\" VALUES (7)");
    SingleStageInputs inputs = referenceInputs();
    inputs.excelFile = false;
    inputs.boxes = {"1", "1,000", "1", ""};
    const SingleStageOutcome outcome = runSingleStage(inputs, environment_, state_);
    ASSERT_TRUE(outcome.completed());
    // Comparing the whole list also shows that nothing is said about the removed spares.
    EXPECT_EQ(
        outcome.messages,
        std::vector<std::string>{"Array has been transferred to output tables in Access database " +
                                 path("audit.sqlite") + "."});
    auto database = db::openDatabase(path("audit.sqlite"));
    ASSERT_TRUE(database.ok());
    // One record, not eleven: the new values replace the ten earlier ones and are not added to
    // them.
    EXPECT_EQ(tableRows(*database.value(), "TEST-Values").size(), 1u);
    std::vector<std::string> names = database.value()->tableNames().value();
    // Sorting keeps the comparison independent of the order in which the database lists its
    // tables.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"OTHER-Spares", "TEST-Values"}));
}

// The spares are removed in the transaction that writes the values: a run without spares whose
// values cannot be written (a view holds their name) leaves both earlier tables as they were.
TEST_F(SingleStageOutputsTest, SparesStayWhenTheValuesOfARunWithoutSparesCannotBeWritten) {
    SingleStageInputs inputs = referenceInputs();
    inputs.excelFile = false;
    const auto earlierValues = valuesOfAnEarlierRun(inputs);
    // Stops the test if the earlier run failed, because two empty tables would compare as equal
    // further down.
    ASSERT_EQ(earlierValues.size(), 10u);
    const std::string file = path("audit.sqlite");
    // Renaming keeps the earlier rows readable under another name, while the view takes the name
    // the run needs for its table.
    runSql(file, "ALTER TABLE \"TEST-Values\" RENAME TO \"Earlier values\"; "
                 "CREATE VIEW \"TEST-Values\" AS SELECT * FROM \"Earlier values\"");

    inputs.boxes = {"1", "1,000", "1", ""};
    const SingleStageOutcome outcome = runSingleStage(inputs, environment_, state_);
    // A failure while writing the tables does not count as a refusal: the run is still completed
    // and the failure arrives as a message.
    ASSERT_TRUE(outcome.completed());
    ASSERT_EQ(outcome.messages.size(), 1u);
    // Only the beginning is compared, since the reason that follows depends on what went wrong in
    // the database.
    EXPECT_EQ(
        outcome.messages[0].rfind(
            "The program could not write the output tables to the Access database " + file + ".  ",
            0),
        0u)
        << outcome.messages[0];
    auto database = db::openDatabase(file);
    ASSERT_TRUE(database.ok());
    EXPECT_EQ(tableRows(*database.value(), "Earlier values"), earlierValues);
    // All five spares must still be there. Had they been removed outside the transaction, they
    // would be gone although the new values never arrived.
    EXPECT_EQ(tableRows(*database.value(), "TEST-Spares"),
              (std::vector<std::vector<std::string>>{
                  {"11", "404"}, {"12", "624"}, {"13", "927"}, {"14", "947"}, {"15", "852"}}));
}

TEST_F(SingleStageOutputsTest, SequentialZeroGivesOneSeedRecord) {
    SingleStageInputs inputs = referenceInputs();
    inputs.excelFile = false;
    inputs.boxes = {"1", "1,000", "", "2"};
    ASSERT_TRUE(runSingleStage(inputs, environment_, state_).completed());
    auto database = db::openDatabase(path("audit.sqlite"));
    ASSERT_TRUE(database.ok());
    // One record is written for the seed, date and time, with order and value left empty; without
    // it the tables would not show which seed gave the spares.
    EXPECT_EQ(tableRows(*database.value(), "TEST-Values"),
              (std::vector<std::vector<std::string>>{{"", "", "12345", "10/3/2007", "14:05"}}));
    const auto spares = tableRows(*database.value(), "TEST-Spares");
    ASSERT_EQ(spares.size(), 2u);
    EXPECT_EQ(spares[0][0], "1");
    EXPECT_EQ(spares[1][0], "2");
}

// A database that cannot be written says so; the transfer message is not shown and the other
// channels are written all the same.
TEST_F(SingleStageOutputsTest, FailedDatabaseIsReportedNotAnnounced) {
    // The file exists in an existing folder, so the run gets past its check of the folder, and the
    // fault appears only when the tables are written.
    std::ofstream(path("audit.sqlite")) << "this is not a database\n";
    SingleStageInputs inputs = referenceInputs();
    // The flat file is switched on as well, so that two other channels can show they are written
    // despite the failure.
    inputs.flatFile = true;
    inputs.flatFileName = path("run7");
    const SingleStageOutcome outcome = runSingleStage(inputs, environment_, state_);
    ASSERT_TRUE(outcome.completed());
    // One message is the database failure and the other announces the workbook; a flat file
    // written successfully adds none.
    ASSERT_EQ(outcome.messages.size(), 2u);
    EXPECT_EQ(outcome.messages[0].rfind(
                  "The program could not write the output tables to the Access database " +
                      path("audit.sqlite") + ".  ",
                  0),
              0u)
        << outcome.messages[0];
    EXPECT_EQ(outcome.messages[1].rfind("Array has been transferred to Excel workbook ", 0), 0u);
    EXPECT_TRUE(fs::exists(path("run7")));
    EXPECT_TRUE(fs::exists(path("run7.xlsx")));
    // The user's file must keep its contents, not be replaced by a new database.
    std::ifstream in(path("audit.sqlite"));
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(first, "this is not a database");
}

// A run whose spares cannot be written (here a view holds the spares' name, which no table may
// take) keeps the earlier run's values too: the database never holds the values of one run
// beside the spares of another.
TEST_F(SingleStageOutputsTest, ValuesAndSparesAreWrittenTogetherOrNotAtAll) {
    SingleStageInputs inputs = referenceInputs();
    inputs.excelFile = false;
    const auto earlierValues = valuesOfAnEarlierRun(inputs);
    ASSERT_EQ(earlierValues.size(), 10u);
    const std::string file = path("audit.sqlite");
    // This time the name of the spares is blocked, so the values could be written by themselves if
    // the two tables did not share a transaction.
    runSql(file, "ALTER TABLE \"TEST-Spares\" RENAME TO \"Earlier spares\"; "
                 "CREATE VIEW \"TEST-Spares\" AS SELECT * FROM \"Earlier spares\"");

    // Another seed gives other numbers. With the same seed, values wrongly rewritten would equal
    // the earlier ones and the comparison at the end would prove nothing.
    withTypedSeed(inputs, "54321");
    const SingleStageOutcome outcome = runSingleStage(inputs, environment_, state_);
    ASSERT_TRUE(outcome.completed());
    ASSERT_EQ(outcome.messages.size(), 1u);
    EXPECT_EQ(
        outcome.messages[0].rfind(
            "The program could not write the output tables to the Access database " + file + ".  ",
            0),
        0u)
        << outcome.messages[0];
    auto database = db::openDatabase(file);
    ASSERT_TRUE(database.ok());
    EXPECT_EQ(tableRows(*database.value(), "TEST-Values"), earlierValues);
}

// A disk that fills while the tables are written is named in the system's words, as the text,
// flat and workbook outputs name it, and the earlier tables stay.
TEST_F(SingleStageOutputsTest, AFullDiskIsNamedInTheSystemsWords) {
    SingleStageInputs inputs = referenceInputs();
    inputs.excelFile = false;
    const auto earlierValues = valuesOfAnEarlierRun(inputs);
    ASSERT_EQ(earlierValues.size(), 10u);
    const std::string file = path("audit.sqlite");
    withTypedSeed(inputs, "54321");
    // 1,500 + 500 = 2,000 is the largest total a run accepts. So many records need more room than
    // the fifteen already stored, so the file has to grow.
    inputs.boxes = {"1", "100,000", "1,500", "500"};
    // Declared outside the block so that the result outlives the simulated full disk, which must
    // end before the database is opened again for reading.
    SingleStageOutcome outcome;
    {
        // The limit is the present size of the file, so the earlier tables fit and growth fails.
        const tolvane::test_support::FullDisk full(static_cast<sqlite3_int64>(fs::file_size(file)));
        outcome = runSingleStage(inputs, environment_, state_);
    }
    ASSERT_TRUE(outcome.completed()) << outcome.refusal->message;
    ASSERT_EQ(outcome.messages.size(), 1u);
    const std::string& message = outcome.messages[0];
    EXPECT_EQ(message.rfind("The program could not write the output tables to the Access "
                            "database " +
                                file + ".  ",
                            0),
              0u)
        << message;
    // strerror supplies the expected words, so the test does not depend on how a platform phrases
    // them.
    EXPECT_NE(message.find(std::string(std::strerror(ENOSPC)) + "."), std::string::npos) << message;
    // This is SQLite's own wording for the same condition, which must not reach the user.
    EXPECT_EQ(message.find("database or disk is full"), std::string::npos) << message;
    auto database = db::openDatabase(file);
    ASSERT_TRUE(database.ok());
    EXPECT_EQ(tableRows(*database.value(), "TEST-Values"), earlierValues);
    // Five spares are those of the earlier run; the failed run would have left 500.
    EXPECT_EQ(tableRows(*database.value(), "TEST-Spares").size(), 5u);
}
