// Writing SQLite tables and reading them back, through the database interface and through
// SQLite's own C interface as the independent reader of what was stored.
#include "platform/database/database.h"

#include "platform/database/database_test_support.h"
#include "support/core/file_size_limit.h"
#include "support/core/full_disk.h"

#include <cstring>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tolvane::platform::database {
namespace {

// The message the user sees, word for word.
const std::string kCannotObtainAccess =
    "The program cannot obtain access to your database.  Return to Access, locate this "
    "database, right click on the database, and select Properties.  Remove the check "
    "alongside Read Only.";

using testing::readAll;
using testing::runSql;
using testing::TemporaryFolder;

// Runs one query with SQLite's C interface and returns each row as text ("NULL" for null).
std::vector<std::vector<std::string>> query(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    // This opens a second, read-only connection of its own, so it sees only what the code under
    // test has committed, and a wrong path fails here instead of making an empty file. The check
    // is EXPECT because ASSERT needs a function that returns void.
    EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    std::vector<std::vector<std::string>> rows;
    // The lambda captures nothing, which lets it become the plain C function pointer sqlite3_exec
    // takes; the rows travel through the void pointer instead. Returning 0 keeps the query going,
    // since any other value would abort it. A statement that fails yields no rows, which shows as
    // a mismatch because the callers here expect at least one row.
    sqlite3_exec(
        db, sql.c_str(),
        [](void* out, int count, char** values, char**) {
            std::vector<std::string> row;
            for (int i = 0; i < count; ++i) {
                // SQLite hands a null column over as a null pointer, from which a std::string must
                // not be built. The text NULL stored in a column would look the same here, so the
                // tests that care about the difference read through the cursor.
                row.emplace_back(values[i] ? values[i] : "NULL");
            }
            static_cast<std::vector<std::vector<std::string>>*>(out)->push_back(row);
            return 0;
        },
        &rows, nullptr);
    sqlite3_close(db);
    return rows;
}

// Gives null after recording the failure, so each test follows it with ASSERT_TRUE before using
// the pointer. A database already at the path is opened with its tables kept, and several tests
// rely on this to come back to a file they made earlier.
std::unique_ptr<Database> create(const std::string& path) {
    auto database = createDatabase(path);
    EXPECT_TRUE(database.ok()) << (database.ok() ? "" : database.error());
    return database.ok() ? std::move(*database) : nullptr;
}

// The names are chosen to need quoting in SQL: Order is a keyword and Seed-Number holds a hyphen.
// The last number of each entry is the field's size, 0 where no length is declared.
const std::vector<FieldInfo> kValuesTable{{"Order", FieldType::Long, 0},
                                          {"Value", FieldType::Long, 0},
                                          {"Seed-Number", FieldType::Double, 0},
                                          {"Date", FieldType::Date, 0},
                                          {"Time", FieldType::Date, 0}};

// The text values must be turned into what each field stores: "204" into an integer, "12345.00"
// into the real 12345.0, while the two Date fields keep their text unchanged. A default-made Value
// stands for null. The first connection is still open when the outside reader looks, so
// appendRecords must have committed by the time it returns.
TEST(SqliteDatabase, CreatesDatabaseAndWritesTableReadBackByBothReaders) {
    TemporaryFolder folder;
    const std::string path = folder.file("audit.sqlite");
    auto database = create(path);
    ASSERT_TRUE(database);
    EXPECT_TRUE(database->writable());
    ASSERT_TRUE(database->createTable("OUTSINGLE-Values", kValuesTable).ok());
    // Values handed over as formatted text, as the random-number output does.
    const std::vector<std::vector<Value>> rows{
        {Value("17"), Value("204"), Value("12345.00"), Value("12/12/2026"), Value("14:05")},
        {Value("9"), Value("377"), Value(), Value(), Value()},
        {Value("3"), Value("951"), Value(), Value(), Value()}};
    ASSERT_TRUE(database->appendRecords("OUTSINGLE-Values", rows).ok());

    // typeof tells the integer 204 from the text "204", which would otherwise arrive in the
    // callback as the same characters. Ordering by rowid gives the order of insertion, which the
    // values 17, 9, 3 would reveal if it were sorted.
    const auto stored = query(path, "SELECT \"Order\", typeof(\"Value\"), \"Value\", "
                                    "\"Seed-Number\", \"Date\", \"Time\" FROM "
                                    "\"OUTSINGLE-Values\" ORDER BY rowid");
    const std::vector<std::vector<std::string>> expected{
        {"17", "integer", "204", "12345.0", "12/12/2026", "14:05"},
        {"9", "integer", "377", "NULL", "NULL", "NULL"},
        {"3", "integer", "951", "NULL", "NULL", "NULL"}};
    EXPECT_EQ(stored, expected);

    auto reopened = openDatabase(path);
    ASSERT_TRUE(reopened.ok());
    // The table is asked for in lower case although it was created as OUTSINGLE-Values: lookup by
    // name ignores case, while the field names must come back spelled exactly as they were given.
    auto fields = (*reopened)->fields("outsingle-values");
    ASSERT_TRUE(fields.ok());
    ASSERT_EQ(fields->size(), kValuesTable.size());
    for (std::size_t i = 0; i < fields->size(); ++i) {
        EXPECT_EQ((*fields)[i].name, kValuesTable[i].name);
        EXPECT_EQ((*fields)[i].type, kValuesTable[i].type);
    }
    const auto records = readAll(**reopened, "OUTSINGLE-Values");
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(std::get<std::int64_t>(records[0][1]), 204);
    EXPECT_EQ(std::get<double>(records[0][2]), 12345.0);
    EXPECT_EQ(std::get<std::string>(records[0][3]), "12/12/2026");
    EXPECT_TRUE(std::holds_alternative<std::monostate>(records[1][2]));
    EXPECT_EQ(std::get<std::int64_t>(records[2][0]), 3);
}

// SQLite has only five storage classes, and this table holds no records, so the twelve field types
// cannot be told apart from stored values; they have to come from how the columns were declared.
// Name is the one field with a length, and its 40 must come back as well as the zeros of the
// others.
TEST(SqliteDatabase, EveryFieldTypeSurvivesCreateAndRead) {
    TemporaryFolder folder;
    auto database = create(folder.file("types.sqlite"));
    ASSERT_TRUE(database);
    const std::vector<FieldInfo> all{
        {"YesNo", FieldType::Boolean, 0}, {"Small", FieldType::Byte, 0},
        {"Int", FieldType::Integer, 0},   {"Lng", FieldType::Long, 0},
        {"Cur", FieldType::Currency, 0},  {"Sng", FieldType::Single, 0},
        {"Dbl", FieldType::Double, 0},    {"When", FieldType::Date, 0},
        {"Bin", FieldType::Binary, 0},    {"Name", FieldType::Text, 40},
        {"Notes", FieldType::Memo, 0},    {"Anything", FieldType::Other, 0}};
    ASSERT_TRUE(database->createTable("All Types", all).ok());
    auto fields = database->fields("All Types");
    ASSERT_TRUE(fields.ok());
    ASSERT_EQ(fields->size(), all.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ((*fields)[i].name, all[i].name);
        EXPECT_EQ((*fields)[i].type, all[i].type) << all[i].name;
        EXPECT_EQ((*fields)[i].size, all[i].size) << all[i].name;
    }
}

// Covers the replacement done by hand in two steps, deleteTable and then createTable, where
// creating over an existing table is refused. Deleting a table that is not there succeeds, so a
// caller need not look first.
TEST(SqliteDatabase, ReplacingATableDropsItsOldRecords) {
    TemporaryFolder folder;
    auto database = create(folder.file("replace.sqlite"));
    ASSERT_TRUE(database);
    EXPECT_TRUE(database->deleteTable("OUT-Spares").ok()); // absent: no error
    const std::vector<FieldInfo> spares{{"Order", FieldType::Long, 0},
                                        {"Value", FieldType::Long, 0}};
    ASSERT_TRUE(database->createTable("OUT-Spares", spares).ok());
    ASSERT_TRUE(
        database
            ->appendRecords("OUT-Spares", {{Value(std::int64_t{4}), Value(std::int64_t{8})},
                                           {Value(std::int64_t{5}), Value(std::int64_t{2})}})
            .ok());
    // A name that differs only in case counts as the same table. The message quotes the name as
    // the table was created, OUT-Spares, not as it was asked for here.
    auto again = database->createTable("out-spares", spares);
    ASSERT_FALSE(again.ok());
    EXPECT_EQ(again.error(), "The table \"OUT-Spares\" is already in the database \"" +
                                 folder.file("replace.sqlite") + "\".");
    // If the delete missed the table because of the different case, the createTable that follows
    // would be refused; if it kept the records, the two appended above would still be read at the
    // end.
    ASSERT_TRUE(database->deleteTable("out-spares").ok());
    ASSERT_TRUE(database->createTable("OUT-Spares", spares).ok());
    EXPECT_TRUE(readAll(*database, "OUT-Spares").empty());
}

// Goes through replaceTable with a table that is absent, one that is present and must survive a
// failure, and one that is really replaced. What is stored is checked over a separate connection,
// so a change left uncommitted would be noticed.
TEST(SqliteDatabase, ReplaceTableSwapsTheWholeTableOrNothing) {
    TemporaryFolder folder;
    const std::string path = folder.file("swap.sqlite");
    auto database = create(path);
    ASSERT_TRUE(database);
    const std::vector<FieldInfo> pairs{{"Order", FieldType::Long, 0},
                                       {"Value", FieldType::Long, 0}};
    const auto pair = [](std::int64_t order, std::int64_t value) {
        return std::vector<Value>{Value(order), Value(value)};
    };
    // Absent: created and filled.
    ASSERT_TRUE(database->replaceTable("OUT-Values", pairs, {pair(1, 7), pair(2, 9)}).ok());
    const std::vector<std::vector<std::string>> oldRows{{"1", "7"}, {"2", "9"}};
    EXPECT_EQ(query(path, "SELECT \"Order\", Value FROM \"OUT-Values\""), oldRows);

    // A failing record, with the same fields or with other ones: the old table stays whole.
    const Status sameFields = database->replaceTable(
        "out-values", pairs, {pair(1, 3), {Value(std::int64_t{2}), Value("x")}});
    ASSERT_FALSE(sameFields.ok());
    EXPECT_EQ(sameFields.error(),
              "Record 2 could not be added to the table \"out-values\": the field \"Value\" needs "
              "a number, not \"x\".  The table was left as it was.");
    // Here the new table has another shape, one Double field, and the second record brings two
    // values for it. The old table has to come back with its own two fields, so undoing the new
    // records alone would not be enough.
    const Status otherFields = database->replaceTable(
        "OUT-Values", {{"Amount", FieldType::Double, 0}}, {{Value(1.5)}, {Value(1.5), Value(2.5)}});
    ASSERT_FALSE(otherFields.ok());
    EXPECT_EQ(query(path, "SELECT \"Order\", Value FROM \"OUT-Values\""), oldRows);
    // Only one table may be listed: a helper table left over from either failed replacement would
    // appear here beside OUT-Values.
    EXPECT_EQ(query(path, "SELECT name FROM sqlite_master WHERE type = 'table'"),
              (std::vector<std::vector<std::string>>{{"OUT-Values"}}));

    // A table that was not there is not left behind half made.
    EXPECT_FALSE(database->replaceTable("New", pairs, {{Value("y"), Value(std::int64_t{1})}}).ok());
    EXPECT_EQ(*database->tableNames(), std::vector<std::string>{"OUT-Values"});

    // Success replaces fields and records together; no records gives an empty table.
    ASSERT_TRUE(database->replaceTable("OUT-Values", pairs, {pair(5, 8)}).ok());
    EXPECT_EQ(query(path, "SELECT \"Order\", Value FROM \"OUT-Values\""),
              (std::vector<std::vector<std::string>>{{"5", "8"}}));
    // An empty list of records is valid and still changes the fields: the two number fields give
    // way to the single Note field. An empty list of fields, tried at the end of the test, is
    // refused, because a SQLite table needs at least one column.
    ASSERT_TRUE(database->replaceTable("OUT-Values", {{"Note", FieldType::Text, 20}}, {}).ok());
    const auto fields = database->fields("OUT-Values");
    ASSERT_TRUE(fields.ok());
    ASSERT_EQ(fields->size(), 1u);
    EXPECT_EQ((*fields)[0].name, "Note");
    EXPECT_TRUE(readAll(*database, "OUT-Values").empty());
    EXPECT_FALSE(database->replaceTable("Bad", {}, {}).ok());
}

// Replaces the one-record table "Notes" with 2,000 long records while `LittleRoom`, made with
// the file's size, holds: the write fails with `reason`, in the system's words as the other
// outputs give it, not the engine's, and the table stays as it was.
template <typename LittleRoom> void expectFullDiskToldAs(const std::string& reason) {
    TemporaryFolder folder;
    const std::string path = folder.file("full.sqlite");
    const std::vector<FieldInfo> notes{{"Note", FieldType::Text, 255}};
    {
        // The inner block closes this connection before the file is measured, so that the record
        // "kept" is in the file and its size is settled when the limit is set from it.
        auto database = create(path);
        ASSERT_TRUE(database);
        ASSERT_TRUE(database->replaceTable("Notes", notes, {{Value("kept")}}).ok());
    }
    // 2,000 records of 200 characters come to 400,000 bytes of text, far more than the small file
    // can take without growing, so the write is bound to run into the limit.
    std::vector<std::vector<Value>> rows(2000, std::vector<Value>{Value(std::string(200, 'x'))});
    // Declared outside the block below so that the result outlives the limit. The checks after the
    // block then run with normal room, and a failure among them cannot be blamed on the limit.
    Status written = Status::success();
    {
        struct stat status {};
        ASSERT_EQ(::stat(path.c_str(), &status), 0);
        // The order of these declarations matters: room is made before the database is opened and,
        // as locals are destroyed in reverse, goes away only after the database is closed.
        // Opening, writing and undoing the write therefore all happen while space is short.
        const LittleRoom room(status.st_size);
        auto database = create(path);
        ASSERT_TRUE(database);
        written = database->replaceTable("Notes", notes, rows);
    }
    ASSERT_FALSE(written.ok());
    EXPECT_NE(written.error().find(reason), std::string::npos) << written.error();
    // These are SQLite's own texts for an input/output error and for a full disk. Finding the
    // system's reason is not enough; the message must not carry the engine's wording beside it.
    for (const char* engine : {"disk I/O error", "database or disk is full"}) {
        EXPECT_EQ(written.error().find(engine), std::string::npos) << written.error();
    }
    EXPECT_EQ(query(path, "SELECT Note FROM Notes"),
              (std::vector<std::vector<std::string>>{{"kept"}}));
}

// A file-size limit: "File too large".
TEST(SqliteDatabase, AFileSizeLimitIsToldInTheSystemsWords) {
    // The expected words are taken from strerror instead of being written out, so they follow the
    // platform the test runs on.
    expectFullDiskToldAs<tolvane::test_support::FileSizeLimit>(std::strerror(EFBIG));
}

// A disk with no space left, which the engine calls "database or disk is full".
TEST(SqliteDatabase, ADiskWithNoSpaceLeftIsToldInTheSystemsWords) {
    expectFullDiskToldAs<tolvane::test_support::FullDisk>(std::strerror(ENOSPC));
}

// Two tables written together are one change: a failure at the second leaves the first as it
// was too.
TEST(SqliteDatabase, TablesReplacedTogetherAreKeptOrReplacedTogether) {
    TemporaryFolder folder;
    const std::string path = folder.file("pair.sqlite");
    auto database = create(path);
    ASSERT_TRUE(database);
    const std::vector<FieldInfo> numbers{{"N", FieldType::Long, 0}};
    ASSERT_TRUE(database
                    ->replaceTables({{"First", numbers, {{Value(std::int64_t{1})}}},
                                     {"Second", numbers, {{Value(std::int64_t{2})}}}})
                    .ok());
    // First could be written with its 10, and the failure comes only at Second. If each table were
    // its own transaction, First would now hold 10 instead of 1. The message speaks of the tables
    // in the plural, unlike the one from replaceTable.
    const Status refused =
        database->replaceTables({{"First", numbers, {{Value(std::int64_t{10})}}},
                                 {"Second", numbers, {{Value("not a number")}}}});
    ASSERT_FALSE(refused.ok());
    EXPECT_NE(refused.error().find("The tables were left as they were."), std::string::npos)
        << refused.error();
    EXPECT_EQ(query(path, "SELECT N FROM First"), (std::vector<std::vector<std::string>>{{"1"}}));
    EXPECT_EQ(query(path, "SELECT N FROM Second"), (std::vector<std::vector<std::string>>{{"2"}}));
    // The same call with good values must work on the same connection, which it could not do if
    // the refused call had left its transaction open.
    ASSERT_TRUE(database
                    ->replaceTables({{"First", numbers, {{Value(std::int64_t{10})}}},
                                     {"Second", numbers, {{Value(std::int64_t{20})}}}})
                    .ok());
    EXPECT_EQ(query(path, "SELECT N FROM First"), (std::vector<std::vector<std::string>>{{"10"}}));
    EXPECT_EQ(query(path, "SELECT N FROM Second"), (std::vector<std::vector<std::string>>{{"20"}}));
}

// A table removed with the tables written goes with them: a failure while writing leaves it as
// it was; success removes it, found without regard to case, and a name that is not there is
// passed over.
TEST(SqliteDatabase, TablesRemovedWithTheTablesWrittenAreRemovedTogether) {
    TemporaryFolder folder;
    const std::string path = folder.file("pair.sqlite");
    auto database = create(path);
    ASSERT_TRUE(database);
    const std::vector<FieldInfo> numbers{{"N", FieldType::Long, 0}};
    ASSERT_TRUE(database
                    ->replaceTables({{"First", numbers, {{Value(std::int64_t{1})}}},
                                     {"Second", numbers, {{Value(std::int64_t{2})}}}})
                    .ok());
    // The second argument names the tables to remove. First fails while it is being written, so
    // Second must still be there with its record, whichever of the two steps is done first.
    const Status refused =
        database->writeTables({{"First", numbers, {{Value("not a number")}}}}, {"Second"});
    ASSERT_FALSE(refused.ok());
    EXPECT_NE(refused.error().find("The tables were left as they were."), std::string::npos)
        << refused.error();
    EXPECT_EQ(query(path, "SELECT N FROM First"), (std::vector<std::vector<std::string>>{{"1"}}));
    EXPECT_EQ(query(path, "SELECT N FROM Second"), (std::vector<std::vector<std::string>>{{"2"}}));

    ASSERT_TRUE(
        database->writeTables({{"First", numbers, {{Value(std::int64_t{10})}}}}, {"SECOND", "None"})
            .ok());
    EXPECT_EQ(query(path, "SELECT N FROM First"), (std::vector<std::vector<std::string>>{{"10"}}));
    // sqlite_schema lists indexes and other objects as well as tables, so this single row shows
    // that Second is gone and that nothing else was left behind.
    EXPECT_EQ(query(path, "SELECT name FROM sqlite_schema ORDER BY name"),
              (std::vector<std::vector<std::string>>{{"First"}}));
}

// Table names, field names and values may hold any characters, including those that have a meaning
// in SQL. Names have to be quoted with their inner double quotes doubled, and values must reach
// the table unchanged.
TEST(SqliteDatabase, NamesAreQuotedNeverExecuted) {
    TemporaryFolder folder;
    const std::string path = folder.file("names.sqlite");
    auto database = create(path);
    ASSERT_TRUE(database);
    ASSERT_TRUE(database->createTable("Keep", {{"A", FieldType::Long, 0}}).ok());
    // Put between double quotes as it stands, this name would end at its own quote after x; the
    // DROP would then run as a statement of its own, and the two hyphens would turn the rest into
    // a comment. Keep exists so that such a run would be seen in the table list.
    const std::string hostile = "x\"; DROP TABLE Keep; --";
    const std::string field = "it's \"quoted\" [1]";
    // A Text field of size 0 has no length limit, so the 28 characters appended below are
    // accepted.
    ASSERT_TRUE(database->createTable(hostile, {{field, FieldType::Text, 0}}).ok());
    ASSERT_TRUE(database->appendRecords(hostile, {{Value("Robert'); DROP TABLE Keep;--")}}).ok());
    auto names = database->tableNames();
    ASSERT_TRUE(names.ok());
    EXPECT_EQ(*names, (std::vector<std::string>{"Keep", hostile}));
    const auto records = readAll(*database, hostile);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(std::get<std::string>(records[0][0]), "Robert'); DROP TABLE Keep;--");
    auto cursor = database->openTable(hostile);
    ASSERT_TRUE(cursor.ok());
    EXPECT_TRUE((*cursor)->fieldIndex(field).ok());
}

TEST(SqliteDatabase, TableListLeavesOutSystemTablesOnly) {
    TemporaryFolder folder;
    const std::string path = folder.file("list.sqlite");
    // AUTOINCREMENT makes SQLite add its internal table sqlite_sequence, which gives the list a
    // system table to leave out. MSy is one letter short of the prefix MSys and msysdata has it in
    // lower case, so both count as ordinary tables; only MSysObjects matches.
    runSql(path, "CREATE TABLE Zeta(a); CREATE TABLE MSysObjects(a); CREATE TABLE msysdata(a);"
                 "CREATE TABLE MSy(a); CREATE TABLE Alpha(a INTEGER PRIMARY KEY AUTOINCREMENT);"
                 "CREATE VIEW Shown AS SELECT * FROM Zeta;");
    auto database = openDatabase(path);
    ASSERT_TRUE(database.ok());
    auto names = (*database)->tableNames();
    ASSERT_TRUE(names.ok());
    // In creation order; "MSys" compared with its letter case; sqlite_sequence and views out.
    EXPECT_EQ(*names, (std::vector<std::string>{"Zeta", "msysdata", "MSy", "Alpha"}));
}

TEST(SqliteDatabase, ReadsFileMadeByAnotherTool) {
    // tests/fixtures/database/made-by-sqlite3-cli.sql holds the recipe and the values.
    auto database =
        openDatabase(std::string(TOLVANE_FIXTURES_DIR) + "/database/made-by-sqlite3-cli.sqlite");
    ASSERT_TRUE(database.ok()) << database.error();
    auto names = (*database)->tableNames();
    ASSERT_TRUE(names.ok());
    EXPECT_EQ(*names, (std::vector<std::string>{"Sample Items", "Universe"}));
    auto fields = (*database)->fields("Sample Items");
    ASSERT_TRUE(fields.ok());
    // The types expected for the six columns in order. These columns were not declared by
    // createTable, so reading them shows that declarations written by other tools are understood
    // too.
    const std::vector<FieldType> types{FieldType::Long, FieldType::Double, FieldType::Double,
                                       FieldType::Text, FieldType::Date,   FieldType::Other};
    ASSERT_EQ(fields->size(), types.size());
    for (std::size_t i = 0; i < types.size(); ++i) {
        EXPECT_EQ((*fields)[i].type, types[i]) << (*fields)[i].name;
    }
    const auto records = readAll(**database, "Sample Items");
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(std::get<double>(records[0][1]), 125.5);
    EXPECT_EQ(std::get<double>(records[1][2]), 300.0); // stored as integer, a Double field
    EXPECT_TRUE(std::holds_alternative<std::monostate>(records[2][2]));
    // 3e33 is far beyond a 64-bit integer, so it can only come back as a double. The next two
    // lines read text from a field that holds numbers: SQLite keeps text it cannot convert, and
    // the cursor passes it on as text instead of making it 0 or null.
    EXPECT_EQ(std::get<double>(records[3][1]), 3e33);
    EXPECT_EQ(std::get<std::string>(records[3][2]), ""); // empty text, not null
    EXPECT_EQ(std::get<std::string>(records[4][2]), "abc");
    EXPECT_EQ(std::get<std::string>(records[0][4]), "2007-01-31");
    auto universe = (*database)->fields("Universe");
    ASSERT_TRUE(universe.ok());
    EXPECT_EQ((*universe)[0].type, FieldType::Text);
    // The length comes from the column's declaration, as it does for tables the program makes
    // itself.
    EXPECT_EQ((*universe)[0].size, 10);
    EXPECT_EQ((*universe)[1].type, FieldType::Long);
    EXPECT_EQ((*universe)[2].type, FieldType::Integer);
}

// The type of the field, not that of the value handed over, decides what is stored. Spaces around
// a number are ignored, exponents are understood, and a Boolean is read back as the integer 1 or
// 0. Numbers put into a Text field become their short decimal form, 42 and 0.1.
TEST(SqliteDatabase, AppendConvertsTextAsTheFieldTypeAsks) {
    TemporaryFolder folder;
    auto database = create(folder.file("convert.sqlite"));
    ASSERT_TRUE(database);
    ASSERT_TRUE(database
                    ->createTable("T", {{"L", FieldType::Long, 0},
                                        {"D", FieldType::Double, 0},
                                        {"B", FieldType::Boolean, 0},
                                        {"S", FieldType::Text, 0}})
                    .ok());
    ASSERT_TRUE(
        database
            ->appendRecords(
                "T", {{Value(" 12 "), Value("-3.5e2"), Value("True"), Value(std::int64_t{42})},
                      {Value(2.5), Value(std::int64_t{7}), Value("0"), Value(0.1)},
                      {Value(3.5), Value(""), Value(), Value("")}})
            .ok());
    const auto records = readAll(*database, "T");
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(std::get<std::int64_t>(records[0][0]), 12);
    EXPECT_EQ(std::get<double>(records[0][1]), -350.0);
    EXPECT_EQ(std::get<std::int64_t>(records[0][2]), 1);
    EXPECT_EQ(std::get<std::string>(records[0][3]), "42");
    // The pair 2.5 and 3.5 is needed to show the rule: they become 2 and 4, where rounding halves
    // upward would give 3 and 4 and cutting off the fraction would give 2 and 3.
    EXPECT_EQ(std::get<std::int64_t>(records[1][0]), 2); // halves round to even
    EXPECT_EQ(std::get<double>(records[1][1]), 7.0);
    EXPECT_EQ(std::get<std::int64_t>(records[1][2]), 0);
    EXPECT_EQ(std::get<std::string>(records[1][3]), "0.1");
    EXPECT_EQ(std::get<std::int64_t>(records[2][0]), 4);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(records[2][1])); // empty text: null
    // The same empty text that becomes null in the Double field is kept as empty text in a Text
    // field, where it is a value of its own.
    EXPECT_EQ(std::get<std::string>(records[2][3]), "");
}

