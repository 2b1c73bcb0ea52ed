// The RHC selection refuses one file chosen for two of its outputs before it asks or writes
// anything: the later output would replace the earlier one.
#include "randomnumbers/rhc_run.h"

#include "support/core/file_contents.h"
#include "support/core/temporary_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace tolvane;
using namespace tolvane::randomnumbers;
using test_support::readWholeFile;
using test_support::TemporaryFolder;
using test_support::writeWholeFile;

TEST(RhcSelectionOutputs, OneFileForTwoOutputsIsRefusedBeforeAnythingIsAsked) {
    TemporaryFolder folder;
    writeWholeFile(folder.file("units.txt"), "North 12 4500\nSouth 8 3200\nEast 3 950\n");
    writeWholeFile(folder.file("summary.txt"), "an earlier summary\n");
    std::filesystem::create_symlink(folder.file("summary.txt"), folder.file("link.txt"));
    const struct {
        const char* what;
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
             in.summaryTable = in.summaryWorkbook = true;
             in.databaseName = f.file("out.sqlite");
             in.workbookName = f.file("./out.sqlite");
         },
         "You must use different file names for the Access database and the Excel workbook."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RhcRunInputs inputs;
        inputs.primaryCountText = "2";
        inputs.seeds = RhcSeedChoice::Both;
        inputs.seed1Text = "1234.5";
        inputs.seed2Text = "678.25";
        inputs.input = RhcInputFormat::TextFile;
        inputs.inputFileName = folder.file("units.txt");
        inputs.summaryText = true;
        inputs.summaryTextName = folder.file("summary.txt");
        c.choose(inputs, folder);
        int asked = 0;
        RhcRunEnvironment environment;
        environment.askTableName = [&asked](const std::string&) {
            ++asked;
            return std::optional<std::string>("T");
        };
        state::RandomNumberState state;
        const RhcRunOutcome outcome = runRhcSelection(inputs, environment, state);
        ASSERT_FALSE(outcome.completed());
        EXPECT_EQ(*outcome.refusal, c.message);
        EXPECT_EQ(asked, 0);
        EXPECT_EQ(readWholeFile(folder.file("summary.txt")), "an earlier summary\n");
        EXPECT_FALSE(std::filesystem::exists(folder.file("out.sqlite")));
    }
}

} // namespace
