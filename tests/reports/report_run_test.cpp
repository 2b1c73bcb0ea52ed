// One report body, written to the destinations of the output device letter in their order, and
// the text file written whole or not at all.
#include "reports/report_run.h"

#include "platform/basic/clock.h"
#include "reports/capturing_printer.h"
#include "support/core/file_contents.h"
#include "support/core/temporary_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using tolvane::platform::LocalDateTime;
using tolvane::platform::setFixedClock;
using tolvane::reports::checkReportRequest;
using tolvane::reports::ReportHeader;
using tolvane::reports::ReportRequest;
using tolvane::reports::ReportWriter;
using tolvane::reports::TextFileMessages;
using tolvane::reports::TextReportFile;
using tolvane::reports::writeReport;
using tolvane::reports::testing::CapturingPrinter;
using tolvane::state::OutputDeviceLetter;
using tolvane::test_support::readLines;
using tolvane::test_support::readWholeFile;
using tolvane::test_support::TemporaryFolder;
using tolvane::test_support::writeWholeFile;
namespace fs = std::filesystem;

// The count must not be negative: the cast would turn -1 into a huge length and the string
// constructor would throw.
std::string blanks(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

// Shared start of the refusals for a text file that cannot be opened. The tests add two blanks and
// a reason, or expect it alone when reasons are switched off.
const std::string kCannotOpen = "The program cannot open your output text file.";

// Gives each test its own folder, recording printer and prepared request, so a test sets only the
// device and the fields it is about. GoogleTest builds a new fixture object per test, so changes
// to the request do not carry over.
class ReportRun : public testing::Test {
protected:
    void SetUp() override {
        // The heading prints the date and time, so the clock is held still to let the tests
        // compare whole lines.
        setFixedClock(LocalDateTime{2007, 10, 3, 14, 5});
        request.textFilePath = folder.file("report.txt");
        // The request holds a plain pointer to the fixture's printer. The printer is declared
        // before the request and so outlives it.
        request.printer = &printer;
        // The 9 and 14 are the blanks before and after the title in the date line.
        request.heading = ReportHeader::appraisal("VARIABLE UNRESTRICTED APPRAISAL", 9, 14, "AUDIT",
                                                  "/data/sample.txt");
    }
    // The clock is set through a free function and not held by the fixture, so it has to be
    // released here or later tests could still see the fixed time.
    void TearDown() override { setFixedClock(std::nullopt); }

    // Prints an empty line and one line of text, and then counts both itself, because ending a
    // line does not raise the writer's count. The word PRINTED or FILED shows which destination a
    // captured line was written for.
    static void twoLineBody(ReportWriter& w) {
        w.endLine();
        w.text("BODY ").text(w.toPrinter() ? "PRINTED" : "FILED").endLine();
        w.addLines(2);
    }

    TemporaryFolder folder;
    CapturingPrinter printer;
    ReportRequest request;
};

TEST_F(ReportRun, ScreenOnlyWritesNothing) {
    request.device = OutputDeviceLetter::Screen;
    ASSERT_TRUE(writeReport(request, twoLineBody).ok());
    EXPECT_FALSE(printer.touched());
    // An empty folder also shows that no temporary file was created and left.
    EXPECT_TRUE(folder.entries().empty());
}

TEST_F(ReportRun, TextFileOnlyNeverTouchesThePrinter) {
    request.device = OutputDeviceLetter::TextFile;
    ASSERT_TRUE(writeReport(request, twoLineBody).ok());
    EXPECT_FALSE(printer.touched());
    const auto lines = readLines(request.textFilePath);
    // Seven heading lines, the body's empty line and its text line make nine. No filling lines and
    // no page line follow on a text file.
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], blanks(31) + "Windows TOLVANE");
    // The widths are 15 for the date, 9 blanks, 31 for the title, 14 blanks and 11 for the time,
    // 80 in all.
    EXPECT_EQ(lines[2], "Date: 10/3/2007" + blanks(9) + "VARIABLE UNRESTRICTED APPRAISAL" +
                            blanks(14) + "Time: 14:05");
    EXPECT_EQ(lines[7], "");
    EXPECT_EQ(lines[8], "BODY FILED");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"report.txt"});
}