// A run that fails in its middle leaves the table exactly as it was before the run.
TEST(SqliteDatabase, FailingAppendLeavesNoHalfFilledTable) {
    TemporaryFolder folder;
    const std::string path = folder.file("rollback.sqlite");
    // The table is made with plain SQL because a FieldInfo, as used here, gives a name, a type and
    // a size but no key or NOT NULL rule, and the first two cases need both.
    runSql(path, "CREATE TABLE Keyed (Id INTEGER PRIMARY KEY, Amount DOUBLE NOT NULL);"
                 "INSERT INTO Keyed VALUES (1, 10.0), (2, 20.0);");
    auto opened = createDatabase(path); // the existing database, opened to be written
    ASSERT_TRUE(opened.ok());
    Database& database = **opened;
    const auto value = [](std::int64_t id, double amount) {
        return std::vector<Value>{Value(id), Value(amount)};
    };
    struct Case {
        std::string what;
        std::vector<std::vector<Value>> rows;
        std::string message;
    };
    // In each case one or two good records, starting with Id 3, come before the bad one, so there
    // is something to undo. Records are counted from 1 in the messages. The first two reasons are
    // SQLite's own constraint texts; the other two are worded by the program, for a value that
    // cannot be converted and for a record of the wrong length.
    const std::vector<Case> cases{
        {"duplicate key",
         {value(3, 1.0), value(4, 2.0), value(1, 3.0)},
         "Record 3 could not be added to the table \"Keyed\": UNIQUE constraint failed: "
         "Keyed.Id.  No records were added."},
        {"missing required value",
         {value(3, 1.0), {Value(std::int64_t{4}), Value()}},
         "Record 2 could not be added to the table \"Keyed\": NOT NULL constraint failed: "
         "Keyed.Amount.  No records were added."},
        {"text that is no number",
         {value(3, 1.0), value(4, 2.0), {Value(std::int64_t{5}), Value("12,5x")}},
         "Record 3 could not be added to the table \"Keyed\": the field \"Amount\" needs a "
         "number, not \"12,5x\".  No records were added."},
        {"too few values",
         {value(3, 1.0), {Value(std::int64_t{4})}},
         "Record 2 could not be added to the table \"Keyed\": it has 1 values for 2 fields.  "
         "No records were added."},
    };
    // The cases share one connection and reuse Id 3, so a record that slipped through would show
    // in the query and would also make the next case fail at its first record with a different
    // message.
    for (const Case& c : cases) {
        const Status status = database.appendRecords("Keyed", c.rows);
        ASSERT_FALSE(status.ok()) << c.what;
        EXPECT_EQ(status.error(), c.message) << c.what;
        EXPECT_EQ(query(path, "SELECT Id, Amount FROM Keyed ORDER BY Id"),
                  (std::vector<std::vector<std::string>>{{"1", "10.0"}, {"2", "20.0"}}))
            << c.what;
    }
    // The database is still usable after the failures.
    EXPECT_TRUE(database.appendRecords("Keyed", {value(3, 30.0)}).ok());
    // Two records from the start and one from the append above; a higher count would mean that a
    // failed run had left something.
    EXPECT_EQ(readAll(database, "Keyed").size(), 3u);
}

