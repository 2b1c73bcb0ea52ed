/*
 * Runs AccessFieldReader over an in-memory database and, for table names, over SQLite files made
 * during the test. The readAll helper moves the rows into a MemoryDatabase, hands that to open,
 * and returns either the opening error or what readAllRecords gathers, so most tests compare only
 * an error text and a list of records. Cursors take their own copy of the rows and report each
 * request for the field list through the global fieldListsAskedFor, which a test must set to zero
 * before it counts.
 */
#include "datasources/access_field_reader.h"

#include "platform/database/database_test_support.h"
#include "support/core/sample_records.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using tolvane::Error;
using tolvane::Result;
using tolvane::Status;
using tolvane::datasources::AccessFieldReader;
using tolvane::datasources::SampleRecord;
using namespace tolvane::platform::database;

using Rows = std::vector<std::vector<Value>>;

// How often a reader asked a cursor for its fields, to find a field among them.
int fieldListsAskedFor = 0;

class MemoryCursor : public RecordCursor {
public:
    // Each row must hold one value per field, in the order of the fields, because value() uses the
    // same index for both.
    MemoryCursor(std::vector<FieldInfo> fields, Rows rows)
        : fields_(std::move(fields)), rows_(std::move(rows)) {}
    const std::string& tableName() const override { return name_; }
    const std::vector<FieldInfo>& fields() const override {
        ++fieldListsAskedFor;
        return fields_;
    }
    // Steps first and tests afterwards, so a new cursor stands before the first record and next()
    // must return true before value() is called. On an empty table the first call already returns
    // false.
    Result<bool> next() override {
        ++current_;
        return current_ < rows_.size();
    }
    // Does no range check, and returns a reference into the cursor's own rows, which lasts only as
    // long as the cursor.
    const Value& value(std::size_t fieldIndex) const override {
        return rows_[current_][fieldIndex];
    }

private:
    std::string name_ = "Sample";
    std::vector<FieldInfo> fields_;
    Rows rows_;
    // The largest size_t stands for "before the first record": the first ++current_ wraps it to 0,
    // which is well defined for an unsigned type.
    std::size_t current_ = static_cast<std::size_t>(-1);
};

// One table "Sample" with the fields ID, EXAM and AUD.
class MemoryDatabase : public Database {
public:
    explicit MemoryDatabase(Rows rows) : rows_(std::move(rows)) {}
    const std::string& path() const override { return path_; }
    bool writable() const override { return false; }
    Result<std::vector<std::string>> tableNames() override {
        return std::vector<std::string>{"Sample"};
    }
    // Ignores the table name and gives the same three fields for any table, so a wrong name is
    // refused by openCursor, not here.
    Result<std::vector<FieldInfo>> fields(const std::string&) override { return fieldInfo(); }
    // The list of wanted fields is ignored: the cursor carries all three fields whatever was asked
    // for, and an unknown field name does not make the opening fail.
    Result<std::unique_ptr<RecordCursor>> openCursor(const std::string& table,
                                                     const std::vector<std::string>*) override {
        if (table != "Sample") {
            return Error{"no such table"};
        }
        // The rows are copied, not moved, so a further cursor would again start at the first
        // record of a full table.
        return std::unique_ptr<RecordCursor>(new MemoryCursor(fieldInfo(), rows_));
    }
    Status deleteTable(const std::string&) override { return Error{"read only"}; }
    Status createTable(const std::string&, const std::vector<FieldInfo>&) override {
        return Error{"read only"};
    }
    Status appendRecords(const std::string&, const std::vector<std::vector<Value>>&) override {
        return Error{"read only"};
    }
    Status writeTables(const std::vector<TableContents>&,
                       const std::vector<std::string>&) override {
        return Error{"read only"};
    }

private:
    // The order here fixes the columns of every Rows literal below: ID as a 64-bit integer, EXAM
    // as a double, AUD as text.
    static std::vector<FieldInfo> fieldInfo() {
        return {{"ID", FieldType::Long, 0},
                {"EXAM", FieldType::Double, 0},
                {"AUD", FieldType::Text, 20}};
    }
    std::string path_ = "memory";
    Rows rows_;
};

