/*
 * Checks that universe and sample sizes come out alike from three sources: the text of a file, two
 * runs of cells in a sheet, and two fields of a database table. A caller passes the number of
 * groups it needs and a set of rules, and gets either the sizes in order or a single sentence of
 * refusal. The rules choose the wording, such as stratum or primary unit, and how large a sample
 * may be. Sheets are built in memory and the table in a temporary folder, so no stored data is
 * needed.
 */
#include "datasources/universe_sizes.h"

#include "platform/database/database.h"
#include "support/core/memory_sheet.h"
#include "support/core/temporary_folder.h"

#include <gtest/gtest.h>

namespace {

using tolvane::datasources::GroupSizes;
using tolvane::datasources::readUniverseFile;
using tolvane::datasources::readUniverseRanges;
using tolvane::datasources::readUniverseTable;
using tolvane::datasources::UniverseRules;
namespace database = tolvane::platform::database;

// Turns the sizes into plain pairs, universe first, in the order read, so that one comparison
// checks the values, their order and their count.
std::vector<std::pair<std::int64_t, std::int64_t>> pairs(const std::vector<GroupSizes>& sizes) {
    std::vector<std::pair<std::int64_t, std::int64_t>> out;
    for (const auto& s : sizes) {
        out.emplace_back(s.universeSize, s.sampleSize);
    }
    return out;
}

// The numbers are taken three at a time: an identifier, the universe size, the sample size. Line
// ends carry no meaning, so one line of six numbers gives two records. The identifier is not
// matched to the position, as two records numbered 9 still read. The last case holds a sample of
// 32,767, the largest a stratum may have.
TEST(UniverseFile, ReadsCountRecordsOfThreeNumbersWhateverTheLines) {
    const struct {
        const char* text;
        // How many records to read, which may be fewer than the text holds: the third case asks
        // for 2 of 3.
        long count;
        std::vector<std::pair<std::int64_t, std::int64_t>> sizes;
    } cases[] = {
        {"1 5000 120\n2 300 30\n", 2, {{5000, 120}, {300, 30}}},
        {"1,5000,120,2,300,30", 2, {{5000, 120}, {300, 30}}},
        {"9 100 10\r\n9 50 5\r\n3 1 1\r\n", 2, {{100, 10}, {50, 5}}}, // extra record not read
        {"1 2000000000 32767\n2 999999999 1\n", 2, {{2000000000, 32767}, {999999999, 1}}},
    };
    for (const auto& c : cases) {
        const auto read = readUniverseFile(c.text, c.count, UniverseRules::strata());
        // An ASSERT leaves the test at once, so a refused read is never dereferenced below; the
        // cases after it are then not run.
        ASSERT_TRUE(read) << read.error();
        EXPECT_EQ(pairs(*read), c.sizes) << c.text;
    }
}

// The cases also fix which fault wins when a record has several. The two sizes are compared first,
// so 0 and 5 is refused as universe below sample; 0 and 0 passes that comparison and is refused
// because the universe is not positive; 10 and 0 gets as far as the sample's own check.
TEST(UniverseFile, RefusesTheWholeFileWithTheMessageOfTheFirstFault) {
    const std::string trouble = "The program had trouble reading your universe file.";
    const struct {
        const char* text;
        std::string message;
    } cases[] = {
        {"1 100 10\n2 40 50\n3 10 1\n",
         "There is a problem in the universe file for stratum 2. The universe size must not be "
         "less than the sample size."},
        {"1 0 0\n2 1 1\n3 1 1\n",
         "There is a problem in the universe file for stratum 1. The universe size must be "
         "positive."},
        {"1 0 5\n2 1 1\n3 1 1\n",
         "There is a problem in the universe file for stratum 1. The universe size must not be "
         "less than the sample size."},
        {"1 10 0\n2 1 1\n3 1 1\n",
         "There is a problem in the universe file for stratum 1. The sample size must be "
         "positive."},
        {"1 100 10\n2 50 5\n",
         trouble + "  The record for stratum 3 is missing or does not hold three whole numbers.  "
                   "The file ends before them."},
        {"1 100 10\n2 50 five\n3 1 1\n",
         trouble + "  The record for stratum 2 is missing or does not hold three whole numbers.  "
                   "Line 2 holds \"five\", which is not a number."},
        // A whole number out of range is named with its stratum and its bound.
        {"1 100000 10\n2 100000 40000\n3 1 1\n",
         trouble + "  The sample size 40,000 for stratum 2 is larger than 32,767, the largest the "
                   "program can take."},
        {"1 100 10\n2 50 5\n3 3000000000 1\n",
         trouble + "  The universe size 3,000,000,000 for stratum 3 is larger than "
                   "2,147,483,647, the largest the program can take."},
        {"1 100 10\n2 50 -40000\n3 1 1\n",
         trouble + "  The sample size -40,000 for stratum 2 is smaller than -32,768, the "
                   "smallest the program can take."},
        {"5000000000 100 10\n2 50 5\n3 1 1\n",
         trouble + "  The identifier 5,000,000,000 for stratum 1 is larger than 2,147,483,647, "
                   "the largest the program can take."},
        {"1 100 10.5\n2 50 5\n3 1 1\n",
         trouble + "  The record for stratum 1 is missing or does not hold three whole numbers.  "
                   "Line 1 holds \"10.5\", which is not a whole number."},
        // The reading stops at the last stratum and still reaches the verdict on the file's
        // points: 150.000 among whole numbers may be 150,000.
        {"1 150.000 20\n2 50 5\n3 40 4\n",
         trouble + "  Line 1 holds \"150.000\", an amount whose point may group thousands: every "
                   "amount with a point in this file has three digits after it and the others "
                   "have none; write whole amounts without a thousands separator (1235), or every "
                   "amount with its decimals (1235.00)."},
        // A line with a number more or less is refused at that line, not where the shift ends.
        {"1 100 10\n2 50 5 7\n3 40\n4 30 3\n5 20 2\n",
         trouble + "  The record for stratum 2 is missing or does not hold three whole numbers.  "
                   "Line 2 holds 4 numbers where the data lines hold 3 numbers; its 4th is "
                   "\"7\"."},
        {"1 100 10\n2 50\n3 40 4\n",
         trouble + "  The record for stratum 2 is missing or does not hold three whole numbers.  "
                   "Line 2 holds 2 numbers where the data lines hold 3 numbers: \"2 50\"."},
        // A number refused as written adds its line and reason.
        {"1 100 10\n2 50 5\n3 1e400 1\n",
         trouble + "  The record for stratum 3 is missing or does not hold three whole "
                   "numbers.  Line 3 holds \"1e400\", a number too large for the program (the "
                   "largest is about 1.8E308)."},
    };
    for (const auto& c : cases) {
        // Three records are asked for in every case, so a text of two complete lines fails at
        // stratum 3.
        const auto read = readUniverseFile(c.text, 3, UniverseRules::strata());
        ASSERT_FALSE(read) << c.text;
        EXPECT_EQ(read.error(), c.message) << c.text;
    }
}

// A sample of 40,000, refused for a stratum, passes here as the first unit. The refusal therefore
// names unit 2, where 5 is less than 9.
TEST(UniverseFile, PrimaryUnitsTakeLargerSamplesAndTheirOwnWords) {
    const auto read = readUniverseFile("1 100000 40000\n2 5 9\n", 2, UniverseRules::primaryUnits());
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error(), "There is a problem with primary unit 2. The universe size must not "
                            "be less than the sample size.");
}