// An Integer field holds 16 bits and a Long field 32, and a Text field with a size holds that many
// characters. Values beyond these are refused instead of being cut or wrapped, although SQLite
// itself would store them.
TEST(SqliteDatabase, AppendRefusesValuesTheFieldCannotHold) {
    TemporaryFolder folder;
    auto database = create(folder.file("limits.sqlite"));
    ASSERT_TRUE(database);
    ASSERT_TRUE(database
                    ->createTable("L", {{"I", FieldType::Integer, 0},
                                        {"N", FieldType::Text, 3},
                                        {"G", FieldType::Long, 0}})
                    .ok());
    struct Case {
        std::vector<Value> row;
        std::string reason;
    };
    // Each row has a single value that does not fit. 32768 is one above the 16-bit maximum, and
    // 3000000000 is above 2147483647. In the last row the text has 3 characters but 6 bytes in
    // UTF-8; the complaint is about G, so N must have been accepted, which shows that characters
    // are counted and not bytes.
    const std::vector<Case> cases{
        {{Value(std::int64_t{32768}), Value("abc"), Value()},
         "the value 32768 does not fit the field \"I\""},
        {{Value(std::int64_t{1}), Value("abcd"), Value()},
         "the text \"abcd\" is longer than the 3 characters of the field \"N\""},
        {{Value(std::int64_t{1}), Value("äöü"), Value("3000000000")},
         "the value 3000000000 does not fit the field \"G\""},
    };
    for (const Case& c : cases) {
        const Status status = database->appendRecords("L", {c.row});
        ASSERT_FALSE(status.ok());
        EXPECT_EQ(status.error(), "Record 1 could not be added to the table \"L\": " + c.reason +
                                      ".  No records were added.");
    }
    EXPECT_TRUE(readAll(*database, "L").empty());
    // The limits themselves are allowed: -32768 is the lowest 16-bit value, here given as text,
    // and the text fills its 3 characters exactly.
    EXPECT_TRUE(database->appendRecords("L", {{Value("-32768"), Value("äöü"), Value()}}).ok());
}