using tolvane::test_support::ReadAll;

// The first field is always asked for as "exam" while the table names it EXAM, so every test that
// reads records also shows that letter case does not matter in finding it. With nullopt as second,
// records hold one value.
ReadAll readAll(Rows rows, const std::string& table, std::optional<std::string> second) {
    ReadAll out;
    auto reader = AccessFieldReader::open(std::make_unique<MemoryDatabase>(std::move(rows)), table,
                                          "exam", std::move(second));
    // A failed opening and a failed read both end up in out.error, so callers need not know at
    // which stage the message arose.
    if (!reader) {
        out.error = reader.error();
        return out;
    }
    return tolvane::test_support::readAllRecords(**reader);
}

// EXAM is stored as a double and AUD as text, yet both come out as numbers: "125.50" gives 125.5.
TEST(AccessFieldReader, ReadsRecordsInTableOrderThroughTheirText) {
    const ReadAll all = readAll({{std::int64_t{1}, 120.0, std::string("125.50")},
                                 {std::int64_t{2}, 80.0, std::string("80")}},
                                "Sample", "AUD");
    EXPECT_EQ(all.error, "");
    const std::vector<std::vector<double>> expected{{120, 125.5}, {80, 80}};
    EXPECT_EQ(all.records, expected);
}

TEST(AccessFieldReader, OneColumnGivesOneValuePerRecord) {
    Rows rows;
    // The text "x" in AUD is no number, but with no second field asked for it must not disturb the
    // read. The fifth record holds 10.0 * 5 = 50.
    for (int i = 1; i <= 5; ++i) {
        rows.push_back({std::int64_t{i}, 10.0 * i, std::string("x")});
    }
    const ReadAll all = readAll(rows, "Sample", std::nullopt);
    EXPECT_EQ(all.error, "");
    EXPECT_EQ(all.records.size(), 5u);
    EXPECT_EQ(all.records[4], std::vector<double>{50});
}

// Each case fails in a different way: a text that is no number, a null, an empty text, and a field
// the table lacks. The first two put the bad value after good records, so the number in the
// message must be that of the failing record.
TEST(AccessFieldReader, Messages) {
    EXPECT_EQ(
        readAll({{std::int64_t{1}, 1.0, std::string("1")},
                 {std::int64_t{2}, 2.0, std::string("2")},
                 {std::int64_t{3}, 3.0, std::string("abc")}},
                "Sample", "AUD")
            .error,
        "A data value in line 3 of your Access table is not a valid numeric value.  The field "
        "\"AUD\" of record 3 holds \"abc\", which is not a number.");
    EXPECT_EQ(readAll({{std::int64_t{1}, 1.0, std::string("1")},
                       {std::int64_t{2}, std::monostate{}, std::string("2")}},
                      "Sample", "AUD")
                  .error,
              "The program had trouble reading your Access data file in line 2.");
    // An empty text gets its own message, unlike "abc" above, and the record is called a row.
    EXPECT_EQ(readAll({{std::int64_t{1}, 1.0, std::string("")}}, "Sample", "AUD").error,
              "The second data value in row 1 is empty.  This is not compatible with your "
              "specified data format.");
    EXPECT_EQ(readAll({{std::int64_t{1}, 1.0, std::string("1")}}, "Sample", "NOPE").error,
              "The program had trouble reading your Access data file in line 1.");
}

// The fields are found by name once for the table, not again for every record: a table of
// 10,000 records asks for the field list as often as a table of one.
TEST(AccessFieldReader, FindsItsFieldsOncePerTable) {
    const auto lookupsFor = [](int records) {
        Rows rows;
        for (int i = 1; i <= records; ++i) {
            rows.push_back({std::int64_t{i}, 1.0 * i, std::string("2")});
        }
        // Reset after the rows are built and before the reader opens, so the count covers both
        // opening and reading. It also makes the two calls below independent of the order in which
        // they run.
        fieldListsAskedFor = 0;
        const ReadAll all = readAll(rows, "Sample", "AUD");
        EXPECT_EQ(all.error, "");
        EXPECT_EQ(all.records.size(), static_cast<std::size_t>(records));
        return fieldListsAskedFor;
    };
    // Compares the two counts with each other and not with a fixed number, so the reader may ask
    // more than once as long as the count does not grow with the records.
    EXPECT_EQ(lookupsFor(10000), lookupsFor(1));
}

