// The RHC selection reads its unit file like every text the program reads: an identifier saved
// by an older editor in Windows-1252 reaches the summary as the same letters in UTF-8, and a
// byte-order mark does not become part of the first identifier.
#include "randomnumbers/rhc_run.h"

#include "support/core/file_contents.h"
#include "support/core/temporary_folder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace tolvane;
using namespace tolvane::randomnumbers;
using test_support::TemporaryFolder;
using test_support::writeWholeFile;

// A selection of `count` primary units from the unit file at `path`, with typed seeds.
RhcRunOutcome selectFromTextFile(const std::string& path, const std::string& count) {
    RhcRunInputs inputs;
    inputs.primaryCountText = count;
    inputs.seeds = RhcSeedChoice::Both;
    inputs.seed1Text = "1234.5";
    inputs.seed2Text = "678.25";
    inputs.input = RhcInputFormat::TextFile;
    inputs.inputFileName = path;
    state::RandomNumberState state;
    return runRhcSelection(inputs, {}, state);
}

TEST(RhcSelectionTextInput, IdentifiersAreDecodedLikeEveryText) {
    TemporaryFolder folder;
    const std::string path = folder.file("units.txt");
    // "\xEF\xBB\xBF" a byte-order mark; "\xFC" is u-umlaut in Windows-1252.
    writeWholeFile(path, "\xEF\xBB\xBFNorth Clinic   12 4500\r\nM\xFCller Ward   8 3200\r\n"
                         "East Ward 7   3 950\r\n");
    const RhcRunOutcome outcome = selectFromTextFile(path, "3"); // every unit is drawn
    ASSERT_TRUE(outcome.completed()) << *outcome.refusal;
    std::vector<std::string> ids;
    for (const auto& entry : outcome.entries) {
        ids.push_back(entry.id.substr(0, entry.id.find_last_not_of(' ') + 1));
    }
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::string>{"East Ward 7", "M\xC3\xBCller Ward", "North Clinic"}));
}

TEST(RhcSelectionTextInput, AFileThatCannotBeReadIsNotFound) {
    TemporaryFolder folder;
    // A folder is named with the system's reason.
    const std::pair<std::string, std::string> cases[] = {
        {folder.file("none.txt"), "Input file not found.  Re-enter."},
        {folder.path().string(),
         "Input file not found.  Re-enter.  The system's reason: Is a directory."}};
    for (const auto& [path, refusal] : cases) {
        const RhcRunOutcome outcome = selectFromTextFile(path, "1");
        ASSERT_FALSE(outcome.completed()) << path;
        EXPECT_EQ(*outcome.refusal, refusal) << path;
    }
}

} // namespace
