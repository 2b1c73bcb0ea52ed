/*
 * Gives the RHC unit readers small inputs from text, a worksheet and a SQLite table, and compares
 * either the units read or the exact refusal message. A unit is an identifier 30 characters wide,
 * a count of sub-units and a size. Text cases go straight into the text reader as literals, while
 * the sheet cases start from one shared sheet that single cells are then written over. The table
 * test stores the same three units as that sheet, so both must give equal results although their
 * refusals name the place differently, by cell or by field and record.
 */
#include "datasources/rhc_unit_input.h"

#include "support/core/memory_sheet.h"
#include "support/core/temporary_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace tolvane::datasources;
using tolvane::test_support::MemorySheet;
namespace db = tolvane::platform::database;

// Brings an expected identifier to exactly 30 characters: a shorter one is filled with blanks and
// a longer one would be cut. Blanks typed after the name therefore make no difference, so id30("A
// ") equals id30("A   ").
std::string id30(std::string id) {
    id.resize(30, ' ');
    return id;
}

// The unit lines of the layout's own examples, and the refusals of each fault with the line
// that holds it.
TEST(RhcUnitInput, TextLines) {
    // A null error means the text must read and give the units; otherwise the message must match
    // in full and the units are left empty and not compared.
    struct Case {
        const char* text;
        std::vector<RhcUnit> units;
        const char* error;
    };
    // The last two numbers of a line are the count and the size, so in "North Clinic 14   12 4500"
    // the 14 stays in the name. The long identifier is cut after its 30th character, at "than t".
    // Empty text reads as no units rather than failing. A blank line is not skipped: it takes unit
    // number 2 and is refused for its size. Both numbers may reach 2,147,483,647, and one more in
    // either place is refused.
    const Case cases[] = {
        {"North Clinic 14   12 4500\r\n", {{id30("North Clinic 14   "), 12, 4500}}, nullptr},
        {"A 3 10\nA   3 10  \n", {{id30("A "), 3, 10}, {id30("A   "), 3, 10}}, nullptr},
        {"Long identifier of more than thirty characters 2 7",
         {{"Long identifier of more than t", 2, 7}},
         nullptr},
        {"", {}, nullptr},
        {"A 3 10\nB 2 12.5\n",
         {},
         "There is an invalid value in your input file for unit 2.  Line 2 holds \"12.5\", a "
         "number written with a character that this file does not take in its numbers; write "
         "the number with digits only (and a decimal point where the number may have a "
         "fraction)."},
        {"A 3 10\nB 2\t5\n",
         {},
         "There is an invalid value in your input file for unit 2.  Line 2 holds \"2\t5\", "
         "digits joined to letters or signs, which the program would read as a number only by "
         "dropping part of what is written; put a blank between the number and the text, or "
         "leave the text out."},
        {"A 0 10\n", {}, "The quantity of sub-units for unit 1 is an invalid value."},
        {"A 3 0\n", {}, "The size value for unit 1 is an invalid value."},
        // A blank line and a line of two bare numbers are no units.
        {"A 3 10\n\nB 2 5\n", {}, "The size value for unit 2 is an invalid value."},
        {"A 3 10\r\n   \r\n", {}, "The size value for unit 2 is an invalid value."},
        // A lone CR ends a line.
        {"A 3 10\rB 2 5\n", {{id30("A "), 3, 10}, {id30("B "), 2, 5}}, nullptr},
        {"3 10\n", {}, "The quantity of sub-units for unit 1 is an invalid value."},
        {"A 3 123456789012\n",
         {},
         "The program cannot read your input file.  Check the format of this file.  Line 1 "
         "holds a number of more than 11 characters, longer than any number of this file."},
        {"A 3 2147483648\n",
         {},
         "The program cannot read your input file.  Check the format of this file.  Line 1 "
         "holds a count larger than 2,147,483,647, the largest the program holds."},
        {"A 2147483648 5\n",
         {},
         "The program cannot read your input file.  Check the format of this file.  Line 1 "
         "holds a count larger than 2,147,483,647, the largest the program holds."},
        {"A 2147483647 2147483647\n", {{id30("A "), 2147483647, 2147483647.0}}, nullptr},
    };
    for (const auto& c : cases) {
        // The ASSERT checks must come before the result is used: error() is compared only after a
        // failure and *read only after a success. A failed ASSERT also ends the whole test, so the
        // cases after it do not run.
        const auto read = readRhcUnitText(c.text);
        if (c.error) {
            ASSERT_FALSE(read.ok()) << c.text;
            EXPECT_EQ(read.error(), c.error) << c.text;
        } else {
            ASSERT_TRUE(read.ok()) << c.text << ": " << read.error();
            EXPECT_EQ(*read, c.units) << c.text;
        }
    }
}