// A field that keeps fractions may hold whole numbers as the engine stores them (a CURRENCY
// column keeps them whole): those a double holds exactly read as numbers, a larger one whose
// digits a double cannot hold stays whole, for the reader to refuse rather than read rounded.
TEST(SqliteDatabase, WholeNumbersInFieldsWithFractionsReadExactlyOrStayWhole) {
    TemporaryFolder folder;
    const std::string path = folder.file("whole.sqlite");
    // The values lie around 2^53 = 9007199254740992, up to which a double holds each whole number.
    // One more, 9007199254740993, has no double of its own and would be read as a neighbour. 10^18
    // is larger still but is held exactly, so size alone does not decide.
    runSql(path, "CREATE TABLE Amounts (Amount CURRENCY);"
                 "INSERT INTO Amounts VALUES (12), (9007199254740992), (9007199254740993),"
                 " (-9007199254740993), (1000000000000000000);");
    auto database = openDatabase(path);
    ASSERT_TRUE(database.ok()) << database.error();
    const auto records = readAll(**database, "Amounts");
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(std::get<double>(records[0][0]), 12.0);
    EXPECT_EQ(std::get<double>(records[1][0]), 9007199254740992.0); // 2^53
    // std::get throws if the value holds another type, so these lines check that the number stayed
    // an integer as well as its digits.
    EXPECT_EQ(std::get<std::int64_t>(records[2][0]), 9007199254740993);
    EXPECT_EQ(std::get<std::int64_t>(records[3][0]), -9007199254740993);
    EXPECT_EQ(std::get<double>(records[4][0]), 1e18); // one significant digit
}

