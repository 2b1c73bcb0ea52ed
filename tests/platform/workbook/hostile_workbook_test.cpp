// Workbooks crafted by fuzzing (tests/fixtures/hostile/xls-*.xls): each is answered, none
// crashes the program or reads beyond what the file gave.
#include "amplified_zip.h"
#include "platform/workbook/workbook.h"
#include "platform/workbook/xls_globals.h"
#include "platform/workbook/xls_reader.h"
#include "workbook_test_support.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tolvane::platform::workbook {
namespace {

std::string hostile(const std::string& name) {
    return std::string(TOLVANE_FIXTURES_DIR) + "/hostile/" + name;
}

// The header gives a mini-sector shift of 11,014: shifting by it is undefined, and the file has no
// mini stream of the one size the format allows.
TEST(HostileWorkbook, MiniSectorShiftFromTheFileIsNotShiftedBy) {
    EXPECT_FALSE(readXlsGlobals(hostile("xls-mini-sector-shift-too-large.xls")));
}

// .xls files on which freexl over-reads, leaks or crashes: freexl reads them in a child first,
// so the program ends each with a message naming the file, or reads what freexl gives.
TEST(HostileWorkbook, XlsFilesThatBreakTheirLibraryEndInAMessage) {
    for (const char* name :
         {"xls-cell-array-teardown-overread.xls", "xls-directory-name-length-overread.xls",
          "xls-mini-stream-record-overread.xls", "xls-string-length-overread.xls",
          "xls-leak-on-failed-open.xls", "xls-mini-sector-shift-too-large.xls",
          // found by ten-minute runs of the .xls harness: one file per place in freexl
          "xls-fuzz-name-conversion-stack-overread.xls", "xls-fuzz-leak-on-open.xls",
          "xls-fuzz-leak-of-sheet-table.xls", "xls-fuzz-wild-read-segv.xls",
          "xls-fuzz-heap-overread.xls"}) {
        const std::string path = hostile(name);
        auto workbook = openWorkbook(path);
        if (!workbook) {
            EXPECT_THAT(workbook.error(), ::testing::HasSubstr("\"" + path + "\"")) << name;
            continue;
        }
        for (const std::string& sheetName : (*workbook)->sheetNames()) {
            auto sheet = (*workbook)->sheet(sheetName);
            if (!sheet) {
                EXPECT_THAT(sheet.error(), ::testing::HasSubstr(path)) << name;
            }
        }
    }
    // freexl dies on this one as it closes the file.
    const std::string teardown = hostile("xls-cell-array-teardown-overread.xls");
    auto workbook = openWorkbook(teardown);
    ASSERT_FALSE(workbook);
    EXPECT_EQ(workbook.error(), "The workbook \"" + teardown +
                                    "\" is damaged and cannot be read (its reader failed on it).");
}

// A workbook whose check meets the time limit (here none at all) is named as too large for the
// limit, not as damaged.
TEST(HostileWorkbook, AnXlsBeyondTheLimitsIsNotCalledDamaged) {
    const std::string path =
        std::string(TOLVANE_FIXTURES_DIR) + "/workbook/long-list-active-second-sheet.xls";
    isolation::ChildLimits noTime;
    noTime.time = std::chrono::milliseconds(0);
    auto workbook = openXls(path, noTime);
    ASSERT_FALSE(workbook);
    EXPECT_EQ(workbook.error(), "The workbook \"" + path +
                                    "\" cannot be read (reading it took more than 0 seconds).");
}

// A small .xlsx whose parts unpack to about a gigabyte: 7,900 shared texts of 130,000
// characters (1.03 GB of text), and a sheet of 3,000 rows of 16,384 cells (49 million cells).
// Each text and each row is within what a spreadsheet allows; together they are far beyond any
// audit workbook, and reading them whole took minutes and gigabytes.  Both are refused at the
// reader's bounds, having read only a part of the file; the wide rows even when the caller
// keeps two columns only.  (Measured by hand on a busy machine: each is refused within four
// seconds and 140 MB.)
TEST(HostileWorkbook, SmallPackagesThatUnpackToGigabytesAreRefused) {
    using testing::RepeatedPart;
    using testing::singleSheetParts;
    testing::TemporaryFolder folder;
    const std::string ns = testing::kMainNamespace;
    struct Case {
        const char* what;
        RepeatedPart big;
        ColumnRange columns; // what the caller keeps
        std::string refusal;
    };
    const Case cases[] = {
        {"long shared texts",
         {"xl/sharedStrings.xml", "<sst xmlns=\"" + ns + "\">",
          "<si><t>" + std::string(130000, 'x') + "</t></si>", 7900, "</sst>"},
         {},
         "xl/sharedStrings.xml: the shared texts take more than 64 MB"},
        {"wide rows",
         {"xl/worksheets/sheet1.xml", "<worksheet xmlns=\"" + ns + "\"><sheetData>",
          [] {
              std::string row = "<row>";
              for (int i = 0; i < 16384; ++i)
                  row += "<c><v>1</v></c>";
              return row + "</row>";
          }(),
          3000, "</sheetData></worksheet>"},
         {1, 2},
         "xl/worksheets/sheet1.xml: the sheet holds more than 10,000,000 cells"},
    };
    for (const Case& c : cases) {
        auto parts = singleSheetParts("<row><c t=\"s\"><v>0</v></c></row>");
        std::erase_if(parts, [&](const auto& part) { return part.first == c.big.name; });
        const std::string path = folder.file("amplified.xlsx");
        testing::writeAmplifiedZip(path, parts, c.big);
        auto workbook = openWorkbook(path);
        ASSERT_TRUE(workbook) << c.what << ": " << workbook.error();
        auto sheet = (*workbook)->activeSheet(c.columns);
        ASSERT_FALSE(sheet) << c.what;
        EXPECT_EQ(sheet.error(),
                  "The workbook \"" + path + "\" cannot be read (" + c.refusal + ").")
            << c.what;
    }
}

} // namespace
} // namespace tolvane::platform::workbook
