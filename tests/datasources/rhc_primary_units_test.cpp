// The RHC primary-unit records from a text file, a sheet and a database table, with the checks
// and messages of the two-stage appraisal.
#include "datasources/rhc_primary_units.h"

#include "support/core/memory_sheet.h"
#include "support/core/temporary_folder.h"

#include "datasources/written_number.h"
#include "randomnumbers/rhc_summary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tolvane::datasources::NumberFault;

using namespace tolvane::datasources;
using tolvane::test_support::MemorySheet;
namespace db = tolvane::platform::database;

// Lines of a unit file: identifier, M, m, z, Z_g, N_g.
struct LineCase {
    const char* line;
    RhcUnitRecord expected;
};

TEST(RhcPrimaryUnits, LinesAreReadFromTheRight) {
    const std::vector<LineCase> cases = {
        {"PU7 120 3 4500.5 9000 4", {"PU7 ", 120, 3, 4500.5, 9000, 4}},
        // The identifier keeps blanks and digits, and the blanks before M.
        {"Region 7   40 2 30 100 3", {"Region 7   ", 40, 2, 30, 100, 3}},
        // Tabs separate and leave the identifier.
        {"North\t\t40\t2\t30\t100\t3", {"North", 40, 2, 30, 100, 3}},
        // Two blanks before five numbers are an identifier.
        {"  40 2 30 100 3", {"  ", 40, 2, 30, 100, 3}},
        // Five numbers and nothing left of them: no identifier (and the leftmost, which no
        // separator ends, is not taken).
        {"40 2 30 100 3", {"", 0, 2, 30, 100, 3}},
        // A blank line, and a line of four numbers after a word, hold no identifier.
        {"", {"", 0, 0, 0, 0, 0}},
        {"Clinic 2 30 100 3", {"", 0, 2, 30, 100, 3}},
        // Whole numbers round halves to even; sizes keep every digit that the selection wrote.
        {"A 12.5 2.5 1234.56789012345 98765.4321098765 3.5",
         {"A ", 12, 2, 1234.56789012345, 98765.4321098765, 4}},
        // Thousands separators are dropped from the numbers they stand in.
        {"PU1 5,000 2 30 1,234,567.5 3", {"PU1 ", 5000, 2, 30, 1234567.5, 3}},
        // Identifiers are cut to 25 characters.
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123 40 2 30 100 3",
         {"ABCDEFGHIJKLMNOPQRSTUVWXY", 40, 2, 30, 100, 3}},
    };
    for (const auto& c : cases) {
        const auto record = parseRhcUnitLine(c.line);
        ASSERT_TRUE(record.ok()) << c.line << ": " << record.error();
        EXPECT_EQ(*record, c.expected) << '"' << c.line << '"';
    }
}

// The reason a refused number is given, as the shared refusal words it.
std::string reason(tolvane::datasources::NumberFault fault, const char* token) {
    return tolvane::datasources::numberRefusalReason({fault, token});
}

TEST(RhcPrimaryUnits, BadNumbersAreRefusedNotDropped) {
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"PU1 12a 2 30 100 3", reason(NumberFault::JoinedToText, "12a")},
        // A comma separates thousands only between two digits.
        {"PU1 5000, 2 30 100 3", reason(NumberFault::CommaEnds, "5000,")},
        {"PU1 ,5000 2 30 100 3", reason(NumberFault::JoinedToText, ",5000")},
        {"PU1 40 2 3.0.1 100 3", reason(NumberFault::NotANumber, "3.0.1")},
        {"PU1 40 - 30 100 3", reason(NumberFault::DashAmount, "-")},
        {"PU1 40 32768 30 100 3", "holds a number of secondary units in the sample that is too "
                                  "large."},
        {"PU1 40 2 30 100 1234567890123456789012345", "holds a number of more than 24 "
                                                      "characters."},
    };
    for (const auto& [line, why] : cases) {
        const auto record = parseRhcUnitLine(line);
        ASSERT_FALSE(record.ok()) << line;
        EXPECT_EQ(record.error(), why) << line;
    }
    // The three-stage secondary-unit records take larger samples and longer identifiers.
    RhcUnitRules threeStage;
    threeStage.idWidth = 30;
    threeStage.sampleMax = 2147483647;
    const auto wide =
        parseRhcUnitLine("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123 99999 40000 1 2 3", threeStage);
    ASSERT_TRUE(wide.ok()) << wide.error();
    EXPECT_EQ(wide->id, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123");
    EXPECT_EQ(wide->sample, 40000);
}

