// The names a reader sends (sheets, tables, fields) are shown safely wherever the program shows
// them, and a name picked from a list finds its sheet or table again: a crafted file's names can
// neither break a line, colour the text, pose as another name nor fill the window.
#include "platform/database/database.h"
#include "platform/database/messages.h"
#include "platform/database/names.h"
#include "platform/workbook/workbook.h"

#include "support/core/fixtures.h"
#include "support/core/library_entry_watch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tolvane::platform::isolation {
namespace {

using test_support::fixturePath;
using test_support::LibraryTakeover;

const std::string kMegabyteName = std::string(255, 'M') + "\xE2\x80\xA6";

// The names the stand-in's crafted reader sends, as they are shown (hand-made).
const std::vector<std::string> kShown = {
    "Ledger\xE2\x90\x8ATotal", // the new line as its picture
    "\xE2\x90\x9B[31mRed",     // the escape as its picture
    "<U+202E>regdeL",          // the turn of direction named
    "Bad\xEF\xBF\xBD\xEF\xBF\xBD"
    "Bytes",                // each byte that is not UTF-8 replaced
    "Cut\xE2\x90\x80Short", // the NUL as its picture: the name is not cut
    kMegabyteName,          // cut at 256 characters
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
              "The workbook \"" + xls +
                  "\" has no sheet named \"Ledger\xE2\x90\x8ATotal\xE2\x90\x9B\".");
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

} // namespace
} // namespace tolvane::platform::isolation
