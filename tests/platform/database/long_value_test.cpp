// One value far longer than any number, in a table of numbers: the record is refused, naming
// it, without the value being read into memory; fields that are not read may hold anything.
// The databases are built here with SQLite's own C interface (a long value is made by the
// engine, never stored in the repository).
#include "datasources/access_field_reader.h"
#include "platform/database/database.h"
#include "platform/database/open_database.h"

#include "platform/database/database_test_support.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cctype>

namespace tolvane::platform::database {
namespace {

using testing::runSql;
using testing::TemporaryFolder;

// t(id integer, amount real, note text): records 1 to 29 hold id * 1.5 in amount, record 30
// holds `longAmount` (an SQL expression) there, and every record a note of `noteBytes` bytes.
std::string ledger(const TemporaryFolder& folder, const std::string& longAmount,
                   int noteBytes = 1) {
    const std::string path = folder.file("ledger.sqlite");
    const std::string note = "printf('%.*c', " + std::to_string(noteBytes) + ", 'n')";
    runSql(path, "CREATE TABLE t(id integer, amount real, note text);"
                 "WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < 29) "
                 "INSERT INTO t SELECT i, i * 1.5, " +
                     note + " FROM c;" + "INSERT INTO t VALUES (30, " + longAmount + ", " + note +
                     ");");
    return path;
}

const std::string kRecord30TooLong =
    "Record 30 of the table \"t\" holds a value longer than 32,768 bytes, longer than any number "
    "or name can be; it was not read.";

// The most memory SQLite held at once while `work` ran.
template <typename Work> sqlite3_int64 sqliteMemoryPeak(Work&& work) {
    sqlite3_int64 current = 0;
    sqlite3_int64 peak = 0;
    sqlite3_status64(SQLITE_STATUS_MEMORY_USED, &current, &peak, 1);
    work();
    sqlite3_status64(SQLITE_STATUS_MEMORY_USED, &current, &peak, 0);
    return peak;
}

struct LongValueCase {
    const char* what;
    const char* amount; // record 30's amount, as SQL
};

class LongValue : public ::testing::TestWithParam<LongValueCase> {};

// Records 1 to 29 read as stored; record 30 is refused, and the engine never holds its value.
TEST_P(LongValue, RefusesTheRecordWithoutReadingTheValue) {
    TemporaryFolder folder;
    const std::string path = ledger(folder, GetParam().amount);
    auto database = openDatabase(path);
    ASSERT_TRUE(database) << database.error();
    auto cursor = (*database)->openTable("t");
    ASSERT_TRUE(cursor) << cursor.error();
    const auto amount = (*cursor)->fieldIndex("amount");
    ASSERT_TRUE(amount);
    std::string refusal;
    const sqlite3_int64 peak = sqliteMemoryPeak([&] {
        for (int record = 1; record <= 29; ++record) {
            auto more = (*cursor)->next();
            ASSERT_TRUE(more && *more) << record;
            EXPECT_EQ(valueText((*cursor)->value(*amount)), valueText(Value(record * 1.5)));
        }
        auto thirtieth = (*cursor)->next();
        ASSERT_FALSE(thirtieth);
        refusal = thirtieth.error();
    });
    EXPECT_EQ(refusal, kRecord30TooLong);
    EXPECT_LT(peak, 4 << 20) << "SQLite read the long value";
    auto after = (*cursor)->next();
    ASSERT_TRUE(after);
    EXPECT_FALSE(*after);
}

INSTANTIATE_TEST_SUITE_P(
    Values, LongValue,
    ::testing::Values(LongValueCase{"text of 40 MB", "printf('%.*c', 40000000, 'x')"},
                      LongValueCase{"blob of 40 MB", "zeroblob(40000000)"},
                      LongValueCase{"text one byte past the bound", "printf('%.*c', 32769, 'x')"}),
    [](const auto& info) {
        std::string name = info.param.what;
        for (char& c : name) {
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

// A value of exactly the bound is read whole.
TEST(LongValue, ValueOfTheBoundIsReadWhole) {
    TemporaryFolder folder;
    const std::string path = ledger(folder, "printf('%.*c', 32768, 'x')");
    auto database = openDatabase(path);
    ASSERT_TRUE(database) << database.error();
    const auto records = testing::readAll(**database, "t");
    ASSERT_EQ(records.size(), 30u);
    EXPECT_EQ(valueText(records[29][1]), std::string(32768, 'x'));
}

// Fields the reader does not ask for are not read: their length does not matter.
TEST(LongValue, LongValuesInFieldsNotReadAreNotRead) {
    TemporaryFolder folder;
    const std::string path = ledger(folder, "45.25", 100000);
    auto database = openDatabase(path);
    ASSERT_TRUE(database) << database.error();
    auto whole = (*database)->openTable("t");
    ASSERT_TRUE(whole);
    auto first = (*whole)->next();
    ASSERT_FALSE(first);
    EXPECT_EQ(first.error(), "Record 1 of the table \"t\" holds a value longer than 32,768 bytes, "
                             "longer than any number or name can be; it was not read.");

    auto cursor = (*database)->openFields("t", {"AMOUNT", "id", "no such field"});
    ASSERT_TRUE(cursor) << cursor.error();
    ASSERT_EQ((*cursor)->fields().size(), 2u);
    EXPECT_EQ((*cursor)->fields()[0].name, "id"); // in the table's order
    EXPECT_FALSE((*cursor)->fieldIndex("note"));
    EXPECT_FALSE((*cursor)->fieldIndex("no such field"));
    double total = 0.0;
    long records = 0;
    while (true) {
        auto more = (*cursor)->next();
        ASSERT_TRUE(more) << more.error();
        if (!*more) {
            break;
        }
        ++records;
        total += std::get<double>((*cursor)->value(*(*cursor)->fieldIndex("amount")));
    }
    EXPECT_EQ(records, 30);
    EXPECT_DOUBLE_EQ(total, 1.5 * (29 * 30 / 2) + 45.25); // 652.5 + 45.25
}

// Through the sample reader a form uses: the message names the record and gives the reason.
TEST(LongValue, SampleReaderNamesTheRecordAndTheReason) {
    TemporaryFolder folder;
    const std::string path = ledger(folder, "zeroblob(40000000)", 100000);
    auto reader = datasources::AccessFieldReader::open(path, "t", "amount", std::nullopt);
    ASSERT_TRUE(reader) << reader.error();
    datasources::SampleRecord record;
    for (int i = 1; i <= 29; ++i) {
        auto more = (*reader)->next(record);
        ASSERT_TRUE(more && *more) << i;
        EXPECT_EQ(record.values, std::vector<double>{i * 1.5});
    }
    auto refused = (*reader)->next(record);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error(),
              "The program had trouble reading your Access data file in line 30.  " +
                  kRecord30TooLong);
}

// Access values meet the same bound, lowered here below the length of the Notes memos of the
// Northwind employees (each a few sentences), and above that of their last names.
TEST(LongValue, AccessRecordPastTheBoundIsRefused) {
    auto database =
        openDatabase(testing::fixturePath("access/nwind.mdb"), isolation::progressLimits(), 100);
    ASSERT_TRUE(database) << database.error();
    auto notes = (*database)->openFields("Employees", {"Notes"});
    ASSERT_TRUE(notes) << notes.error();
    auto first = (*notes)->next();
    ASSERT_FALSE(first);
    EXPECT_EQ(first.error(), "Record 1 of the table \"Employees\" holds a value longer than 100 "
                             "bytes, longer than any number or name can be; it was not read.");

    auto names = (*database)->openFields("Employees", {"LastName"});
    ASSERT_TRUE(names) << names.error();
    long records = 0;
    while (true) {
        auto more = (*names)->next();
        ASSERT_TRUE(more) << more.error();
        if (!*more) {
            break;
        }
        ++records;
    }
    EXPECT_EQ(records, 9); // the nine employees of the Northwind sample database
}

} // namespace
} // namespace tolvane::platform::database