// An empty second field is refused beside 1.0 in the Messages test, but accepted beside 3e33, and
// the record then holds that one value alone.
TEST(AccessFieldReader, MarkerRecordMayLeaveTheSecondFieldEmpty) {
    const ReadAll all = readAll(
        {{std::int64_t{1}, 5.0, std::string("4")}, {std::int64_t{2}, 3e33, std::string("")}},
        "Sample", "AUD");
    EXPECT_EQ(all.error, "");
    EXPECT_EQ(all.records.back(), std::vector<double>{3e33});
}

TEST(AccessFieldReader, MissingOrEmptyTableEndsTheRun) {
    EXPECT_EQ(readAll({}, "Sample", std::nullopt).error,
              "The table \"Sample\" of your database holds no records.");
    EXPECT_EQ(readAll({}, "Other", std::nullopt).error,
              "The program cannot open the table \"Other\" of your database.  Choose the table "
              "again with \"Specify Input File\" from the main menu.");
}

// A table's name typed by the user is quoted as lists show names, whatever it holds: a new line
// or a turn of direction named, bytes that are not UTF-8 replaced (one U+FFFD each), a long
// name cut at 256 characters, its last "…"; both where no table is so named and where the table
// so named holds no records.
TEST(AccessFieldReader, QuotesATypedTableNameAsListsShowIt) {
    // The cut is counted in characters, not bytes: 255 letters and the three-byte "…" make 256
    // characters. The 300-letter name below must come out as this.
    const std::string cut = std::string(255, 'M') + "\xE2\x80\xA6";
    // Two literals are split before "Bytes" because a hex escape takes in every hex digit after
    // it, and B is one.
    const struct {
        std::string typed;
        std::string shown; // by hand, from the rule of shown names
    } cases[] = {
        {"Ledger\nTotal", "Ledger<U+000A>Total"},
        {"\xE2\x80\xAEregdeL", "<U+202E>regdeL"},
        {"Bad\xFF\xFE"
         "Bytes",
         "Bad\xEF\xBF\xBD\xEF\xBF\xBD"
         "Bytes"},
        {std::string(300, 'M'), cut},
    };
    const tolvane::test_support::TemporaryFolder folder;
    const std::string lacking = folder.file("lacking.sqlite");
    const std::string empty = folder.file("empty.sqlite");
    // This file has a table, but none of the typed names, so each opening must fail on the name.
    tolvane::platform::database::testing::runSql(lacking, "CREATE TABLE Other (EXAM DOUBLE);");
    std::string sql;
    for (const auto& c : cases) {
        // Double quotes let SQLite take a new line or odd bytes as part of a table's name; none of
        // the names holds a double quote itself, which would have to be doubled.
        sql += "CREATE TABLE \"" + c.typed + "\" (EXAM DOUBLE); ";
    }
    tolvane::platform::database::testing::runSql(empty, sql);
    const auto errorOf = [](const std::string& path, const std::string& table) {
        auto database = openDatabase(path);
        EXPECT_TRUE(database) << database.error();
        auto reader = AccessFieldReader::open(std::move(*database), table, "EXAM", std::nullopt);
        // An opening that succeeds gives a text of its own, so the comparison fails with a
        // readable value.
        return reader ? std::string("(opened)") : reader.error();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(errorOf(lacking, c.typed),
                  "The program cannot open the table \"" + c.shown +
                      "\" of your database.  Choose the table again with \"Specify Input File\" "
                      "from the main menu.");
        EXPECT_EQ(errorOf(empty, c.typed),
                  "The table \"" + c.shown + "\" of your database holds no records.");
    }
}

} // namespace
