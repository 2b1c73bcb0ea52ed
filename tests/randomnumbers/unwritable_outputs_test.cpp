// A random-number run whose chosen outputs cannot be written: every output that fails is named,
// nothing looks written that was not, and the user's old files stay as they were.
#include "randomnumbers/single_stage_run.h"

#include "support/core/file_contents.h"
#include "support/core/file_size_limit.h"
#include "support/core/random_requests.h"
#include "support/core/random_run_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

using namespace tolvane::randomnumbers;
namespace fs = std::filesystem;

using ::testing::HasSubstr;
using ::testing::Not;
using tolvane::test_support::readWholeFile;
using tolvane::test_support::withTypedSeed;

namespace {
class UnwritableOutputsTest : public tolvane::test_support::RandomRunFixture {
protected:
    UnwritableOutputsTest() : RandomRunFixture({2007, 10, 3, 14, 5, 30}) {}

    // The reference draw (1 to 1,000, ten numbers and five spares) to the text file, the workbook
    // and the flat file, all in `folder`, where the user's old files already are.
    SingleStageInputs inputsInto(const fs::path& folder) {
        fs::create_directories(folder);
        SingleStageInputs inputs;
        withTypedSeed(inputs, "12345");
        inputs.boxes = {"1", "1,000", "10", "5"};
        inputs.textFile = inputs.excelFile = inputs.flatFile = true;
        inputs.textFileName = (folder / "run7.txt").string();
        inputs.workbookFileName = (folder / "run7.xlsx").string();
        inputs.flatFileName = (folder / "run7").string();
        for (const std::string* name :
             {&inputs.textFileName, &inputs.workbookFileName, &inputs.flatFileName}) {
            std::ofstream(*name) << "old " << fs::path(*name).filename().string();
        }
        return inputs;
    }

    // The folder holds the user's three old files as they were, and nothing else.
    static void expectOldFilesOnly(const fs::path& folder) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
            EXPECT_EQ(readWholeFile(entry.path().string()), "old " + names.back());
        }
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"run7", "run7.txt", "run7.xlsx"}));
    }
};

// Three outputs into a folder that takes no new files: all three are named, one a line, and the
// run says that it wrote none.
TEST_F(UnwritableOutputsTest, AFolderThatCannotBeWrittenNamesEveryOutput) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "the administrator may write into any folder";
    }
    const fs::path folder = folder_ / "read-only";
    const SingleStageInputs inputs = inputsInto(folder);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    const SingleStageOutcome outcome = runSingleStage(inputs, environment_, state_);
    fs::permissions(folder, fs::perms::owner_all);
    ASSERT_FALSE(outcome.completed());
    const std::string reason = "  The folder \"" + folder.string() + "\" cannot be written to.";
    EXPECT_EQ(outcome.refusal->message,
              "The program cannot open your output text file." + reason +
                  "\nThe program cannot open your output flat file." + reason +
                  "\nThe program cannot open your output Excel workbook." + reason +
                  "\nNo output was written.");
    expectOldFilesOnly(folder);
}

// The same for every user: one output whose folder is missing stops the run before the others
// are written, and the refusal says so.
TEST_F(UnwritableOutputsTest, OneOutputThatCannotBeOpenedStopsTheOthersAndSaysSo) {
    const fs::path folder = folder_ / "outputs";
    SingleStageInputs inputs = inputsInto(folder);
    inputs.workbookFileName = (folder_ / "missing" / "run7.xlsx").string();
    const SingleStageOutcome outcome = runSingleStage(inputs, environment_, state_);
    ASSERT_FALSE(outcome.completed());
    EXPECT_EQ(outcome.refusal->message,
              "The program cannot open your output Excel workbook.  The folder \"" +
                  (folder_ / "missing").string() + "\" does not exist.\nNo output was written.");
    expectOldFilesOnly(folder);
}

// Writing that fails once the numbers are drawn (a full disk; here a file-size limit, whose
// writes fail the same way with their own reason): each output says it was not written, in the
// same words, and keeps the old file.
TEST_F(UnwritableOutputsTest, AFailedWriteIsToldInTheSameWordsForEveryOutput) {
    const fs::path folder = folder_ / "outputs";
    const SingleStageInputs inputs = inputsInto(folder);
    SingleStageOutcome outcome;
    {
        tolvane::test_support::FileSizeLimit limit(0);
        ASSERT_TRUE(limit.active());
        outcome = runSingleStage(inputs, environment_, state_);
    }
    ASSERT_TRUE(outcome.completed()) << outcome.refusal->message;
    const std::string reason = std::strerror(EFBIG);
    EXPECT_EQ(outcome.messages,
              (std::vector<std::string>{
                  "The program cannot output the results to your output text file.  (" +
                      inputs.textFileName + ": " + reason + ")",
                  "The program cannot output the results to your output flat file.  (" +
                      inputs.flatFileName + ": " + reason + ")",
                  "The program could not write the Excel workbook " + inputs.workbookFileName +
                      ".  The workbook \"" + inputs.workbookFileName + "\" could not be saved (" +
                      reason + ")."}));
    for (const std::string& message : outcome.messages) {
        EXPECT_THAT(message, Not(HasSubstr("Zip")));
    }
    expectOldFilesOnly(folder);
}

// The same under a limit that the outputs reach part way: 2,000 numbers make a text report of
// some 37 KB, a flat file of 30 KB and a workbook of 34 KB whose sheets take 49 KB and 148 KB
// while it is put together.  Under a limit of 24 KiB the workbook is refused with the system's
// reason too, not as a sheet that does not read back.
TEST_F(UnwritableOutputsTest, ALimitReachedPartWayIsToldInTheSameWordsForEveryOutput) {
    const fs::path folder = folder_ / "outputs";
    SingleStageInputs inputs = inputsInto(folder);
    inputs.boxes = {"1", "100,000", "1,500", "500"};
    SingleStageOutcome outcome;
    {
        tolvane::test_support::FileSizeLimit limit(24 * 1024);
        ASSERT_TRUE(limit.active());
        outcome = runSingleStage(inputs, environment_, state_);
    }
    ASSERT_TRUE(outcome.completed()) << outcome.refusal->message;
    const std::string reason = std::strerror(EFBIG);
    EXPECT_EQ(outcome.messages,
              (std::vector<std::string>{
                  "The program cannot output the results to your output text file.  (" +
                      inputs.textFileName + ": " + reason + ")",
                  "The program cannot output the results to your output flat file.  (" +
                      inputs.flatFileName + ": " + reason + ")",
                  "The program could not write the Excel workbook " + inputs.workbookFileName +
                      ".  The workbook \"" + inputs.workbookFileName + "\" could not be saved (" +
                      reason + ")."}));
    expectOldFilesOnly(folder);
}
} // namespace
