// The names a reader sends (sheets, tables, fields), and those of a SQLite database, are shown
// safely wherever the program shows them, and a name picked from a list finds its sheet, table or
// field again: a crafted file's names can neither break a line, colour the text, pose as another
// name nor fill the window.
#include "platform/database/database.h"
#include "platform/database/messages.h"
#include "platform/database/names.h"
#include "platform/workbook/workbook.h"

#include "platform/database/database_test_support.h"
#include "support/core/fixtures.h"
#include "support/core/library_entry_watch.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tolvane::platform::isolation {
namespace {

using test_support::fixturePath;
using test_support::LibraryTakeover;

const std::string kMegabyteName = std::string(255, 'M') + "\xE2\x80\xA6";

// The names the stand-in's crafted reader sends, as they are shown (hand-made).
const std::vector<std::string> kShown = {
    "Ledger<U+000A>Total", // the new line named
    "<U+001B>[31mRed",     // the escape named
    "<U+202E>regdeL",      // the turn of direction named
    "Bad\xEF\xBF\xBD\xEF\xBF\xBD"
    "Bytes",            // each byte that is not UTF-8 replaced
    "Cut<U+0000>Short", // the NUL named: the name is not cut
    kMegabyteName,      // cut at 256 characters
};

TEST(CraftedNames, AWorkbooksSheetNamesAreShownSafelyAndFindTheirSheets) {
    const std::string xls = fixturePath("workbook/long-list-active-second-sheet.xls");
    // The longest name a workbook this small may send within its read's budget.
    const LibraryTakeover takeover("workbook-crafted-names", "20000");
    auto workbook = workbook::openWorkbook(xls);
    ASSERT_TRUE(workbook) << workbook.error();
    EXPECT_EQ((*workbook)->sheetNames(), kShown);
    // A name that is in no list is told shown as well.
    auto missing = (*workbook)->sheet("Ledger\nTotal\x1B");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error(),
              "The workbook \"" + xls + "\" has no sheet named \"Ledger<U+000A>Total<U+001B>\".");
}

TEST(CraftedNames, AnAccessDatabasesTableAndFieldNamesAreShownSafelyAndFindTheirTables) {
    const std::string mdb = fixturePath("access/nwind.mdb");
    const LibraryTakeover takeover("catalog-crafted-names");
    auto database = database::openDatabase(mdb);
    ASSERT_TRUE(database) << database.error();
    auto tables = (*database)->tableNames();
    ASSERT_TRUE(tables) << tables.error();
    EXPECT_EQ(*tables, kShown);
    for (const std::string& table : kShown) {
        auto fields = (*database)->fields(table);
        ASSERT_TRUE(fields) << table.substr(0, 40) << ": " << fields.error();
        ASSERT_EQ(fields->size(), 1u);
        EXPECT_EQ(fields->at(0).name, table) << table.substr(0, 40);
        EXPECT_EQ(fields->at(0).type, database::FieldType::Long);
    }
    // The messages show the names they are given as the lists do.
    EXPECT_EQ(database::messages::missingTable(mdb, "\xE2\x80\xAEregdeL").message,
              "The table \"<U+202E>regdeL\" is not in the database \"" + mdb + "\".");
    EXPECT_EQ(database::messages::damagedTable(std::string(1 << 20, 'M'), 1, 2).message,
              "The table \"" + kMegabyteName +
                  "\" is damaged: only 1 of its 2 records could be "
                  "read.");
}

// The same names spelled by a SQLite database itself, each the name of a table and of its one
// field, in the order of kShown; all but the NUL's, which no definition of the engine can spell.
const std::vector<std::string> kSpelled = {
    "Ledger\nTotal",
    "\x1B[31mRed",
    "\xE2\x80\xAEregdeL",
    "Bad\xFF\xFE"
    "Bytes",
    std::string(1 << 20, 'M'),
};

