/*
 * Holds the readers of a three-stage sample's units, from text files, workbook sheets and database
 * tables, and the check run on what they read, to exact values and exact error messages. In each
 * reader the count argument says how many primary units to take, and the samples of those units
 * added up say how many secondary units must follow, so an input meant to read needs at least that
 * many secondary records. Reading and checking are two steps: a reader can hand over units that
 * checkThreeStageUnits then refuses. Text input is written in the cases or taken from fixtures,
 * while workbooks come from fixtures and databases from a fixture or from SQL run into a temporary
 * folder. Where a loop runs a table of cases, a failed ASSERT ends the whole test at that row, and
 * a failed EXPECT lets the later rows run.
 */
#include "datasources/three_stage_units.h"

#include "platform/database/database_test_support.h"
#include "platform/files/text_file.h"
#include "support/core/fixtures.h"
#include "support/core/temporary_folder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace tolvane::datasources;

// Fills an identifier with blanks to the fixed width the text reader gives: "Unit A " has 7
// characters and gets 18 more to make 25. The identifier must not be longer than the width, since
// the unsigned subtraction would wrap round to a huge length and the string's constructor would
// throw.
std::string padded(const std::string& id) {
    return id + std::string(kThreeStageIdWidth - id.size(), ' ');
}

// One line of a primary-unit file and the unit it must give; the sample also sets how many
// secondary lines the test writes for it.
struct PrimaryLineCase {
    const char* line;
    std::string id; // filled to 25 characters
    std::int64_t universe, sample;
};

// Lines of a primary-unit file, read with one secondary unit sampled per line so that a one-line
// secondary-unit file completes them.
TEST(ThreeStageUnitFiles, ReadsPrimaryUnitLinesFromTheRight) {
    // The last two numbers are the counts, and the identifier is what stands before them, from its
    // first character that is neither a digit nor a blank: "7 B12 30 5" loses the 7 but keeps the
    // 12 inside B12, and "12-A" becomes "-A". The separator before the counts stays in the
    // identifier, which shows where it is a tab. The thirty-character name is written out without
    // padded because it is cut at 25 characters.
    const PrimaryLineCase cases[] = {
        {"Unit A 30 5", padded("Unit A "), 30, 5},
        {"  PU7  1,200  15  x", padded("PU7  "), 1200, 15},
        {"12-A 30 5", padded("-A "), 30, 5},
        {"7 B12 30 5", padded("B12 "), 30, 5},
        {"An identifier of thirty chars 30 5", "An identifier of thirty c", 30, 5},
        {"PU\t40\t2", padded("PU\t"), 40, 2},
        {"PU 10.5 2.5", padded("PU "), 10, 2}, // halves to even
        {"PU 10 2\r", padded("PU "), 10, 2},
    };
    for (const auto& c : cases) {
        // The secondary file gets as many lines as the case samples, 15 for PU7, because a shorter
        // file is refused with an end-of-file message. Their names are all "S", so this also
        // relies on repeated identifiers being read.
        std::string secondary;
        for (std::int64_t k = 0; k < c.sample; ++k) {
            secondary += "S 4 1\n";
        }
        const auto units = readThreeStageUnitFiles(c.line, secondary, 1, "pu.txt", "su.txt");
        // The units may be reached through the arrow only once the read is known to have
        // succeeded, so this must stay an ASSERT. The error text after it is evaluated only when
        // the assertion fails.
        ASSERT_TRUE(units) << c.line << ": " << units.error();
        ASSERT_EQ(units->primary.size(), 1u);
        // The parentheses round the expected unit are needed: the preprocessor does not treat
        // braces as grouping, so the commas inside them would split the macro's arguments.
        EXPECT_EQ(units->primary[0], (ThreeStagePrimaryUnit{c.id, c.universe, c.sample})) << c.line;
        EXPECT_EQ(units->secondary.size(), static_cast<std::size_t>(c.sample));
    }
}

// A pair of file contents, the number of primary units asked for, and the whole message the read
// must give.
struct FaultCase {
    const char* primary;
    const char* secondary;
    long n;
    std::string message;
};

