// Reading workbooks that other programs wrote (see tests/fixtures/workbook/README.md).
#include "platform/workbook/workbook.h"
#include "workbook_test_support.h"

#include <gtest/gtest.h>

namespace tolvane::platform::workbook {
namespace {

using testing::fixture;
using Kind = CellValue::Kind;

// The ASSERT on the address returns from this helper only, so the calling test goes on to its next
// check. Failures are reported at lines inside the helper, which is why each message carries the
// address. The kind is checked besides the number because a boolean cell carries a number too:
// FALSE reads as 0.0.
void expectNumber(const Sheet& sheet, const std::string& address, double expected) {
    const auto at = parseA1(address);
    ASSERT_TRUE(at);
    const CellValue value = sheet.cell(at->row, at->column);
    EXPECT_EQ(value.kind, Kind::Number) << address;
    // The comparison is exact, with no tolerance: 1234.56 in a workbook has to come back as the
    // very double that the literal in the test gives.
    EXPECT_EQ(value.number, expected) << address;
}

// An error cell keeps its code, such as "#DIV/0!", in the same text field, so comparing the text
// alone would let an error pass for a string.
void expectText(const Sheet& sheet, const std::string& address, const std::string& expected) {
    const auto at = parseA1(address);
    ASSERT_TRUE(at);
    const CellValue value = sheet.cell(at->row, at->column);
    EXPECT_EQ(value.kind, Kind::Text) << address;
    EXPECT_EQ(value.text, expected) << address;
}

// Asks the cell itself whether it is empty rather than comparing with 0 or "", since a stored zero
// counts as a value.
void expectEmpty(const Sheet& sheet, const std::string& address) {
    const auto at = parseA1(address);
    ASSERT_TRUE(at);
    EXPECT_TRUE(sheet.cell(at->row, at->column).isEmpty()) << address;
}

struct ListLayoutFile {
    const char* name;
    bool activeTabKnown; // .xls: the first sheet stands for the active one
};

// The leading :: is needed: inside this namespace a plain "testing" finds the workbook helpers'
// namespace, not GoogleTest's.
class ListLayoutFixture : public ::testing::TestWithParam<ListLayoutFile> {};

// The content that make_fixtures.py put into the "Sample" sheet.
TEST_P(ListLayoutFixture, ReadsTheSampleSheetCellByCell) {
    auto workbook = openWorkbook(fixture(GetParam().name));
    ASSERT_TRUE(workbook) << workbook.error();
    EXPECT_EQ((*workbook)->sheetNames(), (std::vector<std::string>{"Notes", "Sample"}));

    auto sample = (*workbook)->sheet("Sample");
    ASSERT_TRUE(sample) << sample.error();
    const Sheet& sheet = **sample;
    EXPECT_EQ(sheet.name(), "Sample");
    expectText(sheet, "A1", "Line");
    expectText(sheet, "C1", "Audited");
    expectNumber(sheet, "A2", 1);
    expectNumber(sheet, "B2", 1234.56);
    expectNumber(sheet, "C2", 1200);
    expectNumber(sheet, "B3", -17.25);
    expectNumber(sheet, "C3", 0); // a zero is a value, not an empty cell
    expectNumber(sheet, "B4", 3e33);
    expectEmpty(sheet, "C4");
    expectText(sheet, "B5", "n/a");
    expectNumber(sheet, "C5", 5.5);
    expectText(sheet, "A8", "Größe €");
    expectEmpty(sheet, "A7");
    // Z100 stands far from the other cells, so it alone sets the bounds checked below: row 100 and
    // column 26, the letter Z.
    expectNumber(sheet, "Z100", 7);
    expectEmpty(sheet, "Z99");
    // The last cell an .xlsx sheet can have. It lies beyond the 256 columns and 65536 rows of an
    // .xls sheet, where asking for it must still give an empty cell.
    expectEmpty(sheet, "XFD1048576");
    EXPECT_EQ(sheet.lastRow(), 100);
    EXPECT_EQ(sheet.lastColumn(), 26);
    // Rows and columns count from 1 with the row first, so (6, 2) is B6 and (6, 3) is C6.
    EXPECT_EQ(sheet.cell(6, 2).kind, Kind::Boolean);
    EXPECT_EQ(sheet.cell(6, 2).displayText(), "TRUE");
    EXPECT_EQ(sheet.cell(6, 3).kind, Kind::Error);
    EXPECT_EQ(sheet.cell(6, 3).text, "#DIV/0!");

    auto notes = (*workbook)->sheet("notes"); // letter case aside, as a spreadsheet does
    ASSERT_TRUE(notes) << notes.error();
    expectText(**notes, "A1", "Sample of invoices, 2024");
}

TEST_P(ListLayoutFixture, TakesTheSheetTheWorkbookMarksActive) {
    auto workbook = openWorkbook(fixture(GetParam().name));
    ASSERT_TRUE(workbook) << workbook.error();
    auto active = (*workbook)->activeSheet();
    ASSERT_TRUE(active) << active.error();
    // "Sample" is the second sheet, after "Notes", so a reader that simply took the first sheet
    // would fail here.
    EXPECT_EQ((*active)->name(), GetParam().activeTabKnown ? "Sample" : "Notes");
}

TEST_P(ListLayoutFixture, KeepsOnlyTheColumnsAskedFor) {
    auto workbook = openWorkbook(fixture(GetParam().name));
    ASSERT_TRUE(workbook) << workbook.error();
    // Both ends of the range are included and columns count from 1: {2, 3} keeps B and C.
    auto values = (*workbook)->sheet("Sample", ColumnRange{2, 3});
    ASSERT_TRUE(values) << values.error();
    expectNumber(**values, "B2", 1234.56);
    expectNumber(**values, "C5", 5.5);
    expectEmpty(**values, "A2");   // left of the range
    expectEmpty(**values, "Z100"); // right of it
    // The bounds follow the kept columns only. A8 and Z100 fall outside them, which leaves row 6,
    // with its boolean in B and its error in C, as the last one.
    EXPECT_EQ((*values)->lastRow(), 6);
    EXPECT_EQ((*values)->lastColumn(), 3);
    // The whole sheet, asked for afterwards, is read in full.
    auto whole = (*workbook)->sheet("Sample");
    ASSERT_TRUE(whole);
    expectNumber(**whole, "A2", 1);
    // The two reads must be separate objects; handing out the narrow one again would hide column A
    // from a caller who asked for the whole sheet.
    EXPECT_NE(*whole, *values);
    // The narrow read stays valid beside it.
    expectNumber(**values, "B2", 1234.56);
}

// Runs each ListLayoutFixture test once per file. A file added here must hold the same "Notes" and
// "Sample" content, because the expected values are shared by all of them.
INSTANTIATE_TEST_SUITE_P(
    ByOtherPrograms, ListLayoutFixture,
    ::testing::Values(ListLayoutFile{"list-layout-active-second-sheet.xlsx", true},
                      ListLayoutFile{"list-layout-resaved-by-libreoffice.xlsx", true},
                      ListLayoutFile{"list-layout-saved-by-libreoffice.xls", true}));

// Cached results written by LibreOffice, in either format: =SUM(A1:A2) of 10 and 32 is 42;
// ="ab"&"cd" is "abcd"; =1/0 is #DIV/0!; =A1>A2 (10 > 32) is FALSE.
TEST(WorkbookReader, ReadsTheCachedResultsOfFormulas) {
    for (const char* name :
         {"formulas-cached-by-libreoffice.xlsx", "formulas-saved-by-libreoffice.xls"}) {
        // Both formats go through the same checks, so the trace adds the file name to a failure.
        SCOPED_TRACE(name);
        auto workbook = openWorkbook(fixture(name));
        ASSERT_TRUE(workbook) << workbook.error();
        auto sheet = (*workbook)->activeSheet();
        ASSERT_TRUE(sheet) << sheet.error();
        expectNumber(**sheet, "A1", 10);
        expectNumber(**sheet, "A2", 32);
        expectNumber(**sheet, "B1", 42);
        expectText(**sheet, "B2", "abcd");
        // Column B holds the formulas: (3, 2) is B3 with =1/0, and (4, 2) is B4 with the
        // comparison.
        EXPECT_EQ((*sheet)->cell(3, 2).kind, Kind::Error);
        EXPECT_EQ((*sheet)->cell(3, 2).text, "#DIV/0!");
        EXPECT_EQ((*sheet)->cell(4, 2).kind, Kind::Boolean);
        EXPECT_EQ((*sheet)->cell(4, 2).number, 0.0);
    }
}

// An .xls whose globals lie in full-size sectors (the list above sits in the mini stream).
TEST(WorkbookReader, TakesTheActiveSheetOfALargerXlsWorkbook) {
    auto workbook = openWorkbook(fixture("long-list-active-second-sheet.xls"));
    ASSERT_TRUE(workbook) << workbook.error();
    auto active = (*workbook)->activeSheet();
    ASSERT_TRUE(active) << active.error();
    EXPECT_EQ((*active)->name(), "Data");
    expectNumber(**active, "A300", 300);
    expectNumber(**active, "B300", 75); // 300 * 0.25
    EXPECT_EQ((*active)->lastRow(), 300);
}

TEST(WorkbookReader, ChoosesTheReaderByContentNotByExtension) {
    testing::TemporaryFolder folder;
    const std::string misnamed = folder.file("really-an-xls.xlsx");
    // The bytes stay those of an .xls while the name claims .xlsx, so a choice by extension would
    // pick the wrong reader and fail to open it.
    std::filesystem::copy_file(fixture("list-layout-saved-by-libreoffice.xls"), misnamed);
    auto workbook = openWorkbook(misnamed);
    ASSERT_TRUE(workbook) << workbook.error();
    EXPECT_EQ((*workbook)->sheetNames().size(), 2u);
}

TEST(WorkbookReader, NamesTheMissingSheet) {
    auto workbook = openWorkbook(fixture("list-layout-active-second-sheet.xlsx"));
    ASSERT_TRUE(workbook);
    auto missing = (*workbook)->sheet("Universe");
    ASSERT_FALSE(missing);
    // The message repeats the path exactly as it was given to openWorkbook, folder included, and
    // the sheet name as it was asked for.
    EXPECT_EQ(missing.error(), "The workbook \"" + fixture("list-layout-active-second-sheet.xlsx") +
                                   "\" has no sheet named \"Universe\".");
}

} // namespace
} // namespace tolvane::platform::workbook
