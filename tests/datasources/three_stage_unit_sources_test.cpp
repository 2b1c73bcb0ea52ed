// The units of a three-stage sample are held to the same rules whether they come from two text
// files, two sheets of a workbook or two database tables: a unit named by a totals word is
// refused by its word; the last unit of a group (the primary units, one primary unit's secondary
// units, all the secondary units) holding the sums of the group's units before it, named by no
// unit, is refused as their totals line; a first unit holding the sums of the units after it is
// refused as a control record, before the count of secondary units it swells is.  Every case is
// given to the three readers, each building the same units in its own source.
#include "datasources/three_stage_units.h"

#include "platform/database/database_test_support.h"
#include "platform/workbook/workbook.h"
#include "support/core/temporary_folder.h"
#include "support/core/unit_source_cases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace tolvane::datasources;
namespace db = tolvane::platform::database;
namespace wb = tolvane::platform::workbook;
using tolvane::test_support::numberText;

struct Unit {
    std::string id; // "" for none (a sheet's empty cell, a table's NULL)
    double universe;
    double sample;
};

enum class Side { Primary, Secondary };
enum class Fault { None, Word, Sums, Control, TooMany };

struct Case {
    // A sample that reads, where `fault` is None.
    Case(const char* what_, std::vector<Unit> primary_, std::vector<Unit> secondary_, long n_,
         Fault fault_ = Fault::None, Side side_ = Side::Primary, int at_ = 0,
         std::string detail_ = {})
        : what(what_), primary(std::move(primary_)), secondary(std::move(secondary_)), n(n_),
          fault(fault_), side(side_), at(at_), detail(std::move(detail_)) {}

    const char* what;
    std::vector<Unit> primary;
    std::vector<Unit> secondary;
    long n;
    Fault fault;
    Side side;
    int at;             // the unit refused, from 1 in its source
    std::string detail; // the word or the count quoted, or the units summed
};

enum class Source { Text, Sheet, Table };

std::string nameOf(Source source) {
    switch (source) {
    case Source::Text:
        return "text";
    case Source::Sheet:
        return "sheet";
    case Source::Table:
        return "table";
    }
    return {};
}

// The message each source gives, built from the sentences the readers share.
std::string expected(const Case& c, Source source) {
    if (c.fault == Fault::TooMany) {
        return c.detail;
    }
    const bool primary = c.side == Side::Primary;
    const std::string at = std::to_string(c.at);
    const std::string cannotOpen = "The program cannot open your input file.  ";
    std::string opening;
    std::string records;
    switch (source) {
    case Source::Text:
        opening = cannotOpen + "Line " + at + " of your " + (primary ? "primary" : "secondary") +
                  " unit file \"" + (primary ? "pu.txt" : "su.txt") + "\"";
        records = "lines";
        break;
    case Source::Sheet:
        opening = cannotOpen + (c.fault == Fault::Word ? "The cell A" : "Row ") + at +
                  " of the spreadsheet \"" + (primary ? "PU" : "SU") + "\"";
        records = "rows";
        break;
    case Source::Table:
        opening = std::string(primary ? kPrimaryUnitTableError : kSecondaryUnitTableError) +
                  "  Record " + at + " of the table \"" + (primary ? "PU" : "SU") + "\"";
        records = "records";
        break;
    }
    switch (c.fault) {
    case Fault::Word:
        return opening + " holds \"" + c.detail +
               "\", the word of a totals line, which is not a unit; leave totals and subtotals "
               "out of the units.";
    case Fault::Sums:
        return opening + " holds counts equal to the sums of " + c.detail +
               " before it, and closes them: a totals line, which is not a unit; leave totals "
               "and subtotals out of the units.";
    case Fault::Control:
        return opening + " holds \"" + c.detail + "\", the sum of the counts of the " + records +
               " after it: a control record, which is not a unit; leave control records and "
               "totals out of the units.";
    default:
        return {};
    }
}

std::string unitLines(const std::vector<Unit>& units) {
    std::string text;
    for (const Unit& u : units) {
        text += u.id + " " + numberText(u.universe) + " " + numberText(u.sample) + "\n";
    }
    return text;
}

