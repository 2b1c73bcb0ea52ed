// A database field's numbers are read as they are, and a number that is no finite value (SQLite
// keeps 1e999 as an infinity) is refused at its record, never read as an amount.
#include "datasources/access_field_reader.h"

#include "platform/database/database_test_support.h"
#include "support/core/sample_records.h"

#include <gtest/gtest.h>

#include <string>

namespace tolvane::datasources {
namespace {

namespace db = platform::database;

TEST(FieldReaderNumber, AnInfiniteNumberIsRefusedAtItsRecord) {
    struct Case {
        const char* third; // record 3's value
        std::size_t records;
        bool refused;
    };
    const Case cases[] = {
        {"1e999", 2, true}, {"-1e999", 2, true}, {"12.5", 4, false}, {"-0.25", 4, false}};
    const test_support::TemporaryFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.third);
        const std::string path = folder.file(std::string("numbers") + c.third + ".sqlite");
        db::testing::runSql(path, std::string("CREATE TABLE T (Amount REAL);"
                                              "INSERT INTO T VALUES (1.5), (2.5), (") +
                                      c.third + "), (4);");
        auto reader = AccessFieldReader::open(path, "T", "Amount", std::nullopt);
        ASSERT_TRUE(reader) << reader.error();
        const auto read = test_support::readAllRecords(**reader);
        EXPECT_EQ(read.records.size(), c.records);
        if (c.refused) {
            EXPECT_NE(read.error.find("line 3"), std::string::npos) << read.error;
            EXPECT_NE(read.error.find("\"Amount\" of record 3"), std::string::npos) << read.error;
        } else {
            EXPECT_EQ(read.error, "");
            // 1.5 + 2.5 + the third + 4, by hand: 20.5 or 7.75.
            double sum = 0.0;
            for (const auto& record : read.records)
                sum += record.at(0);
            EXPECT_EQ(sum, std::string(c.third) == "12.5" ? 20.5 : 7.75);
        }
    }
}

} // namespace
} // namespace tolvane::datasources