// A half goes to the even neighbour: 80.5 gives 80 and 10.5 gives 10, while 11.5 gives 12.
// Rounding halves up would give 81 and 11.
TEST(UniverseRanges, ReadsDownFromTwoCellsRoundingHalvesToEven) {
    tolvane::test_support::MemorySheet sheet;
    // Universe sizes in A1:A3, sample sizes from C3 down.
    sheet.number(1, 1, 500);
    sheet.number(2, 1, 80.5);
    sheet.number(3, 1, 60);
    sheet.number(3, 3, 20);
    sheet.number(4, 3, 10.5);
    sheet.number(5, 3, 11.5);
    // Each start is a row and a column, and the two runs go down independently, so A1 is paired
    // with C3, A2 with C4 and A3 with C5.
    const auto read = readUniverseRanges(sheet, {1, 1}, {3, 3}, 3, UniverseRules::strata());
    ASSERT_TRUE(read) << read.error();
    const std::vector<std::pair<std::int64_t, std::int64_t>> expected{
        {500, 20}, {80, 10}, {60, 12}};
    EXPECT_EQ(pairs(*read), expected);
}

TEST(UniverseRanges, NamesTheCellThatHoldsTextAndRefusesEmptySizes) {
    tolvane::test_support::MemorySheet sheet;
    sheet.number(1, 1, 500);
    sheet.number(1, 2, 20);
    sheet.text(2, 1, "many");
    sheet.number(2, 2, 10);
    auto read = readUniverseRanges(sheet, {1, 1}, {1, 2}, 2, UniverseRules::strata());
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error(), "There is a problem in the universe spreadsheet for stratum 2.  The "
                            "cell A2 holds \"many\", which is not a number.");
    // Replaces the text in A2, so that the next read gets past stratum 2.
    sheet.number(2, 1, 100);
    // Row 3 was never filled. Its blank cells are refused by the rule on positive sizes, as a
    // written 0 and 0 would be, and not as cells without a number.
    read = readUniverseRanges(sheet, {1, 1}, {1, 2}, 3, UniverseRules::strata());
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error(), "There is a problem in the universe spreadsheet for stratum 3. The "
                            "universe size must be positive.");
}