TEST(ThreeStageUnitFiles, RefusesDamagedFilesNamingTheFileAndLine) {
    const std::string cannot = "The program cannot open your input file.  Line ";
    // Where the secondary text is empty, the primary file's fault is the one told, so it has to be
    // found before the secondary lines are counted. Several rows sit just past a limit:
    // 123456789012 has 12 characters where 11 are allowed, 50001 is one over 50000, and two
    // primary units are asked of a file of one line. 9999999999 has ten characters, so it passes
    // the length rule and is refused for its size instead. In the second row it is the third unit,
    // sampling 10 out of 5, that is named.
    const FaultCase cases[] = {
        {"PU1 30 2\n", "", 2, kPrimaryUnitFileEnd},
        {"PU1 5 2\nPU2 4 1\nPU3 5 10\n", "", 3, secondaryUniverseBelowSampleMessage(3)},
        // A count of 0 is read: the line is complete, and the zero sample refused later.
        {"101 30 5\n", "", 1,
         cannot + "1 of your primary unit file \"pu.txt\" holds no identifier (an identifier "
                  "needs a character other than digits, blanks, tabs and commas)."},
        {"PU1 123456789012 5\n", "", 1,
         cannot + "1 of your primary unit file \"pu.txt\" holds a count of more than 11 "
                  "characters."},
        {"PU1 30 -\n", "", 1,
         cannot + "1 of your primary unit file \"pu.txt\" holds \"-\", a dash where an amount "
                  "stands (the accounting format's zero); write the amount as 0."},
        {"PU1 1.2.3 5\n", "", 1,
         cannot + "1 of your primary unit file \"pu.txt\" holds \"1.2.3\", which is not a "
                  "number."},
        {"PU1 30\n", "", 1,
         cannot + "1 of your primary unit file \"pu.txt\" does not hold an identifier followed "
                  "by two counts."},
        // "12,5" would read as 125 if its comma were skipped as a thousands separator.
        {"PU1 12,5 2\n", "", 1,
         cannot + "1 of your primary unit file \"pu.txt\" holds \"12,5\", whose comma does not "
                  "separate thousands (groups of three digits, as in 1,234.50); write the "
                  "decimal point as \".\" and separate numbers with blanks."},
        {"PU1 9999999999 5\n", "", 1,
         cannot + "1 of your primary unit file \"pu.txt\" holds a count that is too large."},
        {"PU1 30 2\n", "S1 10 3\n", 1,
         "The program encountered an end-of-file in your secondary unit file \"su.txt\".  It "
         "holds 1 lines, while the primary units sample 2 secondary units."},
        {"PU1 30 2\n", "S1 10 3\nS2 10\n", 1,
         cannot + "2 of your secondary unit file \"su.txt\" does not hold an identifier "
                  "followed by two counts."},
        {"PU1 60000 50001\n", "", 1,
         "The program cannot open your input file.  The primary units sample 50001 secondary "
         "units in all; at most 50000 can be appraised."},
    };
    for (const auto& c : cases) {
        // The paths carry a folder here, while the expected messages quote the bare file names, so
        // this also holds the reader to leaving the folder out.
        const auto units =
            readThreeStageUnitFiles(c.primary, c.secondary, c.n, "/x/pu.txt", "/x/su.txt");
        ASSERT_FALSE(units) << c.primary;
        EXPECT_EQ(units.error(), c.message) << c.primary;
    }
}

// A secondary unit's first number is its number of third-stage units in the universe, a value
// that may keep a fraction: one too long is named as that, not as a count.
TEST(ThreeStageUnitFiles, ATooLongValueIsNamedForWhatItHolds) {
    // PU1 samples 2 secondary units, so the second line has to be read. Its number has 12
    // characters, one more than allowed, as in the primary file's case above, but the message says
    // "value" and not "count".
    const auto units = readThreeStageUnitFiles("PU1 30 2\n", "S1 10 3\nS2 123456789012 3\n", 1,
                                               "pu.txt", "su.txt");
    ASSERT_FALSE(units);
    EXPECT_EQ(units.error(), "The program cannot open your input file.  Line 2 of your secondary "
                             "unit file \"su.txt\" holds a value of more than 11 characters "
                             "where its number of third-stage units in the universe stands.");
}