// A comma separates thousands only where a group of three digits follows it, up to the next
// comma, the decimal point or the end of the number, and no decimal point stands before it:
// "12,5" and "1.234,5" are written with a decimal comma, and reading them as 125 and 1.2345
// would give a wrong size without a word.  Such a comma is refused as any other character is.
TEST(RhcPrimaryUnits, ACommaThatGroupsNoThreeDigitsIsRefused) {
    for (const char* line : {"PU1 40 2 12,5 100 3", "PU1 40 2 30 1,23 3", "PU1 40 2 30 1,2345 3",
                             "PU1 40 2 30 1,234,56 3", "PU1 40 2 30 1.234,567 3",
                             "PU1 40 2 30 0,500 3", "PU1 40 2 30 1,,234 3"}) {
        const auto record = parseRhcUnitLine(line);
        ASSERT_FALSE(record.ok()) << line;
        EXPECT_EQ(record.error().rfind("holds \"", 0), 0u) << line;
        EXPECT_NE(record.error().find("comma"), std::string::npos) << line;
    }
    // Groups of three, before a point or not, and a minus sign before the first group.
    const std::vector<LineCase> cases = {
        {"PU1 12,345 2 1,234.5 9,876,543.25 3", {"PU1 ", 12345, 2, 1234.5, 9876543.25, 3}},
        {"PU1 40 2 30 -1,000 3", {"PU1 ", 40, 2, 30, -1000, 3}},
    };
    for (const auto& c : cases) {
        const auto record = parseRhcUnitLine(c.line);
        ASSERT_TRUE(record.ok()) << c.line << ": " << record.error();
        EXPECT_EQ(*record, c.expected) << '"' << c.line << '"';
    }
}

TEST(RhcPrimaryUnits, TextFileChecksEachUnitInOrder) {
    const std::string good = "North 40 2 30 100 3\r\nSouth 25 5 20 50 2\nextra line not read\n";
    auto read = readRhcPrimaryUnitText(good, 2);
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(*read, (std::vector<RhcUnitRecord>{{"North ", 40, 2, 30, 100, 3},
                                                 {"South ", 25, 5, 20, 50, 2}}));

    const std::vector<std::pair<std::string, std::string>> cases = {
        {"North 40 2 30 100 3\n", std::string(kPrimaryUnitFileShort)},
        {"North 40 2 30 100 3\n\n",
         "In the primary unit file, a value is missing for primary unit 2.  Line 2 holds no "
         "number where five are needed: the number of secondary units in the universe, the number "
         "of secondary units in the sample, the primary unit size, the group size and the number "
         "of primary units in the group."},
        {"North 40 2 30 100 3\nS 0 2 30 100 3\n",
         "In the primary unit file, the number of secondary units in the universe must be "
         "positive for primary unit 2."},
        {"North 40 0 30 100 3\n",
         "In the primary unit file, the number of secondary units in the sample must be positive "
         "for primary unit 1."},
        {"North 40 41 30 100 3\n",
         "In the primary unit file, the number of secondary units in the sample is larger than "
         "the number of secondary units in the universe for primary unit 1."},
        {"North 40 2 0 100 3\n",
         "In the primary unit file, the primary unit size must be positive for primary unit 1."},
        {"North 40 2 30 -1 3\n",
         "In the primary unit file, the group size must be positive for primary unit 1."},
        {"North 40 2 30 100 0\n", "In the primary unit file, the number of primary units in the "
                                  "group must be positive for primary unit 1."},
        {"North 40 2 30 100 3\nSouth 25 5 20 50 2x\n",
         "The program had trouble reading your primary unit file.  Line 2 " +
             reason(NumberFault::JoinedToText, "2x")},
    };
    for (const auto& [text, message] : cases) {
        read = readRhcPrimaryUnitText(text, 2);
        ASSERT_FALSE(read.ok()) << text;
        EXPECT_EQ(read.error(), message) << text;
    }
    // m equal to M passes; Z of 0.0001 passes.
    read = readRhcPrimaryUnitText("A 4 4 1 0.0001 1\n", 1);
    EXPECT_TRUE(read.ok());
}

