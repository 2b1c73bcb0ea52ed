// Files written whole or not at all: the refusals before any work, and what commit and discard
// leave in the folder.
#include "platform/files/whole_file.h"

#include "platform/files/chosen_files.h"

#include "support/core/temporary_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <signal.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tolvane::platform::files {
namespace {

using test_support::TemporaryFolder;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

std::string readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void writeWholeFile(const std::string& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

void writeThrough(int descriptor, const std::string& content) {
    ASSERT_EQ(::write(descriptor, content.data(), content.size()),
              static_cast<ssize_t>(content.size()));
}

TEST(WholeFile, RefusesATargetItCannotWriteBeforeMakingAnything) {
    struct Case {
        const char* what;
        std::function<std::string(const TemporaryFolder&)> prepare; // returns the target
        Obstacle obstacle;
        std::function<std::string(const TemporaryFolder&)> message;
    };
    const Case cases[] = {
        {"target in a missing folder",
         [](const TemporaryFolder& f) { return f.file("missing/out.txt"); },
         Obstacle::FolderMissing,
         [](const TemporaryFolder& f) {
             return "The folder \"" + f.file("missing") + "\" does not exist.";
         }},
        {"read-only target",
         [](const TemporaryFolder& f) {
             writeWholeFile(f.file("kept.txt"), "the user's old file");
             std::filesystem::permissions(f.file("kept.txt"), std::filesystem::perms::owner_read);
             return f.file("kept.txt");
         },
         Obstacle::TargetReadOnly,
         [](const TemporaryFolder& f) {
             return "The file \"" + f.file("kept.txt") + "\" is read-only.";
         }},
        {"target that is a folder",
         [](const TemporaryFolder& f) {
             std::filesystem::create_directory(f.file("kept.txt"));
             return f.file("kept.txt");
         },
         Obstacle::TargetIsFolder,
         [](const TemporaryFolder& f) { return "\"" + f.file("kept.txt") + "\" is a folder."; }},
    };
    for (const Case& c : cases) {
        TemporaryFolder folder;
        const std::string target = c.prepare(folder);
        const auto before = folder.entries();
        EXPECT_EQ(obstacleTo(target), c.obstacle) << c.what;
        Result<WholeFile> file = WholeFile::begin(target);
        ASSERT_FALSE(file) << c.what;
        EXPECT_EQ(file.error(), c.message(folder)) << c.what;
        EXPECT_EQ(folder.entries(), before) << c.what << ": nothing made";
        if (c.obstacle == Obstacle::TargetReadOnly) {
            EXPECT_EQ(readWholeFile(target), "the user's old file");
        }
    }
}

// Root may write into any folder, so the refusal shows only for an ordinary user.
TEST(WholeFile, RefusesAFolderThatTakesNoNewFiles) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "the superuser may write into a read-only folder";
    }
    TemporaryFolder folder;
    const std::string locked = folder.file("locked");
    std::filesystem::create_directory(locked);
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read |
                                             std::filesystem::perms::owner_exec);
    const std::string target = locked + "/out.txt";
    EXPECT_EQ(obstacleTo(target), Obstacle::FolderNotWritable);
    Result<WholeFile> file = WholeFile::begin(target);
    ASSERT_FALSE(file);
    EXPECT_EQ(file.error(), "The folder \"" + locked + "\" cannot be written to.");
}

// Whatever becomes of a write, the folder holds the target alone afterwards: the new content
// when committed, the old one (or nothing) otherwise.
TEST(WholeFile, CommitReplacesAndDiscardKeepsTheOldFile) {
    struct Case {
        const char* what;
        const char* old; // nullptr: no file at the target before
        std::function<Status(WholeFile&)> finish;
        bool finishes;        // what finish() reports
        const char* expected; // nullptr: no file at the target after
    };
    const Case cases[] = {
        {"commit replaces the old content", "old content", [](WholeFile& f) { return f.commit(); },
         true, "new content"},
        {"commit makes a new file", nullptr, [](WholeFile& f) { return f.commit(); }, true,
         "new content"},
        {"discard keeps the old file", "old content",
         [](WholeFile& f) {
             f.discard();
             return Status::success();
         },
         true, "old content"},
        {"discard makes no file", nullptr,
         [](WholeFile& f) {
             f.discard();
             return Status::success();
         },
         true, nullptr},
        {"a temporary file lost before the commit is not committed", "old content",
         [](WholeFile& f) {
             // A temporary file without a name is lost with its descriptor.
             if (f.temporaryPath().starts_with("/proc/self/fd/"))
                 ::close(f.descriptor());
             else
                 ::unlink(f.temporaryPath().c_str());
             return f.commit();
         },
         false, "old content"},
    };
    for (const Case& c : cases) {
        TemporaryFolder folder;
        const std::string target = folder.file("report.txt");
        if (c.old != nullptr) {
            writeWholeFile(target, c.old);
        }
        {
            Result<WholeFile> file = WholeFile::begin(target);
            ASSERT_TRUE(file) << c.what << ": " << file.error();
            writeThrough(file->descriptor(), "new content");
            EXPECT_EQ(readWholeFile(target), c.old == nullptr ? "" : c.old)
                << c.what << ": the target is untouched while writing";
            const Status finished = c.finish(*file);
            EXPECT_EQ(finished.ok(), c.finishes) << c.what;
        }
        if (c.expected == nullptr) {
            EXPECT_TRUE(folder.entries().empty()) << c.what;
        } else {
            EXPECT_THAT(folder.entries(), ElementsAre("report.txt")) << c.what;
            EXPECT_EQ(readWholeFile(target), c.expected) << c.what;
        }
    }
}

