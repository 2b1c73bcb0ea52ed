// Memory running out while a database table is read refuses the record with a message naming
// it: SQLite and Access, through the cursor and through the sample reader a form uses.
#include "datasources/access_field_reader.h"
#include "platform/database/database.h"

#include "platform/database/database_test_support.h"
#include "support/allocation/failing_allocation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace tolvane::platform::database {
namespace {

using test_support::FailingAllocations;
using testing::TemporaryFolder;

// A SQLite database `name` in `folder` made by `statements`.
std::string sqliteDatabase(const TemporaryFolder& folder, const char* name,
                           const char* statements) {
    const std::string path = folder.file(name);
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, statements, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    return path;
}

// t(id integer, amount real): 12.5 and 7.25, then a text of 20,000 letters (within the bound of
// a value, and more than the failing allocations allow).
std::string ledger(const TemporaryFolder& folder) {
    return sqliteDatabase(folder, "ledger.sqlite",
                          "CREATE TABLE t(id integer, amount real);"
                          "INSERT INTO t VALUES (1, 12.5), (2, 7.25),"
                          " (3, printf('%.*c', 20000, 'x'));");
}

constexpr std::size_t kFailFrom = 16 * 1024;

TEST(DatabaseAllocation, SqliteRecordIsRefusedNamingIt) {
    TemporaryFolder folder;
    auto database = openDatabase(ledger(folder));
    ASSERT_TRUE(database) << database.error();
    auto cursor = (*database)->openFields("t", {"amount"});
    ASSERT_TRUE(cursor) << cursor.error();
    const FailingAllocations failing(kFailFrom);
    for (const double expected : {12.5, 7.25}) {
        auto more = (*cursor)->next();
        ASSERT_TRUE(more && *more);
        EXPECT_EQ(std::get<double>((*cursor)->value(0)), expected);
    }
    auto third = (*cursor)->next();
    EXPECT_GT(failing.failures(), 0u);
    ASSERT_FALSE(third);
    EXPECT_EQ(third.error(), "Record 3 of the table \"t\" cannot be read: there was not enough "
                             "memory to read it.");
}

// t(amount real): 4,100 records of 2.5, more than the first batch the reader sends holds, then a
// text of 20,000 letters, which arrives after the sample reader has taken its first record.
std::string longLedger(const TemporaryFolder& folder) {
    return sqliteDatabase(folder, "long.sqlite",
                          "CREATE TABLE t(amount real);"
                          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n"
                          " WHERE i < 4100) INSERT INTO t SELECT 2.5 FROM n;"
                          "INSERT INTO t VALUES (printf('%.*c', 20000, 'x'));");
}

TEST(DatabaseAllocation, SampleReaderRefusesTheTable) {
    TemporaryFolder folder;
    auto reader =
        datasources::AccessFieldReader::open(longLedger(folder), "t", "amount", std::nullopt);
    ASSERT_TRUE(reader) << reader.error();
    datasources::SampleRecord record;
    const FailingAllocations failing(kFailFrom);
    for (int line = 1; line <= 4100; ++line) {
        auto got = (*reader)->next(record);
        ASSERT_TRUE(got) << line << got.error();
    }
    auto last = (*reader)->next(record);
    EXPECT_GT(failing.failures(), 0u);
    ASSERT_FALSE(last);
    EXPECT_EQ(last.error(), "The program had trouble reading your Access data file in line 4101.  "
                            "Record 4101 of the table \"t\" cannot be read: there was not enough "
                            "memory to read it.");
}

// t(n1 ... n24 text): 3 records of 24 values of 30,000 letters each, each record a batch of its
// own longer than one read of the reader's pipe takes in and the room held for it: the room for
// the first cannot be made.
TEST(DatabaseAllocation, ABatchTooLongToTakeInNamesItsFirstRecord) {
    TemporaryFolder folder;
    std::string columns;
    std::string values;
    std::vector<std::string> names;
    for (int i = 1; i <= 24; ++i) {
        names.push_back("n" + std::to_string(i));
        columns += (i > 1 ? ", " : "") + names.back() + " text";
        values += std::string(i > 1 ? ", " : "") + "printf('%.*c', 30000, 'n')";
    }
    const std::string path =
        sqliteDatabase(folder, "notes.sqlite",
                       ("CREATE TABLE t(" + columns +
                        ");"
                        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n"
                        " WHERE i < 3) INSERT INTO t SELECT " +
                        values + " FROM n;")
                           .c_str());
    auto database = openDatabase(path);
    ASSERT_TRUE(database) << database.error();
    auto cursor = (*database)->openFields("t", names);
    ASSERT_TRUE(cursor) << cursor.error();
    const FailingAllocations failing(kFailFrom);
    auto first = (*cursor)->next();
    EXPECT_GT(failing.failures(), 0u);
    ASSERT_FALSE(first);
    EXPECT_EQ(first.error(), "Record 1 of the table \"t\" cannot be read: there was not enough "
                             "memory to read it.");
}

// The first Notes memo of the Employees table (longer than 64 bytes) cannot be held.
TEST(DatabaseAllocation, AccessRecordIsRefusedNamingIt) {
    auto database = openDatabase(test_support::fixturePath("access/nwind.mdb"));
    ASSERT_TRUE(database) << database.error();
    auto cursor = (*database)->openFields("Employees", {"Notes"});
    ASSERT_TRUE(cursor) << cursor.error();
    const FailingAllocations failing(64, 1);
    auto first = (*cursor)->next();
    EXPECT_EQ(failing.failures(), 1u);
    ASSERT_FALSE(first);
    EXPECT_EQ(first.error(), "Record 1 of the table \"Employees\" cannot be read: there was not "
                             "enough memory to read it.");
}

// An Access table's records are taken several at a time: memory running out for a record after
// the first of them names that record, and those before it are read.  The allocations that fail
// are those of the first memo longer than every one before it, and of any longer.
TEST(DatabaseAllocation, AnAccessRecordTakenWithOthersIsRefusedNamingIt) {
    auto database = openDatabase(test_support::fixturePath("access/nwind.mdb"));
    ASSERT_TRUE(database) << database.error();
    std::vector<std::size_t> lengths;
    {
        auto cursor = (*database)->openFields("Employees", {"Notes"});
        ASSERT_TRUE(cursor) << cursor.error();
        for (auto more = (*cursor)->next(); more && *more; more = (*cursor)->next())
            lengths.push_back(std::get<std::string>((*cursor)->value(0)).size());
    }
    std::size_t longer = 1;
    while (longer < lengths.size() &&
           lengths[longer] <= *std::max_element(lengths.begin(), lengths.begin() + longer))
        ++longer;
    ASSERT_LT(longer, lengths.size());
    auto cursor = (*database)->openFields("Employees", {"Notes"});
    ASSERT_TRUE(cursor) << cursor.error();
    const FailingAllocations failing(lengths[longer] + 1);
    for (std::size_t i = 0; i < longer; ++i) {
        auto more = (*cursor)->next();
        ASSERT_TRUE(more && *more) << i << ": " << (more ? "" : more.error());
        EXPECT_EQ(std::get<std::string>((*cursor)->value(0)).size(), lengths[i]);
    }
    auto refused = (*cursor)->next();
    EXPECT_GT(failing.failures(), 0u);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error(), "Record " + std::to_string(longer + 1) +
                                   " of the table \"Employees\" cannot be read: there was not "
                                   "enough memory to read it.");
}

} // namespace
} // namespace tolvane::platform::database