std::string quotedIdentifier(const std::string& name) {
    return "\"" + name + "\"";
}

TEST(CraftedNames, ASqliteDatabasesTableAndFieldNamesAreShownSafelyAndFindTheirTables) {
    database::testing::TemporaryFolder folder;
    const std::string path = folder.file("crafted.sqlite");
    std::string sql;
    for (std::size_t i = 0; i < kSpelled.size(); ++i) {
        sql += "CREATE TABLE " + quotedIdentifier(kSpelled[i]) + " (" +
               quotedIdentifier(kSpelled[i]) + " INTEGER); INSERT INTO " +
               quotedIdentifier(kSpelled[i]) + " VALUES (" + std::to_string(i + 1) + "); ";
    }
    database::testing::runSql(path, sql);
    std::vector<std::string> shown = kShown;
    shown.erase(shown.begin() + 4); // the NUL's

    auto database = database::openDatabase(path);
    ASSERT_TRUE(database) << database.error();
    auto tables = (*database)->tableNames();
    ASSERT_TRUE(tables) << tables.error();
    EXPECT_EQ(*tables, shown);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const std::string& table = shown[i];
        SCOPED_TRACE(table.substr(0, 40));
        auto fields = (*database)->fields(table);
        ASSERT_TRUE(fields) << fields.error();
        ASSERT_EQ(fields->size(), 1u);
        EXPECT_EQ(fields->at(0).name, table);
        EXPECT_EQ(fields->at(0).type, database::FieldType::Long);
        // The field picked by its shown name is read from the table picked by its shown name.
        auto cursor = (*database)->openFields(table, {table});
        ASSERT_TRUE(cursor) << cursor.error();
        EXPECT_EQ((*cursor)->tableName(), table);
        ASSERT_EQ((*cursor)->fields().size(), 1u);
        EXPECT_EQ((*cursor)->fields()[0].name, table);
        auto more = (*cursor)->next();
        ASSERT_TRUE(more) << more.error();
        ASSERT_TRUE(*more);
        EXPECT_EQ(database::valueText((*cursor)->value(0)), std::to_string(i + 1));
        // A field it lacks is told with both names shown.
        EXPECT_EQ((*cursor)->fieldIndex("Missing\n").error(),
                  "The field \"Missing<U+000A>\" is not in the table \"" + table + "\".");
    }
}

// A schema whose list of tables names one its definitions do not (a name holding a NUL, which
// no definition can spell) is refused by the engine as malformed, in the engine's own words,
// which quote the name as far as the NUL: shown safely as well.
TEST(CraftedNames, ASqliteSchemaListingANameItDoesNotDefineIsRefusedWithTheNameShown) {
    database::testing::TemporaryFolder folder;
    const std::string path = folder.file("nul.sqlite");
    database::testing::runSql(path,
                              "CREATE TABLE Ledger (Amount INTEGER); PRAGMA "
                              "writable_schema = ON; UPDATE sqlite_schema SET name = 'Ledger' "
                              "|| char(10) || 'Total' || char(0) || 'Short'");
    auto database = database::openDatabase(path);
    ASSERT_FALSE(database);
    EXPECT_EQ(database.error(), "The SQLite database \"" + path +
                                    "\" cannot be read: malformed database schema "
                                    "(Ledger<U+000A>Total).");
}

// A name shown with its place among `count` names of the kind, as lists show a name that
// another of the list shows alike.
std::string toldByPlace(const std::string& shown, int place, int count,
                        const char* kind = "table") {
    return shown + " (" + kind + " " + std::to_string(place) + " of " + std::to_string(count) +
           "; another " + kind + "'s name shows the same)";
}

// 300 "M"s then a digit, as a list of at most nine names shows it told by its place: cut to 256
// characters with its place.
std::string longNameToldByPlace(int place, int count) {
    const std::string told = toldByPlace("", place, count);
    return std::string(256 - told.size() - 1, 'M') + "\xE2\x80\xA6" + told;
}

