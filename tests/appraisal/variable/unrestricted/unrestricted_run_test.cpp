/*
 * Runs whole unrestricted appraisals, from a request to the figures in the program state, with
 * samples from text files, workbooks and databases. request builds the common inputs,
 * ScriptedDialogs answers what a user would be asked, and runUnrestrictedAppraisal returns a
 * result whose error text the tests compare. The order of a run shows in the dialog counters:
 * inputs are checked first, a workbook is opened before its layout is asked for, and the data
 * summary is shown before the figures are estimated. Results are read from the ProgramState passed
 * in, which a later run on the same state overwrites.
 */
#include "appraisal/variable/unrestricted/unrestricted_run.h"

#include "platform/basic/clock.h"
#include "reports/capturing_printer.h"
#include "support/core/file_contents.h"
#include "support/core/fixtures.h"
#include "support/core/library_entry_watch.h"
#include "support/core/temporary_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

using namespace tolvane::appraisal::variable;
using tolvane::datasources::ExcelListLayout;
using tolvane::reports::testing::CapturingPrinter;
using tolvane::state::DataFormatCode;
using tolvane::state::OutputDeviceLetter;
using tolvane::state::ProgramState;
using tolvane::test_support::readLines;
using tolvane::test_support::TemporaryFolder;

const std::string kFixtures = std::string(TOLVANE_FIXTURES_DIR) + "/datasources/";

// Answers the run's dialogs as a user would and records what the run asked.
class ScriptedDialogs : public UnrestrictedRunDialogs {
public:
    // The answer given for a workbook. It stays empty unless a test sets it, so each test that
    // reads a workbook has to fill it in first.
    std::optional<ExcelListLayout> layout;
    // False plays the user who leaves at the data summary instead of going on.
    bool continueAfterSummary = true;
    // The counters are never reset, so they add up over all runs that share one object.
    int layoutAsked = 0;
    int summariesShown = 0;

    // Counts the question before answering, so a test can prove that it was not asked at all.
    std::optional<ExcelListLayout> askExcelLayout() override {
        ++layoutAsked;
        return layout;
    }
    bool showDataSummary() override {
        ++summariesShown;
        return continueAfterSummary;
    }
};

// The device keeps its default, which neither prints nor writes a file. A database request also
// needs its table and columns, which the caller adds. The universe of 250 suits the small
// fixtures; a test with a larger sample has to raise it.
UnrestrictedRequest request(SampleSourceKind source, const std::string& path,
                            DataFormatCode format) {
    UnrestrictedRequest r;
    r.inputs.dataFileChosen = true;
    r.inputs.universeSizeText = "250";
    r.auditName = "SOURCES";
    r.format = format;
    r.source = source;
    r.dataPath = path;
    return r;
}

