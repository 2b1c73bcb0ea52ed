// A last record of a database's unit table that holds the sums of the units before it and names
// no unit of its own (none, or a totals word) is a totals line, refused naming it, as a text
// file's totals line is; a unit that only happens to equal the sum, named as a unit, reads.
#include "datasources/rhc_primary_units.h"
#include "datasources/rhc_unit_input.h"
#include "datasources/three_stage_units.h"
#include "datasources/totals_record.h"

#include "platform/database/database_test_support.h"
#include "support/core/temporary_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace tolvane::datasources;
namespace db = tolvane::platform::database;

TEST(UnitTableTotals, AnItemIsNamedByAnythingButBlanksAndTotalsWords) {
    const std::pair<const char*, bool> cases[] = {
        {"", true},         {"   ", true},         {"TOTAL", true},
        {"Total", true},    {"Grand total", true}, {"Subtotal:", true},
        {" totals ", true}, {"Sum", true},         {"Clinic A", false},
        {"Unit 4", false},  {"Totalcare", false},  {"77", false},
    };
    for (const auto& [item, none] : cases) {
        EXPECT_EQ(namesNoItem(item), none) << '"' << item << '"';
    }
}

// Units of 2, 3 and 5 sub-units of sizes 10, 20 and 30; the fourth record holds their sums
// (2 + 3 + 5 = 10, 10 + 20 + 30 = 60, by hand) under the name given.
std::string unitsThenSums(const std::string& fourthName, const std::string& after = "") {
    return "CREATE TABLE Units (Name TEXT, Subs INTEGER, Size REAL);"
           "INSERT INTO Units VALUES ('Clinic A', 2, 10), ('Clinic B', 3, 20), ('Clinic C', 5, "
           "30), (" +
           fourthName + ", 10, 60)" + after + ";";
}

TEST(UnitTableTotals, ASQLiteTotalsRecordIsRefusedNamingIt) {
    const std::string refused =
        "The program cannot read your input file.  Check the format of this file.  Record 4 of "
        "the table \"Units\" holds counts equal to the sums of the units before it, and closes "
        "them: a totals line, which is not a unit; leave totals and subtotals out of the units.";
    // A unit named by a totals word is refused by its word, wherever it stands.
    const auto word = [](const std::string& written) {
        return "There is an invalid value in your input file for unit 4.  Record 4 of the table "
               "\"Units\" holds \"" +
               written +
               "\", the word of a totals line, which is not a unit; leave totals and subtotals "
               "out of the units.";
    };
    struct Case {
        std::string fourth; // the fourth record's name, as SQL
        std::string after;  // records after it, as SQL
        std::string error;  // "" when the units read
        std::size_t units;
    };
    const Case cases[] = {
        {"NULL", "", refused, 0},
        {"''", "", refused, 0},
        {"'TOTAL'", "", word("TOTAL"), 0},
        {"'Grand total'", "", word("total"), 0},
        {"'Total for all'", "", refused, 0},
        {"'Clinic D'", "", "", 4},                             // a unit named as one
        {"'TOTAL'", ", ('Clinic E', 1, 5)", word("TOTAL"), 0}, // whatever follows
        {"'Total for all'", ", ('Clinic E', 1, 5)", "", 5},    // no last record: a unit follows
    };
    tolvane::test_support::TemporaryFolder folder;
    int made = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fourth + c.after);
        const std::string path = folder.file("units-" + std::to_string(++made) + ".sqlite");
        db::testing::runSql(path, unitsThenSums(c.fourth, c.after));
        auto database = db::openDatabase(path);
        ASSERT_TRUE(database.ok()) << database.error();
        const auto read = readRhcUnitTable(**database, {"Units", "Name", "Subs", "Size"});
        if (c.error.empty()) {
            ASSERT_TRUE(read.ok()) << read.error();
            EXPECT_EQ(read->size(), c.units);
        } else {
            EXPECT_EQ(read.ok() ? std::string() : read.error(), c.error);
        }
    }
}

// Two units before the sums are too few to tell a totals record from a unit.
TEST(UnitTableTotals, TwoUnitsBeforeASumAreTooFewToJudge) {
    tolvane::test_support::TemporaryFolder folder;
    const std::string path = folder.file("two.sqlite");
    db::testing::runSql(path,
                        "CREATE TABLE Units (Name TEXT, Subs INTEGER, Size REAL);"
                        "INSERT INTO Units VALUES ('A', 2, 10), ('B', 3, 20), (NULL, 5, 30);");
    auto database = db::openDatabase(path);
    ASSERT_TRUE(database.ok()) << database.error();
    const auto read = readRhcUnitTable(**database, {"Units", "Name", "Subs", "Size"});
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(read->size(), 3u);
}