// A primary unit named after a street ("Oak Dr": Oak Drive) reads where the other lines end
// their identifiers with a word in that place; a credit word that adds a word is refused.
TEST(RhcPrimaryUnits, AStreetWordThatSpellsACreditEndsTheNameWhereTheOtherLinesSaySo) {
    auto read = readRhcPrimaryUnitText("Oak Dr 40 2 30 100 3\nElm St 25 5 20 50 2\n", 2);
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(*read, (std::vector<RhcUnitRecord>{{"Oak Dr ", 40, 2, 30, 100, 3},
                                                 {"Elm St ", 25, 5, 20, 50, 2}}));
    read = readRhcPrimaryUnitText("Ward 5 40 2 30 100 3\nWard 4 Cr 25 5 20 50 2\n", 2);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error(),
              "The program had trouble reading your primary unit file.  Line 2 " +
                  reason(NumberFault::DebitCredit, "Cr") +
                  "  The file's other lines do not end their identifiers with a word in its "
                  "place and as many words, as a unit named after a street would.");
}

// A line that lacks a value is told by the missing-value message and what the line lacks; a line
// of the RHC selection's summary (four numbers: no sample count) is told what to add.
TEST(RhcPrimaryUnits, MissingValueSaysWhichIsMissing) {
    const std::string start = "In the primary unit file, a value is missing for primary unit 1.";
    const std::string five = " where five are needed: the number of secondary units in the "
                             "universe, the number of secondary units in the sample, the primary "
                             "unit size, the group size and the number of primary units in the "
                             "group.";
    const std::string addSample = "  A line of the RHC selection's summary needs the number of "
                                  "secondary units in the sample added after the number of "
                                  "secondary units in the universe.";
    const std::vector<std::pair<std::string, std::string>> cases = {
        // As the selection writes it.
        {tolvane::randomnumbers::rhcSummaryLine({"North Clinic", 40, 30, 100, 3}),
         start + "  Line 1 holds 4 numbers" + five + addSample},
        {"South Clinic\t25\t20\t50\t2", start + "  Line 1 holds 4 numbers" + five + addSample},
        {"East Clinic 60 45 120", start + "  Line 1 holds 3 numbers" + five},
        {"West 7", start + "  Line 1 holds 1 number" + five},
        {"   ", start + "  Line 1 holds no number" + five},
        {"40 2 30 100 3", start + "  Line 1 holds no identifier before its five numbers."},
    };
    for (const auto& [line, message] : cases) {
        const auto read = readRhcPrimaryUnitText(line + "\n", 1);
        ASSERT_FALSE(read.ok()) << line;
        EXPECT_EQ(read.error(), message) << line;
    }
    // A summary line whose identifier holds a number ("East Ward 7" of the guide's clinics) has
    // five numbers read from the right: it is told as the summary line it is, in both layouts
    // the selection has written, not read with the identifier's number as its universe.
    for (const tolvane::randomnumbers::RhcSummaryTextLayout layout :
         {tolvane::randomnumbers::RhcSummaryTextLayout{},
          tolvane::randomnumbers::RhcSummaryTextLayout{30, 13}}) {
        for (const char* id : {"East Ward 7", "Ward 7 East", "Block 12 3"}) {
            const std::string line =
                tolvane::randomnumbers::rhcSummaryLine({id, 3, 950, 4200, 3}, layout);
            const auto read = readRhcPrimaryUnitText("North 40 2 30 100 3\n" + line + "\n", 2);
            ASSERT_FALSE(read.ok()) << line;
            EXPECT_EQ(read.error(),
                      "In the primary unit file, a value is missing for primary unit 2.  Line 2 "
                      "is a line of the RHC selection's summary, unchanged: the identifier \"" +
                          std::string(id) +
                          "\" and four numbers after it.  The number of secondary units in the "
                          "sample must be added after the number of secondary units in the "
                          "universe.")
                << line;
        }
    }
    // The same line with its sample count added after its universe reads.
    const auto read = readRhcPrimaryUnitText("North Clinic                               40  4"
                                             "             30            100              3\n",
                                             1);
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ((*read)[0].sample, 4);
    EXPECT_EQ((*read)[0].universe, 40);
}

