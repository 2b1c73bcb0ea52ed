// A unit table or a cluster table whose database changes while it is read (a file being saved or
// copied into a shared folder): the run is told that alone, as every other reader tells it,
// never as trouble with a "record N" that the table does not hold.
#include "appraisal/variable/rhc_three_stage/rhc_three_stage_unit_sources.h"
#include "appraisal/variable/stratified_cluster/cluster_readers.h"
#include "datasources/rhc_primary_units.h"
#include "datasources/rhc_unit_input.h"
#include "datasources/three_stage_units.h"
#include "platform/database/read_only_database.h"
#include "platform/isolation/watched_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace tolvane::platform::database;
using tolvane::Error;
using tolvane::Result;
using tolvane::Status;

const std::string kPath = "/shared/units.mdb";

// Every table has the fields below; its cursor fails as a changed file fails, either at once
// when it is opened or at the record after its `rows` (none: its first record).
class ChangingCursor : public RecordCursor {
public:
    ChangingCursor(const std::vector<FieldInfo>& fields, std::vector<std::vector<Value>> rows)
        : fields_(fields), rows_(std::move(rows)) {}
    const std::vector<FieldInfo>& fields() const override { return fields_; }
    Result<bool> next() override {
        if (++at_ > rows_.size()) {
            return Error{tolvane::platform::isolation::changedWhileReadMessage(kPath)};
        }
        return true;
    }
    const Value& value(std::size_t field) const override { return rows_[at_ - 1][field]; }

private:
    std::vector<FieldInfo> fields_;
    std::vector<std::vector<Value>> rows_;
    std::size_t at_ = 0;
};

class ChangingDatabase : public ReadOnlyDatabase {
public:
    explicit ChangingDatabase(bool failsAtOpen, std::vector<std::vector<Value>> rows = {})
        : failsAtOpen_(failsAtOpen), rows_(std::move(rows)) {}
    const std::string& path() const override { return kPath; }
    Result<std::vector<std::string>> tableNames() override {
        return std::vector<std::string>{"Units"};
    }
    Result<std::vector<FieldInfo>> fields(const std::string&) override { return fieldInfo(); }

protected:
    Status writeRefused() const override { return Error{"read only"}; }
    Result<std::unique_ptr<RecordCursor>> openCursor(const std::string&,
                                                     const std::vector<std::string>*) override {
        if (failsAtOpen_) {
            return Error{tolvane::platform::isolation::changedWhileReadMessage(kPath)};
        }
        return std::unique_ptr<RecordCursor>(new ChangingCursor(fieldInfo(), rows_));
    }

private:
    static std::vector<FieldInfo> fieldInfo() {
        std::vector<FieldInfo> fields;
        for (const char* name : {"ID", "A", "B", "C", "D", "E"}) {
            fields.push_back({name, FieldType::Double, 0});
        }
        return fields;
    }
    bool failsAtOpen_ = false;
    std::vector<std::vector<Value>> rows_;
};

template <typename T> std::string errorOf(const Result<T>& read) {
    return read ? std::string("(read)") : read.error();
}

TEST(UnitTablesChangedWhileRead, EveryRunIsToldThatAloneWithoutARecordNumber) {
    const std::array<std::string, 6> six = {"ID", "A", "B", "C", "D", "E"};
    const struct {
        const char* what;
        std::function<std::string(Database&)> read;
    } readers[] = {
        {"RHC two-stage primary units",
         [&](Database& db) {
             return errorOf(tolvane::datasources::readRhcPrimaryUnitTable(db, "Units", six, 3));
         }},
        {"RHC three-stage P.U./S.U. table",
         [&](Database& db) {
             return errorOf(tolvane::appraisal::variable::readRHCUnitTable(db, "Units", six, 2));
         }},
        {"RHC selection units",
         [](Database& db) {
             return errorOf(tolvane::datasources::readRhcUnitTable(db, {"Units", "ID", "A", "B"}));
         }},
        {"three-stage unit tables",
         [](Database& db) {
             tolvane::datasources::ThreeStageUnitTables tables;
             // Each field from its own literal: a chained string assignment trips a false
             // "maybe uninitialized" warning of the optimiser.
             tables.primaryTable = "Units";
             tables.secondaryTable = "Units";
             tables.primaryIdField = "ID";
             tables.secondaryIdField = "ID";
             tables.primaryUniverseField = "A";
             tables.secondaryUniverseField = "A";
             tables.primarySampleField = "B";
             tables.secondarySampleField = "B";
             return errorOf(tolvane::datasources::readThreeStageUnitTables(db, tables, 2));
         }},
        {"stratified cluster table",
         [](Database& db) {
             return errorOf(
                 tolvane::appraisal::variable::readClusterTable(db, "Units", {"ID", "A", "B"}, 2));
         }},
    };
    const std::string changed = tolvane::platform::isolation::changedWhileReadMessage(kPath);
    for (const bool atOpen : {false, true}) {
        for (const auto& reader : readers) {
            ChangingDatabase database(atOpen);
            EXPECT_EQ(reader.read(database), changed)
                << reader.what << (atOpen ? ", changed at its opening" : ", changed at record 1");
        }
    }
}

// A P.U./S.U. table whose records read until the one after the typed primary units, where the
// file is found changed: the record after the description is looked at to tell a totals line,
// and the change found there is told alone too.
TEST(UnitTablesChangedWhileRead, TheRecordAfterTheDescriptionIsToldAloneToo) {
    // One primary unit of one secondary unit, then the change.
    ChangingDatabase database(false, {{std::string("PU"), 4.0, 1.0, 100.0, 300.0, 3.0},
                                      {std::string("SU"), 10.0, 2.0, 30.0, 60.0, 2.0}});
    EXPECT_EQ(errorOf(tolvane::appraisal::variable::readRHCUnitTable(
                  database, "Units", {"ID", "A", "B", "C", "D", "E"}, 1)),
              tolvane::platform::isolation::changedWhileReadMessage(kPath));
}

} // namespace