// Every kind of value in every place of a record, after and before numbers and the other kinds:
// each is read as it was written, whatever the record held before it.
TEST(SqliteDatabase, EveryKindOfValueIsReadInEveryPlaceOfARecord) {
    TemporaryFolder folder;
    const std::string path = folder.file("kinds.sqlite");
    // Record r holds the five kinds turned r places, in fields of no declared type.
    const std::vector<std::string> written{"2.5", "7", "'text'", "X'00FF'", "NULL"};
    const std::vector<Value> read{Value(2.5), Value(std::int64_t{7}), Value(std::string("text")),
                                  Value(BinaryData{std::string("\x00\xFF", 2)}), Value()};
    std::string sql = "CREATE TABLE Kinds (A, B, C, D, E);";
    for (std::size_t r = 0; r < written.size(); ++r) {
        sql += "INSERT INTO Kinds VALUES (";
        // Field i of record r takes entry (i + r) % 5. Record 0 runs 2.5, 7, text, bytes, null;
        // record 1 starts with 7 and ends with 2.5. Over the five records each kind stands once in
        // each column and follows a different value from the record before.
        for (std::size_t i = 0; i < written.size(); ++i)
            sql += (i == 0 ? "" : ", ") + written[(i + r) % written.size()];
        sql += ");";
    }
    runSql(path, sql);
    auto database = openDatabase(path);
    ASSERT_TRUE(database.ok()) << database.error();
    const auto records = readAll(**database, "Kinds");
    ASSERT_EQ(records.size(), written.size());
    for (std::size_t r = 0; r < records.size(); ++r) {
        ASSERT_EQ(records[r].size(), written.size());
        // Whole values are compared, kind and content together, so a value left over from the
        // previous record or read as the wrong kind is a mismatch. The binary one starts with a
        // zero byte, which would show as lost if it were handled as a C string.
        for (std::size_t i = 0; i < written.size(); ++i)
            EXPECT_TRUE(records[r][i] == read[(i + r) % read.size()])
                << "record " << r + 1 << ", field " << i + 1;
    }
}