// A unit named after a street ("Oak Dr", "Maple Cr") reads where the file's other lines end
// their identifiers with a word in that place; a credit word the other lines lack there, or one
// on every line, is refused at its line.
TEST(ThreeStageUnitFiles, AStreetWordThatSpellsACreditEndsTheNameWhereTheOtherLinesSaySo) {
    // The middle part the two refusals share. It ends with two blanks because the sentence giving
    // the reason for the refusal is joined straight on to it.
    const std::string mark =
        " holds \"Cr\", a credit or debit mark, which the program does not read as a sign; write "
        "credits with a minus sign in front (-450.00) and leave the mark out.  ";
    // "Dr" is read as part of the name because "St" stands in the same place on the other line,
    // and "Cr" likewise because of "Ct". Each primary unit samples 1, so the two secondary lines
    // are exactly enough.
    auto units = readThreeStageUnitFiles("Oak Dr 4 1\nElm St 3 1\n", "Maple Cr 10 3\nBay Ct 6 2\n",
                                         2, "pu.txt", "su.txt");
    ASSERT_TRUE(units) << units.error();
    EXPECT_EQ(units->primary, (std::vector<ThreeStagePrimaryUnit>{{padded("Oak Dr "), 4, 1},
                                                                  {padded("Elm St "), 3, 1}}));
    EXPECT_EQ(units->secondary, (std::vector<ThreeStageSecondaryUnit>{{padded("Maple Cr "), 10, 3},
                                                                      {padded("Bay Ct "), 6, 2}}));
    // PU1 has one word before its counts and PU2 has two, so nothing on the first line answers to
    // "Cr", and the second line is refused.
    units = readThreeStageUnitFiles("PU1 4 1\nPU2 Cr 3 1\n", "S1 10 3\nS2 6 2\n", 2, "pu.txt",
                                    "su.txt");
    ASSERT_FALSE(units);
    EXPECT_EQ(units.error(), "The program cannot open your input file.  Line 2 of your primary "
                             "unit file \"pu.txt\"" +
                                 mark +
                                 "The file's other lines do not end their identifiers with a "
                                 "word in its place and as many words, as a unit named after a "
                                 "street would.");
    units = readThreeStageUnitFiles("PU1 4 2\n", "S1 Cr 10 3\nS2 Cr 6 2\n", 1, "pu.txt", "su.txt");
    ASSERT_FALSE(units);
    EXPECT_EQ(units.error(),
              "The program cannot open your input file.  Line 1 of your secondary unit file "
              "\"su.txt\"" +
                  mark +
                  "Every line of the file holds such a word just before its numbers, which may "
                  "as well be a column of credit or debit marks as a street's word of the units' "
                  "names: write the street's word out (\"Drive\", \"Crescent\").");
}

// Two primary units are asked for, so line C is left unread; had it counted, its sample of 9 would
// call for nine more secondary lines. A and B sample 2 + 1 = 3, which takes S1 to S3 and leaves
// "extra" out.
TEST(ThreeStageUnitFiles, ReadsSecondaryUnitsInPrimaryUnitOrderAndIgnoresFurtherLines) {
    const auto units = readThreeStageUnitFiles(
        "A 4 2\nB 3 1\nC 9 9\n", "S1 10.5 3\nS2\t6\t2\nS3 4 4\nextra 1 1\n", 2, "pu.txt", "su.txt");
    ASSERT_TRUE(units) << units.error();
    ASSERT_EQ(units->secondary.size(), 3u);
    // The secondary universe keeps its fraction, 10.5, whereas a primary universe of 10.5 is
    // rounded to 10.
    EXPECT_EQ(units->secondary[0], (ThreeStageSecondaryUnit{padded("S1 "), 10.5, 3}));
    EXPECT_EQ(units->secondary[1], (ThreeStageSecondaryUnit{padded("S2\t"), 6, 2}));
    // Both the argument and the result count from 0: A's two units stand at 0 and 1, so those of
    // B, the unit at index 1, start at 2.
    EXPECT_EQ(units->firstSecondaryOf(1), 2u);
    // The items are the third-stage units sampled, added over the secondary units: 3 + 2 + 4 = 9.
    EXPECT_EQ(units->itemCount(), 9);
}