TEST(RhcPrimaryUnits, SheetColumnsNeedNotBeAdjacent) {
    MemorySheet sheet;
    // Identifiers in A from row 2, M in C from row 2, m in D from row 3, sizes in F, G, H.
    sheet.text(2, 1, "North");
    sheet.number(3, 1, 77);
    sheet.number(2, 3, 40);
    sheet.number(3, 3, 25);
    sheet.number(3, 4, 2);
    sheet.text(4, 4, "5");
    sheet.number(2, 6, 30.25);
    sheet.number(3, 6, 20);
    sheet.number(2, 7, 100);
    sheet.number(3, 7, 50);
    sheet.number(2, 8, 3);
    sheet.number(3, 8, 2);
    auto read = readRhcPrimaryUnitSheet(sheet, {"A2", "C2", "D3", "F2", "G2", "H2"}, 2);
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(*read, (std::vector<RhcUnitRecord>{{"North", 40, 2, 30.25, 100, 3},
                                                 {"77", 25, 5, 20, 50, 2}}));
    // A third unit with an empty M cell fails the universe check; a bad address is named.
    read = readRhcPrimaryUnitSheet(sheet, {"A2", "C2", "D3", "F2", "G2", "H2"}, 3);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error(), "In the primary unit file, a value is missing for primary unit 3.  "
                            "Its identifier is empty.");
    sheet.text(4, 1, "West");
    read = readRhcPrimaryUnitSheet(sheet, {"A2", "C2", "D3", "F2", "G2", "H2"}, 3);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error(), "In the primary unit file, the number of secondary units in the "
                            "universe must be positive for primary unit 3.");
    read = readRhcPrimaryUnitSheet(sheet, {"A2", "C2", "D3", "F2", "G2", "11"}, 1);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error(), "\"11\" is not a cell location of a spreadsheet (such as A1).");
}

// A unit's number in a cell the cell rules refuse (a text that spells no amount, an error or
// logical value, a number shown as a date or a percentage) is no 0 read without a word: the
// unit's own check still opens the message, and the cell follows with its text and reason.  A
// text that spells an amount ("25") reads as that amount.
TEST(RhcPrimaryUnits, ASheetCellTheCellRulesRefuseIsNamedAfterTheUnitsCheck) {
    using Kind = tolvane::platform::workbook::CellValue::Kind;
    const auto cellOf = [](Kind kind, double number, std::string text) {
        tolvane::platform::workbook::CellValue cell;
        cell.kind = kind;
        cell.number = number;
        cell.text = std::move(text);
        return cell;
    };
    const std::string check = "In the primary unit file, the number of secondary units in the "
                              "universe must be positive for primary unit 2.  The cell B2 ";
    const struct {
        tolvane::platform::workbook::CellValue m;
        std::string error; // its start; "" where the unit reads
    } cases[] = {
        {cellOf(Kind::Text, 0, "N/A"), check + "holds \"N/A\""},
        {cellOf(Kind::Text, 0, "318.40-"), check + "holds \"318.40-\""},
        {cellOf(Kind::Error, 0, "#VALUE!"), check + "holds \"#VALUE!\""},
        {cellOf(Kind::Boolean, 1, ""), check},
        {cellOf(Kind::Date, 45306, ""), check},
        {cellOf(Kind::Percent, 0.25, ""), check},
        {cellOf(Kind::Text, 0, "25"), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m.text + " kind " + std::to_string(static_cast<int>(c.m.kind)));
        MemorySheet sheet;
        for (int row = 1; row <= 3; ++row) {
            sheet.text(row, 1, "Unit " + std::to_string(row));
            sheet.number(row, 2, 20.0 + row);
            sheet.number(row, 3, 2);
            sheet.number(row, 4, 10);
            sheet.number(row, 5, 30);
            sheet.number(row, 6, 3);
        }
        sheet.put(2, 2, c.m);
        const auto read = readRhcPrimaryUnitSheet(sheet, {"A1", "B1", "C1", "D1", "E1", "F1"}, 3);
        if (c.error.empty()) {
            ASSERT_TRUE(read.ok()) << read.error();
            EXPECT_EQ((*read)[1].universe, 25);
        } else {
            ASSERT_FALSE(read.ok());
            EXPECT_EQ(read.error().substr(0, c.error.size()), c.error) << read.error();
            EXPECT_GT(read.error().size(), check.size()) << "the cell's reason follows";
        }
    }
}

