// Files written whole or not at all: the refusals before any work, and what commit and discard
// leave in the folder.
#include "platform/files/whole_file.h"

#include "support/core/temporary_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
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
        {"a temporary file removed from under it is not committed", "old content",
         [](WholeFile& f) {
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

TEST(WholeFile, TemporaryFilesAreHiddenBesideTheTargetAndUnique) {
    TemporaryFolder folder;
    const std::string target = folder.file("out.txt");
    Result<WholeFile> first = WholeFile::begin(target);
    Result<WholeFile> second = WholeFile::begin(target);
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_NE(first->temporaryPath(), second->temporaryPath());
    for (const WholeFile* file : {&*first, &*second}) {
        const std::filesystem::path temporary(file->temporaryPath());
        EXPECT_EQ(temporary.parent_path(), folder.path());
        EXPECT_EQ(temporary.filename().string().front(), '.');
    }
    EXPECT_EQ(folder.entries().size(), 2u);
    EXPECT_THAT(
        folder.entries(),
        UnorderedElementsAre(std::filesystem::path(first->temporaryPath()).filename().string(),
                             std::filesystem::path(second->temporaryPath()).filename().string()));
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

// Writing to a symbolic link replaces the file it points to, relative or absolute, even one
// that does not exist yet; the link stays a link.
TEST(WholeFile, ASymbolicLinkIsWrittenThrough) {
    TemporaryFolder folder;
    std::filesystem::create_directory(folder.file("reports"));
    struct Case {
        const char* what;
        std::string pointsTo; // the link's content
        std::string realFile; // the file it leads to
        bool realFileExists;
    };
    const Case cases[] = {
        {"relative link to a file", "reports/real.txt", folder.file("reports/real.txt"), true},
        {"absolute link to a file", folder.file("reports/abs.txt"), folder.file("reports/abs.txt"),
         true},
        {"link to a file not yet made", "reports/new.txt", folder.file("reports/new.txt"), false},
    };
    for (const Case& c : cases) {
        if (c.realFileExists)
            writeWholeFile(c.realFile, "old");
        const std::string link = folder.file("link.txt");
        std::filesystem::remove(link);
        std::filesystem::create_symlink(c.pointsTo, link);
        Result<WholeFile> file = WholeFile::begin(link);
        ASSERT_TRUE(file) << c.what << ": " << file.error();
        EXPECT_EQ(std::filesystem::path(file->temporaryPath()).parent_path(),
                  std::filesystem::path(folder.file("reports")))
            << c.what;
        writeThrough(file->descriptor(), "new");
        ASSERT_TRUE(file->commit()) << c.what;
        EXPECT_TRUE(std::filesystem::is_symlink(link)) << c.what;
        EXPECT_EQ(std::filesystem::read_symlink(link), std::filesystem::path(c.pointsTo)) << c.what;
        EXPECT_EQ(readWholeFile(c.realFile), "new") << c.what;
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