// A spreadsheet's mark after the counts ("\u2014", "#N/A", "nan") holds no digit, point or
// minus and is ignored: the worked example's units read as from the plain files.
TEST(ThreeStageUnitFiles, IgnoreMarksWithoutDigitsAfterTheCounts) {
    using tolvane::test_support::fixturePath;
    const auto primary = tolvane::platform::files::readWholeText(
        fixturePath("three_stage/worked_example_primary_units_trailing_marks.txt"), "cannot open",
        "cannot read");
    const auto secondary = tolvane::platform::files::readWholeText(
        fixturePath("three_stage/worked_example_secondary_units_trailing_marks.txt"), "cannot open",
        "cannot read");
    // Both texts are dereferenced in the next call, so a fixture that cannot be read has to end
    // the test here.
    ASSERT_TRUE(primary && secondary);
    const auto units = readThreeStageUnitFiles(*primary, *secondary, 2, "pu.txt", "su.txt");
    ASSERT_TRUE(units) << units.error();
    // The two primary units sample 2 + 2 = 4, which is why four secondary units are expected
    // below.
    EXPECT_EQ(units->primary,
              (std::vector<ThreeStagePrimaryUnit>{{padded("PU1 "), 4, 2}, {padded("PU2 "), 3, 2}}));
    EXPECT_EQ(units->secondary, (std::vector<ThreeStageSecondaryUnit>{{padded("S1 "), 5, 2},
                                                                      {padded("S2 "), 6, 2},
                                                                      {padded("S3 "), 4, 2},
                                                                      {padded("S4 "), 2, 2}}));
}

// The fault mended: a count of 0 is a count read, not a field missing, so "PU1 30 0" is a primary
// unit of 30 secondary units of which none is sampled, which the unit checks refuse.
TEST(ThreeStageUnitFiles, TakesAZeroCountAsReadAndTheChecksRefuseIt) {
    // PU1 takes none of the secondary lines and PU2 takes one, so a single line completes the
    // read. The reader must succeed here, or the check further down would have no units to refuse.
    const auto units = readThreeStageUnitFiles("PU1 30 0\nPU2 4 1\n", "S 3 1\n", 2, "p", "s");
    ASSERT_TRUE(units) << units.error();
    EXPECT_EQ(units->primary[0], (ThreeStagePrimaryUnit{padded("PU1 "), 30, 0}));
    const auto checked = checkThreeStageUnits(*units);
    ASSERT_FALSE(checked);
    // The message counts units from 1, so the unit at index 0 is told as primary unit 1.
    EXPECT_EQ(checked.error(),
              "The number of secondary units in the sample must be positive for primary unit 1.");
}