// An Access table of units without a totals record reads whole.
TEST(UnitTableTotals, AnAccessTableOfUnitsReads) {
    auto database = db::openDatabase(db::testing::fixturePath("access/nwind.mdb"));
    ASSERT_TRUE(database.ok()) << database.error();
    const auto read =
        readRhcUnitTable(**database, {"Order Details", "OrderID", "Quantity", "UnitPrice"});
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_GT(read->size(), 3u);
}

// Primary units of the appraisal: (M, m, z, Z_g, N_g) = (10, 2, 5, 30, 3), (20, 3, 10, 30, 3) and
// (30, 4, 15, 30, 3); the fourth record holds their sums (60, 9, 30, 90, 9, by hand) under the
// name given, or numbers off the sums by one.
TEST(UnitTableTotals, APrimaryUnitTotalsRecordIsRefusedNamingIt) {
    const std::string opening =
        "The program had trouble reading your primary unit file.  Record 4 of the table \"PU\" "
        "holds ";
    const std::string refused = opening +
                                "counts equal to the sums of the primary units before it, and "
                                "closes them: a totals line, which is not a unit; leave totals "
                                "and subtotals out of the units.";
    const std::string word = "\", the word of a totals line, which is not a unit; leave totals "
                             "and subtotals out of the units.";
    struct Case {
        std::string fourth; // the fourth record, as SQL
        long n;             // the typed number of primary units
        std::string error;  // "" when the units read
    };
    const Case cases[] = {
        {"'TOTAL', 60, 9, 30, 90, 9", 4, opening + "\"TOTAL" + word},
        {"'Grand total', 60, 9, 30, 90, 9", 4, opening + "\"total" + word},
        {"'Total for all', 60, 9, 30, 90, 9", 4, refused},
        {"'Unit D', 60, 9, 30, 90, 9", 4, ""},        // a unit named as one, only large
        {"'Total for all', 60, 9, 31, 90, 9", 4, ""}, // a size off the sum: not the sums
        // Right after the typed count, with the sums: refused all the same.
        {"'TOTAL', 60, 9, 30, 90, 9", 3, opening + "\"TOTAL" + word},
        {"NULL, 60, 9, 30, 90, 9", 3, refused},
        {"NULL, 60, 9, 30, 90, 10", 3, ""}, // past the typed count, not the sums: never read
    };
    tolvane::test_support::TemporaryFolder folder;
    int made = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fourth + " n=" + std::to_string(c.n));
        const std::string path = folder.file("pu-" + std::to_string(++made) + ".sqlite");
        db::testing::runSql(path,
                            "CREATE TABLE PU (ID TEXT, M INTEGER, m2 INTEGER, Z REAL, ZG REAL, "
                            "NG INTEGER);"
                            "INSERT INTO PU VALUES ('Unit A', 10, 2, 5, 30, 3), "
                            "('Unit B', 20, 3, 10, 30, 3), ('Unit C', 30, 4, 15, 30, 3), (" +
                                c.fourth + ");");
        auto database = db::openDatabase(path);
        ASSERT_TRUE(database.ok()) << database.error();
        const auto read =
            readRhcPrimaryUnitTable(**database, "PU", {"ID", "M", "m2", "Z", "ZG", "NG"}, c.n);
        if (c.error.empty()) {
            ASSERT_TRUE(read.ok()) << read.error();
            EXPECT_EQ(read->size(), static_cast<std::size_t>(c.n));
        } else {
            EXPECT_EQ(read.ok() ? std::string() : read.error(), c.error);
        }
    }
}

// Three-stage units, each table's last record read holding the sums of the units before it:
// primary units (M, m) = (4, 2), (5, 2), (6, 2), then (15, 6), by hand; secondary units (M, n) =
// (10, 3), (20, 4), (30, 5), (5, 1), then (65, 13), by hand.  The typed number of primary units
// decides which records are read.
struct ThreeStageCase {
    const char* what;
    std::string primaryLast;   // the fourth primary record's name, as SQL
    long n;                    // the typed number of primary units
    std::string secondaryLast; // the fifth secondary record's name, as SQL
    std::string error;         // "" when the units read
};

