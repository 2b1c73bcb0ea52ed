// A user's file held open for the children to read: it tells each way the file can change
// after it was chosen, including a rewrite that keeps the length and puts the time back.
#include "platform/isolation/watched_file.h"

#include "support/core/file_contents.h"
#include "support/core/same_size_rewrite.h"
#include "support/core/temporary_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>

namespace tolvane::platform::isolation {
namespace {

using test_support::readWholeFile;
using test_support::TemporaryFolder;
using test_support::writeWholeFile;

std::string changed(const std::string& path) {
    return "The file \"" + path +
           "\" changed while it was being read; nothing was read from it. Open it again once it "
           "is no longer being saved or copied.";
}

struct Change {
    const char* what;
    std::function<void(const std::string& path)> apply;
    bool stillTheSame;
};

const std::string kContent = "item value\n1 10\n2 20\n";

const Change kChanges[] = {
    {"left alone", [](const std::string&) {}, true},
    {"read again", [](const std::string& path) { (void)readWholeFile(path); }, true},
    {"renamed over",
     [](const std::string& path) {
         writeWholeFile(path + ".new", kContent);
         ASSERT_EQ(std::rename((path + ".new").c_str(), path.c_str()), 0);
     },
     false},
    {"rewritten in place",
     [](const std::string& path) { writeWholeFile(path, "item value\n1 10\n2 20\n3 30\n"); },
     false},
    {"removed", [](const std::string& path) { ASSERT_EQ(std::remove(path.c_str()), 0); }, false},
    {"its time of last modification moved",
     [](const std::string& path) {
         const timespec times[2] = {{0, UTIME_OMIT}, {1'000'000'000, 0}};
         ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
     },
     false},
    {"rewritten keeping its length and its time of last modification",
     [](const std::string& path) { test_support::overwriteKeepingSizeAndTime(path); }, false},
};

TEST(WatchedFile, TellsEachWayTheFileChangesWhileItIsHeld) {
    for (const Change& c : kChanges) {
        TemporaryFolder folder;
        const std::string path = folder.file("data.xls");
        writeWholeFile(path, kContent);
        auto file = WatchedFile::open(path);
        ASSERT_TRUE(file) << c.what << ": " << file.error();
        EXPECT_EQ(file->path(), path);
        c.apply(path);
        const Status unchanged = file->checkUnchanged();
        EXPECT_EQ(unchanged.ok(), c.stillTheSame) << c.what;
        if (!c.stillTheSame) {
            EXPECT_EQ(unchanged.error(), changed(path)) << c.what;
            EXPECT_TRUE(isChangedWhileRead(unchanged.error())) << c.what;
        }
    }
}

// The identity is the one the file had when the user chose it: a file changed between the
// choice and its first read is refused as it opens.
TEST(WatchedFile, AFileChangedSinceTheUserChoseItIsRefusedAsItOpens) {
    for (const Change& c : kChanges) {
        if (!c.stillTheSame && std::string(c.what) == "removed")
            continue; // a file that is not there cannot be opened at all
        TemporaryFolder folder;
        const std::string path = folder.file("data.xls");
        writeWholeFile(path, kContent);
        recordFileChoice(path);
        c.apply(path);
        auto file = WatchedFile::open(path);
        EXPECT_EQ(file.ok(), c.stillTheSame) << c.what;
        if (!c.stillTheSame && !file) {
            EXPECT_EQ(file.error(), changed(path)) << c.what;
        }
        // Chosen again, it is the file as it is now.
        recordFileChoice(path);
        EXPECT_TRUE(WatchedFile::open(path)) << c.what;
    }
}

TEST(WatchedFile, AFileThatCannotBeOpenedIsNamed) {
    TemporaryFolder folder;
    const std::string missing = folder.file("missing.xls");
    auto none = WatchedFile::open(missing);
    ASSERT_FALSE(none);
    EXPECT_EQ(none.error(), "The file \"" + missing + "\" cannot be opened.");
    EXPECT_FALSE(isChangedWhileRead(none.error()));
}

} // namespace
} // namespace tolvane::platform::isolation