void writeSheet(wb::WorkbookWriter& writer, const std::string& name,
                const std::vector<Unit>& units) {
    wb::SheetWriter& sheet = writer.addSheet(name);
    int row = 1;
    for (const Unit& u : units) {
        if (!u.id.empty()) {
            sheet.writeText(row, 1, u.id);
        }
        sheet.writeNumber(row, 2, u.universe);
        sheet.writeNumber(row, 3, u.sample);
        ++row;
    }
}

std::string tableSql(const std::string& table, const std::vector<Unit>& units) {
    std::string sql = "CREATE TABLE " + table + " (ID TEXT, M REAL, S REAL);";
    for (const Unit& u : units) {
        sql += "INSERT INTO " + table + " VALUES (" + (u.id.empty() ? "NULL" : "'" + u.id + "'") +
               ", " + numberText(u.universe) + ", " + numberText(u.sample) + ");";
    }
    return sql;
}

tolvane::Result<ThreeStageUnits> readFrom(Source source, const Case& c,
                                          const tolvane::test_support::TemporaryFolder& folder,
                                          int made) {
    const std::string stem = folder.file("units-" + std::to_string(made));
    switch (source) {
    case Source::Text:
        return readThreeStageUnitFiles(unitLines(c.primary), unitLines(c.secondary), c.n,
                                       "/data/pu.txt", "/data/su.txt");
    case Source::Sheet: {
        auto writer = wb::createWorkbookWriter();
        writeSheet(*writer, "PU", c.primary);
        writeSheet(*writer, "SU", c.secondary);
        if (auto saved = writer->save(stem + ".xlsx"); !saved) {
            return tolvane::Error{saved.error()};
        }
        auto workbook = wb::openWorkbook(stem + ".xlsx");
        if (!workbook) {
            return tolvane::Error{workbook.error()};
        }
        return readThreeStageUnitSheets(**workbook,
                                        {"PU", "A1", "B1", "C1", "SU", "A1", "B1", "C1"}, c.n);
    }
    case Source::Table: {
        db::testing::runSql(stem + ".sqlite",
                            tableSql("PU", c.primary) + tableSql("SU", c.secondary));
        auto database = db::openDatabase(stem + ".sqlite");
        if (!database) {
            return tolvane::Error{database.error()};
        }
        return readThreeStageUnitTables(**database, {"PU", "ID", "M", "S", "SU", "ID", "M", "S"},
                                        c.n);
    }
    }
    return tolvane::Error{"no source"};
}

void runCases(const std::vector<Case>& cases, const std::vector<Source>& sources) {
    tolvane::test_support::TemporaryFolder folder;
    int made = 0;
    for (const Case& c : cases) {
        for (const Source source : sources) {
            SCOPED_TRACE(std::string(c.what) + " (" + nameOf(source) + ")");
            const auto read = readFrom(source, c, folder, ++made);
            if (c.fault == Fault::None) {
                ASSERT_TRUE(read.ok()) << read.error();
                EXPECT_EQ(read->primary.size(), static_cast<std::size_t>(c.n));
                std::size_t sampled = 0;
                for (std::size_t i = 0; i < static_cast<std::size_t>(c.n); ++i) {
                    sampled += static_cast<std::size_t>(c.primary[i].sample);
                }
                EXPECT_EQ(read->secondary.size(), sampled);
            } else {
                EXPECT_EQ(read.ok() ? std::string("(read)") : read.error(), expected(c, source));
            }
        }
    }
}

const std::vector<Source> kEverySource = {Source::Text, Source::Sheet, Source::Table};

// Three primary units sampling 3, 4 and 3 secondary units: 10 + 12 + 9 = 31 in their universes,
// 3 + 4 + 3 = 10 sampled, by hand.
const std::vector<Unit> kPrimary = {{"P1", 10, 3}, {"P2", 12, 4}, {"P3", 9, 3}};
// Their secondary units, group by group: (8 + 6 + 5, 2 + 3 + 1) = (19, 6); (9 + 7 + 4 + 3, 2 +
// 3 + 1 + 2) = (23, 8); (5 + 6 + 4, 1 + 2 + 2) = (15, 5); in all (57, 19), by hand.
const std::vector<Unit> kGroup1 = {{"S1", 8, 2}, {"S2", 6, 3}, {"S3", 5, 1}};
const std::vector<Unit> kGroup2 = {{"S4", 9, 2}, {"S5", 7, 3}, {"S6", 4, 1}, {"S7", 3, 2}};
const std::vector<Unit> kGroup3 = {{"S8", 5, 1}, {"S9", 6, 2}, {"S10", 4, 2}};

