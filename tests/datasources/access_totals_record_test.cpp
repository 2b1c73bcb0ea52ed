// An Access table's last record holding the sums of the records before it, with no item of its
// own, is a totals line: refused naming it with the very sentence a SQLite table of the same
// values gives, and a field whose last value is not the sum reads.  The fixture
// totals-record.mdb is made by its recipe (make_totals_record.py), which lists its values; the
// SQLite twin below holds the same records.
#include "datasources/access_field_reader.h"
#include "datasources/rhc_unit_input.h"

#include "platform/database/database_test_support.h"
#include "support/core/sample_records.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tolvane::datasources {
namespace {

namespace db = platform::database;

// The fixture's table as SQLite: Book amount 10 + 20 + 30 + 15.25 + 24.75 = 100 and Audited
// 2 + 3 + 5 + 1 + 4 = 15 (by hand) in record 6, whose texts are NULL and "Grand total".
std::string sqliteTwin(const test_support::TemporaryFolder& folder) {
    const std::string path = folder.file("totals-record.sqlite");
    db::testing::runSql(
        path, "CREATE TABLE DateTest (IDCol INTEGER, \"Book amount\" REAL, Audited REAL, "
              "LongTextCol TEXT, ShortTextCol TEXT);"
              "INSERT INTO DateTest VALUES (1, 10, 2, 'Hello', 'Hello'), "
              "(2, 20, 3, 'Year 9999', 'Year 1999'), (3, 30, 5, 'Pre-1900 years', 'Pre-1900 "
              "years'), (4, 15.25, 1, 'Pre-1000 years', 'Pre-1000 years'), "
              "(5, 24.75, 4, 'Escaped', 'Escaped'), (6, 100, 15, NULL, 'Grand total');");
    return path;
}

std::string totalsSentence(const char* amounts) {
    return std::string("Record 6 holds ") + amounts +
           " equal to the sum of the items before it, and no item follows it: a totals line, "
           "which is not an item; leave totals and subtotals out of the data.";
}

struct SampleCase {
    const char* first;
    std::optional<std::string> second;
    std::string error; // "" when the records read
};

TEST(AccessTotalsRecord, ASampleFieldEndingInItsSumIsRefusedAsFromSQLite) {
    const std::string line6 = "The program had trouble reading your Access data file in line 6.  ";
    const SampleCase cases[] = {
        {"Book amount", std::nullopt, line6 + totalsSentence("an amount")},
        {"Book amount", "Audited", line6 + totalsSentence("amounts")},
        {"Audited", std::nullopt, line6 + totalsSentence("an amount")},
        {"IDCol", std::nullopt, ""},  // 1 + 2 + 3 + 4 + 5 = 15, not 6
        {"Book amount", "IDCol", ""}, // one field off its sum: not a totals record
    };
    const test_support::TemporaryFolder folder;
    const std::string access = test_support::fixturePath("access/totals-record.mdb");
    const std::string sqlite = sqliteTwin(folder);
    for (const SampleCase& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " " + c.second.value_or(""));
        for (const std::string& path : {access, sqlite}) {
            SCOPED_TRACE(path);
            auto reader = AccessFieldReader::open(path, "DateTest", c.first, c.second);
            ASSERT_TRUE(reader) << reader.error();
            const auto read = test_support::readAllRecords(**reader);
            EXPECT_EQ(read.error, c.error);
            if (c.error.empty()) {
                EXPECT_EQ(read.records.size(), 6u);
            }
        }
    }
}

// The same records as a units table (the Audited counts of sub-units, the Book amount sizes):
// record 6 named by a totals word is refused by its word, named by nothing as the units' totals
// line; named as a unit it reads.
TEST(AccessTotalsRecord, AUnitsTableEndingInItsSumIsRefusedAsFromSQLite) {
    const std::string record6 = "Record 6 of the table \"DateTest\" holds ";
    const struct {
        const char* name;
        std::string error;
    } cases[] = {
        {"ShortTextCol", // "Grand total"
         "There is an invalid value in your input file for unit 6.  " + record6 +
             "\"total\", the word of a totals line, which is not a unit; leave totals and "
             "subtotals out of the units."},
        {"LongTextCol", // NULL
         "The program cannot read your input file.  Check the format of this file.  " + record6 +
             "counts equal to the sums of the units before it, and closes them: a totals line, "
             "which is not a unit; leave totals and subtotals out of the units."},
        {"IDCol", ""}, // unit 6
    };
    const test_support::TemporaryFolder folder;
    const std::string access = test_support::fixturePath("access/totals-record.mdb");
    const std::string sqlite = sqliteTwin(folder);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& path : {access, sqlite}) {
            SCOPED_TRACE(path);
            auto database = db::openDatabase(path);
            ASSERT_TRUE(database) << database.error();
            const auto read =
                readRhcUnitTable(**database, {"DateTest", c.name, "Audited", "Book amount"});
            if (c.error.empty()) {
                ASSERT_TRUE(read) << read.error();
                EXPECT_EQ(read->size(), 6u);
            } else {
                EXPECT_EQ(read ? std::string() : read.error(), c.error);
            }
        }
    }
}

} // namespace
} // namespace tolvane::datasources