TEST(ThreeStageUnitChecks, RefuseSamplesThatMakeTheVarianceUndefinedOrNegative) {
    // The universe and sample given to the second secondary unit, and the message that unit must
    // draw.
    struct Case {
        double universe;
        std::int64_t sample;
        std::string message;
    };
    // The universe is compared with its fraction: 2.5 is less than 3 and is refused, while
    // rounding it up to 3 would let the row through.
    const Case cases[] = {
        {5, 0,
         "The number of third-stage units in the sample must be positive for secondary unit 2 "
         "(of primary unit 1)."},
        {3, 4,
         "The number of third-stage units in the universe is less than the number of "
         "third-stage units in the sample for secondary unit 2 (of primary unit 1)."},
        {2.5, 3,
         "The number of third-stage units in the universe is less than the number of "
         "third-stage units in the sample for secondary unit 2 (of primary unit 1)."},
    };
    for (const auto& c : cases) {
        // The units are built by hand, without a reader, so that values a reader might refuse
        // first still reach the check. S1 samples 4 out of 4, which is allowed, so the fault found
        // has to be that of S2, the second unit of primary unit 1.
        ThreeStageUnits units;
        units.primary = {{"P", 5, 2}};
        units.secondary = {{"S1", 4, 4}, {"S2", c.universe, c.sample}};
        const auto checked = checkThreeStageUnits(units);
        ASSERT_FALSE(checked) << c.message;
        EXPECT_EQ(checked.error(), c.message);
    }
    // The accepted side of the same limits: a sample equal to its universe, 4 out of 4, and a
    // sample of 2 below a fractional universe of 2.5.
    ThreeStageUnits good;
    good.primary = {{"P", 5, 2}};
    good.secondary = {{"S1", 4, 4}, {"S2", 2.5, 2}};
    EXPECT_TRUE(checkThreeStageUnits(good));
}

} // namespace