// A database whose texts are stored in UTF-16 hands them over in UTF-8, as every other text
// of the program travels: not as the stored bytes.
TEST(SqliteDatabase, TextsOfADatabaseStoredInUtf16AreReadAsUtf8) {
    for (const char* encoding : {"UTF-16le", "UTF-16be"}) {
        SCOPED_TRACE(encoding);
        TemporaryFolder folder;
        const std::string path = folder.file("utf16.sqlite");
        // The encoding has to be set before the first table is made, since SQLite fixes it when
        // the database is created; hence a new folder on each pass. The SQL itself is UTF-8 and
        // SQLite converts the texts as it stores them. TEXT columns keep 12.50 with its final
        // zero, which a number would lose.
        runSql(path, std::string("PRAGMA encoding = '") + encoding +
                         "'; CREATE TABLE Ledger (Vendor TEXT, Amount TEXT);"
                         "INSERT INTO Ledger VALUES ('Caf\xC3\xA9 M\xC3\xBCller', '12.50'),"
                         " ('', '7.25');");
        auto database = openDatabase(path);
        ASSERT_TRUE(database.ok()) << database.error();
        const auto records = readAll(**database, "Ledger");
        ASSERT_EQ(records.size(), 2u);
        EXPECT_EQ(std::get<std::string>(records[0][0]), "Caf\xC3\xA9 M\xC3\xBCller");
        EXPECT_EQ(std::get<std::string>(records[0][1]), "12.50");
        EXPECT_EQ(std::get<std::string>(records[1][0]), "");
        EXPECT_EQ(std::get<std::string>(records[1][1]), "7.25");
    }
}

