// The private copy that the child and the program both read: it keeps the bytes it was taken
// with whatever happens to the file, and tells when the file is no longer the one copied.
#include "platform/isolation/file_snapshot.h"

#include "support/core/file_contents.h"
#include "support/core/temporary_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <sys/stat.h>

namespace tolvane::platform::isolation {
namespace {

using test_support::readWholeFile;
using test_support::TemporaryFolder;
using test_support::writeWholeFile;

// Each case takes a copy of the same file, changes the file, then asks two things: that the copy
// still holds the first bytes, and whether checkUnchanged() tells the change. The first two cases
// must pass that check, so that merely reading the file does not count as a change.
TEST(FileSnapshot, KeepsItsBytesAndTellsEachWayTheFileChanges) {
    struct Case {
        const char* what;
        std::function<void(const std::string& path)> change;
        bool stillTheSame;
    };
    const std::string taken = "item value\n1 10\n2 20\n";
    const Case cases[] = {
        {"left alone", [](const std::string&) {}, true},
        {"read again", [](const std::string& path) { (void)readWholeFile(path); }, true},
        {"renamed over",
         [](const std::string& path) {
             writeWholeFile(path + ".new", "item value\n1 99\n");
             // A failed ASSERT here leaves only the lambda, which must therefore return void; the
             // loop still goes on to its own checks.
             ASSERT_EQ(std::rename((path + ".new").c_str(), path.c_str()), 0);
         },
         false},
        {"rewritten in place",
         [](const std::string& path) { writeWholeFile(path, "item value\n1 10\n2 20\n3 30\n"); },
         false},
        {"removed", [](const std::string& path) { ASSERT_EQ(std::remove(path.c_str()), 0); },
         false},
        {"its time of last change moved, as a rewrite of the same length may leave it",
         [](const std::string& path) {
             // The first entry is the access time, left as it is by UTIME_OMIT; the second sets
             // the modification time to a billion seconds after the epoch. Bytes and length stay
             // equal, so comparing those alone would miss this case.
             const timespec times[2] = {{0, UTIME_OMIT}, {1'000'000'000, 0}};
             ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
         },
         false},
    };
    for (const Case& c : cases) {
        TemporaryFolder folder;
        const std::string path = folder.file("data.txt");
        writeWholeFile(path, taken);
        auto snapshot = FileSnapshot::take(path);
        ASSERT_TRUE(snapshot) << c.what << ": " << snapshot.error();
        EXPECT_EQ(snapshot->original(), path);
        c.change(path);
        // Read after the change, so even the removed file's bytes must still come from the copy.
        EXPECT_EQ(readWholeFile(snapshot->path()), taken) << c.what;
        const Status unchanged = snapshot->checkUnchanged();
        EXPECT_EQ(unchanged.ok(), c.stillTheSame) << c.what;
        if (!c.stillTheSame) {
            // The message names the file chosen, not the copy, and is the same for a removed file
            // as for a rewritten one.
            EXPECT_EQ(unchanged.error(),
                      "The file \"" + path +
                          "\" changed while it was being read; nothing was read from it. Open it "
                          "again once it is no longer being saved or copied.")
                << c.what;
        }
    }
}

// Sets an environment variable for the life of the object.
class EnvironmentSet {
public:
    EnvironmentSet(const char* name, const std::string& value) : name_(name) {
        // The old value is copied before setenv, which may invalidate the pointer getenv gave.
        if (const char* old = std::getenv(name))
            old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    // A variable that was not set is removed again rather than left empty, since the two can mean
    // different things to a program.
    ~EnvironmentSet() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    EnvironmentSet(const EnvironmentSet&) = delete;
    EnvironmentSet& operator=(const EnvironmentSet&) = delete;

private:
    // Not owned: the name must outlive the object, as a string literal does.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(FileSnapshot, AFileThatCannotBeCopiedIsRefusedWithTheReason) {
    TemporaryFolder folder;
    const std::string missing = folder.file("missing.xls");
    auto none = FileSnapshot::take(missing);
    ASSERT_FALSE(none);
    EXPECT_EQ(none.error(), "The file \"" + missing + "\" cannot be opened.");

    const std::string path = folder.file("data.xls");
    writeWholeFile(path, "bytes");
    const std::string nowhere = folder.file("no-such-folder");
    // Declared after the folder, so it is destroyed first and TMPDIR is restored before the folder
    // goes. The file itself can be read here, which leaves the missing temporary folder as the
    // cause of the refusal.
    const EnvironmentSet temporary("TMPDIR", nowhere);
    auto noRoom = FileSnapshot::take(path);
    ASSERT_FALSE(noRoom);
    EXPECT_EQ(noRoom.error(),
              "The file \"" + path +
                  "\" cannot be read: the program could not copy it into the temporary folder \"" +
                  nowhere + "\" to read it safely (No such file or directory).");
}

} // namespace
} // namespace tolvane::platform::isolation
