// Files that are not workbooks, damaged workbooks and hostile ones: each gives a message.
#include "platform/workbook/workbook.h"
#include "platform/workbook/xls_globals.h"
#include "platform/workbook/xlsx_reader.h"
#include "workbook_test_support.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <random>

namespace tolvane::platform::workbook {
namespace {

using namespace testing;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// The error of opening `path` and reading its active sheet.
std::string errorOf(const std::string& path, const ReadLimits* limits = nullptr) {
    // Only openXlsx is given limits here, so a caller that passes them must hand in an .xlsx;
    // without limits openWorkbook finds out the kind of file for itself.
    auto workbook = limits != nullptr ? openXlsx(path, *limits) : openWorkbook(path);
    if (!workbook)
        return workbook.error();
    auto sheet = (*workbook)->activeSheet();
    // An empty string stands for a sheet that was read, so a test expecting a message fails when a
    // bad file is accepted. Errors of opening and of reading come back alike: the tests do not
    // tell at which of the two steps a file was refused.
    return sheet ? std::string() : sheet.error();
}

// Calls within one test share the name crafted.xlsx, so each relies on writeZip replacing the
// package before it. By then errorOf has returned and its workbook is gone.
std::string errorOfParts(const TemporaryFolder& folder, const Parts& parts,
                         const ReadLimits* limits = nullptr) {
    const std::string path = folder.file("crafted.xlsx");
    writeZip(path, parts);
    return errorOf(path, limits);
}

TEST(WorkbookBadInput, MissingFile) {
    TemporaryFolder folder;
    const std::string path = folder.file("nowhere.xlsx");
    EXPECT_EQ(errorOf(path), "The file \"" + path + "\" does not exist.");
}

TEST(WorkbookBadInput, FilesThatAreNoWorkbook) {
    TemporaryFolder folder;
    // The seed is fixed, so the noise is the same on every run and cannot by chance begin like a
    // real workbook on one of them.
    std::mt19937 random(7);
    std::string noise(4096, '\0');
    for (char& c : noise)
        c = static_cast<char>(random());
    // The names promise a workbook but the bytes do not bear it out. "PK" is only the first half
    // of the four-byte mark that opens a zip entry, and the empty file has no first byte to look
    // at.
    const std::pair<const char*, std::string> files[] = {
        {"noise.xlsx", noise},
        {"notes.xlsx", "Examined,Audited\n1,2\n"},
        {"empty.xls", ""},
        {"short.xlsx", "PK"},
    };
    for (const auto& [name, bytes] : files) {
        const std::string path = folder.file(name);
        writeWholeFile(path, bytes);
        EXPECT_EQ(errorOf(path),
                  "The file \"" + path + "\" is not an Excel workbook (.xlsx or .xls).")
            << name;
    }
    EXPECT_EQ(errorOf(folder.file("")),
              "The file \"" + folder.file("") + "\" is not an Excel workbook (.xlsx or .xls).");
}

// The zip itself is sound, but it holds a part of another kind of document and no workbook part.
// It gets the same message as plain noise, not the one for damage.
TEST(WorkbookBadInput, ZipThatIsNoWorkbook) {
    TemporaryFolder folder;
    const std::string path = folder.file("letter.xlsx");
    writeZip(path, {{"word/document.xml", "<document/>"}});
    EXPECT_EQ(errorOf(path), "The file \"" + path + "\" is not an Excel workbook (.xlsx or .xls).");
}

TEST(WorkbookBadInput, TruncatedFiles) {
    TemporaryFolder folder;
    struct Cut {
        const char* name;
        std::size_t keep; // bytes kept; 0 for half the file
    };
    // An .xlsx loses its zip directory at the end; the last sector of an .xls may be padding,
    // so it is cut deeper.
    const Cut cuts[] = {{"list-layout-resaved-by-libreoffice.xlsx", 0},
                        {"list-layout-resaved-by-libreoffice.xlsx", 600},
                        {"list-layout-resaved-by-libreoffice.xlsx", 5000},
                        {"list-layout-saved-by-libreoffice.xls", 0},
                        {"list-layout-saved-by-libreoffice.xls", 600}};
    for (const Cut& cut : cuts) {
        const std::string whole = readWholeFile(fixture(cut.name));
        const std::string path = folder.file(std::string("cut-") + cut.name);
        // Even the shortest cut, 600 bytes, keeps the start of the file, by which its kind is
        // known: an .xls keeps its 512-byte header and 88 bytes more. That is why these files are
        // called damaged and not "not an Excel workbook".
        writeWholeFile(path, whole.substr(0, cut.keep == 0 ? whole.size() / 2 : cut.keep));
        EXPECT_THAT(errorOf(path), HasSubstr("is damaged and cannot be read"))
            << cut.name << " cut to " << cut.keep;
    }
}

// Bytes flipped anywhere in real workbooks: whatever the damage, an answer and no crash.  For
// .xls this covers our reading of the compound file; freexl's own reading of cells is its own
// (it is known to misread some deliberately damaged files).
TEST(WorkbookBadInput, RandomDamageNeverCrashes) {
    TemporaryFolder folder;
    // The standard fixes the numbers that mt19937 gives for a seed, and the remainder is taken by
    // hand below, so the same bytes are damaged on every platform and a failure can be repeated.
    std::mt19937 random(2024);
    for (const char* name :
         {"list-layout-saved-by-libreoffice.xls", "long-list-active-second-sheet.xls",
          "list-layout-resaved-by-libreoffice.xlsx"}) {
        const bool xls = std::string(name).ends_with(".xls");
        const std::string whole = readWholeFile(fixture(name));
        for (int attempt = 0; attempt < 100; ++attempt) {
            // Each attempt starts from the whole file again, so damage does not pile up: at most 8
            // bytes differ, fewer when a place is drawn twice or a byte gets the value it had.
            std::string bytes = whole;
            for (int flip = 0; flip < 8; ++flip)
                bytes[random() % bytes.size()] = static_cast<char>(random());
            const std::string path = folder.file(std::string("damaged-") + name);
            writeWholeFile(path, bytes);
            if (xls) {
                // A refusal is a good answer too. If the globals are read, the active sheet they
                // name may be any damaged number, so activeSheetIndex, asked about two sheets,
                // must give nothing or an index below 2.
                if (const auto globals = readXlsGlobals(path)) {
                    const auto active = activeSheetIndex(*globals, 2);
                    EXPECT_TRUE(!active || *active < 2);
                }
                continue;
            }
            auto workbook = openWorkbook(path);
            if (!workbook)
                continue;
            // Sheets are read one by one, as damage may spare one and spoil another. The value of
            // the cell does not matter; looking it up only makes sure that a sheet which was
            // accepted can be used.
            for (const std::string& sheetName : (*workbook)->sheetNames())
                if (auto sheet = (*workbook)->sheet(sheetName))
                    (void)(*sheet)->cell(1, 1);
        }
    }
}

TEST(WorkbookBadInput, DamagedDataInsideTheZip) {
    TemporaryFolder folder;
    const std::string path = folder.file("bitrot.xlsx");
    writeZip(path, singleSheetParts(std::string(20000, ' ') + "<row r=\"1\"/>"));
    std::string bytes = readWholeFile(path);
    // Flip bytes inside the compressed sheet, just after its local header.
    const std::size_t sheet = bytes.find("xl/worksheets/sheet1.xml");
    ASSERT_NE(sheet, std::string::npos);
    // The name takes 24 bytes, so the flips start 6 bytes past its end and cover 10 bytes. An
    // exclusive or with a value other than zero changes every one of them, so either unpacking
    // fails or the checksum no longer fits.
    for (std::size_t i = sheet + 30; i < sheet + 40; ++i)
        bytes[i] = static_cast<char>(bytes[i] ^ 0x5A);
    writeWholeFile(path, bytes);
    EXPECT_THAT(errorOf(path), HasSubstr("is damaged and cannot be read"));
}

TEST(WorkbookBadInput, SheetXmlThatDoesNotParse) {
    TemporaryFolder folder;
    // The v element is closed by the tag of c, which the parser reports as a mismatch.
    EXPECT_THAT(errorOfParts(folder, singleSheetParts("<row r=\"1\"><c r=\"A1\"><v>1</c></row>")),
                AllOf(StartsWith("The workbook \""),
                      HasSubstr("is damaged and cannot be read (xl/worksheets/sheet1.xml is not "
                                "valid XML: mismatched tag at line 1)")));
    EXPECT_THAT(errorOfParts(folder, withPart(singleSheetParts(""), "xl/workbook.xml", "<workb")),
                HasSubstr("xl/workbook.xml is not valid XML"));
    // A part of no bytes is present in the zip, so it is not reported as missing; the parser is
    // what refuses it.
    EXPECT_THAT(
        errorOfParts(folder, withPart(singleSheetParts(""), "xl/worksheets/sheet1.xml", "")),
        HasSubstr("xl/worksheets/sheet1.xml is not valid XML: no element found"));
}

TEST(WorkbookBadInput, EntityExpansionIsRefused) {
    TemporaryFolder folder;
    // The entity b stands for ten times a, and a for ten letters, so the text would come to only
    // 100 characters. No size limit is near, so the refusal must come from the declaration itself.
    const std::string laughs = "<?xml version=\"1.0\"?><!DOCTYPE w [<!ENTITY a \"aaaaaaaaaa\">"
                               "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]>"
                               "<worksheet><sheetData><row><c t=\"inlineStr\"><is><t>&b;</t>"
                               "</is></c></row></sheetData></worksheet>";
    EXPECT_THAT(
        errorOfParts(folder, withPart(singleSheetParts(""), "xl/worksheets/sheet1.xml", laughs)),
        HasSubstr("a document type declaration is not allowed"));
}

TEST(WorkbookBadInput, CellReferencesBeyondTheSheetLimits) {
    TemporaryFolder folder;
    // XFD is column 16,384 (24 x 676 + 6 x 26 + 4), so XFE is the first one beyond. Rows and cells
    // without a reference follow the one before: the last two entries step past row 1,048,576 and
    // past column XFD without naming a bad place. The row number of twenty digits does not fit in
    // 64 bits, and is refused although its row has no cell.
    const char* rows[] = {
        "<row r=\"1\"><c r=\"XFE1\"><v>1</v></c></row>",
        "<row r=\"1048576\"><c r=\"A1048577\"><v>1</v></c></row>",
        "<row r=\"1048577\"><c><v>1</v></c></row>",
        "<row r=\"99999999999999999999\"/>",
        "<row r=\"1048576\"/><row><c><v>1</v></c></row>", // the row after the last one
        "<row r=\"1\"><c r=\"XFD1\"><v>1</v></c><c><v>2</v></c></row>",
    };
    const std::string path = folder.file("crafted.xlsx");
    writeZip(path, singleSheetParts(rows[0]));
    EXPECT_EQ(errorOf(path), "The workbook \"" + path +
                                 "\" cannot be read (xl/worksheets/sheet1.xml: the cell reference "
                                 "\"XFE1\" is not valid or lies beyond the sheet's limits of "
                                 "1,048,576 rows and 16,384 columns).");
    for (const char* row : rows)
        EXPECT_THAT(errorOfParts(folder, singleSheetParts(row)),
                    HasSubstr("beyond the sheet's limits of 1,048,576 rows and 16,384 columns"))
            << row;
    EXPECT_THAT(
        errorOfParts(folder, singleSheetParts("<row r=\"1\"><c r=\"1A\"><v>1</v></c></row>")),
        HasSubstr("the cell reference \"1A\" is not valid"));
}

TEST(WorkbookBadInput, ValuesThatContradictTheirType) {
    TemporaryFolder folder;
    // The whole text must be a number: the leading 12 is not taken on its own.
    EXPECT_THAT(errorOfParts(folder, singleSheetParts("<row><c r=\"B1\"><v>12abc</v></c></row>")),
                HasSubstr("the cell B1 holds \"12abc\", which is not a number"));
    // Common number parsers accept "nan", so it needs a refusal of its own.
    EXPECT_THAT(errorOfParts(folder, singleSheetParts("<row><c r=\"A1\"><v>nan</v></c></row>")),
                HasSubstr("which is not a number"));
    EXPECT_THAT(
        errorOfParts(folder, singleSheetParts("<row><c r=\"A1\" t=\"s\"><v>3</v></c></row>")),
        HasSubstr("the cell A1 refers to shared text \"3\", which the workbook does not hold"));
    EXPECT_THAT(
        errorOfParts(folder, singleSheetParts("<row><c r=\"A1\" t=\"b\"><v>2</v></c></row>")),
        HasSubstr("not TRUE or FALSE"));
}

TEST(WorkbookBadInput, SheetsWithoutNameOrPart) {
    TemporaryFolder folder;
    Parts parts = withPart(singleSheetParts(""), "xl/workbook.xml",
                           "<workbook xmlns:r=\"r\"><sheets><sheet sheetId=\"1\" r:id=\"rId1\"/>"
                           "</sheets></workbook>");
    EXPECT_THAT(errorOfParts(folder, parts), HasSubstr("sheet number 1 has no name"));
    // The sheet has a name this time, but no relationship in the package has the id rId9.
    parts = withPart(singleSheetParts(""), "xl/workbook.xml",
                     "<workbook xmlns:r=\"r\"><sheets><sheet name=\"Lost\" r:id=\"rId9\"/>"
                     "</sheets></workbook>");
    EXPECT_THAT(errorOfParts(folder, parts), HasSubstr("the sheet \"Lost\" has no part"));
    parts = singleSheetParts("");
    // This relies on singleSheetParts listing the worksheet last; a part added after it would be
    // dropped instead. The workbook still refers to the sheet, so the message names the missing
    // part.
    parts.pop_back(); // the worksheet part itself
    EXPECT_THAT(errorOfParts(folder, parts),
                HasSubstr("the part xl/worksheets/sheet1.xml is missing"));
}

TEST(WorkbookBadInput, NoWorksheetAtAll) {
    TemporaryFolder folder;
    const std::string path = folder.file("empty.xlsx");
    writeZip(path,
             withPart(singleSheetParts(""), "xl/workbook.xml", "<workbook><sheets/></workbook>"));
    EXPECT_EQ(errorOf(path), "The workbook \"" + path + "\" has no worksheet.");
}

// A part that unpacks to far more than its packed size: refused at the cap, not read to the end.
TEST(WorkbookBadInput, PartsThatUnpackToTooMuch) {
    TemporaryFolder folder;
    // At most 1 MB (1,048,576 bytes) for a part and 1,000 cells for a sheet, so small files reach
    // both bounds.
    const ReadLimits limits{1024 * 1024, 1000};
    const std::string blanks(3 * 1024 * 1024, ' '); // deflates to a few kilobytes
    EXPECT_THAT(errorOfParts(folder, singleSheetParts(blanks), &limits),
                HasSubstr("the part xl/worksheets/sheet1.xml unpacks to more than 1 MB"));
    EXPECT_THAT(errorOfParts(folder,
                             withPart(singleSheetParts(""), "xl/sharedStrings.xml",
                                      "<sst>" + blanks + "</sst>"),
                             &limits),
                HasSubstr("the part xl/sharedStrings.xml unpacks to more than 1 MB"));
    std::string manyCells;
    // One cell more than allowed. At 15 bytes each the cells take about 15 KB, far below the 1 MB
    // cap, so it is the count of cells that refuses them.
    for (int i = 0; i < 1001; ++i)
        manyCells += "<c><v>1</v></c>";
    EXPECT_THAT(errorOfParts(folder, singleSheetParts("<row>" + manyCells + "</row>"), &limits),
                HasSubstr("the sheet holds more than 1,000 cells"));
}

// freexl would make room for every declared cell: two full sheets in a 19 KB file took 525 MB.
TEST(WorkbookBadInput, XlsSheetsDeclaringHugeDimensions) {
    TemporaryFolder folder;
    std::string bytes = readWholeFile(fixture("long-list-active-second-sheet.xls"));
    // Each sheet's DIMENSIONS record (type 0x0200, 14 bytes): rows 0 to 65,536, columns 0 to 256.
    const std::string header("\x00\x02\x0e\x00", 4);
    // Numbers are stored low byte first: 00 00 01 00 is 65,536 and 00 01 is 256. The length is
    // given because the literal holds zero bytes. Only 12 of the record's 14 bytes are replaced,
    // by as many, so nothing after them moves.
    const std::string huge("\x00\x00\x00\x00\x00\x00\x01\x00\x00\x00\x00\x01", 12);
    int patched = 0;
    for (std::size_t at = bytes.find(header); at != std::string::npos;
         at = bytes.find(header, at + 4), ++patched)
        bytes.replace(at + 4, huge.size(), huge);
    // The sum in the message needs exactly two records: 65,536 x 256 is 16,777,216 cells, which is
    // the limit itself, and two such sheets declare 33,554,432.
    ASSERT_EQ(patched, 2);
    const std::string path = folder.file("huge-dimensions.xls");
    writeWholeFile(path, bytes);
    EXPECT_EQ(errorOf(path), "The workbook \"" + path +
                                 "\" cannot be read (its sheets declare 33,554,432 cells; at most "
                                 "16,777,216 can be read from an .xls workbook).");
}

// freexl stops at a table of shared texts it cannot read and lists no sheet at all: the
// workbook is damaged, not one without worksheets.
TEST(WorkbookBadInput, XlsWithADamagedTableOfSharedTextsIsDamaged) {
    TemporaryFolder folder;
    std::string bytes = readWholeFile(fixture("list-layout-saved-by-libreoffice.xls"));
    // The SST record (type 0x00FC, 86 bytes): total 6 texts, 6 unique; the unique count is made
    // far larger than the record holds.
    const std::string sst("\xfc\x00\x56\x00\x06\x00\x00\x00\x06\x00\x00\x00", 12);
    const std::size_t at = bytes.find(sst);
    ASSERT_NE(at, std::string::npos);
    // A second match would leave it open whether the record or some other data is being changed.
    ASSERT_EQ(bytes.find(sst, at + 1), std::string::npos);
    // Past the 4 bytes of type and length and the 4 of the total lies the unique count. It becomes
    // 2,147,483,647, while only 78 bytes of the record are left for texts.
    bytes.replace(at + 8, 4, std::string("\xff\xff\xff\x7f", 4));
    const std::string path = folder.file("damaged-texts.xls");
    writeWholeFile(path, bytes);
    EXPECT_EQ(errorOf(path), "The workbook \"" + path +
                                 "\" is damaged and cannot be read (its table of shared texts "
                                 "cannot be read).");
}

TEST(WorkbookBadInput, TextsLongerThanACellHolds) {
    TemporaryFolder folder;
    // 131,069 bytes, one more than 32,767 characters of four bytes each. The bound counts bytes,
    // so plain letters reach it as well.
    const std::string longText(32767 * 4 + 1, 'x');
    EXPECT_THAT(errorOfParts(folder, singleSheetParts("<row><c t=\"inlineStr\"><is><t>" + longText +
                                                      "</t></is></c></row>")),
                HasSubstr("a text is longer than 131,068 bytes, the most that 32,767 "
                          "characters of a cell take"));
    // The sheet has no cell that uses this text; it is refused as the table is read.
    EXPECT_THAT(errorOfParts(folder, withPart(singleSheetParts(""), "xl/sharedStrings.xml",
                                              "<sst><si><t>" + longText + "</t></si></sst>")),
                HasSubstr("xl/sharedStrings.xml: a text is longer than 131,068 bytes"));
    // The longest text a cell may hold is read.
    const std::string path = folder.file("longest.xlsx");
    writeZip(path, singleSheetParts("<row><c t=\"inlineStr\"><is><t>" + std::string(32767, 'y') +
                                    "</t></is></c></row>"));
    auto workbook = openWorkbook(path);
    ASSERT_TRUE(workbook);
    // Neither the row nor the cell gives a reference, so they count from the start and the text
    // lands in row 1, column 1.
    EXPECT_EQ((*(*workbook)->activeSheet())->cell(1, 1).text.size(), 32767u);
}

TEST(WorkbookBadInput, NoColumnsAskedFor) {
    auto workbook = openWorkbook(fixture("list-layout-active-second-sheet.xlsx"));
    ASSERT_TRUE(workbook);
    // The first column lies after the last, so the range is empty. The message names no workbook,
    // as the request is wrong and not the file.
    auto sheet = (*workbook)->activeSheet(ColumnRange{3, 2});
    ASSERT_FALSE(sheet);
    EXPECT_EQ(sheet.error(), "No columns of a sheet were asked for (first column 3, last 2).");
}

} // namespace
} // namespace tolvane::platform::workbook
