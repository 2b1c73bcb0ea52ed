// The P.U./S.U. table that cannot be read tells, after the missing-value message of the unit it
// was reading, why: the table or a field the database lacks, a field without a value or a number,
// a record the database could not read.
#include "appraisal/variable/rhc_three_stage/rhc_three_stage_unit_sources.h"

#include "platform/database/database_test_support.h"
#include "platform/database/messages.h"
#include "platform/database/read_only_database.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using namespace tolvane::platform::database;
using tolvane::Error;
using tolvane::Result;
using tolvane::Status;
using tolvane::appraisal::variable::readRHCUnitTable;

// The order matters: the reader takes the fields by position as identifier, universe, sample,
// size, group size and group count. A case that breaks one name replaces the fourth entry and
// keeps the rest.
const std::array<std::string, 6> kFields = {"ID",   "Universe",  "Sampled",
                                            "Size", "GroupSize", "GroupCount"};

// A read that succeeds gives "(read)", so an unexpected success shows up as a plain text mismatch
// and error() is asked only of a failed result.
template <typename T> std::string errorOf(const Result<T>& read) {
    return read ? std::string("(read)") : read.error();
}

// Ends with the two blanks that separate the message from its reason, so a case appends the reason
// directly.
std::string missingValue(long primary, long secondary) {
    return "In the P.U./S.U. file, a value is missing for primary unit " + std::to_string(primary) +
           " and secondary unit " + std::to_string(secondary) + ".  ";
}

// One primary unit sampling two secondary units; the first secondary unit's record holds
// `secondarySize` as its size.
std::string unitsTable(const std::string& secondarySize) {
    // The size is pasted into the SQL as it stands, so the caller supplies its quoting: NULL
    // stores no value, and 'four' with its quotes stores text, which SQLite keeps even in a DOUBLE
    // column. P1 is record 1 and S1 record 2, the record the messages name.
    return "CREATE TABLE Units (ID TEXT, Universe INTEGER, Sampled INTEGER, Size DOUBLE, GroupSize "
           "DOUBLE, GroupCount INTEGER); "
           "INSERT INTO Units VALUES ('P1', 5, 2, 10, 40, 3); "
           "INSERT INTO Units VALUES ('S1', 8, 2, " +
           secondarySize +
           ", 0, 0); "
           "INSERT INTO Units VALUES ('S2', 6, 2, 3, 0, 0);";
}

// The counters show how far the reading got: 0 and 0 when the table or a field is not found,
// before a record is read, and 1 and 1 when record 2, the first secondary unit of P1, is at fault.
// Characters that would turn or break the message are expected as their code points, such as
// <U+000A> for a line feed.
TEST(RhcUnitTableReasons, AReadOfTheUnitTableThatFailsTellsWhy) {
    const struct {
        const char* what;
        std::string secondarySize;
        std::string table;
        std::array<std::string, 6> fields;
        std::string told;
    } cases[] = {
        {"a table the database lacks, its name turned", "4", "Unit\xE2\x80\xAEs", kFields,
         missingValue(0, 0) + "The table \"Unit<U+202E>s\" cannot be opened."},
        {"a field the table lacks, its name broken",
         "4",
         "Units",
         {"ID", "Universe", "Sampled", "Size\n", "GroupSize", "GroupCount"},
         missingValue(0, 0) + "The table \"Units\" has no field \"Size<U+000A>\"."},
        {"a field without a value", "NULL", "Units", kFields,
         missingValue(1, 1) +
             "Record 2 of the table \"Units\" holds no value in its field \"Size\"."},
        {"a field without a number", "'four'", "Units", kFields,
         missingValue(1, 1) +
             "Record 2 of the table \"Units\" holds no number in its field \"Size\".  The "
             "field \"Size\" of record 2 holds \"four\", which is not a number."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case lets CREATE TABLE start from an empty database. Declared
        // before the database, it is destroyed after it.
        const tolvane::test_support::TemporaryFolder folder;
        const std::string path = folder.file("units.sqlite");
        tolvane::platform::database::testing::runSql(path, unitsTable(c.secondarySize));
        auto database = openDatabase(path);
        ASSERT_TRUE(database) << database.error();
        EXPECT_EQ(errorOf(readRHCUnitTable(**database, c.table, c.fields, 1)), c.told);
    }
}

// A table whose records the database cannot read: the first read fails with the database's
// reason.
class UnreadableCursor : public RecordCursor {
public:
    UnreadableCursor() {
        // The fields carry the names the test asks for, so the lookup by name succeeds and the
        // failure comes from next().
        for (const std::string& name : kFields) {
            fields_.push_back({name, FieldType::Double, 0});
        }
    }
    const std::vector<FieldInfo>& fields() const override { return fields_; }
    Result<bool> next() override { return messages::damagedTable("Units", 0, 3); }
    const Value& value(std::size_t) const override { return none_; }

private:
    std::vector<FieldInfo> fields_;
    Value none_;
};

class DamagedDatabase : public ReadOnlyDatabase {
public:
    const std::string& path() const override { return path_; }
    Result<std::vector<std::string>> tableNames() override {
        return std::vector<std::string>{"Units"};
    }
    Result<std::vector<FieldInfo>> fields(const std::string&) override {
        // The temporary cursor lives until the end of this statement, long enough for its field
        // list to be copied into the result.
        return UnreadableCursor().fields();
    }

protected:
    Status writeRefused() const override { return Error{"read only"}; }
    Result<std::unique_ptr<RecordCursor>> openCursor(const std::string&,
                                                     const std::vector<std::string>*) override {
        return std::unique_ptr<RecordCursor>(new UnreadableCursor());
    }

private:
    std::string path_ = "/shared/units.mdb";
};

TEST(RhcUnitTableReasons, ARecordTheDatabaseCannotReadIsToldWithTheDatabasesReason) {
    DamagedDatabase database;
    // Primary unit 1 is already being read but no secondary unit is, hence 1 and 0. "Record 1" is
    // the reader's position, while "0 of its 3" comes from the cursor's own error.
    EXPECT_EQ(errorOf(readRHCUnitTable(database, "Units", kFields, 1)),
              missingValue(1, 0) +
                  "Record 1 of the table \"Units\" cannot be read.  The table \"Units\" is "
                  "damaged: only 0 of its 3 records could be read.");
}

} // namespace