const std::string kLedgerShown = "Ledger<U+000A>Total";
const std::string kBadShown = "Bad\xEF\xBF\xBD";

// Names a user may type for the two names shown "Ledger<U+000A>Total", each as a message
// quotes it: with the new line, its number written out, letter case changed.
const std::pair<std::string, std::string> kLedgerTyped[] = {
    {"Ledger\nTotal", "Ledger<U+000A>Total"},
    {"Ledger<U+000A>Total", "Ledger<U+000A>Total"},
    {"LEDGER<u+000a>total", "LEDGER<u+000a>total"},
};

// What is told of a typed name, shown as `shown`, that fits `count` tables of `database`.
std::string fitsTables(const std::string& shown, int count, const std::string& database) {
    return "The name \"" + shown + "\" fits " + std::to_string(count) +
           " tables of the database \"" + database +
           "\": their names show the same, letter case aside.  Pick the table from the list of "
           "tables, where each of them is shown with its place.";
}

// Names a user may type for the two fields shown "Amount<U+000A>", each as a message quotes it.
const std::pair<std::string, std::string> kAmountTyped[] = {
    {"Amount\n", "Amount<U+000A>"},
    {"Amount<U+000A>", "Amount<U+000A>"},
    {"AMOUNT<u+000a>", "AMOUNT<u+000a>"},
};

// What is told of a typed name, shown as `shown`, that fits `count` fields of the table "Fields".
std::string fitsFields(const std::string& shown, int count) {
    return "The name \"" + shown + "\" fits " + std::to_string(count) +
           " fields of the table \"Fields\": their names show the same, letter case aside.  Pick "
           "the field from the list of fields, where each of them is shown with its place.";
}

// Of the table "Fields" of `database`, whose first two fields' names show alike: a name both show
// alike, typed, stands for neither and is told as fitting both, whether the cursor reads every
// field or only those asked for (none of which it finds); one that fits none is told as missing.
void expectTypedFieldNamesFittingBothTold(database::Database& database) {
    for (const auto& [typed, shown] : kAmountTyped) {
        SCOPED_TRACE(typed);
        auto chosen = database.openFields("Fields", {typed});
        ASSERT_TRUE(chosen) << chosen.error();
        EXPECT_TRUE((*chosen)->fields().empty());
        EXPECT_EQ((*chosen)->fieldIndex(typed).error(), fitsFields(shown, 2));
        auto every = database.openTable("Fields");
        ASSERT_TRUE(every) << every.error();
        EXPECT_EQ((*every)->fieldIndex(typed).error(), fitsFields(shown, 2));
    }
    auto cursor = database.openFields("Fields", {"Amount", "Amounts"});
    ASSERT_TRUE(cursor) << cursor.error();
    EXPECT_EQ((*cursor)->fieldIndex("amount").value(), 0u);
    EXPECT_EQ((*cursor)->fieldIndex("Amounts").error(),
              "The field \"Amounts\" is not in the table \"Fields\".");
}

// A workbook's sheets whose names show alike are each listed with their place.
TEST(CraftedNames, AWorkbooksSheetsNamedAlikeAreEachListedDistinct) {
    const std::string xls = fixturePath("workbook/long-list-active-second-sheet.xls");
    const LibraryTakeover takeover("workbook-alike-names");
    auto workbook = workbook::openWorkbook(xls);
    ASSERT_TRUE(workbook) << workbook.error();
    EXPECT_EQ((*workbook)->sheetNames(),
              (std::vector<std::string>{toldByPlace(kLedgerShown, 1, 3, "sheet"),
                                        toldByPlace(kLedgerShown, 2, 3, "sheet"), "Plain"}));
    // The name both show alike, typed, stands for neither: it is told as fitting both; one
    // that fits none, as missing.
    for (const auto& [typed, shown] : kLedgerTyped) {
        auto sheet = (*workbook)->sheet(typed);
        ASSERT_FALSE(sheet) << typed;
        EXPECT_EQ(sheet.error(),
                  "The name \"" + shown + "\" fits 2 sheets of the workbook \"" + xls +
                      "\": their names show the same, letter case aside.  Pick the sheet from "
                      "the list of sheets, where each of them is shown with its place.")
            << typed;
    }
    auto missing = (*workbook)->sheet("Ledger Total");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error(), "The workbook \"" + xls + "\" has no sheet named \"Ledger Total\".");
}

