#include "randomnumbers/rhc_summary.h"

#include "platform/database/database_test_support.h"
#include "platform/workbook/workbook_test_support.h"
#include "support/core/file_contents.h"
#include "support/core/temporary_folder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace tolvane::randomnumbers;
using tolvane::datasources::RhcUnit;
namespace db = tolvane::platform::database;

// Identifiers as the readers hold them: filled with blanks to 30 characters.
std::string id30(std::string id) {
    return tolvane::datasources::rhcPaddedId(std::move(id));
}

// Sizes keep their decimals (15 significant digits at most, never an exponent), so that the
// appraisals read back the sizes that were drawn with.
TEST(RhcSummary, NumbersAtFullPrecision) {
    const std::pair<double, const char*> cases[] = {
        {12, "12"},
        {1500.6, "1500.6"},
        {1500.4 + 1200.1 + 1500.1, "4200.6"}, // a sum that is not exactly 4200.6 in binary
        {0.5, "0.5"},
        {2147483647, "2147483647"},
        {0.0001, "0.0001"},
        {1e-7, "0.0000001"},
        {123456789012345, "123456789012345"},
        {0, "0"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(rhcSummaryNumber(value), text) << value;
    }
}

// The layout's example: identifier ABC (held with 27 blanks), 12 sub-units, size 1500.4, a group
// of 3 units of size 4200.6: ABC and 28 blanks, then each figure right-justified in 15 columns,
// the sizes with their decimals.
TEST(RhcSummary, TextLineLayout) {
    const RhcSummaryEntry entry{id30("ABC"), 12, 1500.4, 4200.6, 3};
    EXPECT_EQ(rhcSummaryLine(entry), "ABC" + std::string(28, ' ') + std::string(13, ' ') + "12" +
                                         std::string(9, ' ') + "1500.4" + std::string(9, ' ') +
                                         "4200.6" + std::string(14, ' ') + "3");
    // A figure wider than its column is still set apart by a blank.
    const RhcSummaryEntry wide{id30("W"), 1, 1234567.12345678, 12345678901.125, 1};
    EXPECT_EQ(rhcSummaryLine(wide).substr(31), std::string(14, ' ') + "1" + " 1234567.12345678" +
                                                   " 12345678901.125" + std::string(14, ' ') + "1");
}

std::vector<RhcSummaryEntry> sampleEntries() {
    return {{id30("North Clinic 14"), 12, 4500, 9000.75, 3},
            {id30("Ward 7 \xC3\xA9tage 2"), 2, 12.75, 30.5, 2},
            {id30(""), 1, 1, 1, 1}};
}

TEST(RhcSummary, TextFileReadsBackWhatItWrote) {
    tolvane::test_support::TemporaryFolder folder;
    const auto path = folder.file("summary.txt");
    ASSERT_TRUE(writeRhcSummaryText(path, sampleEntries()).ok());
    const std::string text = tolvane::test_support::readWholeFile(path);
    const auto read = parseRhcSummaryText(text, 3);
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(*read, sampleEntries());
    EXPECT_EQ(parseRhcSummaryText(text, 2)->size(), 2U);
    const auto shortFile = parseRhcSummaryText(text, 4);
    ASSERT_FALSE(shortFile.ok());
    EXPECT_EQ(shortFile.error(), "The summary text file holds fewer than 4 lines.");
    const auto damaged = parseRhcSummaryText(id30("X") + " 1 2 x 4\n", 1);
    ASSERT_FALSE(damaged.ok());
    EXPECT_EQ(damaged.error(),
              "The program cannot read entry 1 of the summary text file just written.");
    // A lone CR ends a line.
    const auto split = parseRhcSummaryText(id30("X") + " 1 2 3 4\r" + id30("Y") + " 1 2 3 4", 2);
    ASSERT_TRUE(split.ok()) << split.error();
    EXPECT_EQ(split->size(), 2U);
}

TEST(RhcSummary, WorkbookReadsBackWhatItWrote) {
    tolvane::test_support::TemporaryFolder folder;
    const auto path = folder.file("summary.xlsx");
    ASSERT_TRUE(writeRhcSummaryWorkbook(path, sampleEntries(), RhcUnitKind::Secondary).ok());
    auto workbook = tolvane::platform::workbook::openWorkbook(path);
    ASSERT_TRUE(workbook.ok()) << workbook.error();
    auto sheet = (*workbook)->activeSheet();
    ASSERT_TRUE(sheet.ok());
    EXPECT_EQ((*sheet)->cell(1, 1).displayText(), "Secondary Unit ID");
    EXPECT_EQ((*sheet)->cell(1, 2).displayText(), "3rd Stage Universe");
    const auto read = readRhcSummarySheet(**sheet, 3);
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(*read, sampleEntries());
    EXPECT_FALSE(readRhcSummarySheet(**sheet, 4).ok());
}

// A summary workbook whose sheet cannot be read is named, and the reader says why.
TEST(RhcSummary, WorkbookWithoutASheetIsNamedWithTheReason) {
    namespace wt = tolvane::platform::workbook::testing;
    tolvane::test_support::TemporaryFolder folder;
    const auto path = folder.file("summary.xlsx");
    wt::writeZip(path, wt::withPart(wt::singleSheetParts(""), "xl/workbook.xml",
                                    "<workbook><sheets/></workbook>"));
    const auto read = readRhcSummaryWorkbookFile(path, 3);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error(), "The program cannot open the summary workbook " + path +
                                ".  The workbook \"" + path + "\" has no worksheet.");
}

