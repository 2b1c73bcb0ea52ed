// Writing .xlsx workbooks, read back by our reader and by openpyxl, an independent one.
#include "platform/workbook/workbook.h"
#include "support/core/file_size_limit.h"
#include "workbook_test_support.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <signal.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace tolvane::platform::workbook {
namespace {

using namespace testing;
using ::testing::HasSubstr;

std::size_t filesIn(const TemporaryFolder& folder) {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(folder.file("")))) {
        ++count;
    }
    return count;
}

const CellFormat kBoldCentred{true, CellFormat::Align::Center, ""};

// Two sheets as the random-number output lays them out: VALUES first written, SPARES added
// before it and left active.
void writeRandomNumberLayout(WorkbookWriter& writer) {
    SheetWriter& values = writer.addSheet("VALUES");
    values.writeText(1, 1, "          Windows TOLVANE", {true, CellFormat::Align::General, ""});
    values.writeText(6, 1, "Order", kBoldCentred);
    values.writeNumber(7, 1, 3, {false, CellFormat::Align::Center, ""});
    values.writeNumber(7, 2, 125, {false, CellFormat::Align::Center, ""});
    values.writeNumber(7, 3, 45296.78125, {false, CellFormat::Align::Center, "0.00"});
    values.writeText(5, 2, "Größe €");
    values.setColumnWidth(3, 14);
    values.setColumnWidth(4, 12.5);
    values.select(1, 5);
    SheetWriter& spares = writer.addSheetBefore(values, "SPARES");
    spares.writeText(1, 1, "Order", {true, CellFormat::Align::Right, ""});
    spares.writeNumber(2, 2, -0.5, {false, CellFormat::Align::Left, ""});
    spares.select(1, 3);
    spares.activate();
}

TEST(WorkbookWriter, WritesAWorkbookOurReaderReadsBack) {
    TemporaryFolder folder;
    auto writer = createWorkbookWriter();
    writeRandomNumberLayout(*writer);
    const std::string path = folder.file("random.xlsx");
    Status saved = writer->save(path);
    ASSERT_TRUE(saved) << saved.error();
    EXPECT_EQ(filesIn(folder), 1u); // no temporary file left behind

    auto workbook = openWorkbook(path);
    ASSERT_TRUE(workbook) << workbook.error();
    EXPECT_EQ((*workbook)->sheetNames(), (std::vector<std::string>{"SPARES", "VALUES"}));
    auto active = (*workbook)->activeSheet();
    ASSERT_TRUE(active);
    EXPECT_EQ((*active)->name(), "SPARES");
    EXPECT_EQ((*active)->cell(2, 2).number, -0.5);
    auto values = (*workbook)->sheet("VALUES");
    ASSERT_TRUE(values);
    EXPECT_EQ((*values)->cell(1, 1).text, "          Windows TOLVANE");
    EXPECT_EQ((*values)->cell(7, 3).number, 45296.78125);
    EXPECT_EQ((*values)->cell(5, 2).text, "Größe €");
    EXPECT_EQ((*values)->lastRow(), 7);
}

// openpyxl (python3-openpyxl) reads the file as a spreadsheet program would.
TEST(WorkbookWriter, WritesAWorkbookOpenpyxlReads) {
    if (!std::filesystem::exists("/usr/bin/python3") ||
        std::system("/usr/bin/python3 -c 'import openpyxl' 2>/dev/null") != 0)
        GTEST_SKIP() << "python3-openpyxl is not installed";
    TemporaryFolder folder;
    auto writer = createWorkbookWriter();
    writeRandomNumberLayout(*writer);
    const std::string path = folder.file("random.xlsx");
    ASSERT_TRUE(writer->save(path));

    const std::string script = folder.file("read_back.py");
    std::ofstream(script) << R"(import sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
v, s = wb["VALUES"], wb["SPARES"]
def fmt(c): return f"{c.value!r}|{c.font.b}|{c.alignment.horizontal}|{c.number_format}"
print(wb.sheetnames, wb.active.title)
print(fmt(v["A1"]), fmt(v["A6"]), fmt(v["A7"]), fmt(v["C7"]), fmt(v["B5"]))
print(fmt(s["A1"]), fmt(s["B2"]))
print(v.column_dimensions["C"].width, v.column_dimensions["D"].width)
print(v.sheet_view.selection[0].activeCell, s.sheet_view.selection[0].activeCell)
)";
    const std::string output = folder.file("read_back.txt");
    ASSERT_EQ(std::system(("/usr/bin/python3 " + script + " " + path + " > " + output).c_str()), 0);
    // A width of w characters is stored as w plus the padding of the default font (0.7109375),
    // after w is rounded to whole pixels of 7 per character: 14 -> 14.7109375; 12.5 -> 93
    // pixels -> (93 - 5) / 7 = 12.5714... -> 13.28515625 (as a spreadsheet program stores it).
    EXPECT_EQ(readWholeFile(output),
              "['SPARES', 'VALUES'] SPARES\n"
              "'          Windows TOLVANE'|True|None|General 'Order'|True|center|General "
              "3|False|center|General 45296.78125|False|center|0.00 'Größe €'|False|None|General\n"
              "'Order'|True|right|General -0.5|False|left|General\n"
              "14.7109375 13.28515625\n"
              "E1 C1\n");
}