TEST_F(ReportRun, PrinterOnlyNeverOpensTheTextFile) {
    request.device = OutputDeviceLetter::Printer;
    ASSERT_TRUE(writeReport(request, twoLineBody).ok());
    EXPECT_TRUE(folder.entries().empty());
    EXPECT_EQ(printer.fontFamily, "courier new");
    EXPECT_EQ(printer.fontSize, 12);
    ASSERT_EQ(printer.pages.size(), 1u);
    const auto& page = printer.pages[0];
    // heading 7 + body 2 = count 9: empty lines for 10 to 58 (49), then the page line
    ASSERT_EQ(page.size(), 9u + 49u + 1u);
    EXPECT_EQ(page[8], "BODY PRINTED");
    EXPECT_EQ(page.back(), blanks(71) + "PAGE: 1");
    // A new page is started only between pages. The single page is closed by the end of the
    // document instead.
    EXPECT_EQ(printer.newPages, 0);
    EXPECT_EQ(printer.documentsEnded, 1);
}

TEST_F(ReportRun, AllCompletesTheTextFileBeforeTheFirstPrintedLine) {
    request.device = OutputDeviceLetter::All;
    std::vector<std::string> fileWhenPrintingStarted;
    bool first = true;
    // The hook runs during printing and reads the file at the first printed line only. It captures
    // the locals by reference, so they must stay alive until writeReport returns.
    printer.onPrintLine = [&](const std::string&) {
        if (first) {
            fileWhenPrintingStarted = readLines(request.textFilePath);
            first = false;
        }
    };
    ASSERT_TRUE(writeReport(request, twoLineBody).ok());
    // All nine lines are there under the final name at that moment, so the text file was committed
    // before printing began. An uncommitted file would not yet show them.
    ASSERT_EQ(fileWhenPrintingStarted.size(), 9u);
    EXPECT_EQ(fileWhenPrintingStarted[8], "BODY FILED");
    EXPECT_EQ(printer.pages[0][8], "BODY PRINTED");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"report.txt"});
}

TEST_F(ReportRun, AnEmptyFileNameIsRefusedBeforeAnythingIsWritten) {
    request.device = OutputDeviceLetter::All;
    request.textFilePath = "";
    const auto status = writeReport(request, twoLineBody);
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(status.error(), TextFileMessages{}.noName);
    EXPECT_FALSE(printer.touched());
    // The check on its own gives the same refusal without needing a body, so a caller can test a
    // request before running it.
    EXPECT_EQ(checkReportRequest(request).error(), TextFileMessages{}.noName);
    request.device = OutputDeviceLetter::Printer; // the name matters only for a text file
    EXPECT_TRUE(checkReportRequest(request).ok());
}

TEST_F(ReportRun, AMissingFolderIsRefusedWithItsName) {
    request.device = OutputDeviceLetter::TextFile;
    // The subfolder is never created, so the parent of the target path is what is missing.
    request.textFilePath = folder.file("no such folder/report.txt");
    const auto status = writeReport(request, twoLineBody);
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(status.error(), kCannotOpen + "  The folder \"" + folder.file("no such folder") +
                                  "\" does not exist.");
    // The missing folder must not be created on the way to the refusal.
    EXPECT_TRUE(folder.entries().empty());
}

TEST_F(ReportRun, AFolderOrAReadOnlyFileIsRefusedAndLeftAsItWas) {
    request.device = OutputDeviceLetter::TextFile;
    request.textFilePath = folder.path().string();
    EXPECT_EQ(writeReport(request, twoLineBody).error(),
              kCannotOpen + "  \"" + folder.path().string() + "\" is a folder.");

    request.textFilePath = folder.file("kept.txt");
    writeWholeFile(request.textFilePath, "the user's own lines\n");
    ::chmod(request.textFilePath.c_str(), 0444);
    EXPECT_EQ(writeReport(request, twoLineBody).error(),
              kCannotOpen + "  The file \"" + request.textFilePath + "\" is read-only.");
    // Unchanged content shows that the refusal came before the file was truncated or replaced.
    EXPECT_EQ(readWholeFile(request.textFilePath), "the user's own lines\n");
}

TEST_F(ReportRun, AFolderThatTakesNoNewFilesIsRefused) {
    request.device = OutputDeviceLetter::TextFile;
    std::string path = folder.file("locked/report.txt");
    if (::geteuid() == 0) {
        path = "/proc/self/report.txt"; // root writes anywhere an ordinary folder is
    } else {
        // Mode 0555 lets the folder be read and searched but takes no new entries, so the final
        // existence check can still look inside it.
        fs::create_directory(folder.file("locked"));
        ::chmod(folder.file("locked").c_str(), 0555);
    }
    request.textFilePath = path;
    const auto status = writeReport(request, twoLineBody);
    ASSERT_FALSE(status.ok());
    // rfind with position 0 tests only whether the message starts with this text. The rest names a
    // folder that depends on which branch ran.
    EXPECT_EQ(status.error().rfind(kCannotOpen + "  The folder ", 0), 0u) << status.error();
    EXPECT_FALSE(fs::exists(path));
}