// A cursor must keep what it needs of the connection alive by itself, because callers may let go
// of the Database while they are still reading.
TEST(SqliteDatabase, CursorOutlivesItsDatabase) {
    TemporaryFolder folder;
    auto database = create(folder.file("outlive.sqlite"));
    ASSERT_TRUE(database);
    ASSERT_TRUE(database->createTable("T", {{"A", FieldType::Long, 0}}).ok());
    ASSERT_TRUE(database->appendRecords("T", {{Value(std::int64_t{1})}}).ok());
    auto cursor = database->openTable("T");
    ASSERT_TRUE(cursor.ok());
    database.reset();
    ASSERT_TRUE(*(*cursor)->next());
    EXPECT_EQ(std::get<std::int64_t>((*cursor)->value(0)), 1);
    EXPECT_FALSE(*(*cursor)->next());
    // Asking again after the end must keep answering false. This needs care in the cursor, since
    // sqlite3_step called again after the last row starts the statement over and would deliver the
    // first record once more.
    EXPECT_FALSE(*(*cursor)->next());
}

// createDatabase never starts over on a file with content: a database is opened as it is, and
// anything else is refused and left untouched.
TEST(SqliteDatabase, CreateKeepsAnExistingDatabaseAndRefusesOtherFiles) {
    TemporaryFolder folder;
    const std::string path = folder.file("keep.sqlite");
    {
        auto database = create(path);
        ASSERT_TRUE(database);
        ASSERT_TRUE(database->createTable("Old", {{"A", FieldType::Long, 0}}).ok());
    }
    auto again = create(path);
    ASSERT_TRUE(again);
    EXPECT_EQ(*again->tableNames(), std::vector<std::string>{"Old"});

    // The file has the extension of a database but plain text inside, so it is the content that
    // must be judged. Reading it back after the refusal proves that not a byte was changed.
    const std::string text = folder.file("notes.sqlite");
    testing::writeWholeFile(text, "my notes, not a database\n");
    auto refused = createDatabase(text);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error(), "The file \"" + text +
                                   "\" is not a SQLite database, and the program does not "
                                   "replace it.");
    EXPECT_EQ(testing::readWholeFile(text), "my notes, not a database\n");

    const std::string empty = folder.file("empty.sqlite");
    // A file of no length holds nothing to lose, and SQLite takes it for an empty database, so it
    // is accepted where the text file was not.
    testing::writeWholeFile(empty, "");
    EXPECT_TRUE(createDatabase(empty).ok());
    EXPECT_TRUE(openDatabase(empty).ok()); // now a database with a header

    auto nowhere = createDatabase(folder.file("no such folder/out.sqlite"));
    ASSERT_FALSE(nowhere.ok());
    EXPECT_NE(nowhere.error().find("could not be written"), std::string::npos) << nowhere.error();
}