TEST(RhcSummary, TableReadsBackWhatItWroteAndIsReplacedWhole) {
    tolvane::test_support::TemporaryFolder folder;
    const auto path = folder.file("summary.sqlite");
    auto entries = sampleEntries();
    ASSERT_TRUE(writeRhcSummaryTable(path, "Draw", entries, RhcUnitKind::Primary).ok());
    entries.pop_back();
    ASSERT_TRUE(writeRhcSummaryTable(path, "Draw", entries, RhcUnitKind::Primary).ok());
    auto database = db::openDatabase(path);
    ASSERT_TRUE(database.ok());
    auto fields = (*database)->fields("Draw");
    ASSERT_TRUE(fields.ok());
    std::vector<std::string> names;
    for (const auto& f : *fields) {
        names.push_back(f.name);
    }
    EXPECT_EQ(names,
              (std::vector<std::string>{"Primary-Unit-ID", "Secondary-Universe",
                                        "Primary-Unit-Size", "Group-Size", "Units-In-Group"}));
    const auto read = readRhcSummaryTable(**database, "Draw", RhcUnitKind::Primary, 2);
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(*read, entries);
    EXPECT_FALSE(readRhcSummaryTable(**database, "Draw", RhcUnitKind::Primary, 3).ok());
    EXPECT_FALSE(readRhcSummaryTable(**database, "Draw", RhcUnitKind::Secondary, 1).ok());
}