// Tables whose names an Access database's reader sends shown alike are each listed with their
// place, and each listed name finds its own table's fields; so are a table's fields.
TEST(CraftedNames, AnAccessDatabasesTablesNamedAlikeAreEachListedDistinctAndFoundByTheirNames) {
    const std::string mdb = fixturePath("access/nwind.mdb");
    const LibraryTakeover takeover("catalog-alike-names");
    auto database = database::openDatabase(mdb);
    ASSERT_TRUE(database) << database.error();
    auto tables = (*database)->tableNames();
    ASSERT_TRUE(tables) << tables.error();
    const std::vector<std::string> listed = {toldByPlace(kLedgerShown, 1, 9),
                                             toldByPlace(kLedgerShown, 2, 9),
                                             toldByPlace(kBadShown, 3, 9),
                                             toldByPlace(kBadShown, 4, 9),
                                             toldByPlace("Ledger", 5, 9),
                                             toldByPlace("LEDGER", 6, 9),
                                             longNameToldByPlace(7, 9),
                                             longNameToldByPlace(8, 9),
                                             "Fields"};
    EXPECT_EQ(*tables, listed);
    for (std::size_t i = 0; i + 1 < listed.size(); ++i) {
        auto fields = (*database)->fields(listed[i]);
        ASSERT_TRUE(fields) << i << ": " << fields.error();
        ASSERT_EQ(fields->size(), 1u) << i;
        EXPECT_EQ(fields->at(0).name, "F" + std::to_string(i + 1));
    }
    auto fields = (*database)->fields("Fields");
    ASSERT_TRUE(fields) << fields.error();
    ASSERT_EQ(fields->size(), 3u);
    EXPECT_EQ(fields->at(0).name, toldByPlace("Amount<U+000A>", 1, 3, "field"));
    EXPECT_EQ(fields->at(1).name, toldByPlace("Amount<U+000A>", 2, 3, "field"));
    EXPECT_EQ(fields->at(2).name, "Amount");
    // A name that tables show alike, typed, stands for none of them, and is told as fitting
    // them all (the new line, its number written out, letter case); one that fits none is
    // told as missing.
    for (const auto& [typed, shown] : kLedgerTyped)
        EXPECT_EQ((*database)->fields(typed).error(), fitsTables(shown, 2, mdb)) << typed;
    EXPECT_EQ((*database)->fields("ledger").error(), fitsTables("ledger", 2, mdb));
    EXPECT_EQ((*database)->fields("Bad\xFD").error(), fitsTables(kBadShown, 2, mdb));
    EXPECT_EQ((*database)->fields("Ledgers").error(),
              "The table \"Ledgers\" is not in the database \"" + mdb + "\".");
    expectTypedFieldNamesFittingBothTold(**database);
}