namespace {

using namespace tolvane::datasources;
using tolvane::test_support::fixturePath;

// For each stage, the sheet's name and then the first cells of its identifiers, universes and
// samples; the units are read downwards from there. The secondary block starts at B5, which leaves
// column A of that sheet empty for the blank-cell case below.
const ThreeStageUnitSheets kWorkbookLayout{"Primary",   "A2", "B2", "C2",
                                           "Secondary", "B5", "C5", "D5"};
// For each stage, the table's name and then its identifier, universe and sample fields. Tests that
// build their own tables replace the table names but keep these field names, so their SQL has to
// use them too.
const ThreeStageUnitTables kDatabaseTables{"Primary Units",   "PUID", "SUUNIV",  "SUSAMP",
                                           "Secondary Units", "SUID", "TSUUNIV", "TSUSAMP"};

TEST(ThreeStageUnitSheets, ReadTheUnitsOfEveryPrimaryUnitInRowOrder) {
    auto workbook =
        tolvane::platform::workbook::openWorkbook(fixturePath("three_stage/worked_example.xlsx"));
    ASSERT_TRUE(workbook) << workbook.error();
    const auto units = readThreeStageUnitSheets(**workbook, kWorkbookLayout, 2);
    ASSERT_TRUE(units) << units.error();
    // Sheet identifiers come back without the blanks that fill those of text files, so padded is
    // not used here. The last unit of each stage is compared, which shows that the reading went
    // down the rows.
    EXPECT_EQ(units->primary[1], (ThreeStagePrimaryUnit{"PU2", 3, 2}));
    EXPECT_EQ(units->secondary[3], (ThreeStageSecondaryUnit{"S4", 2, 2}));
}

TEST(ThreeStageUnitSheets, RefuseABlankIdentifierAndAUniverseBelowTheSample) {
    auto workbook =
        tolvane::platform::workbook::openWorkbook(fixturePath("three_stage/worked_example.xlsx"));
    ASSERT_TRUE(workbook) << workbook.error();
    auto layout = kWorkbookLayout;
    // Moving just the identifier column down one row makes the second unit's name the empty cell,
    // while the counts are still read from row 2.
    layout.primaryIdCell = "A3"; // PU2, then the empty row below it
    const auto blank = readThreeStageUnitSheets(**workbook, layout, 2);
    ASSERT_FALSE(blank);
    EXPECT_EQ(blank.error(), kBlankPrimaryUnitId);
    // The layout is set back before every change, so that each refusal comes from one altered
    // setting and not from the one before it.
    layout = kWorkbookLayout;
    // With the two columns exchanged, the first unit's sample is larger than its universe, so the
    // refusal already names primary unit 1.
    std::swap(layout.primaryUniverseCell, layout.primarySampleCell);
    const auto below = readThreeStageUnitSheets(**workbook, layout, 2);
    ASSERT_FALSE(below);
    EXPECT_EQ(below.error(), secondaryUniverseBelowSampleMessage(1));
    layout = kWorkbookLayout;
    // An empty cell draws the sheet's sentence alone; there is no value to quote, unlike the cell
    // holding "PU1" in the next test.
    layout.secondaryUniverseCell = "A5"; // an empty column
    const auto empty = readThreeStageUnitSheets(**workbook, layout, 2);
    ASSERT_FALSE(empty);
    EXPECT_EQ(empty.error(), "The cell A5 of the spreadsheet \"Secondary\" does not hold a "
                             "number.");
}

// A count cell that gives no number is named with what it holds and why, after the sheet's
// sentence: the primary units' identifiers taken for their universe counts.
TEST(ThreeStageUnitSheets, ACellThatGivesNoNumberIsNamedWithItsValue) {
    auto workbook =
        tolvane::platform::workbook::openWorkbook(fixturePath("three_stage/worked_example.xlsx"));
    ASSERT_TRUE(workbook) << workbook.error();
    auto layout = kWorkbookLayout;
    // The identifier column stands in for the universes, so the first count met is "PU1". It must
    // be refused whole, not read as 1.
    layout.primaryUniverseCell = "A2";
    const auto units = readThreeStageUnitSheets(**workbook, layout, 2);
    ASSERT_FALSE(units);
    EXPECT_EQ(units.error(),
              "The cell A2 of the spreadsheet \"Primary\" does not hold a number.  "
              "The cell A2 holds \"PU1\", digits joined to letters or signs, which the "
              "program would read as a number only by dropping part of what is "
              "written; put a blank between the number and the text, or leave "
              "the text out.");
}

TEST(ThreeStageUnitTables, ReadTheUnitsAndNameTheTableThatFallsShort) {
    auto database =
        tolvane::platform::database::openDatabase(fixturePath("three_stage/worked_example.sqlite"));
    ASSERT_TRUE(database) << database.error();
    const auto units = readThreeStageUnitTables(**database, kDatabaseTables, 2);
    ASSERT_TRUE(units) << units.error();
    EXPECT_EQ(units->primary[0], (ThreeStagePrimaryUnit{"PU1", 4, 2}));
    EXPECT_EQ(units->secondary[2], (ThreeStageSecondaryUnit{"S3", 4, 2}));

    // Three units are asked of a table holding two, so the shortage is found in the primary table
    // and the message opens with that table's sentence.
    const auto shortTable = readThreeStageUnitTables(**database, kDatabaseTables, 3);
    ASSERT_FALSE(shortTable);
    EXPECT_EQ(shortTable.error(), std::string(kPrimaryUnitTableError) +
                                      "  The table \"Primary Units\" holds 2 records; 3 primary "
                                      "units are in the sample.");
    auto tables = kDatabaseTables;
    // The primary table is untouched and reads as before, so the missing field has to be told
    // under the secondary table's sentence.
    tables.secondarySampleField = "NOPE";
    const auto missing = readThreeStageUnitTables(**database, tables, 2);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error(), std::string(kSecondaryUnitTableError) +
                                   "  The table \"Secondary Units\" has no field \"NOPE\".");
}