// The same six items from a text file, a workbook and a database table give the same figures.
TEST(UnrestrictedRun, TextWorkbookAndDatabaseGiveTheSameFigures) {
    ScriptedDialogs dialogs;
    // The fields say that there is a row of labels, that there is a column of line numbers, and
    // that the list has 7 rows: one of labels and six of items.
    dialogs.layout = ExcelListLayout{true, true, 7};
    // One state for each source, so that the figures of all three runs are still there for the
    // comparison.
    ProgramState textState, bookState, tableState;

    auto text =
        runUnrestrictedAppraisal(request(SampleSourceKind::TextFile,
                                         kFixtures + "free_form/examined-audited-with-marker.txt",
                                         DataFormatCode::ExaminedAudited),
                                 dialogs, nullptr, textState);
    ASSERT_TRUE(text.ok()) << text.error();

    auto book = runUnrestrictedAppraisal(
        request(SampleSourceKind::Workbook, kFixtures + "excel_list/labels-and-line-numbers.xlsx",
                DataFormatCode::ExaminedAudited),
        dialogs, nullptr, bookState);
    ASSERT_TRUE(book.ok()) << book.error();
    // Only the workbook run asks for a layout; the text run before it did not.
    EXPECT_EQ(dialogs.layoutAsked, 1);
    // The preview keeps the first rows as text, with the cells joined by three blanks: the labels
    // first, then the first item.
    EXPECT_EQ(bookState.variable.ExcelPreviewRow[0], "LINE   EXAMINED   AUDITED");
    EXPECT_EQ(bookState.variable.ExcelPreviewRow[1], "1   1200   1150");

    auto tableRequest =
        request(SampleSourceKind::Database, kFixtures + "database/sample-items.sqlite",
                DataFormatCode::ExaminedAudited);
    tableRequest.databaseTable = "Sample Items";
    // Names the columns of the table that hold the examined and the audited values.
    tableRequest.roles = {"EXAMINED", "AUDITED", ""};
    auto table = runUnrestrictedAppraisal(tableRequest, dialogs, nullptr, tableState);
    ASSERT_TRUE(table.ok()) << table.error();

    // The figures are compared for exact equality, without a tolerance: the three readers have to
    // deliver the very same numbers, since a difference in the last digit of one value could show
    // in a sum. The index k runs over examined, audited and difference in row 1, the row of the
    // sample.
    for (const ProgramState* s : {&bookState, &tableState}) {
        for (std::size_t k = 1; k <= 3; ++k) {
            EXPECT_EQ(s->variable.PointEstimate.get(1, k),
                      textState.variable.PointEstimate.get(1, k));
            EXPECT_EQ(s->variable.GroupStdErr.get(1, k), textState.variable.GroupStdErr.get(1, k));
            EXPECT_EQ(s->variable.LowerLimit95.get(1, k),
                      textState.variable.LowerLimit95.get(1, k));
        }
        EXPECT_EQ(s->variable.SampleSize, 6);
        EXPECT_EQ(s->variable.TValue95, textState.variable.TValue95);
    }
    // One summary for each run, counted over the shared dialogs.
    EXPECT_EQ(dialogs.summariesShown, 3);
    // A finished run also leaves its caller code and its request in the state.
    EXPECT_EQ(textState.InputCaller, tolvane::state::InputCallerCode::Unrestricted);
    EXPECT_EQ(textState.variable.LastUnrestrictedRun.auditName, "SOURCES");
}

TEST(UnrestrictedRun, OneColumnWorkbookWithoutLabels) {
    ScriptedDialogs dialogs;
    // Neither labels nor line numbers: the values start in the first cell, and six rows are six
    // items.
    dialogs.layout = ExcelListLayout{false, false, 6};
    ProgramState state;
    auto run = runUnrestrictedAppraisal(request(SampleSourceKind::Workbook,
                                                kFixtures + "excel_list/one-column-no-labels.xlsx",
                                                DataFormatCode::Examined),
                                        dialogs, nullptr, state);
    ASSERT_TRUE(run.ok()) << run.error();
    EXPECT_NEAR(state.variable.SumExamined, 5493.25, 1e-9);
    // Asked as a labelled, line-numbered sheet the first row's text is refused.
    dialogs.layout = ExcelListLayout{true, true, 6};
    // With line numbers in column 1, a one-column format has its value in column 2 and needs
    // column 3 to be empty. This sheet has audited values there, so the first item row, row 2
    // below the labels, is refused.
    auto refused = runUnrestrictedAppraisal(
        request(SampleSourceKind::Workbook, kFixtures + "excel_list/labels-and-line-numbers.xlsx",
                DataFormatCode::Examined),
        dialogs, nullptr, state);
    EXPECT_EQ(refused.error(), "The cell in row 2 and in column 3 is not empty.  This is not "
                               "compatible with your specified data format.");
}

