// A table's or a field's name the user typed that several tables' or fields' names show alike
// (a new line and its number written out, letter case aside) stands for none of them: each reader
// of a database table says what it could not do in its own sentence, then that the name fits
// several and how to choose one; every name it quotes is quoted as lists show it.
#include "datasources/access_field_reader.h"
#include "datasources/rhc_primary_units.h"
#include "datasources/rhc_unit_input.h"
#include "datasources/three_stage_units.h"
#include "datasources/universe_sizes.h"

#include "platform/database/database_test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace tolvane::datasources;
namespace db = tolvane::platform::database;

// What is told of a typed name, quoted as `shown`, that fits two `kind`s of `container`.
std::string fitsTwo(const std::string& shown, const std::string& kind,
                    const std::string& container) {
    return "The name \"" + shown + "\" fits 2 " + kind + "s of " + container +
           ": their names show the same, letter case aside.  Pick the " + kind +
           " from the list of " + kind + "s, where each of them is shown with its place.";
}

const char* const kTroubleWithPrimaryUnits =
    "The program had trouble reading your primary unit file.  ";
const char* const kChooseRhcFieldsAgain =
    "  Choose the fields again with \"Specify and Open Input File\".";

class TypedNamesFittingSeveral : public testing::Test {
protected:
    void SetUp() override {
        // Two tables named alike; a table of units whose fields "Amount\n" and "Amount<U+000A>"
        // are named alike, each of them also fit to be a unit's size or count.
        db::testing::runSql(
            path, "CREATE TABLE \"Ledger\nTotal\" (ID TEXT); CREATE TABLE \"Ledger<U+000A>Total\" "
                  "(ID TEXT); CREATE TABLE Units (ID TEXT, \"Amount\n\" INTEGER, "
                  "\"Amount<U+000A>\" INTEGER, Size INTEGER, Subs INTEGER, Groups INTEGER); "
                  "INSERT INTO Units VALUES ('A', 4, 5, 6, 2, 1);");
    }

    // The database opened afresh, for a reader that keeps it.
    std::unique_ptr<db::Database> open() const {
        auto opened = db::openDatabase(path);
        EXPECT_TRUE(opened) << opened.error();
        return opened ? std::move(*opened) : nullptr;
    }

    std::string fitsTwoTables(const std::string& shown) const {
        return fitsTwo(shown, "table", "the database \"" + path + "\"");
    }

    db::testing::TemporaryFolder folder;
    const std::string path = folder.file("alike.sqlite");
};

// The first error met reading the table through the Access field reader.
std::string readFieldsError(std::unique_ptr<db::Database> database, const std::string& table,
                            const std::string& first, std::optional<std::string> second) {
    auto reader = AccessFieldReader::open(std::move(database), table, first, std::move(second));
    if (!reader) {
        return reader.error();
    }
    SampleRecord record;
    for (;;) {
        auto more = (*reader)->next(record);
        if (!more) {
            return more.error();
        }
        if (!*more) {
            return "";
        }
    }
}

TEST_F(TypedNamesFittingSeveral, EachReaderAddsThatAFieldsNameFitsTwoFields) {
    const std::string fits = fitsTwo("Amount<U+000A>", "field", "the table \"Units\"");
    const std::string fitsTyped = fitsTwo("AMOUNT<u+000a>", "field", "the table \"Units\"");
    struct Case {
        const char* reader;
        std::function<std::string()> read;
        std::string told;
    };
    const Case cases[] = {
        {"the Access field reader, first field",
         [&] { return readFieldsError(open(), "Units", "Amount\n", std::nullopt); },
         accessTroubleMessage(1) + "  " + fits},
        {"the Access field reader, second field",
         [&] { return readFieldsError(open(), "Units", "Size", "AMOUNT<u+000a>"); },
         accessTroubleMessage(1) + "  " + fitsTyped},
        {"the RHC primary units",
         [&] {
             return readRhcPrimaryUnitTable(*open(), "Units",
                                            {"ID", "Amount\n", "Size", "Size", "Subs", "Groups"}, 1)
                 .error();
         },
         std::string(kTroubleWithPrimaryUnits) +
             "The table \"Units\" has no field \"Amount<U+000A>\".  " + fits},
        {"the RHC selection's units",
         [&] {
             return readRhcUnitTable(*open(), {"Units", "ID", "Subs", "Amount\n"}).error();
         },
         "The table \"Units\" has no field \"Amount<U+000A>\"." +
             std::string(kChooseRhcFieldsAgain) + "  " + fits},
        {"the universe sizes",
         [&] {
             return readUniverseTable(*open(), "Units", "Size", "AMOUNT<u+000a>", 1, {}).error();
         },
         "The universe table \"Units\" has no field \"AMOUNT<u+000a>\".  " + fitsTyped},
        {"the three-stage units",
         [&] {
             return readThreeStageUnitTables(
                        *open(),
                        {"Units", "ID", "Amount<U+000A>", "Size", "Units", "ID", "Size", "Subs"}, 1)
                 .error();
         },
         std::string(kPrimaryUnitTableError) +
             "  The table \"Units\" has no field \"Amount<U+000A>\".  " + fits},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reader);
        EXPECT_EQ(c.read(), c.told);
    }
}