TEST(WholeFile, AnAbandonedFileIsRemovedAndTheOldOneKept) {
    TemporaryFolder folder;
    const std::string target = folder.file("report.txt");
    writeWholeFile(target, "old content");
    {
        Result<WholeFile> file = WholeFile::begin(target);
        ASSERT_TRUE(file);
        writeThrough(file->descriptor(), "half a rep");
        WholeFile moved = std::move(*file); // the moved-from one removes nothing
    }
    EXPECT_THAT(folder.entries(), ElementsAre("report.txt"));
    EXPECT_EQ(readWholeFile(target), "old content");
}

// Libraries that write a file by its name (spreadsheets, PDF) truncate and rewrite the
// temporary file; the commit puts in place what they wrote.
TEST(WholeFile, CommitsWhatAWriterPutUnderTheTemporaryName) {
    TemporaryFolder folder;
    const std::string target = folder.file("book.xlsx");
    writeWholeFile(target, "old");
    Result<WholeFile> file = WholeFile::begin(target);
    ASSERT_TRUE(file);
    writeWholeFile(file->temporaryPath(), "written by name");
    ASSERT_TRUE(file->commit());
    EXPECT_EQ(file->descriptor(), -1);
    EXPECT_EQ(readWholeFile(target), "written by name");
    EXPECT_THAT(folder.entries(), ElementsAre("book.xlsx"));
}

// Where the file system allows it, the temporary file has no name in the folder at all until
// the commit; elsewhere it is hidden beside the target.  Either way two writes never share one.
TEST(WholeFile, TemporaryFilesAreUnseenOrHiddenBesideTheTargetAndUnique) {
    TemporaryFolder folder;
    const std::string target = folder.file("out.txt");
    Result<WholeFile> first = WholeFile::begin(target);
    Result<WholeFile> second = WholeFile::begin(target);
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_NE(first->temporaryPath(), second->temporaryPath());
    for (const std::string& name : folder.entries()) {
        EXPECT_EQ(name.front(), '.') << name;
    }
    writeThrough(first->descriptor(), "first");
    writeWholeFile(second->temporaryPath(), "second");
    ASSERT_TRUE(first->commit());
    EXPECT_EQ(readWholeFile(target), "first");
    ASSERT_TRUE(second->commit());
    EXPECT_EQ(readWholeFile(target), "second");
    EXPECT_THAT(folder.entries(), ElementsAre("out.txt"));
}