TEST(WorkbookWriter, ReplacesAFileTheUserChose) {
    TemporaryFolder folder;
    const std::string path = folder.file("chosen.xlsx");
    std::ofstream(path) << "old content";
    auto writer = createWorkbookWriter();
    writer->addSheet("Sheet1").writeNumber(1, 1, 5);
    ASSERT_TRUE(writer->save(path));
    auto workbook = openWorkbook(path);
    ASSERT_TRUE(workbook) << workbook.error();
    EXPECT_EQ((*(*workbook)->activeSheet())->cell(1, 1).number, 5);
}

// Every failing save leaves the old file as it was and no temporary file beside it.
TEST(WorkbookWriter, AFailedSaveLeavesTheOldFileIntact) {
    struct Case {
        const char* what;
        void (*write)(WorkbookWriter&);
        const char* message;
    };
    const Case cases[] = {
        {"bad sheet name", [](WorkbookWriter& w) { w.addSheet("a/b"); },
         "the sheet name \"a/b\" holds one of : \\ / ? * [ ]"},
        {"long sheet name", [](WorkbookWriter& w) { w.addSheet(std::string(32, 'x')); },
         "is longer than 31 characters"},
        {"empty sheet name", [](WorkbookWriter& w) { w.addSheet(""); }, "a sheet has no name"},
        {"twin sheets",
         [](WorkbookWriter& w) {
             w.addSheet("Data");
             w.addSheet("DATA");
         },
         "two sheets are named \"DATA\""},
        {"row beyond the sheet",
         [](WorkbookWriter& w) { w.addSheet("S").writeNumber(kMaxRows + 1, 1, 1); },
         "the cell A1048577 of the sheet \"S\" lies beyond the sheet's limits"},
        {"column beyond the sheet",
         [](WorkbookWriter& w) { w.addSheet("S").writeText(1, kMaxColumns + 1, "x"); },
         "lies beyond the sheet's limits"},
        {"not a number",
         [](WorkbookWriter& w) {
             w.addSheet("S").writeNumber(2, 3, std::numeric_limits<double>::quiet_NaN());
         },
         "the cell C2 of the sheet \"S\" was given a value that is not a finite number"},
        {"not UTF-8", [](WorkbookWriter& w) { w.addSheet("S").writeText(1, 1, "\xff\xfe"); },
         "the text for the cell A1 of the sheet \"S\" is not valid UTF-8"},
        {"text too long",
         [](WorkbookWriter& w) { w.addSheet("S").writeText(1, 1, std::string(40000, 'x')); },
         "String exceeds Excel's limit of 32,767 characters."},
        {"negative width", [](WorkbookWriter& w) { w.addSheet("S").setColumnWidth(2, -1); },
         "the width of column B of the sheet \"S\" is not between 0 and 255 characters"},
    };
    for (const Case& c : cases) {
        TemporaryFolder folder;
        const std::string path = folder.file("kept.xlsx");
        std::ofstream(path) << "the user's old file";
        auto writer = createWorkbookWriter();
        c.write(*writer);
        Status saved = writer->save(path);
        ASSERT_FALSE(saved) << c.what;
        EXPECT_THAT(saved.error(), HasSubstr(c.message)) << c.what;
        EXPECT_THAT(saved.error(), HasSubstr("The workbook \"" + path + "\" could not be saved ("))
            << c.what;
        EXPECT_EQ(readWholeFile(path), "the user's old file") << c.what;
        EXPECT_EQ(filesIn(folder), 1u) << c.what;
    }
}

TEST(WorkbookWriter, ReportsAFolderThatDoesNotExist) {
    TemporaryFolder folder;
    const std::string path = folder.file("missing/out.xlsx");
    auto writer = createWorkbookWriter();
    writer->addSheet("S");
    Status saved = writer->save(path);
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.error(), "The workbook \"" + path + "\" could not be saved (the folder \"" +
                                 folder.file("missing") + "\" cannot be written to).");
}

// A file its owner marked read-only is kept, as a spreadsheet program keeps it.
TEST(WorkbookWriter, KeepsAReadOnlyFile) {
    TemporaryFolder folder;
    const std::string path = folder.file("kept.xlsx");
    std::ofstream(path) << "the user's old file";
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    auto writer = createWorkbookWriter();
    writer->addSheet("S").writeNumber(1, 1, 5);
    Status saved = writer->save(path);
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.error(),
              "The workbook \"" + path + "\" could not be saved (the file is read-only).");
    EXPECT_EQ(readWholeFile(path), "the user's old file");
    EXPECT_EQ(filesIn(folder), 1u);
}