TEST_F(TypedNamesFittingSeveral, EachReaderAddsThatATablesNameFitsTwoTables) {
    const std::string typed = "LEDGER<u+000a>total";
    const std::string fits = fitsTwoTables(typed);
    struct Case {
        const char* reader;
        std::function<std::string()> read;
        std::string told;
    };
    const Case cases[] = {
        {"the RHC primary units",
         [&] {
             return readRhcPrimaryUnitTable(*open(), typed, {"ID", "ID", "ID", "ID", "ID", "ID"}, 1)
                 .error();
         },
         std::string(kTroubleWithPrimaryUnits) + "The table \"" + typed + "\" cannot be opened.  " +
             fits},
        {"the RHC selection's units",
         [&] {
             return readRhcUnitTable(*open(), {typed, "ID", "ID", "ID"}).error();
         },
         "The program cannot open the table \"" + typed +
             "\" of your database.  Choose the table again with \"Specify and Open Input "
             "File\".  " +
             fits},
        {"the universe sizes",
         [&] { return readUniverseTable(*open(), typed, "ID", "ID", 1, {}).error(); },
         "The program cannot open the universe table \"" + typed + "\" of your database.  " + fits},
        {"the three-stage units",
         [&] {
             return readThreeStageUnitTables(*open(),
                                             {typed, "ID", "ID", "ID", typed, "ID", "ID", "ID"}, 1)
                 .error();
         },
         std::string(kPrimaryUnitTableError) + "  The table \"" + typed + "\" cannot be opened.  " +
             fits},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reader);
        EXPECT_EQ(c.read(), c.told);
    }
}

// The RHC readers quote a typed table's and field's name as lists show names: a character that
// turns the direction of the text, or a new line, is named, not obeyed.
TEST_F(TypedNamesFittingSeveral, TheRhcUnitTablesQuoteTypedNamesShown) {
    const std::string turned = "Units\xE2\x80\xAE";
    EXPECT_EQ(
        readRhcPrimaryUnitTable(*open(), turned, {"ID", "ID", "ID", "ID", "ID", "ID"}, 1).error(),
        std::string(kTroubleWithPrimaryUnits) + "The table \"Units<U+202E>\" cannot be opened.");
    EXPECT_EQ(readRhcPrimaryUnitTable(*open(), "Units", {"ID", "Size\n", "ID", "ID", "ID", "ID"}, 1)
                  .error(),
              std::string(kTroubleWithPrimaryUnits) +
                  "The table \"Units\" has no field \"Size<U+000A>\".");
    EXPECT_EQ(readRhcUnitTable(*open(), {turned, "ID", "Subs", "Size"}).error(),
              "The program cannot open the table \"Units<U+202E>\" of your database.  Choose the "
              "table again with \"Specify and Open Input File\".");
    EXPECT_EQ(readRhcUnitTable(*open(), {"Units", "ID", "Subs\xE2\x80\xAE", "Size"}).error(),
              "The table \"Units\" has no field \"Subs<U+202E>\"." +
                  std::string(kChooseRhcFieldsAgain));
}

} // namespace