std::vector<Unit> joined(std::initializer_list<std::vector<Unit>> parts) {
    return tolvane::test_support::joined(parts);
}

// The primary units with the sample of unit `which` (from 1) one larger: its group holds one
// more secondary unit.
std::vector<Unit> withOneMore(int which) {
    std::vector<Unit> units = kPrimary;
    units[static_cast<std::size_t>(which - 1)].sample += 1;
    units[static_cast<std::size_t>(which - 1)].universe += 1;
    return units;
}

TEST(ThreeStageUnitSources, AUnitNamedByATotalsWordIsRefusedByItsWord) {
    const auto secondary = joined({kGroup1, kGroup2, kGroup3});
    runCases(
        {
            {"a plain sample reads", kPrimary, secondary, 3},
            {"a primary unit named TOTAL, whatever its counts",
             {kPrimary[0], {"TOTAL", 7, 2}},
             secondary,
             2,
             Fault::Word,
             Side::Primary,
             2,
             "TOTAL"},
            {"the last primary unit within the count",
             {kPrimary[0], kPrimary[1], {"Grand Total", 22, 7}},
             secondary,
             3,
             Fault::Word,
             Side::Primary,
             3,
             "Total"},
            {"a secondary unit's name ending in Subtotal:", kPrimary,
             joined({{{"S1", 8, 2}, {"Ward Subtotal:", 6, 3}, {"S3", 5, 1}}, kGroup2, kGroup3}), 3,
             Fault::Word, Side::Secondary, 2, "Subtotal:"},
            // The word rule reads the word before the counts, as the text files do.
            {"a totals word before other words names a unit",
             {{"Total Care", 10, 3}, kPrimary[1], kPrimary[2]},
             secondary,
             3},
            {"a totals word past the count is never read",
             {kPrimary[0], kPrimary[1], {"TOTAL", 22, 7}},
             secondary,
             2},
        },
        kEverySource);
}

TEST(ThreeStageUnitSources, ASubtotalClosingAPrimaryUnitsSecondaryUnitsIsRefused) {
    const Unit subtotal1 = {"Total for P1", 19, 6};
    const Unit subtotal2 = {"Total for P2", 23, 8};
    runCases(
        {
            {"closing the first group", withOneMore(1),
             joined({kGroup1, {subtotal1}, kGroup2, kGroup3}), 3, Fault::Sums, Side::Secondary, 4,
             "the secondary units of primary unit 1"},
            {"closing a middle group", withOneMore(2),
             joined({kGroup1, kGroup2, {subtotal2}, kGroup3}), 3, Fault::Sums, Side::Secondary, 8,
             "the secondary units of primary unit 2"},
            {"closing the last group, past which further lines stand", withOneMore(3),
             joined({kGroup1, kGroup2, kGroup3, {{"Total for P3", 15, 5}, {"S99", 1, 1}}}), 3,
             Fault::Sums, Side::Secondary, 11, "the secondary units of primary unit 3"},
            {"one count one off the sums", withOneMore(1),
             joined({kGroup1, {{"Total for P1", 19, 7}}, kGroup2, kGroup3}), 3},
            {"the other count one off", withOneMore(1),
             joined({kGroup1, {{"Total for P1", 18, 6}}, kGroup2, kGroup3}), 3},
            {"named as a unit, only equal to the sums", withOneMore(1),
             joined({kGroup1, {{"S19", 19, 6}}, kGroup2, kGroup3}), 3},
            {"standing inside its group, not closing it", withOneMore(2),
             joined(
                 {kGroup1,
                  {{"S4", 9, 2}, {"S5", 7, 3}, {"S6", 4, 1}, {"Total for P2", 20, 6}, {"S7", 3, 2}},
                  kGroup3}),
             3},
            // 8 + 6 = 14 and 2 + 3 = 5: two units before it are too few to tell a total by.
            {"two units before it",
             {{"P1", 10, 3}, kPrimary[1], kPrimary[2]},
             joined({{{"S1", 8, 2}, {"S2", 6, 3}, {"Total for P1", 14, 5}}, kGroup2, kGroup3}),
             3},
            // 19 + 23 + 15 = 57 and 6 + 8 + 5 = 19: the last secondary unit sums them all.
            {"closing every secondary unit", withOneMore(3),
             joined({kGroup1, kGroup2, kGroup3, {{"Total for all", 57, 19}}}), 3, Fault::Sums,
             Side::Secondary, 11, "the secondary units"},
            // 10 + 12 + 9 = 31 and 3 + 4 + 3 = 10.
            {"closing the primary units", joined({kPrimary, {{"Total for all", 31, 10}}}),
             joined({kGroup1, kGroup2, kGroup3, kGroup1, kGroup2, kGroup3}), 4, Fault::Sums,
             Side::Primary, 4, "the primary units"},
        },
        kEverySource);
}