// A summary table's numbers are read as the numbers they are, not through their text: a stored
// double whose shortest text has 16 or 17 significant digits is that double; a whole number is
// read up to 2^53 in magnitude, or beyond with at most 15 significant digits, and refused
// otherwise with its field and record named; infinity, an empty field and text that is no number
// are refused.  The size column is declared without a type, so that SQLite keeps each value as
// written (the expected doubles are the C++ literals of the same decimals).
TEST(RhcSummary, TableNumbersAreReadAsStoredExactlyOrRefused) {
    const std::string cannotRead =
        "The program cannot read entry 1 of the summary table just written.";
    const auto tooPrecise = [&](const std::string& stored) {
        return cannotRead + "  The field \"Primary-Unit-Size\" of record 1 holds \"" + stored +
               "\", a number of more than 15 significant digits, more than the program holds "
               "exactly: it would be read rounded, not as written; check the number, and write "
               "it with at most 15 digits.";
    };
    struct Case {
        const char* stored; // as SQL writes it
        std::optional<double> read;
        std::string refusal; // when nothing is read
    };
    const Case cases[] = {
        {"0.30000000000000004", 0.30000000000000004, ""}, // 0.1 + 0.2: 17 digits
        {"0.1", 0.1, ""},
        {"123456.78901234567", 123456.78901234567, ""}, // 17 digits
        {"1234567890.123456", 1234567890.123456, ""},   // 16 digits
        {"123456789012.345", 123456789012.345, ""},     // 15 digits
        {"-2.5", -2.5, ""},
        {"-0.30000000000000004", -0.30000000000000004, ""},
        {"1.7976931348623157e308", 1.7976931348623157e308, ""}, // the largest double
        {"9007199254740992", 9007199254740992.0, ""},           // 2^53
        {"-9007199254740992", -9007199254740992.0, ""},
        {"1000000000000000000", 1e18, ""}, // beyond 2^53, one significant digit
        {"123456789012345000", 123456789012345000.0, ""},
        {"'12.5'", 12.5, ""},
        {"9007199254740993", std::nullopt, tooPrecise("9007199254740993")}, // 2^53 + 1
        {"-9007199254740993", std::nullopt, tooPrecise("-9007199254740993")},
        {"9223372036854775807", std::nullopt, tooPrecise("9223372036854775807")},
        {"1234567890123456789", std::nullopt, tooPrecise("1234567890123456789")},
        {"'123456789012345678'", std::nullopt, tooPrecise("123456789012345678")},
        {"9e999", std::nullopt, cannotRead},  // infinity
        {"-9e999", std::nullopt, cannotRead}, // minus infinity
        {"NULL", std::nullopt, cannotRead},   // also what SQLite makes of a NaN
        {"'abc'", std::nullopt, cannotRead},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        tolvane::test_support::TemporaryFolder folder;
        const auto path = folder.file("summary.sqlite");
        tolvane::platform::database::testing::runSql(
            path, std::string("CREATE TABLE Draw (\"Primary-Unit-ID\" TEXT, \"Secondary-Universe\" "
                              "INTEGER, \"Primary-Unit-Size\", \"Group-Size\" REAL, "
                              "\"Units-In-Group\" INTEGER); INSERT INTO Draw VALUES ('U1', 3, ") +
                      c.stored + ", 10.5, 2);");
        auto database = db::openDatabase(path);
        ASSERT_TRUE(database.ok()) << database.error();
        const auto read = readRhcSummaryTable(**database, "Draw", RhcUnitKind::Primary, 1);
        if (c.read) {
            ASSERT_TRUE(read.ok()) << read.error();
            ASSERT_EQ(read->size(), 1u);
            EXPECT_EQ(read->at(0).size, *c.read);
            EXPECT_EQ(read->at(0).groupSize, 10.5);
            EXPECT_EQ(read->at(0).subUnitCount, 3);
            EXPECT_EQ(read->at(0).unitsInGroup, 2);
        } else {
            ASSERT_FALSE(read.ok());
            EXPECT_EQ(read.error(), c.refusal);
        }
    }
}

TEST(RhcSummary, EntriesFollowTheGroups) {
    const std::vector<RhcUnit> units{{id30("A"), 1, 10}, {id30("B"), 2, 20}, {id30("C"), 3, 30}};
    RhcSelection selection;
    selection.order = {2, 0, 1};
    selection.groups = {{0, 2, 40, 0}, {2, 1, 20, 1}};
    EXPECT_EQ(rhcSummaryEntries(units, selection),
              (std::vector<RhcSummaryEntry>{{id30("A"), 1, 10, 40, 2}, {id30("B"), 2, 20, 20, 1}}));
}

} // namespace