// A write the file system refuses (a full disk; here a file-size limit, which fails the same
// writes with its own reason) is told in the system's words, as the text outputs tell it, never
// as the zip library's code; the old file stays and nothing is left beside it.
TEST(WorkbookWriter, AFailedWriteGivesTheSystemsReason) {
    TemporaryFolder folder;
    const std::string path = folder.file("kept.xlsx");
    std::ofstream(path) << "the user's old file";
    auto writer = createWorkbookWriter();
    writer->addSheet("S").writeNumber(1, 1, 5);
    Status saved = Status::success();
    {
        test_support::FileSizeLimit limit(0);
        ASSERT_TRUE(limit.active());
        saved = writer->save(path);
    }
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.error(),
              "The workbook \"" + path + "\" could not be saved (" + std::strerror(EFBIG) + ").");
    EXPECT_EQ(readWholeFile(path), "the user's old file");
    EXPECT_EQ(filesIn(folder), 1u);
}

// libxlsxwriter assembles a sheet in a temporary file whose writes it does not check: a limit
// that cuts that file short while the smaller, compressed workbook still fits made a workbook
// with the last rows missing, saved as if complete.  Such a workbook never replaces a file, and
// the limit is told in the system's words, as when the workbook itself passes it.
TEST(WorkbookWriter, ASheetCutShortWhileWrittenIsNotSaved) {
    TemporaryFolder folder;
    const std::string path = folder.file("kept.xlsx");
    std::ofstream(path) << "the user's old file";
    auto writer = createWorkbookWriter();
    SheetWriter& sheet = writer->addSheet("VALUES");
    for (int row = 1; row <= 5000; ++row) {
        sheet.writeNumber(row, 1, row);
        sheet.writeNumber(row, 2, row * 0.125);
    }
    Status saved = Status::success();
    {
        // The sheet's own text runs to about 440 KB and is cut at 64 KB; the workbook holding
        // what is left compresses to some 14 KB, well within the limit.
        test_support::FileSizeLimit limit(64 * 1024);
        ASSERT_TRUE(limit.active());
        saved = writer->save(path);
    }
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.error(),
              "The workbook \"" + path + "\" could not be saved (" + std::strerror(EFBIG) + ").");
    EXPECT_EQ(readWholeFile(path), "the user's old file");
    EXPECT_EQ(filesIn(folder), 1u);
}

// A save killed at any moment, its commit included, leaves the user's old workbook or the whole
// new one, and no temporary file beside it once the next save into the folder has run.  A child
// process saves a workbook of some tens of thousands of cells and is killed after a wait that
// differs from round to round, so that the kills fall before, during and after the commit.
TEST(WorkbookWriter, ASaveKilledAtAnyMomentLeavesAWholeWorkbookAndNothingElse) {
    TemporaryFolder folder;
    const std::string path = folder.file("book.xlsx");
    {
        auto old = createWorkbookWriter();
        old->addSheet("Old").writeNumber(1, 1, 1);
        ASSERT_TRUE(old->save(path));
    }
    int oldSeen = 0;
    int newSeen = 0;
    for (int round = 0; round < 12; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            auto writer = createWorkbookWriter();
            SheetWriter& sheet = writer->addSheet("New");
            for (int row = 1; row <= 4000; ++row)
                for (int column = 1; column <= 10; ++column)
                    sheet.writeNumber(row, column, row * column);
            ::_exit(writer->save(path) ? 0 : 1);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(25 * round));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // A kill between the two steps of the commit (the new file named beside the old, then
        // renamed over it) leaves that name, which the next save into the folder removes.
        if (filesIn(folder) != 1u) {
            auto next = createWorkbookWriter();
            next->addSheet("Other").writeNumber(1, 1, 2);
            ASSERT_TRUE(next->save(folder.file("other.xlsx")));
            std::filesystem::remove(folder.file("other.xlsx"));
        }
        EXPECT_EQ(filesIn(folder), 1u) << "round " << round;
        auto workbook = openWorkbook(path);
        ASSERT_TRUE(workbook) << "round " << round << ": " << workbook.error();
        auto sheet = (*workbook)->activeSheet();
        ASSERT_TRUE(sheet);
        const double first = (*sheet)->cell(1, 1).number;
        if ((*sheet)->cell(4000, 10).number == 40000)
            ++newSeen;
        else if (first == 1)
            ++oldSeen;
        else
            ADD_FAILURE() << "round " << round << ": neither the old nor the new workbook";
    }
    EXPECT_GE(oldSeen, 1) << "no kill fell before the commit";
}

} // namespace
} // namespace tolvane::platform::workbook