// A credit or debit word just before the numbers is the last word of a unit named after a
// street where the other lines end their identifiers with a word there and hold as many words;
// a word the other lines lack there, or one on every line, is a mark and refused at its line.
TEST(RhcUnitInput, AStreetWordThatSpellsACreditEndsTheNameOnlyWhereTheOtherLinesSaySo) {
    // The middle of both refusals; each case puts the quoted word before it and one of the two
    // reasons below after it.
    const std::string mark = " a credit or debit mark, which the program does not read as a "
                             "sign; write credits with a minus sign in front (-450.00) and leave "
                             "the mark out.  ";
    const std::string lacked = "The file's other lines do not end their identifiers with a word "
                               "in its place and as many words, as a unit named after a street "
                               "would.";
    const std::string everyLine =
        "Every line of the file holds such a word just before its numbers, which may as well be "
        "a column of credit or debit marks as a street's word of the units' names: write the "
        "street's word out (\"Drive\", \"Crescent\").";
    // Here an empty error marks a text that must read. "Oak Dr" passes because "Elm St" and "Pine
    // Ave" also have two words and end in one. "Ward 4 Cr" has three words against the two of
    // "Ward 5", which ends in a number, so its "Cr" is a mark. With "Oak Dr" and "Elm Dr" no line
    // is left without such a word, and the first line is the one refused.
    const struct {
        const char* text;
        std::vector<RhcUnit> units;
        std::string error;
    } cases[] = {
        {"Oak Dr 3 10\nElm St 2 12\nPine Ave 4 7\n",
         {{id30("Oak Dr "), 3, 10}, {id30("Elm St "), 2, 12}, {id30("Pine Ave "), 4, 7}},
         ""},
        {"Birch Ct 1 5\nMaple Cr 2 6\nAsh DR. 3 8\n",
         {{id30("Birch Ct "), 1, 5}, {id30("Maple Cr "), 2, 6}, {id30("Ash DR. "), 3, 8}},
         ""},
        {"Ward 5 3 10\nWard 4 Cr 3 10\n",
         {},
         "There is an invalid value in your input file for unit 2.  Line 2 holds \"Cr\"," + mark +
             lacked},
        {"Unit A CR 3 10\nUnit B 2 12\n",
         {},
         "There is an invalid value in your input file for unit 1.  Line 1 holds \"CR\"," + mark +
             lacked},
        {"Oak Dr 3 10\nElm Dr 2 12\n",
         {},
         "There is an invalid value in your input file for unit 1.  Line 1 holds \"Dr\"," + mark +
             everyLine},
    };
    for (const auto& c : cases) {
        const auto read = readRhcUnitText(c.text);
        if (!c.error.empty()) {
            ASSERT_FALSE(read.ok()) << c.text;
            EXPECT_EQ(read.error(), c.error) << c.text;
        } else {
            ASSERT_TRUE(read.ok()) << c.text << ": " << read.error();
            EXPECT_EQ(*read, c.units) << c.text;
        }
    }
}

TEST(RhcUnitInput, AtMostSixThousandLines) {
    std::string text;
    // Counting from 1 keeps each size above zero, since a size of 0 would be refused for itself
    // and hide the limit under test.
    for (int i = 1; i <= 6000; ++i) {
        text += "U" + std::to_string(i) + " 2 " + std::to_string(i) + "\n";
    }
    const auto full = readRhcUnitText(text);
    ASSERT_TRUE(full.ok());
    EXPECT_EQ(full->size(), 6000U);
    // One more valid line turns the accepted text into a refused one: the file is refused as a
    // whole, not read up to its 6000th unit.
    text += "U6001 2 5\n";
    const auto over = readRhcUnitText(text);
    ASSERT_FALSE(over.ok());
    EXPECT_EQ(over.error(),
              std::string(kRhcCannotReadInputFile) + "  The file holds more than 6000 units.");
}

// Labels in row 1 and three units in rows 2 to 4, so unit 2 stands in row 3. The counts 2.5 and
// 3.5 must give 2 and 4; rounding halves up would give 3 and 4, and dropping the fraction 2 and 3.
// The size "1,500.5" is text with a grouping comma and must still read as 1500.5.
MemorySheet labelledSheet() {
    MemorySheet sheet;
    sheet.text(1, 1, "Unit");
    sheet.text(1, 2, "Sub-units");
    sheet.text(1, 3, "Size");
    sheet.text(2, 1, "Clinic A");
    sheet.number(2, 2, 2.5); // halves to even: 2
    sheet.number(2, 3, 12.75);
    sheet.text(3, 1, "Clinic B");
    sheet.number(3, 2, 3.5); // 4
    sheet.text(3, 3, "1,500.5");
    sheet.number(4, 1, 77); // a numeric identifier is its text
    sheet.number(4, 2, 1);
    sheet.number(4, 3, 1);
    return sheet;
}

TEST(RhcUnitInput, SheetUnderLabels) {
    // The second argument tells the reader that row 1 holds labels, so the units are numbered from
    // row 2.
    const auto read = readRhcUnitSheet(labelledSheet(), true);
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(*read, (std::vector<RhcUnit>{{id30("Clinic A"), 2, 12.75},
                                           {id30("Clinic B"), 4, 1500.5},
                                           {id30("77"), 1, 1}}));
}