// The same with a SQLite database's own names (letter case aside, which the engine does not let
// two tables' names differ in): each table listed is read when its name is picked, its one
// record holding the table's place; of the table whose fields are named alike, the field picked.
TEST(CraftedNames, ASqliteDatabasesTablesNamedAlikeAreEachListedDistinctAndReadWhenPicked) {
    database::testing::TemporaryFolder folder;
    const std::string path = folder.file("alike.sqlite");
    const std::vector<std::string> spelled = {
        "Ledger\nTotal", "Ledger<U+000A>Total",       "Bad\xFF",
        "Bad\xFE",       std::string(300, 'M') + "1", std::string(300, 'M') + "2"};
    std::string sql;
    for (std::size_t i = 0; i < spelled.size(); ++i) {
        const std::string field = "F" + std::to_string(i + 1);
        sql += "CREATE TABLE " + quotedIdentifier(spelled[i]) + " (" + field +
               " INTEGER); INSERT INTO " + quotedIdentifier(spelled[i]) + " VALUES (" +
               std::to_string(i + 1) + "); ";
    }
    sql += "CREATE TABLE Fields (\"Amount\n\" INTEGER, \"Amount<U+000A>\" INTEGER, Amount "
           "INTEGER); INSERT INTO Fields VALUES (1, 2, 3);";
    database::testing::runSql(path, sql);
    auto database = database::openDatabase(path);
    ASSERT_TRUE(database) << database.error();
    auto tables = (*database)->tableNames();
    ASSERT_TRUE(tables) << tables.error();
    const std::vector<std::string> listed = {toldByPlace(kLedgerShown, 1, 7),
                                             toldByPlace(kLedgerShown, 2, 7),
                                             toldByPlace(kBadShown, 3, 7),
                                             toldByPlace(kBadShown, 4, 7),
                                             longNameToldByPlace(5, 7),
                                             longNameToldByPlace(6, 7),
                                             "Fields"};
    EXPECT_EQ(*tables, listed);
    for (std::size_t i = 0; i + 1 < listed.size(); ++i) {
        SCOPED_TRACE(i);
        const std::string field = "F" + std::to_string(i + 1);
        auto fields = (*database)->fields(listed[i]);
        ASSERT_TRUE(fields) << fields.error();
        ASSERT_EQ(fields->size(), 1u);
        EXPECT_EQ(fields->at(0).name, field);
        auto cursor = (*database)->openFields(listed[i], {field});
        ASSERT_TRUE(cursor) << cursor.error();
        EXPECT_EQ((*cursor)->tableName(), listed[i]);
        auto more = (*cursor)->next();
        ASSERT_TRUE(more && *more);
        EXPECT_EQ(database::valueText((*cursor)->value(0)), std::to_string(i + 1));
    }
    const std::vector<std::string> amounts = {toldByPlace("Amount<U+000A>", 1, 3, "field"),
                                              toldByPlace("Amount<U+000A>", 2, 3, "field"),
                                              "Amount"};
    auto fields = (*database)->fields("Fields");
    ASSERT_TRUE(fields) << fields.error();
    ASSERT_EQ(fields->size(), 3u);
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(fields->at(i).name, amounts[i]);
        auto cursor = (*database)->openFields("Fields", {amounts[i]});
        ASSERT_TRUE(cursor) << cursor.error();
        ASSERT_EQ((*cursor)->fields().size(), 1u);
        EXPECT_EQ((*cursor)->fields()[0].name, amounts[i]);
        auto more = (*cursor)->next();
        ASSERT_TRUE(more && *more);
        EXPECT_EQ(database::valueText((*cursor)->value(0)), std::to_string(i + 1));
    }
    // The name two tables show alike, typed, stands for neither: read or listed, it is told as
    // fitting both.
    for (const auto& [typed, shown] : kLedgerTyped) {
        SCOPED_TRACE(typed);
        EXPECT_EQ((*database)->fields(typed).error(), fitsTables(shown, 2, path));
        EXPECT_EQ((*database)->openFields(typed, {"F1"}).error(), fitsTables(shown, 2, path));
    }
    EXPECT_EQ((*database)->fields(std::string(400, 'm')).error(),
              fitsTables(std::string(255, 'm') + "\xE2\x80\xA6", 2, path));
    EXPECT_EQ((*database)->fields("Ledger").error(),
              "The table \"Ledger\" is not in the database \"" + path + "\".");
    expectTypedFieldNamesFittingBothTold(**database);
}

} // namespace
} // namespace tolvane::platform::isolation
