// Naming the help file: one separator between the program folder and the name, never two.
#include "shell/context_ids.h"
#include "state/program_state.h"

#include <gtest/gtest.h>

namespace {

using namespace tolvane::shell;

// A separator is added unless the folder, blanks aside, already ends in one; both slash forms
// count, so a bare root gets no second one.
TEST(HelpFile, OneSeparatorBetweenFolderAndName) {
    EXPECT_EQ(helpFilePath("/opt/tolvane"), "/opt/tolvane/TolvaneV3.HLP");
    EXPECT_EQ(helpFilePath("/"), "/TolvaneV3.HLP");
    EXPECT_EQ(helpFilePath(R"(C:\)"), R"(C:\TolvaneV3.HLP)");
    EXPECT_EQ(helpFilePath("/opt/tolvane/ "), "/opt/tolvane/ TolvaneV3.HLP")
        << "the test trims blanks, the name keeps the folder as given";
}

TEST(HelpFile, SetAppHelpAndQuitHelpAreRecorded) {
    tolvane::state::resetProgramState();
    SetAppHelp(0, "/opt/tolvane");
    // A reference into the shared program state, so the later checks see what QuitHelp changes.
    // The resets at both ends keep this record apart from other tests.
    const auto& help = tolvane::state::programState().Help;
    EXPECT_EQ(help.HelpOwnerWindow, 0);
    EXPECT_EQ(help.AppHelpFile, "/opt/tolvane/TolvaneV3.HLP");
    EXPECT_FALSE(help.HelpQuitSent);
    ShowHelpTopic(200);
    QuitHelp();
    EXPECT_TRUE(help.HelpQuitSent);
    tolvane::state::resetProgramState();
}

} // namespace
