// The first table read from an Access database is read by the reader that read its catalog,
// which waits for it: a form's read starts one reader, not two.  Any later read starts a reader
// of its own.  The reader is taken away after the opening, so that a read only the waiting reader
// can have served is told from one that started another.  The values expected are those the
// other Access tests took from mdbtools' command-line tools (mdb-export, mdb-count).
#include "platform/database/database.h"

#include "platform/database/database_test_support.h"
#include "platform/database/first_read_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tolvane::platform::database {
namespace {

using test_support::fixturePath;
using testing::ReaderTakenAway;
using testing::recordsAsText;

std::string readerMissing(const std::string& path, const std::string& reader) {
    return "The Access database \"" + path + "\" cannot be read: the program's reader \"" + reader +
           "\" is missing; install the program again.";
}

TEST(AccessFirstRead, TheReaderThatReadTheCatalogReadsTheFirstTableAskedFor) {
    struct Case {
        const char* what;
        std::string file;
        std::string table;
        std::vector<std::string> fields;
        std::size_t records;
        std::map<std::size_t, std::string> some; // records by their place (from 0)
    };
    const Case cases[] = {
        // mdb-export: the seventh record 10250,51,42.4000,35,0.15000001 (a Single, read as the
        // 0.15 typed), the last 11077,77,13.0000,2,0.
        {"the first table, all its fields",
         "access/nwind.mdb",
         "Order Details",
         {},
         2155,
         {{6, "10250|51|42.400000|35|0.150000"}, {2154, "11077|77|13.000000|2|0.000000"}}},
        // The fields come in the table's order, whatever order they were asked in; the fifth
        // product is discontinued.  77 records: the count its table definition stores (the
        // four bytes at 12 of the file's page 567, read with python3).
        {"a middle table, two of its fields asked in another order",
         "access/nwind.mdb",
         "products",
         {"Discontinued", "ProductName"},
         77,
         {{0, "Chai|0"},
          {1, "Chang|0"},
          {2, "Aniseed Syrup|0"},
          {3, "Chef Anton's Cajun Seasoning|0"},
          {4, "Chef Anton's Gumbo Mix|1"}}},
        {"a middle table, one field",
         "access/nwind.mdb",
         "Orders",
         {"ShipRegion"},
         830,
         {{0, "Lara"}, {1, "NULL"}}},
        {"the last table, all its fields", "access/nwind.mdb", "Umsätze", {}, 830, {}},
        // The one table listed, after the system tables in the catalog.
        {"an .accdb file's one table, one field",
         "access/a-sample-database.accdb",
         "Asset Items",
         {"Cost"},
         65,
         {{0, "1995.500000"}, {64, "3425.500000"}}},
    };
    for (const Case& c : cases) {
        const std::string path = fixturePath(c.file);
        auto database = openDatabase(path);
        ASSERT_TRUE(database.ok()) << database.error();
        const ReaderTakenAway away;
        const std::vector<std::string> records = recordsAsText(**database, c.table, c.fields);
        ASSERT_EQ(records.size(), c.records) << c.what << ": " << records.front();
        for (const auto& [place, record] : c.some)
            EXPECT_EQ(records[place], record) << c.what << ", record " << place + 1;
        // A second read starts a reader of its own, which is not there.
        EXPECT_EQ(recordsAsText(**database, c.table, c.fields),
                  std::vector<std::string>{readerMissing(path, away.readerPath())})
            << c.what;
    }
}

// One field read whole by the waiting reader: mdb-export's Quantity of Order Details sums to
// 51,317 (python3 Decimal over its text).
TEST(AccessFirstRead, TheWaitingReaderReadsATableWhole) {
    auto database = openDatabase(fixturePath("access/nwind.mdb"));
    ASSERT_TRUE(database.ok()) << database.error();
    const ReaderTakenAway away;
    const std::vector<std::string> records =
        recordsAsText(**database, "Order Details", {"Quantity"});
    ASSERT_EQ(records.size(), 2155u) << records.front();
    std::int64_t quantity = 0;
    for (const std::string& record : records)
        quantity += std::stoll(record);
    EXPECT_EQ(quantity, 51317);
}

// A database only listed (its tables and fields) and then closed asks its waiting reader
// nothing; a read after the waiting reader was asked starts a reader.
TEST(AccessFirstRead, EveryReadAfterTheFirstStartsAReaderOfItsOwn) {
    const std::string path = fixturePath("access/nwind.mdb");
    {
        auto listed = openDatabase(path);
        ASSERT_TRUE(listed.ok()) << listed.error();
        ASSERT_EQ((*listed)->tableNames()->size(), 9u);
    }
    auto database = openDatabase(path);
    ASSERT_TRUE(database.ok()) << database.error();
    EXPECT_EQ(recordsAsText(**database, "Orders", {"ShipRegion"}).size(), 830u);
    EXPECT_EQ(recordsAsText(**database, "Order Details", {"Quantity"}).size(), 2155u);
    EXPECT_EQ(recordsAsText(**database, "Orders", {"ShipRegion"}).size(), 830u);
}

} // namespace
} // namespace tolvane::platform::database