TEST(RhcUnitInput, SheetRefusals) {
    // Row 1 taken as data: the labels are unit 1 and their size is no number.
    auto read = readRhcUnitSheet(labelledSheet(), false);
    // B1 holds "Sub-units", which is no number either, yet the refusal speaks of C1: a unit's size
    // is reported ahead of its count.
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error(), "The size value for unit 1 is an invalid value.  The cell C1 holds "
                            "\"Size\", which is not a number.");

    // One bad cell for unit 2: isText chooses whether the text or the number is written, and the
    // other member is then unused.
    struct Case {
        int column;
        bool isText;
        double number;
        const char* text;
        const char* error;
    };
    // Only a cell of text that is not a number is quoted with its address; a number out of range
    // gets the short sentence alone. The count 0.4 rounds to 0 and is refused as zero, and 3e9 is
    // above 2,147,483,647.
    const Case cases[] = {
        {3, false, -4, "", "The size value for unit 2 is an invalid value."},
        {3, false, 0, "", "The size value for unit 2 is an invalid value."},
        {3, true, 0, "n/a",
         "The size value for unit 2 is an invalid value.  The cell C3 holds \"n/a\", which is "
         "not a number."},
        {2, false, 0.4, "", "The quantity of sub-units for unit 2 is an invalid value."},
        {2, true, 0, "many",
         "The quantity of sub-units for unit 2 is an invalid value.  The cell B3 holds "
         "\"many\", which is not a number."},
        {2, false, 3e9, "", "The quantity of sub-units for unit 2 is an invalid value."},
    };
    for (const auto& c : cases) {
        // A fresh sheet for each case keeps one case's bad cell out of the next, so each refusal
        // has a single cause.
        MemorySheet sheet = labelledSheet();
        if (c.isText) {
            sheet.text(3, c.column, c.text);
        } else {
            sheet.number(3, c.column, c.number);
        }
        read = readRhcUnitSheet(sheet, true);
        ASSERT_FALSE(read.ok()) << c.column << c.text << c.number;
        EXPECT_EQ(read.error(), c.error);
    }
    // A sheet with nothing in it is a success with no units, even when labels were announced, just
    // as empty text is.
    MemorySheet empty;
    read = readRhcUnitSheet(empty, true);
    ASSERT_TRUE(read.ok());
    EXPECT_TRUE(read->empty());
}

// Units in a SQLite table, fields chosen by name; the same units as from the sheet.
TEST(RhcUnitInput, TableFields) {
    // Declared before the database so that it is destroyed after it, and the folder outlives the
    // object using a file inside it.
    tolvane::test_support::TemporaryFolder folder;
    auto database = db::createDatabase(folder.file("units.sqlite"));
    ASSERT_TRUE(database.ok()) << database.error();
    // The count's field is a Double so that it can hold 2.5 and 3.5 and put the table through the
    // same rounding as the sheet.
    const std::vector<db::FieldInfo> fields{{"Name", db::FieldType::Text, 50},
                                            {"Subs", db::FieldType::Double, 0},
                                            {"Size", db::FieldType::Double, 0}};
    ASSERT_TRUE((*database)
                    ->replaceTable("Units", fields,
                                   {{std::string("Clinic A"), 2.5, 12.75},
                                    {std::string("Clinic B"), 3.5, 1500.5},
                                    {std::string("77"), std::int64_t{1}, 1.0}})
                    .ok());
    // The table's name, then the fields for the identifier, the count and the size, in that order.
    const RhcUnitFields chosen{"Units", "Name", "Subs", "Size"};
    auto read = readRhcUnitTable(**database, chosen);
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(*read, (std::vector<RhcUnit>{{id30("Clinic A"), 2, 12.75},
                                           {id30("Clinic B"), 4, 1500.5},
                                           {id30("77"), 1, 1}}));

    // Replaces the rows under the same table and field names, so the earlier choice of fields
    // still fits. The std::monostate is stored as an empty value, which must be refused rather
    // than read as zero.
    ASSERT_TRUE((*database)
                    ->replaceTable("Units", fields,
                                   {{std::string("Clinic A"), 2.0, 12.75},
                                    {std::string("Clinic B"), std::monostate{}, 5.0}})
                    .ok());
    read = readRhcUnitTable(**database, chosen);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error(), "The quantity of sub-units for unit 2 is an invalid value.  The "
                            "field \"Subs\" of record 2 is empty.");

    // The table still holds the record with the empty count, so this message also shows that a
    // missing field is reported ahead of a bad value.
    read = readRhcUnitTable(**database, {"Units", "Name", "Subs", "Weight"});
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error(), "The table \"Units\" has no field \"Weight\".  Choose the fields "
                            "again with \"Specify and Open Input File\".");
    // For a table that does not exist only the failure is checked, not its wording.
    read = readRhcUnitTable(**database, {"Missing", "Name", "Subs", "Size"});
    ASSERT_FALSE(read.ok());
}

} // namespace
