// What one part of an .xlsx may make the reader keep is bounded by design: nesting depth,
// attributes of an element, length of names, and the XML parser's own memory.  Past a bound the
// workbook is refused with the reason; running out of memory refuses the file, never ends the
// program.
#include "amplified_zip.h"
#include "platform/workbook/loaded_workbook.h"
#include "platform/workbook/workbook.h"
#include "platform/workbook/xml_part.h"
#include "platform/workbook/zip_package.h"
#include "workbook_test_support.h"

#include <gtest/gtest.h>

#include <new>

namespace tolvane::platform::workbook {
namespace {

using namespace testing;

std::string hostile(const std::string& name) {
    return std::string(TOLVANE_FIXTURES_DIR) + "/hostile/" + name;
}

// The message that opening the workbook and reading its active sheet ends with ("" for none).
std::string refusalOf(const std::string& path) {
    auto workbook = openWorkbook(path);
    if (!workbook)
        return workbook.error();
    auto sheet = (*workbook)->activeSheet();
    return sheet ? std::string() : sheet.error();
}

std::string sheetRefusal(const std::string& path, const std::string& reason) {
    return "The workbook \"" + path + "\" cannot be read (xl/worksheets/sheet1.xml: " + reason +
           ").";
}

// 100,000 elements nested in the sheet's data, in 1,401 bytes: the parser kept some 143 bytes
// a level, and a file of a megabyte could ask for gigabytes.
TEST(XlsxBounds, ElementsNestedPastTheBoundAreRefused) {
    const std::string path = hostile("xlsx-elements-nested-100000-deep.xlsx");
    EXPECT_EQ(refusalOf(path), sheetRefusal(path, "its elements are nested more than 256 deep"));
}

// At the bound the sheet reads; one level more is refused.  The worksheet and sheetData
// elements are two of the levels.
TEST(XlsxBounds, NestingUpToTheBoundReads) {
    TemporaryFolder folder;
    const auto nested = [](int levels) {
        std::string open, close;
        for (int i = 0; i < levels; ++i) {
            open += "<x>";
            close += "</x>";
        }
        return "<row r=\"1\"><c r=\"A1\"><v>7</v></c></row>" + open + close;
    };
    const std::string path = folder.file("nested.xlsx");
    writeZip(path, singleSheetParts(nested(kMaxXmlDepth - 2)));
    EXPECT_EQ(refusalOf(path), "");
    writeZip(path, singleSheetParts(nested(kMaxXmlDepth - 1)));
    EXPECT_EQ(refusalOf(path), sheetRefusal(path, "its elements are nested more than 256 deep"));
}

TEST(XlsxBounds, ElementsWithTooManyAttributesOrTooLongNamesAreRefused) {
    TemporaryFolder folder;
    std::string attributes;
    for (std::size_t i = 0; i <= kMaxXmlAttributes; ++i)
        attributes += " a" + std::to_string(i) + "=\"\"";
    std::string atBound;
    for (std::size_t i = 0; i < kMaxXmlAttributes; ++i)
        atBound += " a" + std::to_string(i) + "=\"\"";
    const std::string longName(kMaxXmlNameBytes + 1, 'n');
    const std::string nameAtBound(kMaxXmlNameBytes, 'n');
    struct Case {
        const char* what;
        std::string rows;
        std::string reason; // "" when the sheet reads
    };
    const Case cases[] = {
        {"1,025 attributes", "<row" + attributes + "/>",
         "an element has more than 1,024 attributes"},
        {"1,024 attributes", "<row" + atBound + "/>", ""},
        {"long element name", "<" + longName + "/>", "a name is longer than 1,024 characters"},
        {"long prefixed name", "<p:" + longName + " xmlns:p=\"u\"/>",
         "a name is longer than 1,024 characters"},
        {"long attribute name", "<row " + longName + "=\"1\"/>",
         "a name is longer than 1,024 characters"},
        {"names at the bound", "<" + nameAtBound + " " + nameAtBound + "=\"1\"/>", ""},
    };
    for (const Case& c : cases) {
        const std::string path = folder.file("attributes.xlsx");
        writeZip(path, singleSheetParts(c.rows));
        EXPECT_EQ(refusalOf(path), c.reason.empty() ? "" : sheetRefusal(path, c.reason)) << c.what;
    }
}

const std::string kBudgetReason =
    "its markup needs more than 16 MB to read (names or attributes far too long or too many)";

// What the parser must hold whole, one start tag with a value of 32 MB, meets its memory
// budget (without the budget, the parser held the whole tag, and scanned it again with each chunk).
TEST(XlsxBounds, ATagBeyondTheParsersBudgetIsRefused) {
    TemporaryFolder folder;
    Parts small = singleSheetParts("");
    small.pop_back(); // the sheet, written below
    const std::string path = folder.file("long-tag.xlsx");
    writeAmplifiedZip(path, small,
                      {"xl/worksheets/sheet1.xml",
                       std::string("<worksheet xmlns=\"") + kMainNamespace +
                           "\"><sheetData><row r=\"1\" spans=\"",
                       std::string(4096, '9'), 8'000, "\"/></sheetData></worksheet>"});
    EXPECT_EQ(refusalOf(path), sheetRefusal(path, kBudgetReason));
}

// The parser keeps every distinct element name it meets for the whole part: a million of them
// meet the budget too (without the budget, its memory grew with every new name).
TEST(XlsxBounds, NamesBeyondTheParsersBudgetAreRefused) {
    TemporaryFolder folder;
    std::string names = "<!-- a comment: the general parser reads what follows -->";
    for (int i = 0; i < 500'000; ++i)
        names += "<e" + std::to_string(i) + "/>";
    const std::string path = folder.file("many-names.xlsx");
    writeZip(path, singleSheetParts(names));
    EXPECT_EQ(refusalOf(path), sheetRefusal(path, kBudgetReason));
}

// A handler that runs out of memory ends the parse with the reason, though it is called from C.
TEST(XlsxBounds, MemoryRunningOutInAHandlerRefusesThePart) {
    struct Exhausted final : XmlHandler {
        void startElement(std::string_view name, const char**) override {
            if (name == "row")
                throw std::bad_alloc();
        }
        void endElement(std::string_view) override {}
        void characters(std::string_view) override {}
    } handler;
    TemporaryFolder folder;
    const std::string path = folder.file("handler.xlsx");
    writeZip(path, singleSheetParts("<row r=\"1\"/>"));
    auto package = ZipPackage::open(path);
    ASSERT_TRUE(package) << package.error();
    const Status status = parseXmlPart(*package, "xl/worksheets/sheet1.xml", 1 << 20, handler);
    ASSERT_FALSE(status);
    EXPECT_EQ(status.error(), sheetRefusal(path, "there was not enough memory to read it"));
}

// Whatever reading a sheet allocates, running out refuses the sheet and keeps the workbook.
TEST(XlsxBounds, MemoryRunningOutWhileReadingASheetRefusesIt) {
    struct Exhausted final : SheetSource {
        Result<std::unique_ptr<StoredSheet>> readSheet(std::size_t, const std::string&,
                                                       ColumnRange) override {
            throw std::bad_alloc();
        }
    };
    LoadedWorkbook workbook("ledger.xlsx", {"Ledger"}, 0, std::make_unique<Exhausted>());
    auto sheet = workbook.activeSheet();
    ASSERT_FALSE(sheet);
    EXPECT_EQ(sheet.error(),
              "The workbook \"ledger.xlsx\" cannot be read (there was not enough memory to read "
              "it).");
    EXPECT_EQ(workbook.sheetNames(), std::vector<std::string>{"Ledger"});
}

} // namespace
} // namespace tolvane::platform::workbook