// The body throws while the text file is being written, which comes before the printer. The
// exception passes through writeReport, the unfinished copy is removed, and the earlier file and
// the printer stay as they were.
TEST_F(ReportRun, AFailedReportLeavesTheEarlierFileWholeAndNoTemporaryFile) {
    request.device = OutputDeviceLetter::All;
    writeWholeFile(request.textFilePath, "last year's report\n");
    EXPECT_THROW(writeReport(request,
                             [](ReportWriter& w) {
                                 // One line is written first, so the failure comes in the middle
                                 // of a report and not before it has begun.
                                 w.text("HALF").endLine();
                                 throw std::runtime_error("the run stopped");
                             }),
                 std::runtime_error);
    EXPECT_EQ(readWholeFile(request.textFilePath), "last year's report\n");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"report.txt"});
    EXPECT_FALSE(printer.touched());

    // the same report completed replaces it
    ASSERT_TRUE(writeReport(request, twoLineBody).ok());
    EXPECT_EQ(readLines(request.textFilePath).back(), "BODY FILED");
}

TEST_F(ReportRun, AFileThatCannotBeCompletedGivesItsMessageAndNoTemporaryFile) {
    // Uses the file class directly, because the target has to be changed between create and
    // commit. That works because lines go to a temporary file, so the final name is still free
    // after create.
    auto file = TextReportFile::create(request.textFilePath);
    ASSERT_TRUE(file.ok());
    file.value()->writeLine("line");
    // the target becomes a folder with something in it, so the rename cannot replace it
    fs::create_directory(request.textFilePath);
    writeWholeFile(request.textFilePath + "/inside", "x");
    const auto status = file.value()->commit();
    ASSERT_FALSE(status.ok());
    // Only the start is compared, since more text may follow the fixed message.
    EXPECT_EQ(status.error().rfind(TextFileMessages{}.cannotWrite, 0), 0u) << status.error();
    // The one entry left is the folder made above, so the failed commit has removed its temporary
    // file.
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"report.txt"});
}

TEST_F(ReportRun, CallersMayGiveTheirOwnMessagesWithoutReasons) {
    request.device = OutputDeviceLetter::TextFile;
    request.textFilePath = folder.file("missing/report.txt");
    // Without reasons the message ends after its first sentence, although the cause here is a
    // missing folder.
    request.messages.withReason = false;
    EXPECT_EQ(writeReport(request, twoLineBody).error(), kCannotOpen);
    request.textFilePath = "";
    // An empty name has its own message, so it must be replaced separately to read like the other
    // refusals.
    request.messages.noName = kCannotOpen;
    EXPECT_EQ(writeReport(request, twoLineBody).error(), kCannotOpen);
}

TEST_F(ReportRun, APrintedReportNeedsAPrinter) {
    request.device = OutputDeviceLetter::Printer;
    // A missing printer comes back as an error status, so the pointer must be tested before it is
    // used.
    request.printer = nullptr;
    EXPECT_EQ(writeReport(request, twoLineBody).error(),
              "No printer is available for the printed report.");
}

TEST_F(ReportRun, ThePrinterMayHaveItsOwnHeading) {
    request.device = OutputDeviceLetter::All;
    ReportHeader printed = request.heading;
    // Three blanks more than the 14 of the shared heading, so the printed date line grows from 80
    // to 83 columns while the file keeps its 80.
    printed.blanksAfterTitle = 17;
    request.printerHeading = printed;
    ASSERT_TRUE(writeReport(request, twoLineBody).ok());
    EXPECT_EQ(readLines(request.textFilePath)[2].size(), 80u);
    EXPECT_EQ(printer.pages[0][2].size(), 83u);
}