TEST(UnrestrictedRun, SourcesThatCannotBeOpened) {
    ScriptedDialogs dialogs;
    // A layout is ready, so a run that did ask for one would go on; the counter checked below
    // shows that it never gets that far.
    dialogs.layout = ExcelListLayout{};
    ProgramState state;
    EXPECT_EQ(runUnrestrictedAppraisal(request(SampleSourceKind::Workbook,
                                               kFixtures + "free_form/empty.txt",
                                               DataFormatCode::Examined),
                                       dialogs, nullptr, state)
                  .error(),
              "The program cannot open your input file.  The file \"" + kFixtures +
                  "free_form/empty.txt\" is not an Excel workbook (.xlsx or .xls).");
    // The file is refused on opening, before the user is asked about rows and labels.
    EXPECT_EQ(dialogs.layoutAsked, 0);
    // The reader's reason follows the sentence, whatever stops it: here elements nested far
    // past the reader's bound.
    const std::string nested =
        tolvane::test_support::fixturePath("hostile/xlsx-elements-nested-100000-deep.xlsx");
    EXPECT_EQ(runUnrestrictedAppraisal(
                  request(SampleSourceKind::Workbook, nested, DataFormatCode::Examined), dialogs,
                  nullptr, state)
                  .error(),
              "The program cannot open your input file.  The workbook \"" + nested +
                  "\" cannot be read (xl/worksheets/sheet1.xml: its elements are nested more "
                  "than 256 deep).");
    EXPECT_EQ(dialogs.layoutAsked, 0);
    auto empty = request(SampleSourceKind::Database, kFixtures + "database/sample-items.sqlite",
                         DataFormatCode::Examined);
    // The table exists and has the named column, but no rows. This is refused with a message of
    // its own, not as a sample of 0 items.
    empty.databaseTable = "Empty Table";
    empty.roles = {"EXAMINED", "", ""};
    EXPECT_EQ(runUnrestrictedAppraisal(empty, dialogs, nullptr, state).error(),
              "The table \"Empty Table\" of your database holds no records.");
    auto notADatabase = request(SampleSourceKind::Database, kFixtures + "free_form/empty.txt",
                                DataFormatCode::Examined);
    // No columns are named here; the file is refused as a database before they could matter.
    notADatabase.databaseTable = "Sample Items";
    EXPECT_EQ(runUnrestrictedAppraisal(notADatabase, dialogs, nullptr, state).error(),
              "The program had trouble reading your Access data file.");
}

TEST(UnrestrictedRun, AccessDatabaseTable) {
    const std::string path = tolvane::test_support::fixturePath("access/a-sample-database.accdb");
    ScriptedDialogs dialogs;
    ProgramState state;
    auto r = request(SampleSourceKind::Database, path, DataFormatCode::Examined);
    // The thousands separator is part of the test: the request carries the text as typed.
    r.inputs.universeSizeText = "1,000";
    r.databaseTable = "Asset Items";
    // A one-column format needs only the first role.
    r.roles = {"Cost", "", ""};
    auto run = runUnrestrictedAppraisal(r, dialogs, nullptr, state);
    ASSERT_TRUE(run.ok()) << run.error();
    // Reference: mdb-export of the table and python3 fractions: 65 costs, all nonzero,
    // summing to 196,329 / 2.
    EXPECT_EQ(state.variable.SampleSize, 65);
    EXPECT_EQ(state.variable.NonzeroCount, 65);
    EXPECT_NEAR(state.variable.SumExamined, 98164.5, 1e-8);
}

// The libraries that parse .xls and Access files run in child processes alone: whole
// appraisals from both kinds never enter them in the program (their entry points themselves
// count the calls made in this process, however made), and read right with no temporary folder
// to use (nothing is copied).
TEST(UnrestrictedRun, XlsAndAccessFilesAreParsedOnlyInChildrenAndNeverCopied) {
    const char* before = std::getenv("TMPDIR");
    // The value is copied because setenv may invalidate the pointer that getenv returned.
    // Afterwards the pointer serves only to tell whether the variable was set.
    const std::string keptTemporaryFolder = before != nullptr ? before : "";
    TemporaryFolder folder;
    // Names a folder that was never made, so a run that tried to write a temporary copy would
    // fail.
    ASSERT_EQ(::setenv("TMPDIR", folder.file("no-such-folder").c_str(), 1), 0);
    // Taken before both runs and compared after them, so a single call into the libraries from
    // this process would show.
    const std::uint64_t entriesBefore = tolvane::test_support::libraryEntriesInThisProcess();

    ScriptedDialogs dialogs;
    // No labels but line numbers, and 300 rows of items.
    dialogs.layout = ExcelListLayout{false, true, 300};
    ProgramState bookState;
    auto book =
        request(SampleSourceKind::Workbook,
                tolvane::test_support::fixturePath("workbook/long-list-active-second-sheet.xls"),
                DataFormatCode::Examined);
    // The sample of 300 would exceed the common universe of 250 and be refused.
    book.inputs.universeSizeText = "1,000";
    auto bookRun = runUnrestrictedAppraisal(book, dialogs, nullptr, bookState);

    ProgramState tableState;
    auto table = request(SampleSourceKind::Database,
                         tolvane::test_support::fixturePath("access/a-sample-database.accdb"),
                         DataFormatCode::Examined);
    table.inputs.universeSizeText = "1,000";
    table.databaseTable = "Asset Items";
    table.roles = {"Cost", "", ""};
    auto tableRun = runUnrestrictedAppraisal(table, dialogs, nullptr, tableState);

    // The variable is put back before any assertion on the runs, because a failing ASSERT leaves
    // the test at once and would pass the missing folder on to later tests.
    if (before != nullptr)
        ::setenv("TMPDIR", keptTemporaryFolder.c_str(), 1);
    else
        ::unsetenv("TMPDIR");
    ASSERT_TRUE(bookRun.ok()) << bookRun.error();
    ASSERT_TRUE(tableRun.ok()) << tableRun.error();
    // The sheet "Data" holds rows n, n/4 for n = 1 ... 300: the values sum to 300 * 301 / 8.
    EXPECT_EQ(bookState.variable.SampleSize, 300);
    // Quarters are exact in binary, so the sum is compared without a tolerance: 300 * 301 / 8 =
    // 11287.5.
    EXPECT_EQ(bookState.variable.SumExamined, 11287.5);
    // Reference: mdb-export of the table and python3 fractions, as above.
    EXPECT_EQ(tableState.variable.SampleSize, 65);
    EXPECT_NEAR(tableState.variable.SumExamined, 98164.5, 1e-8);
    EXPECT_EQ(tolvane::test_support::libraryEntriesInThisProcess(), entriesBefore);
    // The count has to be zero from the start of the process, so an earlier test that entered the
    // libraries would fail this one too.
    EXPECT_EQ(entriesBefore, 0u);
}