// Every fault of the secondary unit table is told as that table's, whatever it is; the primary
// table's faults keep their own sentence.  Two primary units sample 2 + 1 = 3 secondary units.
TEST(ThreeStageUnitTables, TheSecondaryTablesFaultsNameThatTable) {
    // The rows differ in the secondary table alone. "five" can stand in a DOUBLE column because
    // SQLite keeps text it cannot convert as text, so the fault reaches the reader. In the last
    // row the table also holds too few records, yet the missing field is what must be told, so the
    // fields have to be looked at before the records are counted.
    const struct {
        const char* what;
        std::string secondaryRecords; // as SQL
        std::string fields;           // the secondary table's fields, as SQL
        std::string told;             // after the secondary table's sentence
    } cases[] = {
        {"fewer records than the primary units sample", "('S1', 4, 2), ('S2', 5, 1)",
         "SUID TEXT, TSUUNIV DOUBLE, TSUSAMP DOUBLE",
         "  The table \"S\" holds 2 records; the primary units sample 3 secondary units."},
        {"a universe that is not a number", "('S1', 4, 2), ('S2', 'five', 1), ('S3', 6, 1)",
         "SUID TEXT, TSUUNIV DOUBLE, TSUSAMP DOUBLE",
         "  Record 2 of the table \"S\" has no number in its field of units in the universe.  "
         "The field \"TSUUNIV\" of record 2 holds \"five\", which is not a number."},
        {"a count too large", "('S1', 4, 2), ('S2', 5, 1), ('S3', 6, 1e30)",
         "SUID TEXT, TSUUNIV DOUBLE, TSUSAMP DOUBLE",
         "  Record 3 of the table \"S\" holds a count that is too large."},
        {"a field that is not there", "('S1', 4, 2)", "SUID TEXT, TSUUNIV DOUBLE, OTHER DOUBLE",
         "  The table \"S\" has no field \"TSUSAMP\"."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The folder is made inside the loop so that every case starts from a new database file;
        // in a file kept from the previous case, CREATE TABLE P would fail because the table is
        // already there.
        const tolvane::test_support::TemporaryFolder folder;
        const std::string path = folder.file("units.sqlite");
        // P is sound in every row and samples 2 + 1 = 3, so a refusal can come only from S.
        tolvane::platform::database::testing::runSql(
            path, "CREATE TABLE P (PUID TEXT, SUUNIV DOUBLE, SUSAMP DOUBLE); INSERT INTO P "
                  "VALUES ('P1', 4, 2), ('P2', 3, 1); CREATE TABLE S (" +
                      c.fields + "); INSERT INTO S VALUES " + c.secondaryRecords + ";");
        auto database = tolvane::platform::database::openDatabase(path);
        ASSERT_TRUE(database) << database.error();
        ThreeStageUnitTables tables = kDatabaseTables;
        tables.primaryTable = "P";
        tables.secondaryTable = "S";
        const auto units = readThreeStageUnitTables(**database, tables, 2);
        ASSERT_FALSE(units);
        EXPECT_EQ(units.error(), std::string(kSecondaryUnitTableError) + c.told);
    }
}

// A table's name that holds a control or a turning character is shown in a record's message as
// every list shows it, so the message cannot be turned or broken by the name it quotes.
TEST(ThreeStageUnitTables, ARecordsMessageQuotesTheTablesNameAsListsShowIt) {
    // The three escaped bytes are the UTF-8 form of U+202E, the right-to-left override. A
    // hexadecimal escape runs on over any hexadecimal digits after it, so the letter that follows
    // must not be one; the U of "Units" ends it.
    const std::string turned = "Primary\xE2\x80\xAEUnits";
    const std::string shown = "\"Primary<U+202E>Units\"";
    // The number of units asked for is part of the row: the shortage needs 2 asked of a single
    // record, while the other two rows ask for 1 so that the record's own fault is reached. With
    // one record the message says "1 record", not "records".
    const struct {
        const char* what;
        std::string primaryRecords;
        long sampled;
        std::string told;
    } cases[] = {
        {"a table holding fewer records than the sample", "('P1', 4, 2)", 2,
         "  The table " + shown + " holds 1 record; 2 primary units are in the sample."},
        {"a universe that is not a number", "('P1', 'four', 2)", 1,
         "  Record 1 of the table " + shown +
             " has no number in its field of units in the universe.  The field \"SUUNIV\" of "
             "record 1 holds \"four\", which is not a number."},
        {"a count too large", "('P1', 1e30, 2)", 1,
         "  Record 1 of the table " + shown + " holds a count that is too large."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const tolvane::test_support::TemporaryFolder folder;
        const std::string path = folder.file("units.sqlite");
        // S is created without records, so the primary table's fault has to be told before any
        // secondary unit is asked for.
        tolvane::platform::database::testing::runSql(
            path, "CREATE TABLE \"" + turned +
                      "\" (PUID TEXT, SUUNIV DOUBLE, SUSAMP DOUBLE); INSERT INTO \"" + turned +
                      "\" VALUES " + c.primaryRecords +
                      "; CREATE TABLE S (SUID TEXT, TSUUNIV DOUBLE, TSUSAMP DOUBLE);");
        auto database = tolvane::platform::database::openDatabase(path);
        ASSERT_TRUE(database) << database.error();
        ThreeStageUnitTables tables = kDatabaseTables;
        // The reader is given the raw name, since the table is found by it; the form with <U+202E>
        // belongs to the message alone.
        tables.primaryTable = turned;
        tables.secondaryTable = "S";
        const auto units = readThreeStageUnitTables(**database, tables, c.sampled);
        ASSERT_FALSE(units);
        EXPECT_EQ(units.error(), std::string(kPrimaryUnitTableError) + c.told);
    }
}

} // namespace

namespace {

// A dash or a missing number's word after a unit line's numbers may be a minus sign or a cell
// left without its number: read where every line holds one (in whatever spelling), refused at the
// first line that differs, and refused as a dash where a number stands where the line lacks one.
TEST(ThreeStageUnitFiles, ADashAfterTheCountsIsJudgedByTheFilesOtherLines) {
    const std::string dashReason =
        "; a dash or a word after the numbers that some lines hold and others do not may be a "
        "minus sign or a number left out, which the program does not read: write credits with a "
        "minus sign in front, and every number of the line.";
    const std::string lead = "The program cannot open your input file.  ";
    const struct {
        const char* what;
        const char* primary;
        std::string error; // empty: read
    } cases[] = {
        {"an em dash on every line", "A 4 2 \xE2\x80\x94\nB 3 1 \xE2\x80\x94\n", ""},
        {"a dash and a missing number's word, one a line", "A 4 2 -\nB 3 1 #N/A\n", ""},
        {"none", "A 4 2\nB 3 1\n", ""},
        {"an em dash on the second line only", "A 4 2\nB 3 1 \xE2\x80\x94\n",
         lead +
             "Line 2 of your primary unit file \"pu.txt\" holds \"\xE2\x80\x94\" beside its "
             "numbers, where the data lines before it hold nothing else" +
             dashReason},
        {"an en dash on the first line only", "A 4 2 \xE2\x80\x93\nB 3 1\n",
         lead +
             "Line 2 of your primary unit file \"pu.txt\" holds no mark beside its numbers, "
             "where the data lines before it hold \"\xE2\x80\x93\"" +
             dashReason},
        {"a minus on the second line only", "A 4 2\nB 3 1 -\n",
         lead +
             "Line 2 of your primary unit file \"pu.txt\" holds \"-\" beside its numbers, "
             "where the data lines before it hold nothing else" +
             dashReason},
        // A currency beside the counts is the file's one currency, whatever lines name it; the
        // dash after them is still held alike.
        {"a dollar on the first line, a dash on every line", "A $4 2 -\nB 3 1 -\n", ""},
        {"a dollar and a dash on the first line, neither on the second", "A $4 2 -\nB 3 1\n",
         lead +
             "Line 2 of your primary unit file \"pu.txt\" holds no mark beside its numbers, "
             "where the data lines before it hold \"-\"" +
             dashReason},
        {"a dash where the count stands", "A 4 -\nB 3 1\n",
         lead + "Line 1 of your primary unit file \"pu.txt\" holds \"-\", a dash where an "
                "amount stands (the accounting format's zero); write the amount as 0."},
    };
    for (const auto& c : cases) {
        // A samples 2 and B samples 1, so three secondary lines complete every pair that is meant
        // to read, and a refusal comes from the primary lines.
        const auto units =
            readThreeStageUnitFiles(c.primary, "S 4 1\nS 4 1\nS 4 1\n", 2, "pu.txt", "su.txt");
        if (c.error.empty()) {
            EXPECT_TRUE(units) << c.what << ": " << units.error();
        } else {
            ASSERT_FALSE(units) << c.what;
            EXPECT_EQ(units.error(), c.error) << c.what;
        }
    }
}

} // namespace