TEST(RhcPrimaryUnits, TableRecordsWithTheTableWording) {
    tolvane::test_support::TemporaryFolder folder;
    auto database = db::createDatabase(folder.file("units.sqlite"));
    ASSERT_TRUE(database.ok()) << database.error();
    const std::vector<db::FieldInfo> fields{
        {"ID", db::FieldType::Text, 30},       {"SecUniv", db::FieldType::Long, 0},
        {"SecSamp", db::FieldType::Long, 0},   {"Size", db::FieldType::Double, 0},
        {"GrpSize", db::FieldType::Double, 0}, {"InGroup", db::FieldType::Long, 0}};
    ASSERT_TRUE((*database)
                    ->replaceTable("PU", fields,
                                   {{std::string("North"), std::int64_t{40}, std::int64_t{2}, 30.25,
                                     100.0, std::int64_t{3}},
                                    {std::string("South"), std::int64_t{25}, std::int64_t{30}, 20.0,
                                     50.0, std::int64_t{2}}})
                    .ok());
    const std::array<std::string, 6> names{"ID",   "SecUniv", "SecSamp",
                                           "Size", "GrpSize", "InGroup"};
    auto read = readRhcPrimaryUnitTable(**database, "PU", names, 1);
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(*read, (std::vector<RhcUnitRecord>{{"North", 40, 2, 30.25, 100, 3}}));
    // m > M keeps the file wording; one record short is the end-of-file message.
    read = readRhcPrimaryUnitTable(**database, "PU", names, 2);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error(), "In the primary unit file, the number of secondary units in the "
                            "sample is larger than the number of secondary units in the universe "
                            "for primary unit 2.");
    read = readRhcPrimaryUnitTable(**database, "PU", names, 3);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error(), "In the primary unit file, the number of secondary units in the "
                            "sample is larger than the number of secondary units in the universe "
                            "for primary unit 2.");
    ASSERT_TRUE((*database)
                    ->replaceTable("PU", fields,
                                   {{std::string("North"), std::int64_t{40}, std::int64_t{2}, 30.25,
                                     100.0, std::int64_t{0}},
                                    {std::string("South"), std::monostate{}, std::int64_t{3}, 20.0,
                                     50.0, std::int64_t{2}}})
                    .ok());
    read = readRhcPrimaryUnitTable(**database, "PU", names, 1);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error(), "In the primary unit table, the number of primary units in the group "
                            "must be positive for primary unit 1.");
    ASSERT_TRUE((*database)
                    ->replaceTable("PU", fields,
                                   {{std::string("South"), std::monostate{}, std::int64_t{3}, 20.0,
                                     50.0, std::int64_t{2}}})
                    .ok());
    read = readRhcPrimaryUnitTable(**database, "PU", names, 2);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error(), "The program had trouble reading your primary unit file.  Record 1 "
                            "of the table \"PU\" holds no value in its field \"SecUniv\".");
    read = readRhcPrimaryUnitTable(**database, "PU",
                                   {"ID", "SecUniv", "SecSamp", "Size", "GrpSize", "Count"}, 1);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error(), "The program had trouble reading your primary unit file.  The table "
                            "\"PU\" has no field \"Count\".");
    ASSERT_TRUE((*database)->replaceTable("PU", fields, {}).ok());
    read = readRhcPrimaryUnitTable(**database, "PU", names, 1);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error(), std::string(kPrimaryUnitTableEnd));
}

} // namespace
