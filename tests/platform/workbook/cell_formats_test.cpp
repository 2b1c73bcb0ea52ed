// A cell's number format tells a date, a time or a percentage from a plain number, and a
// value quoted from a workbook in a message is cut to a line's worth however long it is.
#include "platform/format/quoted_excerpt.h"
#include "platform/workbook/workbook.h"
#include "workbook_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace tolvane::platform::workbook {
namespace {

using namespace testing;
using Kind = CellValue::Kind;

TEST(CellFormats, AFormatsCodeOrBuiltInNumberTellsItsLook) {
    struct Case {
        int id;
        const char* code;
        NumberLook look;
    };
    // An empty code leaves the decision to the id, and a code that is present wins over it, as the
    // last row shows with id 14. Letters such as d, h, m or s count only when they are live: those
    // in quotes, after a backslash, in a colour name or in a currency tag do not make a date, nor
    // does the E of an exponent. [h] is the exception among the brackets, as it stands for elapsed
    // hours.
    const Case cases[] = {
        {0, "", NumberLook::Plain},   // General
        {4, "", NumberLook::Plain},   // #,##0.00
        {9, "", NumberLook::Percent}, // 0%
        {10, "", NumberLook::Percent},
        {13, "", NumberLook::Plain}, // # ?/?, a fraction
        {14, "", NumberLook::Date},
        {22, "", NumberLook::Date},
        {45, "", NumberLook::Date}, // mm:ss
        {47, "", NumberLook::Date},
        {48, "", NumberLook::Plain}, // ##0.0E+0
        {164, "", NumberLook::Plain},
        {164, "0.0%", NumberLook::Percent},
        {164, "d mmm yyyy", NumberLook::Date},
        {164, "hh:mm", NumberLook::Date},
        {164, "[h]:mm", NumberLook::Date},
        {164, "[$-409]mmmm d, yyyy", NumberLook::Date},
        {164, "\"$\"#,##0.00", NumberLook::Plain},
        {164, "#,##0.00 [$USD]", NumberLook::Plain},
        {164, "[Red]#,##0.00;(#,##0.00)", NumberLook::Plain},
        {164, "0 \"days\"", NumberLook::Plain},
        {164, "0\\s", NumberLook::Plain},
        {164, "0.00E+00", NumberLook::Plain},
        {164, "General", NumberLook::Plain},
        {164, "0.0\"%\"", NumberLook::Plain},
        {14, "0.00", NumberLook::Plain}, // a built-in number given another code
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + c.code);
        EXPECT_EQ(numberLookOf(c.id, c.code), c.look);
    }
}

// Cells of each look in an .xlsx whose styles part gives the cell formats.
TEST(CellFormats, AnXlsxCellKeepsTheLookOfItsFormat) {
    // The s attribute is a zero-based position in cellXfs, not a format id: s=1 leads to id 14, a
    // date, s=2 to id 10, a percentage, and s=4 to id 165, whose code is h:mm. A1 has no s and
    // takes entry 0. Entry 9 is past the five that exist, and F1 must then still read as a plain
    // number. In G1, t="s" makes the value 0 an index into the shared strings.
    TemporaryFolder folder;
    Parts parts = singleSheetParts("<row r=\"1\">"
                                   "<c r=\"A1\"><v>1250</v></c>"
                                   "<c r=\"B1\" s=\"1\"><v>45306</v></c>"
                                   "<c r=\"C1\" s=\"2\"><v>0.156</v></c>"
                                   "<c r=\"D1\" s=\"3\"><v>1250.5</v></c>"
                                   "<c r=\"E1\" s=\"4\"><v>0.5</v></c>"
                                   "<c r=\"F1\" s=\"9\"><v>7</v></c>" // no such format
                                   "<c r=\"G1\" s=\"2\" t=\"s\"><v>0</v></c>"
                                   "</row>");
    // G1 shows "12%" and has a percent format as well, yet it must stay Text, because the look
    // applies to numbers only.
    parts =
        withPart(parts, "xl/sharedStrings.xml",
                 std::string("<sst xmlns=\"") + kMainNamespace + "\"><si><t>12%</t></si></sst>");
    // cellStyleXfs holds a date format at position 0 as a trap: a reader that took its entries for
    // those of cellXfs would turn A1 into a date.
    parts =
        withPart(parts, "xl/styles.xml",
                 std::string("<styleSheet xmlns=\"") + kMainNamespace +
                     "\"><numFmts><numFmt numFmtId=\"164\" formatCode=\"&quot;$&quot;#,##0.00\"/>"
                     "<numFmt numFmtId=\"165\" formatCode=\"h:mm\"/></numFmts>"
                     "<cellStyleXfs><xf numFmtId=\"14\"/></cellStyleXfs>"
                     "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/><xf numFmtId=\"10\"/>"
                     "<xf numFmtId=\"164\"/><xf numFmtId=\"165\"/></cellXfs></styleSheet>");
    const std::string path = folder.file("formats.xlsx");
    writeZip(path, parts);
    auto workbook = openWorkbook(path);
    ASSERT_TRUE(workbook) << workbook.error();
    auto sheet = (*workbook)->activeSheet();
    ASSERT_TRUE(sheet) << sheet.error();
    const std::pair<int, Kind> cells[] = {{1, Kind::Number}, {2, Kind::Date}, {3, Kind::Percent},
                                          {4, Kind::Number}, {5, Kind::Date}, {6, Kind::Number},
                                          {7, Kind::Text}};
    for (const auto& [column, kind] : cells) {
        SCOPED_TRACE(column);
        EXPECT_EQ((*sheet)->cell(1, column).kind, kind);
    }
    // The look changes only the kind. The date keeps its serial number and the percentage its
    // fraction, 0.156 and not 15.6.
    EXPECT_EQ((*sheet)->cell(1, 2).number, 45306);
    EXPECT_EQ((*sheet)->cell(1, 3).number, 0.156);
}