TEST(WholeFile, ANewFileGetsThePermissionsOfTheUsersUmask) {
    TemporaryFolder folder;
    const mode_t previous = ::umask(022);
    Result<WholeFile> file = WholeFile::begin(folder.file("out.txt"));
    ::umask(previous);
    ASSERT_TRUE(file);
    ASSERT_TRUE(file->commit());
    struct stat status {};
    ASSERT_EQ(::stat(folder.file("out.txt").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0644u);
}

// A report the user kept private stays private when the program writes it again, whatever
// the umask gives new files.
TEST(WholeFile, AReplacedFileKeepsItsPermissions) {
    TemporaryFolder folder;
    const std::string target = folder.file("report.txt");
    for (const mode_t kept : {mode_t{0600}, mode_t{0640}, mode_t{0664}}) {
        writeWholeFile(target, "old results");
        ASSERT_EQ(::chmod(target.c_str(), kept), 0);
        const mode_t previous = ::umask(022);
        Result<WholeFile> file = WholeFile::begin(target);
        ::umask(previous);
        ASSERT_TRUE(file) << file.error();
        writeThrough(file->descriptor(), "new results");
        ASSERT_TRUE(file->commit());
        struct stat status {};
        ASSERT_EQ(::stat(target.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, kept);
        EXPECT_EQ(readWholeFile(target), "new results");
    }
}

// An output goes only where the user named it.  A symbolic link that leads to a file is written
// through (that file replaced, the link kept) once the user agreed, shown where it leads;
// without that agreement, and always for a link that leads nowhere, nothing is written and the
// message names the full path of the link's file.
TEST(WholeFile, ASymbolicLinkIsWrittenThroughOnlyWithTheUsersAgreement) {
    TemporaryFolder folder;
    std::filesystem::create_directory(folder.file("reports"));
    struct Case {
        const char* what;
        std::string pointsTo; // the link's content
        std::string realFile; // the file it leads to
        bool realFileExists;
        bool agreed;
        Obstacle obstacle;
    };
    const Case cases[] = {
        {"relative link to a file, agreed", "reports/real.txt", folder.file("reports/real.txt"),
         true, true, Obstacle::None},
        {"absolute link to a file, agreed", folder.file("reports/abs.txt"),
         folder.file("reports/abs.txt"), true, true, Obstacle::None},
        {"link to a file, not agreed", "reports/real.txt", folder.file("reports/real.txt"), true,
         false, Obstacle::LinkNotAgreed},
        {"link to a file not there", "reports/new.txt", folder.file("reports/new.txt"), false,
         false, Obstacle::DanglingLink},
        {"link to a file not there, agreed", "reports/new.txt", folder.file("reports/new.txt"),
         false, true, Obstacle::DanglingLink},
    };
    for (const Case& c : cases) {
        forgetChosenFiles();
        std::filesystem::remove(c.realFile);
        if (c.realFileExists)
            writeWholeFile(c.realFile, "old");
        const std::string link = folder.file("link.txt");
        std::filesystem::remove(link);
        std::filesystem::create_symlink(c.pointsTo, link);
        if (c.agreed)
            agreeToWriteThrough(link);
        EXPECT_EQ(obstacleTo(link), c.obstacle) << c.what;
        Result<WholeFile> file = WholeFile::begin(link);
        if (c.obstacle == Obstacle::DanglingLink) {
            ASSERT_FALSE(file) << c.what;
            EXPECT_EQ(file.error(), "\"" + link + "\" is a symbolic link to \"" + c.realFile +
                                        "\", which does not exist; the program makes no file "
                                        "through a link.")
                << c.what;
            EXPECT_FALSE(std::filesystem::exists(c.realFile)) << c.what;
            continue;
        }
        if (c.obstacle == Obstacle::LinkNotAgreed) {
            ASSERT_FALSE(file) << c.what;
            EXPECT_EQ(file.error(), "\"" + link + "\" is a symbolic link to the file \"" +
                                        c.realFile +
                                        "\"; the program writes there only when you agree to "
                                        "it as you choose the file.")
                << c.what;
            EXPECT_EQ(readWholeFile(c.realFile), "old") << c.what;
            continue;
        }
        ASSERT_TRUE(file) << c.what << ": " << file.error();
        writeThrough(file->descriptor(), "new");
        ASSERT_TRUE(file->commit()) << c.what;
        EXPECT_TRUE(std::filesystem::is_symlink(link)) << c.what;
        EXPECT_EQ(std::filesystem::read_symlink(link), std::filesystem::path(c.pointsTo)) << c.what;
        EXPECT_EQ(readWholeFile(c.realFile), "new") << c.what;
    }
    // An agreement is for the file the link led to then: pointed elsewhere, it is asked again.
    forgetChosenFiles();
    writeWholeFile(folder.file("reports/real.txt"), "old");
    writeWholeFile(folder.file("reports/other.txt"), "other");
    const std::string link = folder.file("moved.txt");
    std::filesystem::create_symlink("reports/real.txt", link);
    agreeToWriteThrough(link);
    std::filesystem::remove(link);
    std::filesystem::create_symlink("reports/other.txt", link);
    EXPECT_EQ(obstacleTo(link), Obstacle::LinkNotAgreed);
}

// A file the program reads (the sample, a universe or unit file) is never an output, however
// it is named: the same name, another spelling, a hard link, a symbolic link the user agreed
// to.  The message names the file as it was read.
TEST(WholeFile, AFileTheProgramReadsIsNeverReplaced) {
    TemporaryFolder folder;
    namespace fs = std::filesystem;
    fs::create_directory(folder.file("sub"));
    const std::string sample = folder.file("sample.txt");
    writeWholeFile(sample, "100.00\n");
    fs::create_hard_link(sample, folder.file("hard.txt"));
    fs::create_symlink(sample, folder.file("link.txt"));
    writeWholeFile(folder.file("other.txt"), "other");
    forgetChosenFiles();
    noteFileRead(sample);
    agreeToWriteThrough(folder.file("link.txt"));
    for (const std::string& output : {sample, folder.file("sub/../sample.txt"),
                                      folder.file("hard.txt"), folder.file("link.txt")}) {
        EXPECT_EQ(obstacleTo(output), Obstacle::FileRead) << output;
        Result<WholeFile> file = WholeFile::begin(output);
        ASSERT_FALSE(file) << output;
        EXPECT_EQ(file.error(), "\"" + output + "\" is the file \"" + sample +
                                    "\" that the program reads; an output may not replace it.  "
                                    "Choose another name.");
    }
    EXPECT_EQ(readWholeFile(sample), "100.00\n");
    EXPECT_EQ(obstacleTo(folder.file("other.txt")), Obstacle::None);
    EXPECT_EQ(obstacleTo(folder.file("new.txt")), Obstacle::None);
}

// Whether a file may be replaced is the system's answer for this user (access), not its mode
// bits: in a folder everyone may write to, another user's file readable by all is not this
// user's to replace.  The superuser makes the file and the folder, then a child that has become
// an ordinary user tries; an ordinary user cannot make another user's file.
TEST(WholeFile, AnotherUsersFileInASharedFolderIsNeverReplaced) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only the superuser can make a file of another user to try this on";
    }
    TemporaryFolder folder;
    const std::string shared = folder.file("shared");
    std::filesystem::create_directory(shared);
    ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
    ASSERT_EQ(::chmod(shared.c_str(), 0777), 0);
    const std::string theirs = shared + "/report.txt";
    writeWholeFile(theirs, "another user's report");
    ASSERT_EQ(::chmod(theirs.c_str(), 0644), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // nobody: 65534.  Exit codes: 0 refused with the message, 1 another message, 2 written,
        // 3 could not become nobody, 10 and up another obstacle (10 + its number).
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(3);
        if (const Obstacle found = obstacleTo(theirs); found != Obstacle::TargetNotWritable)
            ::_exit(10 + static_cast<int>(found));
        Result<WholeFile> file = WholeFile::begin(theirs);
        if (file) {
            writeThrough(file->descriptor(), "mine");
            (void)file->commit();
            ::_exit(2);
        }
        ::_exit(file.error() == "You may not write to the file \"" + theirs + "\"." ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(readWholeFile(theirs), "another user's report");
    struct stat status2 {};
    ASSERT_EQ(::stat(theirs.c_str(), &status2), 0);
    EXPECT_EQ(status2.st_uid, 0u);
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(shared))
        left.push_back(entry.path().filename().string());
    EXPECT_THAT(left, ElementsAre("report.txt"));
}

// A save killed before its commit leaves the user's old file whole and nothing beside it: the
// temporary file has no name until the commit gives it one.  A child process starts a save,
// writes a report into the temporary file and is killed.
TEST(WholeFile, ASaveKilledBeforeItsCommitLeavesTheOldFileAndNothingElse) {
    TemporaryFolder folder;
    const std::string target = folder.file("report.txt");
    writeWholeFile(target, "the old report");
    // Only a file system that makes files without a name can keep that promise.
    if (const int probe = ::open(folder.path().c_str(), O_TMPFILE | O_WRONLY, 0600); probe >= 0) {
        ::close(probe);
    } else {
        GTEST_SKIP() << "this file system makes no file without a name";
    }
    for (const bool byName : {false, true}) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Result<WholeFile> file = WholeFile::begin(target);
            if (!file)
                ::_exit(1);
            const std::string report(100000, 'x');
            if (byName)
                writeWholeFile(file->temporaryPath(), report);
            else if (::write(file->descriptor(), report.data(), report.size()) < 0)
                ::_exit(1);
            ::raise(SIGKILL);
            ::_exit(1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended otherwise";
        EXPECT_EQ(readWholeFile(target), "the old report");
        EXPECT_THAT(folder.entries(), ElementsAre("report.txt")) << (byName ? "by name" : "");
    }
}

// A write killed half way leaves its temporary file; the next write into that folder removes
// it.  Files of a process that still runs, other users' names and hidden files of the user's
// own are left alone.
TEST(WholeFile, StaleTemporaryFilesOfDeadRunsAreRemoved) {
    TemporaryFolder folder;
    // A process id that no longer runs: a child that has ended and been waited for.
    const pid_t dead = ::fork();
    if (dead == 0)
        ::_exit(0);
    ASSERT_GT(dead, 0);
    int ignored = 0;
    ASSERT_EQ(::waitpid(dead, &ignored, 0), dead);
    const std::string deadName = ".report.txt.tmp-" + std::to_string(dead) + "-0";
    const std::string aliveName = ".report.txt.tmp-" + std::to_string(::getppid()) + "-3";
    const std::string kept[] = {aliveName, ".profile", ".notes.tmp-12x-1", "report.tmp-1-1",
                                ".tmp-" + std::to_string(dead) + "-2"};
    writeWholeFile(folder.file(deadName), std::string(4096, 'x'));
    for (const std::string& name : kept)
        writeWholeFile(folder.file(name), "the user's");
    Result<WholeFile> file = WholeFile::begin(folder.file("other.txt"));
    ASSERT_TRUE(file) << file.error();
    ASSERT_TRUE(file->commit());
    EXPECT_FALSE(std::filesystem::exists(folder.file(deadName)));
    for (const std::string& name : kept)
        EXPECT_TRUE(std::filesystem::exists(folder.file(name))) << name;
}

// A target name near the file system's 255-byte limit still gets a temporary file.
TEST(WholeFile, ALongTargetNameStillGetsATemporaryFile) {
    TemporaryFolder folder;
    std::string name;
    while (name.size() < 240) {
        name += "\xc3\xa9"; // é, two bytes: the temporary name must not split it
    }
    const std::string target = folder.file(name + ".txt");
    Result<WholeFile> file = WholeFile::begin(target);
    ASSERT_TRUE(file) << file.error();
    writeThrough(file->descriptor(), "x");
    ASSERT_TRUE(file->commit());
    EXPECT_EQ(readWholeFile(target), "x");
}

TEST(WholeFile, ABareFileNameGoesIntoTheCurrentFolder) {
    EXPECT_EQ(folderOf("out.txt"), ".");
    EXPECT_EQ(folderOf("/data/out.txt"), "/data");
    EXPECT_EQ(describe(Obstacle::None, "out.txt"), "");
}

// Two names are one file when the file system reaches one file through them, whether it exists
// yet or not.
TEST(WholeFile, SameTargetComparesNamesAsTheFileSystemReachesThem) {
    TemporaryFolder folder;
    namespace fs = std::filesystem;
    fs::create_directory(folder.file("sub"));
    fs::create_directory_symlink(folder.file("sub"), folder.file("linked-sub"));
    writeWholeFile(folder.file("kept.txt"), "the user's report");
    fs::create_symlink(folder.file("kept.txt"), folder.file("link.txt"));
    fs::create_symlink("new.txt", folder.file("dangling.txt")); // relative, not there yet
    fs::create_hard_link(folder.file("kept.txt"), folder.file("hard.txt"));
    writeWholeFile(folder.file("other.txt"), "another file");
    const struct {
        std::string first;
        std::string second;
        bool same;
    } cases[] = {
        {folder.file("kept.txt"), folder.file("kept.txt"), true},
        {folder.file("kept.txt"), folder.file("sub/../kept.txt"), true},
        {folder.file("kept.txt"), folder.file("./kept.txt"), true},
        {folder.file("kept.txt"), folder.file("link.txt"), true},
        {folder.file("kept.txt"), folder.file("hard.txt"), true},
        {folder.file("kept.txt"), folder.file("other.txt"), false},
        {folder.file("kept.txt"), folder.file("kept"), false},
        // names of files not yet written
        {folder.file("new.txt"), folder.file("sub/../new.txt"), true},
        {folder.file("sub/new.txt"), folder.file("linked-sub/new.txt"), true},
        {folder.file("dangling.txt"), folder.file("new.txt"), true},
        {folder.file("new.txt"), folder.file("sub/new.txt"), false},
        {folder.file("new.txt"), folder.file("kept.txt"), false},
        {folder.file("missing/new.txt"), folder.file("missing/./new.txt"), true},
        {"", "", false},
        {"", folder.file("kept.txt"), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sameTarget(c.first, c.second), c.same) << c.first << " | " << c.second;
        EXPECT_EQ(sameTarget(c.second, c.first), c.same) << c.second << " | " << c.first;
    }
}

} // namespace
} // namespace tolvane::platform::files