TEST(SqliteDatabase, ReadOnlyFileIsReadButNotWritten) {
    // The superuser is not bound by permission bits, so the file would stay writable and the
    // checks below would fail for no fault of the code.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "the superuser may write any file";
    }
    TemporaryFolder folder;
    const std::string path = folder.file("locked.sqlite");
    {
        auto database = create(path);
        ASSERT_TRUE(database);
        ASSERT_TRUE(database->createTable("T", {{"A", FieldType::Long, 0}}).ok());
    }
    // The permission is taken away only after the inner block has closed the connection that made
    // the table; a connection already open would keep its right to write.
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    // openDatabase does not fail on a file it may not write: it opens it for reading and says so
    // through writable, and both ways of writing then answer with the message for the user.
    // createDatabase, further down, is asked for a database to write to, so it refuses at once
    // with that message.
    auto database = openDatabase(path);
    ASSERT_TRUE(database.ok());
    EXPECT_FALSE((*database)->writable());
    EXPECT_TRUE(readAll(**database, "T").empty());
    EXPECT_EQ((*database)->appendRecords("T", {{Value(std::int64_t{1})}}).error(),
              kCannotObtainAccess);
    EXPECT_EQ((*database)->replaceTable("T", {{"A", FieldType::Long, 0}}, {}).error(),
              kCannotObtainAccess);
    auto created = createDatabase(path);
    ASSERT_FALSE(created.ok());
    EXPECT_TRUE(isCannotObtainAccess(created.error()));
}

} // namespace
} // namespace tolvane::platform::database