// A sheet's empty name and a table's NULL name no unit: the subtotal holding the sums is
// refused.  A text line cannot go without a name.
TEST(ThreeStageUnitSources, ANamelessSubtotalIsRefusedInSheetsAndTables) {
    runCases(
        {
            {"nameless, closing the first group", withOneMore(1),
             joined({kGroup1, {{"", 19, 6}}, kGroup2, kGroup3}), 3, Fault::Sums, Side::Secondary, 4,
             "the secondary units of primary unit 1"},
            {"nameless, one off", withOneMore(1),
             joined({kGroup1, {{"", 19, 5}}, kGroup2, kGroup3}), 3},
        },
        {Source::Sheet, Source::Table});
}

TEST(ThreeStageUnitSources, AFirstUnitSummingTheOthersIsAControlRecord) {
    const auto secondary = joined({kGroup1, kGroup2, kGroup3});
    const auto controlled = joined({{{"All units", 31, 10}}, kPrimary});
    runCases(
        {
            {"above the primary units", controlled, joined({secondary, secondary, secondary}), 4,
             Fault::Control, Side::Primary, 1, "31"},
            // P3 stands past the three units the count takes: it is summed all the same.
            {"the count stops before the last unit", controlled,
             joined({secondary, secondary, secondary}), 3, Fault::Control, Side::Primary, 1, "31"},
            {"one count off", joined({{{"All units", 31, 11}}, kPrimary}),
             joined({secondary, secondary, secondary}), 4},
            // 57 and 19, by hand; the tenth secondary unit stands past the nine the count takes.
            {"above the secondary units", kPrimary, joined({{{"All", 57, 19}}, secondary}), 3,
             Fault::Control, Side::Secondary, 1, "57"},
        },
        kEverySource);
}

// A control record above primary units that sample 50,000 secondary units counts them twice:
// told as the control record, not as too many secondary units.  20,000 + 20,000 + 10,000 =
// 50,000 and 3 x 30,000 = 90,000, by hand.
TEST(ThreeStageUnitSources, AControlRecordIsToldBeforeTheLimitOfSecondaryUnits) {
    const std::vector<Unit> atTheLimit = {
        {"P1", 30000, 20000}, {"P2", 30000, 20000}, {"P3", 30000, 10000}};
    const std::vector<Unit> pastTheLimit = {
        {"P1", 30000, 20000}, {"P2", 30000, 20000}, {"P3", 30000, 10001}};
    runCases(
        {
            {"a control record",
             joined({{{"All", 90000, 50000}}, atTheLimit}),
             {},
             4,
             Fault::Control,
             Side::Primary,
             1,
             "90000"},
            {"too many secondary units",
             pastTheLimit,
             {},
             3,
             Fault::TooMany,
             Side::Primary,
             3,
             "The program cannot open your input file.  The primary units sample 50001 "
             "secondary units in all; at most 50000 can be appraised."},
            {"a unit one off the sums",
             joined({{{"P0", 90000, 50001}}, atTheLimit}),
             {},
             4,
             Fault::TooMany,
             Side::Primary,
             2,
             "The program cannot open your input file.  The primary units sample 50001 "
             "secondary units in all; at most 50000 can be appraised."},
        },
        kEverySource);
}

} // namespace
