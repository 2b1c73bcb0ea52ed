// The first table read from a SQLite database is read by the reader that read its catalog, which
// waits for it: a form's read starts one reader, not two.  Any later read starts a reader of its
// own.  The reader is taken away after the opening, so that a read only the waiting reader can
// have served is told from one that started another.
#include "platform/database/database.h"

#include "platform/database/database_test_support.h"
#include "platform/database/first_read_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tolvane::platform::database {
namespace {

using testing::ReaderTakenAway;
using testing::recordsAsText;
using testing::runSql;
using testing::TemporaryFolder;

// Three tables, so that the first, a middle and the last of the catalog are each asked for.
void writeThreeTables(const std::string& path) {
    runSql(path, "CREATE TABLE First (Item INTEGER, Label TEXT); "
                 "INSERT INTO First VALUES (1, 'one'), (2, 'two'); "
                 "CREATE TABLE Middle (Amount REAL, Item INTEGER, Note TEXT); "
                 "INSERT INTO Middle VALUES (10.5, 7, 'a'), (-2.25, 8, NULL), (3, 9, 'c'); "
                 "CREATE TABLE Last (Code TEXT, Amount REAL); "
                 "INSERT INTO Last VALUES ('x', 100.75);");
}

TEST(SqliteFirstRead, TheReaderThatReadTheCatalogReadsTheFirstTableAskedFor) {
    struct Case {
        const char* what;
        std::string table;
        std::vector<std::string> fields;
        std::vector<std::string> records; // as written in writeThreeTables
    };
    const Case cases[] = {
        {"the first table, all its fields", "First", {}, {"1|one", "2|two"}},
        // The fields come in the table's order, whatever order they were asked in.
        {"a middle table, two of its fields asked in another order",
         "Middle",
         {"Note", "Amount"},
         {"10.500000|a", "-2.250000|NULL", "3.000000|c"}},
        {"a middle table, one field", "Middle", {"Item"}, {"7", "8", "9"}},
        {"the last table, its name in other letters", "LAST", {"Amount"}, {"100.750000"}},
    };
    TemporaryFolder folder;
    const std::string path = folder.file("three.sqlite");
    writeThreeTables(path);
    for (const Case& c : cases) {
        auto database = openDatabase(path);
        ASSERT_TRUE(database.ok()) << database.error();
        const ReaderTakenAway away;
        EXPECT_EQ(recordsAsText(**database, c.table, c.fields), c.records) << c.what;
        // A second read starts a reader of its own, which is not there.
        const std::vector<std::string> refused{
            "The SQLite database \"" + path + "\" cannot be read: the program's reader \"" +
            away.readerPath() + "\" is missing; install the program again."};
        EXPECT_EQ(recordsAsText(**database, c.table, c.fields), refused) << c.what;
    }
}

// A database only listed (its tables and fields) and then closed asks its waiting reader
// nothing; a read after the waiting reader was asked, or of another database, starts a reader.
TEST(SqliteFirstRead, EveryReadAfterTheFirstStartsAReaderOfItsOwn) {
    TemporaryFolder folder;
    const std::string path = folder.file("three.sqlite");
    writeThreeTables(path);
    {
        auto listed = openDatabase(path);
        ASSERT_TRUE(listed.ok()) << listed.error();
        ASSERT_EQ(*(*listed)->tableNames(), (std::vector<std::string>{"First", "Middle", "Last"}));
    }
    auto database = openDatabase(path);
    ASSERT_TRUE(database.ok()) << database.error();
    EXPECT_EQ(recordsAsText(**database, "Last", {}), (std::vector<std::string>{"x|100.750000"}));
    EXPECT_EQ(recordsAsText(**database, "First", {"Label"}),
              (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(recordsAsText(**database, "Last", {"Code"}), (std::vector<std::string>{"x"}));
}

} // namespace
} // namespace tolvane::platform::database
