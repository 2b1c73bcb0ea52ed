// The RHC selection refuses one file chosen for two of its outputs before it asks or writes
// anything: the later output would replace the earlier one.
#include "randomnumbers/rhc_run.h"

#include "support/core/file_contents.h"
#include "support/core/temporary_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

namespace {

using namespace tolvane;
using namespace tolvane::randomnumbers;
using test_support::readWholeFile;
using test_support::TemporaryFolder;
using test_support::writeWholeFile;

// Two units drawn from the folder's units.txt with both seeds typed, the summary written to
// its summary.txt; each test chooses the other outputs.
RhcRunInputs summaryRun(const TemporaryFolder& folder) {
    RhcRunInputs inputs;
    // The counts and seeds are given as text, as a user types them; the unit files below hold
    // three units, so a count of 2 is valid.
    inputs.primaryCountText = "2";
    inputs.seeds = RhcSeedChoice::Both;
    inputs.seed1Text = "1234.5";
    inputs.seed2Text = "678.25";
    inputs.input = RhcInputFormat::TextFile;
    inputs.inputFileName = folder.file("units.txt");
    inputs.summaryText = true;
    inputs.summaryTextName = folder.file("summary.txt");
    return inputs;
}

// Each case adds one clash to a run that is otherwise complete, so the refusal can come only from
// the two names.
TEST(RhcSelectionOutputs, OneFileForTwoOutputsIsRefusedBeforeAnythingIsAsked) {
    TemporaryFolder folder;
    writeWholeFile(folder.file("units.txt"), "North 12 4500\nSouth 8 3200\nEast 3 950\n");
    // The old text serves as a marker: any write to the summary, directly or through the link,
    // would change it.
    writeWholeFile(folder.file("summary.txt"), "an earlier summary\n");
    // The two names differ as text but reach one file, so comparing the names alone would not find
    // the clash.
    std::filesystem::create_symlink(folder.file("summary.txt"), folder.file("link.txt"));
    const struct {
        const char* what;
        // A plain function pointer, which a lambda converts to only without captures; the folder
        // is therefore passed as an argument.
        void (*choose)(RhcRunInputs&, const TemporaryFolder&);
        const char* message;
    } cases[] = {
        {"summary and complete output through a link",
         [](RhcRunInputs& in, const TemporaryFolder& f) {
             in.complete = RhcCompleteOutput::TextFile;
             in.completeTextName = f.file("link.txt");
         },
         "You must use different file names for the summary text file and the complete output "
         "text file."},
        {"database and workbook by another spelling",
         [](RhcRunInputs& in, const TemporaryFolder& f) {
             // out.sqlite does not exist yet, so the clash must be found from the paths, without a
             // file on disk to compare.
             in.summaryTable = in.summaryWorkbook = true;
             in.databaseName = f.file("out.sqlite");
             in.workbookName = f.file("./out.sqlite");
         },
         "You must use different file names for the Access database and the Excel workbook."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RhcRunInputs inputs = summaryRun(folder);
        c.choose(inputs, folder);
        int asked = 0;
        RhcRunEnvironment environment;
        // The callback gives a usable answer, so a run that asked too early would carry on and be
        // caught by the count. It refers to a local of this loop pass, which outlives the run.
        environment.askTableName = [&asked](const std::string&) {
            ++asked;
            return std::optional<std::string>("T");
        };
        state::RandomNumberState state;
        const RhcRunOutcome outcome = runRhcSelection(inputs, environment, state);
        // Stops the test here if the run completed, because the refusal is dereferenced next.
        ASSERT_FALSE(outcome.completed());
        EXPECT_EQ(*outcome.refusal, c.message);
        EXPECT_EQ(asked, 0);
        EXPECT_EQ(readWholeFile(folder.file("summary.txt")), "an earlier summary\n");
        // Both outputs of the second case lead to this path, so one check covers the database and
        // the workbook.
        EXPECT_FALSE(std::filesystem::exists(folder.file("out.sqlite")));
    }
}

// Outputs that cannot be written are all named, one a line, before the units are read; the run
// writes none of its outputs, and the old summary stays as it was.
TEST(RhcSelectionOutputs, EveryOutputThatCannotBeWrittenIsNamed) {
    TemporaryFolder folder;
    writeWholeFile(folder.file("units.txt"), "North 12 4500\nSouth 8 3200\nEast 3 950\n");
    writeWholeFile(folder.file("summary.txt"), "an earlier summary\n");
    RhcRunInputs inputs = summaryRun(folder);
    inputs.summaryWorkbook = true;
    // Neither "missing" nor "gone" is created, while the summary text file stays writable; it must
    // be left alone all the same.
    inputs.workbookName = folder.file("missing/summary.xlsx");
    inputs.complete = RhcCompleteOutput::TextFile;
    inputs.completeTextName = folder.file("gone/complete.txt");
    RhcRunEnvironment environment;
    state::RandomNumberState state;
    const RhcRunOutcome outcome = runRhcSelection(inputs, environment, state);
    ASSERT_FALSE(outcome.completed());
    // The text also fixes the order, workbook before complete output, and the closing line that
    // nothing was written.
    EXPECT_EQ(*outcome.refusal, "The program cannot write the Excel workbook.  The folder \"" +
                                    folder.file("missing") +
                                    "\" does not exist.\nThe program cannot write the complete "
                                    "output text file.  The folder \"" +
                                    folder.file("gone") +
                                    "\" does not exist.\nNo output was written.");
    EXPECT_EQ(readWholeFile(folder.file("summary.txt")), "an earlier summary\n");
    // Only units.txt and summary.txt may remain: a created folder or a leftover temporary file
    // would raise the count. The iterator built without a path marks the end.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.file("")),
                            std::filesystem::directory_iterator()),
              2);
}

} // namespace