TEST(UniverseTable, ReadsTheFirstRecordsAndRefusesAShortTable) {
    // Declared before the database so that it is destroyed after it, since locals go in reverse
    // order.
    tolvane::test_support::TemporaryFolder folder;
    auto db = database::createDatabase((folder.path() / "universe.sqlite").string());
    ASSERT_TRUE(db);
    using database::FieldType;
    // The 400.5 shows that a table's sizes are rounded to even as well, giving 400. The third
    // record, 5 against 9, breaks the size rule on purpose.
    ASSERT_TRUE((*db)->replaceTable(
        "Strata", {{"ID", FieldType::Long}, {"UNIV", FieldType::Double}, {"SAMP", FieldType::Long}},
        {{std::int64_t{1}, 400.5, std::int64_t{40}},
         {std::int64_t{2}, 300.0, std::int64_t{30}},
         {std::int64_t{3}, 5.0, std::int64_t{9}}}));
    // Asking for two records succeeds although the third is faulty, so records past the count are
    // not judged.
    auto read = readUniverseTable(**db, "Strata", "UNIV", "SAMP", 2, UniverseRules::strata());
    ASSERT_TRUE(read) << read.error();
    const std::vector<std::pair<std::int64_t, std::int64_t>> expected{{400, 40}, {300, 30}};
    EXPECT_EQ(pairs(*read), expected);

    // The same table with a count of 3 now reaches the faulty record.
    read = readUniverseTable(**db, "Strata", "UNIV", "SAMP", 3, UniverseRules::strata());
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error(), "There is a problem in the universe table for stratum 3. The "
                            "universe size must not be less than the sample size.");
    // Both records are valid, so only their number can cause the refusal below.
    ASSERT_TRUE((*db)->replaceTable(
        "Two", {{"UNIV", FieldType::Long}, {"SAMP", FieldType::Long}},
        {{std::int64_t{10}, std::int64_t{2}}, {std::int64_t{10}, std::int64_t{2}}}));
    read = readUniverseTable(**db, "Two", "UNIV", "SAMP", 3, UniverseRules::strata());
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error(), "The universe table \"Two\" holds 2 records, but one is needed for "
                            "every stratum (3).");
    // The count and UNIV were accepted above, which leaves the missing field as the one cause.
    read = readUniverseTable(**db, "Strata", "UNIV", "NONE", 2, UniverseRules::strata());
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error(), "The universe table \"Strata\" has no field \"NONE\".");
}

} // namespace