TEST(UnrestrictedRun, RefusedRunsLeaveNoFiguresAndNoReportFile) {
    ScriptedDialogs dialogs;
    ProgramState state;
    // Stands for a figure of an earlier run, which the refused run has to clear.
    state.variable.TValue80 = 9.9;
    TemporaryFolder folder;
    auto r = request(SampleSourceKind::TextFile, kFixtures + "free_form/empty.txt",
                     DataFormatCode::Examined);
    // A report file is requested in earnest, so its absence below shows that the refusal came
    // before the report.
    r.inputs.device = OutputDeviceLetter::TextFile;
    r.inputs.reportFileName = folder.file("report.txt");
    EXPECT_EQ(runUnrestrictedAppraisal(r, dialogs, nullptr, state).error(),
              "Your data file holds no sample items.  There is nothing to appraise.");
    EXPECT_EQ(state.variable.TValue80, 0.0);
    EXPECT_EQ(dialogs.summariesShown, 1); // the summary shows the 0 items first
    EXPECT_TRUE(folder.entries().empty());

    // Only the name is removed; the empty data file stays, yet the message is now about the name,
    // as the inputs are checked first.
    r.inputs.reportFileName.clear();
    EXPECT_EQ(runUnrestrictedAppraisal(r, dialogs, nullptr, state).error(),
              "No output text file has been named.  Choose the text file output again and give "
              "the file a name in the Save dialog.");
    EXPECT_EQ(dialogs.summariesShown, 1); // refused before any reading
}

TEST(UnrestrictedRun, ExitOnTheSummaryEndsQuietly) {
    ScriptedDialogs dialogs;
    dialogs.continueAfterSummary = false;
    ProgramState state;
    auto run =
        runUnrestrictedAppraisal(request(SampleSourceKind::TextFile,
                                         kFixtures + "free_form/examined-audited-with-marker.txt",
                                         DataFormatCode::ExaminedAudited),
                                 dialogs, nullptr, state);
    // Leaving at the summary is a failed result without a message, so a caller can tell it from a
    // refusal that has to be shown.
    ASSERT_FALSE(run.ok());
    EXPECT_EQ(run.error(), "");
}

TEST(UnrestrictedRun, PrinterGetsTheReportFontEveryRun) {
    ScriptedDialogs dialogs;
    ProgramState state;
    CapturingPrinter printer;
    auto run =
        runUnrestrictedAppraisal(request(SampleSourceKind::TextFile,
                                         kFixtures + "free_form/examined-audited-with-marker.txt",
                                         DataFormatCode::ExaminedAudited),
                                 dialogs, &printer, state);
    ASSERT_TRUE(run.ok());
    // The font is set on the printer even though the default device prints no page, so a printer
    // passed to a run is changed in either case.
    EXPECT_EQ(printer.fontFamily, "courier new");
    EXPECT_EQ(printer.fontSize, 12);
    EXPECT_TRUE(printer.pages.empty()); // screen only prints nothing
}

} // namespace