std::string threeStageTables(const ThreeStageCase& c) {
    std::string sql = "CREATE TABLE PU (ID TEXT, M REAL, m2 REAL); INSERT INTO PU VALUES "
                      "('P1', 4, 2), ('P2', 5, 2), ('P3', " +
                      std::string(c.n == 4 ? "6, 2" : "6, 1") + "), (" + c.primaryLast +
                      ", 15, 6);"
                      "CREATE TABLE SU (ID TEXT, M REAL, n REAL); INSERT INTO SU VALUES "
                      "('S1', 10, 3), ('S2', 20, 4), ('S3', 30, 5), ('S4', 5, 1), (" +
                      c.secondaryLast + ", 65, 13)";
    for (int more = 6; more <= 12; ++more) { // the secondary units of a fourth primary unit
        sql += ", ('S" + std::to_string(more) + "', 8, 2)";
    }
    return sql + ";";
}

TEST(UnitTableTotals, AThreeStageTotalsRecordIsRefusedNamingIt) {
    const std::string primary = std::string(kPrimaryUnitTableError) + "  Record 4 of the table "
                                                                      "\"PU\" holds ";
    const std::string secondary =
        std::string(kSecondaryUnitTableError) + "  Record 5 of the table \"SU\" holds ";
    const std::string sums = " before it, and closes them: a totals line, which is not a unit; "
                             "leave totals and subtotals out of the units.";
    const std::string word = "\", the word of a totals line, which is not a unit; leave "
                             "totals and subtotals out of the units.";
    const ThreeStageCase cases[] = {
        {"primary: no name", "NULL", 4, "'S5'",
         primary + "counts equal to the sums of the primary units" + sums},
        {"primary: a totals word", "'TOTAL'", 4, "'S5'", primary + "\"TOTAL" + word},
        {"primary: a unit named as one", "'P4'", 4, "'S5'", ""},
        {"primary: past the typed count", "'TOTAL'", 3, "'S5'", ""},
        {"secondary: no name", "'P4'", 3, "NULL",
         secondary + "counts equal to the sums of the secondary units" + sums},
        {"secondary: a totals word", "'P4'", 3, "'Grand total'", secondary + "\"total" + word},
        {"secondary: a unit named as one", "'P4'", 3, "'S5'", ""},
    };
    tolvane::test_support::TemporaryFolder folder;
    int made = 0;
    for (const ThreeStageCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = folder.file("three-" + std::to_string(++made) + ".sqlite");
        db::testing::runSql(path, threeStageTables(c));
        auto database = db::openDatabase(path);
        ASSERT_TRUE(database.ok()) << database.error();
        const auto read = readThreeStageUnitTables(
            **database, {"PU", "ID", "M", "m2", "SU", "ID", "M", "n"}, c.n);
        if (c.error.empty()) {
            ASSERT_TRUE(read.ok()) << read.error();
            EXPECT_EQ(read->primary.size(), static_cast<std::size_t>(c.n));
        } else {
            EXPECT_EQ(read.ok() ? std::string() : read.error(), c.error);
        }
    }
}

// The unit text files refuse such a line by its word, or by its lack of a name, before any sum.
TEST(UnitTableTotals, AThreeStageUnitFilesTotalsLineIsRefusedByItsWords) {
    const std::string line4 = "The program cannot open your input file.  Line 4 of your primary "
                              "unit file \"pu.txt\" holds ";
    const struct {
        const char* last;
        std::string error;
    } cases[] = {
        {"TOTAL 15 6", line4 + "\"TOTAL\", the word of a totals line, which is not a unit; "
                               "leave totals and subtotals out of the units."},
        {"15 6", "The program cannot open your input file.  Line 4 of your primary unit file "
                 "\"pu.txt\" does not hold an identifier followed by two counts."},
        {"P4 15 6", ""},
    };
    std::string secondary;
    for (int unit = 1; unit <= 12; ++unit) {
        secondary += "S" + std::to_string(unit) + " 8 2\n";
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.last);
        const std::string primary = "P1 4 2\nP2 5 2\nP3 6 2\n" + std::string(c.last) + "\n";
        const auto read = readThreeStageUnitFiles(primary, secondary, 4, "pu.txt", "su.txt");
        if (c.error.empty()) {
            ASSERT_TRUE(read.ok()) << read.error();
            EXPECT_EQ(read->primary.size(), 4u);
        } else {
            EXPECT_EQ(read.ok() ? std::string() : read.error(), c.error);
        }
    }
}

} // namespace
