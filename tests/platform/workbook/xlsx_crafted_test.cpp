// Sheet XML as writers other than the common ones produce it, crafted part by part.
#include "platform/workbook/workbook.h"
#include "workbook_test_support.h"

#include <gtest/gtest.h>

namespace tolvane::platform::workbook {
namespace {

using namespace testing;
using Kind = CellValue::Kind;

// Writes the parts as a real .xlsx file in the test's folder and opens it through the same entry
// as any workbook. A refusal fails the test with the reader's own message and gives back null. The
// file name is fixed, so each test brings a folder of its own.
std::unique_ptr<Workbook> openParts(const TemporaryFolder& folder, const Parts& parts) {
    const std::string path = folder.file("crafted.xlsx");
    writeZip(path, parts);
    auto workbook = openWorkbook(path);
    EXPECT_TRUE(workbook) << workbook.error();
    return workbook ? std::move(workbook.value()) : nullptr;
}

// Reads the active sheet, with the reader's message in the failure if it is refused. The reference
// outlives the local result it is taken from, so callers keep the workbook in a variable for as
// long as they look at the sheet.
const Sheet& onlySheet(Workbook& workbook) {
    auto sheet = workbook.activeSheet();
    EXPECT_TRUE(sheet) << sheet.error();
    return **sheet;
}

TEST(XlsxCrafted, PlacesCellsAndRowsThatHaveNoReference) {
    TemporaryFolder folder;
    // Rows without r follow the previous row; cells without r follow the previous cell.
    auto workbook = openParts(folder, singleSheetParts("<row><c><v>1</v></c><c><v>2</v></c></row>"
                                                       "<row r=\"5\"><c r=\"C5\"><v>3</v></c>"
                                                       "<c><v>4</v></c></row>"
                                                       "<row><c><v>5</v></c></row>"));
    const Sheet& sheet = onlySheet(*workbook);
    EXPECT_EQ(sheet.cell(1, 1).number, 1);
    EXPECT_EQ(sheet.cell(1, 2).number, 2);
    EXPECT_EQ(sheet.cell(5, 3).number, 3);
    // C5 moves the place to column 3, so the cell after it, which has no reference, falls in
    // column 4.
    EXPECT_EQ(sheet.cell(5, 4).number, 4);
    // The last row follows row 5, so it is row 6, and its cells count from column 1 again rather
    // than on from D.
    EXPECT_EQ(sheet.cell(6, 1).number, 5);
    EXPECT_TRUE(sheet.cell(2, 1).isEmpty());
    EXPECT_EQ(sheet.lastRow(), 6);
    // The widest row decides: D5 gives 4, though the last row ends at column 1.
    EXPECT_EQ(sheet.lastColumn(), 4);
}

TEST(XlsxCrafted, ReadsEveryKindOfCell) {
    TemporaryFolder folder;
    // A cell of type s holds an index into the shared strings, counted from 0: A1's 1 is the
    // second entry and J1's 2 the third.
    Parts parts =
        singleSheetParts("<row r=\"1\">"
                         "<c r=\"A1\" t=\"s\"><v>1</v></c>"
                         "<c r=\"B1\" t=\"inlineStr\"><is><r><t>in</t></r><r><t>line</t></r>"
                         "<rPh><t>hint</t></rPh></is></c>"
                         "<c r=\"C1\" t=\"b\"><v>0</v></c>"
                         "<c r=\"D1\" t=\"e\"><v>#N/A</v></c>"
                         "<c r=\"E1\" t=\"str\"><f>A1&amp;\"x\"</f><v>textx</v></c>"
                         "<c r=\"F1\"><f>1+1</f><v>2</v></c>"
                         "<c r=\"G1\"><f>1+1</f></c>" // a formula never calculated: no value
                         "<c r=\"H1\" s=\"3\"/>"      // formatted but empty
                         "<c r=\"I1\"><v>1.5E-3</v></c>"
                         "<c r=\"J1\" t=\"s\"><v>2</v></c>"
                         "</row>");
    // The second entry is split into two runs, which join to "text". The third keeps the spaces at
    // both its ends and carries escaped characters.
    parts = withPart(parts, "xl/sharedStrings.xml",
                     std::string("<sst xmlns=\"") + kMainNamespace +
                         "\"><si><t>zero</t></si><si><r><t>te</t></r><r><t>xt</t></r></si>"
                         "<si><t xml:space=\"preserve\"> a_x000D__x000A_b_x005F_x0041_ </t></si>"
                         "</sst>");
    // The shared strings are reached through a relationship, so the part alone would not be
    // enough. Its target starts with a slash and counts from the package's root, while the
    // worksheet's is relative to the workbook's folder, xl.
    parts = withPart(
        parts, "xl/_rels/workbook.xml.rels",
        "<Relationships><Relationship Id=\"rId1\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
        "Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId2\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
        "sharedStrings\" Target=\"/xl/sharedStrings.xml\"/></Relationships>");
    auto workbook = openParts(folder, parts);
    const Sheet& sheet = onlySheet(*workbook);
    EXPECT_EQ(sheet.cell(1, 1).text, "text");
    EXPECT_EQ(sheet.cell(1, 1).kind, Kind::Text);
    // The two runs join to "inline"; the phonetic hint in rPh is no part of the cell's text.
    EXPECT_EQ(sheet.cell(1, 2).text, "inline");
    EXPECT_EQ(sheet.cell(1, 3).kind, Kind::Boolean);
    EXPECT_EQ(sheet.cell(1, 3).displayText(), "FALSE");
    EXPECT_EQ(sheet.cell(1, 4).kind, Kind::Error);
    EXPECT_EQ(sheet.cell(1, 4).text, "#N/A");
    EXPECT_EQ(sheet.cell(1, 5).text, "textx");
    EXPECT_EQ(sheet.cell(1, 6).number, 2);
    // G1 has the same formula as F1 but no stored result, and stays empty: values come from what
    // the file stores, and no formula is calculated.
    EXPECT_TRUE(sheet.cell(1, 7).isEmpty());
    EXPECT_TRUE(sheet.cell(1, 8).isEmpty());
    EXPECT_EQ(sheet.cell(1, 9).number, 0.0015);
    // _x000D_ and _x000A_ stand for CR and LF; _x005F_ for "_", so _x005F_x0041_ is "_x0041_".
    EXPECT_EQ(sheet.cell(1, 10).text, " a\r\nb_x0041_ ");
}

TEST(XlsxCrafted, SortsCellsWrittenOutOfOrderAndKeepsTheLastOfTwins) {
    TemporaryFolder folder;
    auto workbook = openParts(folder, singleSheetParts("<row r=\"3\"><c r=\"B3\"><v>32</v></c>"
                                                       "<c r=\"A3\"><v>31</v></c></row>"
                                                       "<row r=\"1\"><c r=\"A1\"><v>11</v></c>"
                                                       "<c r=\"A1\"><v>12</v></c></row>"));
    const Sheet& sheet = onlySheet(*workbook);
    EXPECT_EQ(sheet.cell(3, 1).number, 31);
    EXPECT_EQ(sheet.cell(3, 2).number, 32);
    // A1 is written twice, as 11 and then 12, and the later one stands.
    EXPECT_EQ(sheet.cell(1, 1).number, 12);
    // The highest row number counts, not the row written last, which is row 1.
    EXPECT_EQ(sheet.lastRow(), 3);
}

TEST(XlsxCrafted, IgnoresTheDeclaredDimension) {
    TemporaryFolder folder;
    // A dimension of the whole sheet (17 billion cells) must neither allocate nor count.
    auto workbook =
        openParts(folder, singleSheetParts("<row r=\"2\"><c r=\"B2\"><v>9</v></c></row>",
                                           "<dimension ref=\"A1:XFD1048576\"/>"));
    const Sheet& sheet = onlySheet(*workbook);
    EXPECT_EQ(sheet.cell(2, 2).number, 9);
    // The bounds come from the one cell stored, B2, and not from the declared 1,048,576 rows and
    // 16,384 columns.
    EXPECT_EQ(sheet.lastRow(), 2);
    EXPECT_EQ(sheet.lastColumn(), 2);
}

TEST(XlsxCrafted, ReadsTheLastCellOfTheSheet) {
    TemporaryFolder folder;
    auto workbook =
        openParts(folder, singleSheetParts("<row r=\"1048576\"><c r=\"XFD1048576\"><v>1</v></c>"
                                           "</row>"));
    const Sheet& sheet = onlySheet(*workbook);
    // XFD is the last column: 24 * 676 + 6 * 26 + 4 = 16,384.
    EXPECT_EQ(sheet.cell(kMaxRows, kMaxColumns).number, 1);
    EXPECT_EQ(sheet.lastRow(), kMaxRows);
    EXPECT_EQ(sheet.lastColumn(), kMaxColumns);
}

TEST(XlsxCrafted, ListsWorksheetsOnlyAndFallsBackToTheFirstWhenAChartIsActive) {
    TemporaryFolder folder;
    // The relationship types below are this address with a word added, hence the slash at its end;
    // the namespace of r:id is the same address without it.
    const std::string rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    Parts parts = singleSheetParts("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>");
    // The elements carry a prefix, so they are recognised only if the prefix is taken into
    // account. Tab 0 is the chart, as activeTab counts every sheet in the list.
    parts = withPart(parts, "xl/workbook.xml",
                     "<x:workbook xmlns:x=\"" + std::string(kMainNamespace) + "\" xmlns:r=\"" +
                         rel.substr(0, rel.size() - 1) +
                         "\"><x:bookViews><x:workbookView activeTab=\"0\"/></x:bookViews>"
                         "<x:sheets><x:sheet name=\"Chart1\" sheetId=\"2\" r:id=\"rId2\"/>"
                         "<x:sheet name=\"Data\" sheetId=\"1\" r:id=\"rId1\"/></x:sheets>"
                         "</x:workbook>");
    // Only the relationship's type tells the chart sheet from the worksheet, since the sheet
    // elements look alike.
    parts = withPart(parts, "xl/_rels/workbook.xml.rels",
                     "<Relationships><Relationship Id=\"rId1\" Type=\"" + rel +
                         "worksheet\" Target=\"worksheets/sheet1.xml\"/>"
                         "<Relationship Id=\"rId2\" Type=\"" +
                         rel + "chartsheet\" Target=\"chartsheets/sheet1.xml\"/></Relationships>");
    auto workbook = openParts(folder, parts);
    EXPECT_EQ(workbook->sheetNames(), std::vector<std::string>{"Data"});
    // The active tab names a sheet that is not listed, so the first worksheet takes its place;
    // rId1 leads from it to sheet1.xml.
    EXPECT_EQ(onlySheet(*workbook).name(), "Data");
    EXPECT_EQ(onlySheet(*workbook).cell(1, 1).number, 1);
}

} // namespace
} // namespace tolvane::platform::workbook