// A body that prints and counts as the unrestricted appraisal does for a two-column sample
// (three value-kind blocks; the printer counts the title as 2 lines, tests 9 before a block,
// 7 before the 80 percent part and 6 before the 90 and 95 percent parts).  By hand: page 1 ends
// at count 55 before the confidence limits of kind 2 (55 + 7 >= 55), page 2 at count 54 before
// the 95 percent part of kind 3 (54 + 6 >= 55), and page 3 carries that part and "PAGE: 3".
void threeKindBody(ReportWriter& w) {
    w.endLine();
    w.addLines(1);
    w.text("SUMMARY a").endLine().text("SUMMARY b").endLine().text("SUMMARY c").endLine();
    w.blankLines(2);
    // Counts the three summary lines and two blank lines together. On the printer the count is now
    // 7 + 1 + 5 = 13.
    w.addLines(5);
    for (int kind = 1; kind <= 3; ++kind) {
        const std::string k = std::to_string(kind);
        // On the printer kind 2 arrives here at count 45, and 45 + 9 = 54 stays below 55, so its
        // title and figures remain on page 1.
        w.blockTest(w.toPrinter() ? 9 : 7);
        if (w.toPrinter()) {
            // The zone advance moves past column 12, so tab(12) has to go to a new line. That is
            // why the printed title counts as 2.
            w.nextZone().tab(12).text("TITLE " + k).endLine(); // leaves an empty line before it
            w.addLines(2);
        } else {
            w.tab(12).text("TITLE " + k).endLine();
            w.addLines(1);
        }
        for (int line = 1; line <= 7; ++line) {
            w.tab(12).text("KIND " + k + " LINE " + std::to_string(line)).endLine();
        }
        w.endLine();
        // Seven figure lines and the empty line after them.
        w.addLines(8);
        if (!w.toPrinter()) {
            continue; // the text copy in this sketch stops at the figures
        }
        for (const char* level : {"80", "90", "95"}) {
            // The conversion to std::string makes this compare the text. Comparing the two char
            // pointers would compare addresses.
            const bool first = std::string(level) == "80";
            // The heights are the printed lines without the closing empty line: 1 + 1 + 5 = 7 with
            // the subheading, 1 + 5 = 6 without.
            w.blockTest(first ? 7 : 6);
            if (first) {
                w.tab(41).text("CONFIDENCE LIMITS").endLine();
            }
            w.tab(40).text(std::string(level) + "% CONFIDENCE LEVEL").endLine();
            for (int line = 1; line <= 5; ++line) {
                w.tab(12).text("LIMIT LINE " + std::to_string(line)).endLine();
            }
            w.endLine();
            // Here the closing empty line is counted too, so each value is one more than the
            // height tested above.
            w.addLines(first ? 8 : 7);
        }
    }
}

TEST_F(ReportRun, ATwoColumnAppraisalTakesThreePrintedPagesWhereTheCountsSay) {
    request.device = OutputDeviceLetter::All;
    ASSERT_TRUE(writeReport(request, threeKindBody).ok());

    ASSERT_EQ(printer.pages.size(), 3u);
    // Three pages need two page changes, and the last page adds none.
    EXPECT_EQ(printer.newPages, 2);
    for (int page = 0; page < 3; ++page) {
        const auto& lines = printer.pages[static_cast<std::size_t>(page)];
        ASSERT_EQ(lines.size(), 59u) << "page " << page + 1; // 58 lines and the page line
        EXPECT_EQ(lines[0], blanks(31) + "Windows TOLVANE");
        EXPECT_EQ(lines[58], blanks(71) + "PAGE: " + std::to_string(page + 1));
    }
    // page 1: 55 counted lines (kind 2's empty line 8 last), then three filling lines
    EXPECT_EQ(printer.pages[0][53], blanks(11) + "KIND 2 LINE 7");
    // A line with count c stands at index c - 1 as long as the body counts what it prints, so
    // count 55 is index 54.
    EXPECT_EQ(printer.pages[0][54], "");
    // page 2 opens with kind 2's confidence limits and ends after kind 3's 90 percent part
    EXPECT_EQ(printer.pages[1][7], blanks(40) + "CONFIDENCE LIMITS");
    EXPECT_EQ(printer.pages[1][53], ""); // the 90 percent part's empty line, count 54
    EXPECT_EQ(printer.pages[1][52], blanks(11) + "LIMIT LINE 5");
    // page 3: the 95 percent part of kind 3
    EXPECT_EQ(printer.pages[2][7], blanks(39) + "95% CONFIDENCE LEVEL");
    // Index 13 is the empty line closing the part, at count 14. Index 14 is the first filling
    // line, for count 15.
    EXPECT_EQ(printer.pages[2][13], "");
    EXPECT_EQ(printer.pages[2][14], "");

    // the text copy: three blocks never reach the threshold, so one heading (count ends at 34)
    const auto lines = readLines(request.textFilePath);
    // A break in the text copy would write the heading again, and this line would then be found
    // twice.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), blanks(31) + "Windows TOLVANE"), 1);
}

} // namespace