TEST(CellFormats, AQuoteIsCutToALinesWorth) {
    EXPECT_EQ(quotedExcerpt("318.40-"), "\"318.40-\"");
    // Sixty characters is the longest text quoted whole; the 61st brings the dots, which come on
    // top of the sixty.
    EXPECT_EQ(quotedExcerpt(std::string(60, 'x')), "\"" + std::string(60, 'x') + "\"");
    EXPECT_EQ(quotedExcerpt(std::string(61, 'x')), "\"" + std::string(60, 'x') + "...\"");
    // Cut between characters: 60 two-byte characters are kept whole.
    std::string umlauts;
    for (int i = 0; i < 70; ++i)
        umlauts += "ä";
    // substr counts bytes, so 120 bytes are 60 characters of two bytes each. A limit counted in
    // bytes would keep only 30 of them.
    EXPECT_EQ(quotedExcerpt(umlauts), "\"" + umlauts.substr(0, 120) + "...\"");
}

// A crafted workbook whose cell reference, row number or sheet name is megabytes of text is
// refused with a message quoting a line's worth of it.
TEST(CellFormats, AValueOfMegabytesIsQuotedShort) {
    TemporaryFolder folder;
    const std::string huge(6 << 20, 'A');
    const std::string digits = "1" + std::string(6 << 20, '0');
    // Each row spoils a different field, so every error path that quotes a value is tried. The
    // last one is all digits up to a closing x, which keeps it from being a number.
    const std::pair<const char*, std::string> rows[] = {
        {"a cell reference", "<row r=\"1\"><c r=\"" + huge + "1\"><v>1</v></c></row>"},
        {"a row number", "<row r=\"" + digits + "\"><c><v>1</v></c></row>"},
        {"a row number of letters", "<row r=\"" + huge + "\"><c><v>1</v></c></row>"},
        {"a number", "<row r=\"1\"><c r=\"A1\"><v>" + std::string(100000, '7') + "x</v></c></row>"},
    };
    for (const auto& [what, xml] : rows) {
        SCOPED_TRACE(what);
        const std::string path = folder.file("huge.xlsx");
        writeZip(path, singleSheetParts(xml));
        auto workbook = openWorkbook(path);
        // Opening succeeds even with the bad cell inside; the failure is reported only when the
        // sheet is asked for.
        ASSERT_TRUE(workbook) << workbook.error();
        auto sheet = (*workbook)->activeSheet();
        ASSERT_FALSE(sheet);
        // The bound leaves room for the sixty quoted characters and the wording around them. The
        // failure output is cut as well, so a broken limit does not print megabytes.
        EXPECT_LT(sheet.error().size(), 400u) << sheet.error().substr(0, 400);
        // Dots followed by the closing quote show that the value was quoted and cut, not merely
        // left out of the message.
        EXPECT_NE(sheet.error().find("...\""), std::string::npos) << sheet.error().substr(0, 400);
    }
}

} // namespace
} // namespace tolvane::platform::workbook
