// Where the user guide is looked for, and the messages that name those places.
#include "shell/user_guide.h"

#include <gtest/gtest.h>

namespace {

using namespace tolvane::shell;

TEST(UserGuide, CurrentFolderFirstThenTheProgramFolder) {
    // The order is the order of search, so a guide in the current folder comes before the
    // program's own.
    EXPECT_EQ(userGuideCandidates("/home/ann/audits", "/opt/tolvane"),
              (std::vector<std::string>{"/home/ann/audits/UserGuide2007.pdf",
                                        "/opt/tolvane/UserGuide2007.pdf"}));
    // The same folder given twice yields one candidate, which also keeps a path from appearing
    // twice in the not-found message.
    EXPECT_EQ(userGuideCandidates("/opt/tolvane", "/opt/tolvane"),
              (std::vector<std::string>{"/opt/tolvane/UserGuide2007.pdf"}));
    EXPECT_EQ(userGuideCandidates("/", "/opt/tolvane"),
              (std::vector<std::string>{"/UserGuide2007.pdf", "/opt/tolvane/UserGuide2007.pdf"}))
        << "a root folder gives no doubled separator";
    // An empty current folder is left out. Joining it with the file name would give
    // /UserGuide2007.pdf, a path in the root folder.
    EXPECT_EQ(userGuideCandidates("", "/opt/tolvane"),
              (std::vector<std::string>{"/opt/tolvane/UserGuide2007.pdf"}));
}

TEST(UserGuide, AnInstalledProgramAlsoLooksInItsDataFolder) {
    // The install lays the program out as PREFIX/bin/tolvane and the guide as
    // PREFIX/share/tolvane/UserGuide2007.pdf.
    EXPECT_EQ(
        userGuideCandidates("/home/ann", "/usr/local/bin"),
        (std::vector<std::string>{"/home/ann/UserGuide2007.pdf", "/usr/local/bin/UserGuide2007.pdf",
                                  "/usr/local/share/tolvane/UserGuide2007.pdf"}));
    // The closing slash is ignored: /usr/bin/ loses its last folder, bin, and /usr gains
    // share/tolvane.
    EXPECT_EQ(installedDataFolder("/usr/bin/"), "/usr/share/tolvane");
    // Here the prefix is the root itself, so the result starts with a single slash.
    EXPECT_EQ(installedDataFolder("/bin"), "/share/tolvane");
    // The whole last folder name must be bin; an ending such as that of cabin is not enough. An
    // empty result means there is no data folder to search.
    EXPECT_EQ(installedDataFolder("/opt/cabin"), "") << "only a folder named bin";
    EXPECT_EQ(installedDataFolder("bin"), "") << "a bare name has no prefix";
    EXPECT_EQ(installedDataFolder("/home/ann/build"), "");
}

TEST(UserGuide, MessagesNameThePaths) {
    // The paths are listed in the order given, one to a line, with no line break after the last.
    EXPECT_EQ(userGuideNotFoundMessage({"/a/UserGuide2007.pdf", "/b/UserGuide2007.pdf"}),
              "The user guide UserGuide2007.pdf was not found.  It was looked for as:\n"
              "/a/UserGuide2007.pdf\n/b/UserGuide2007.pdf");
    EXPECT_EQ(userGuideNoViewerMessage("/a/UserGuide2007.pdf"),
              "The user guide /a/UserGuide2007.pdf could not be opened.  No program for viewing "
              "PDF files was found.");
}

} // namespace
