// Where the reader confines itself: what holds with Landlock and on a kernel without it, what it
// gets of the program (its environment, its descriptors), that it reads nothing when it cannot
// be confined, and that it ends with the program.
#include "platform/database/database.h"
#include "platform/isolation/child_stream.h"
#include "platform/isolation/file_rules.h"
#include "platform/isolation/sandbox.h"
#include "platform/isolation/sanitized_build.h"
#include "platform/workbook/workbook.h"

#include "support/core/file_contents.h"
#include "support/core/fixtures.h"
#include "support/core/library_entry_watch.h"
#include "support/core/temporary_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <string>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace tolvane::platform::isolation {
namespace {

using Kind = ChildOutcome::Kind;
using test_support::TemporaryFolder;

struct Read {
    ChildOutcome outcome;
    std::vector<PlainRecord> records;
};

// The reading of a small workbook by a reader whose library does `act`, the stand-in having
// done `atStart` as the reader started.
Read readWith(const std::string& act, const std::string& argument, const std::string& atStart) {
    const test_support::LibraryTakeover takeover(act, argument, atStart);
    const test_support::EnteringJob entering;
    ChildStream stream(entering.job(), defaultLimits(), {}, entering.file());
    Read read;
    while (const PlainRecord* record = stream.next())
        read.records.push_back(*record);
    read.outcome = stream.outcome();
    return read;
}

std::string textOf(const PlainRecord& record, std::size_t index) {
    const auto* text = index < record.size() ? std::get_if<std::string>(&record[index]) : nullptr;
    return text != nullptr ? *text : std::string();
}

// An environment variable set for the life of the object, then as it was.
class Setting {
public:
    Setting(const char* name, const std::string& value) : name_(name) {
        if (const char* before = std::getenv(name))
            before_ = before;
        ::setenv(name, value.c_str(), 1);
    }
    ~Setting() {
        if (before_)
            ::setenv(name_, before_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;

private:
    const char* name_;
    std::optional<std::string> before_;
};

// The kernels the reader is tried on: this one as it is, and one without Landlock, where the
// system-call filter alone holds.
const char* const kKernels[] = {"", "no-landlock"};

// A confined reader looks at no path: neither the metadata nor the contents of a private file,
// of a folder, of the program's memory, environment or maps, nor of its own /proc, through any
// call that names a path, with Landlock or without it.  Each is refused (statx as absent, so
// that the C library asks fstat), and the read goes on.
TEST(Confinement, NoPathIsLookedAtWithOrWithoutLandlock) {
    TemporaryFolder folder;
    const std::string secret = folder.file("id_key");
    test_support::writeWholeFile(secret, "PRIVATE KEY");
    ASSERT_EQ(::chmod(secret.c_str(), 0600), 0);
    const std::string paths[] = {secret,
                                 folder.path().string(),
                                 "/proc/{program}/mem",
                                 "/proc/{program}/environ",
                                 "/proc/{program}/maps",
                                 "/proc/self/maps",
                                 "/etc/passwd"};
    const std::string calls[] = {
        "stat",        "lstat",        "newfstatat", "newfstatat-empty-path-flag",
        "statx",       "access",       "faccessat",  "faccessat2",
        "readlink",    "readlinkat",   "open",       "openat",
        "openat-path", "openat-folder"};
    for (const char* kernel : kKernels)
        for (const std::string& call : calls)
            for (const std::string& path : paths) {
                const Read read = readWith("look-at-path", call + ":" + path, kernel);
                const std::string refused = call + (call == "statx" ? "=-38" : "=-13");
                ASSERT_FALSE(read.records.empty()) << kernel << " " << call << " " << path;
                EXPECT_EQ(textOf(read.records[0], 1), refused)
                    << kernel << " " << call << " " << path;
                EXPECT_EQ(read.outcome.kind, Kind::Passed) << kernel << " " << call << " " << path;
            }
}

// The name the reader's libraries open the input by opens it, to read, and shows its metadata
// (as fstat would); it is looked at no other way: not where it leads, not as a place (O_PATH)
// or a folder.
TEST(Confinement, TheInputsNameOpensItToReadOnly) {
    const std::string held = heldName(5);
    for (const char* kernel : kKernels) {
        for (const std::string call :
             {"open", "openat", "stat", "lstat", "newfstatat", "access", "faccessat"}) {
            const Read read = readWith("look-at-path", call + ":" + held, kernel);
            ASSERT_FALSE(read.records.empty()) << kernel << " " << call;
            EXPECT_EQ(textOf(read.records[0], 1), call + "=0") << kernel;
        }
        for (const std::string call : {"readlink", "readlinkat", "openat-path", "openat-folder"}) {
            const Read read = readWith("look-at-path", call + ":" + held, kernel);
            ASSERT_FALSE(read.records.empty()) << kernel << " " << call;
            EXPECT_EQ(textOf(read.records[0], 1), call + "=-13") << kernel;
        }
    }
}

// The reader starts with an environment of its own: none of the program's settings (a secret,
// its locale folders, its home), and the converters' folders only where they are folders.
TEST(Confinement, TheReaderGetsNoneOfTheProgramsSettings) {
    TemporaryFolder folder;
    const Setting secret("TOLVANE_TEST_SECRET", "hunter2");
    const Setting locales("LOCPATH", "/");
    const Setting converters("GCONV_PATH", "/etc/hostname:relative::" + folder.path().string() +
                                               ":/no/such/folder");
    const Read read = readWith("environment", "", "");
    ASSERT_EQ(read.outcome.kind, Kind::Passed);
    std::vector<std::string> names;
    for (const PlainRecord& record : read.records) {
        const std::string setting = textOf(record, 1);
        names.push_back(setting.substr(0, setting.find('=')));
        if (names.back() == "GCONV_PATH") {
            EXPECT_EQ(setting, "GCONV_PATH=" + folder.path().string());
        }
    }
    std::sort(names.begin(), names.end());
    std::vector<std::string> expected{"ASAN_OPTIONS",
                                      "GCONV_PATH",
                                      "LD_PRELOAD",
                                      "TOLVANE_STAND_IN_ACT",
                                      "TOLVANE_STAND_IN_ARGUMENT",
                                      "TOLVANE_STAND_IN_AT_START"};
    if (kSanitized) // the program's own sanitizer options, where it has them
        for (const char* name : {"UBSAN_OPTIONS", "LSAN_OPTIONS"})
            if (std::getenv(name) != nullptr)
                expected.emplace_back(name);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
}

// A setting that names no folder, or the root, changes nothing: the files read as ever, and
// no other file opens to the reader.
TEST(Confinement, SettingsThatNameNoFolderChangeNothing) {
    TemporaryFolder folder;
    const std::string secret = folder.file("id_key");
    test_support::writeWholeFile(secret, "PRIVATE KEY");
    const std::string xls = test_support::fixturePath("workbook/long-list-active-second-sheet.xls");
    const std::string accdb = test_support::fixturePath("access/a-sample-database.accdb");
    for (const std::string value : {"/etc/hostname", "/", "relative", ":"}) {
        const Setting locales("LOCPATH", value);
        const Setting converters("GCONV_PATH", value);
        const auto workbook = workbook::openWorkbook(xls);
        EXPECT_TRUE(workbook) << value << ": " << workbook.error();
        const auto database = database::openDatabase(accdb);
        EXPECT_TRUE(database) << value << ": " << database.error();
        const Read read = readWith("look-at-path", "open:" + secret, "");
        ASSERT_FALSE(read.records.empty()) << value;
        EXPECT_EQ(textOf(read.records[0], 1), "open=-13") << value;
    }
}

// What one forked test process tried under Landlock's rules alone, each as 0 or the errno.
struct LandlockTries {
    int applied = -1;
    int secret = -1;
    int programsEnvironment = -1;
    int ownStatus = -1;
    int writeInput = -1;
    int truncateInput = -1;
    int signalProgram = -1;
};

int errnoOf(long result) {
    return result < 0 ? errno : 0;
}

LandlockTries tryUnderLandlock(const std::string& secret, const std::string& input) {
    int ends[2];
    if (::pipe(ends) != 0)
        return {};
    const pid_t program = ::getpid();
    const pid_t child = ::fork();
    if (child == 0) {
        LandlockTries tries;
        ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
        tries.applied = forbidFiles() == FileRules::Applied ? 0 : 1;
        tries.secret = errnoOf(::open(secret.c_str(), O_RDONLY));
        tries.programsEnvironment =
            errnoOf(::open(("/proc/" + std::to_string(program) + "/environ").c_str(), O_RDONLY));
        tries.ownStatus = errnoOf(::open("/proc/self/status", O_RDONLY));
        tries.writeInput = errnoOf(::open(input.c_str(), O_WRONLY));
        tries.truncateInput = errnoOf(::truncate(input.c_str(), 0));
        tries.signalProgram = errnoOf(::kill(program, 0));
        (void)!::write(ends[1], &tries, sizeof tries);
        ::_exit(0);
    }
    ::close(ends[1]);
    LandlockTries tries;
    const bool read = ::read(ends[0], &tries, sizeof tries) == sizeof tries;
    ::close(ends[0]);
    ::waitpid(child, nullptr, 0);
    return read ? tries : LandlockTries{};
}

// Landlock's rules hold alone, should the filter ever be loosened: no file opens by name (a
// private one, the program's /proc, the reader's own), the file read is not written or emptied
// through its name, and no signal reaches the program.
TEST(Confinement, LandlockAloneForbidsEveryFile) {
    const int version = landlockVersion();
    if (version == 0)
        GTEST_SKIP() << "this kernel has no Landlock";
    TemporaryFolder folder;
    const std::string secret = folder.file("id_key");
    const std::string input = folder.file("book.xls");
    test_support::writeWholeFile(secret, "PRIVATE KEY");
    test_support::writeWholeFile(input, "the user's evidence");
    const LandlockTries tries = tryUnderLandlock(secret, input);
    EXPECT_EQ(tries.applied, 0);
    EXPECT_EQ(tries.secret, EACCES);
    EXPECT_EQ(tries.programsEnvironment, EACCES);
    EXPECT_EQ(tries.ownStatus, EACCES);
    EXPECT_EQ(tries.writeInput, EACCES);
    if (version >= 3) { // truncating is a right of its own from version 3
        EXPECT_EQ(tries.truncateInput, EACCES);
    }
    if (version >= 6) { // signals are scoped from version 6
        EXPECT_EQ(tries.signalProgram, EPERM);
    }
    EXPECT_EQ(test_support::readWholeFile(input), "the user's evidence");
}

// Confinement that cannot be completed is told, never passed over: with Landlock's layers full
// its rules cannot be added, and the child does not go on as if confined.
TEST(Confinement, AFailedLandlockSetUpFailsTheConfinement) {
    if (landlockVersion() == 0)
        GTEST_SKIP() << "this kernel has no Landlock";
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
        const std::uint64_t executing = 1;
        for (int layer = 0; layer < 16; ++layer) {
            const long ruleset =
                ::syscall(SYS_landlock_create_ruleset, &executing, sizeof executing, 0);
            if (ruleset < 0 || ::syscall(SYS_landlock_restrict_self, ruleset, 0) != 0)
                ::_exit(2);
            ::close(static_cast<int>(ruleset));
        }
        const Confinement confinement = confineReadingChild(ends[1], {-1, -1});
        const char said = confinement == Confinement::Failed ? 'F' : 'C';
        (void)!::write(ends[1], &said, 1);
        ::_exit(0);
    }
    ::close(ends[1]);
    char said = 0;
    EXPECT_EQ(::read(ends[0], &said, 1), 1);
    ::close(ends[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_EQ(said, 'F');
}

// A reader that cannot confine itself reads nothing: on a kernel without the system-call
// filter, where the filter cannot be loaded, or where Landlock's rules cannot be added.
// Without Landlock the filter alone holds and the reader reads.
TEST(Confinement, AReaderThatCannotConfineItselfReadsNothing) {
    struct Case {
        const char* atStart;
        std::optional<Kind> refused; // nothing: the reader reads
    };
    const Case cases[] = {
        {"no-filter", Kind::Unconfined},
        {"filter-fails", Kind::CannotConfine},
        {"landlock-full", Kind::CannotConfine},
        {"no-landlock", std::nullopt},
    };
    for (const Case& c : cases) {
        if (std::string(c.atStart) == "landlock-full" && landlockVersion() == 0)
            continue;
        const Read read = readWith("two-rows", "1,2", c.atStart);
        if (c.refused) {
            EXPECT_EQ(read.outcome.kind, *c.refused) << c.atStart;
            EXPECT_TRUE(read.records.empty()) << c.atStart;
        } else {
            EXPECT_EQ(read.outcome.kind, Kind::Passed) << c.atStart;
            EXPECT_EQ(read.records.size(), 3u) << c.atStart;
        }
    }
}

// The reader keeps no descriptor but its own: none of the program's reaches it as it starts,
// even one not marked to close, and one its libraries opened before it was confined is closed.
TEST(Confinement, TheReaderStartsAndReadsWithItsOwnDescriptorsOnly) {
    TemporaryFolder folder;
    const int programs = ::open(folder.file("program.log").c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(programs, 0);
    ASSERT_EQ(::dup2(programs, 40), 40); // not closed on exec
    const PlainRecord own{std::int64_t{0}, std::int64_t{1}, std::int64_t{2},
                          std::int64_t{3}, std::int64_t{4}, std::int64_t{5}};
    const Read atStart = readWith("descriptors-at-start", "", "note-descriptors");
    ASSERT_FALSE(atStart.records.empty());
    EXPECT_EQ(atStart.records[0], own);
    const Read confined = readWith("list-descriptors", "", "open-descriptor");
    ASSERT_FALSE(confined.records.empty());
    EXPECT_EQ(confined.records[0], own);
    ::close(programs);
    ::close(40);
}

// Whether the process is gone (or only waits to be reaped).
bool ended(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line))
        return true;
    const auto close = line.rfind(')');
    return close != std::string::npos && close + 2 < line.size() &&
           (line[close + 2] == 'Z' || line[close + 2] == 'X');
}

// A reader whose program is killed ends with it, though it would wait for ever.
TEST(Confinement, TheReaderEndsWithItsProgram) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const pid_t program = ::fork();
    if (program == 0) {
        ::close(ends[0]);
        const test_support::LibraryTakeover takeover("own-id-then-pause");
        const test_support::EnteringJob entering;
        ChildStream stream(entering.job(), defaultLimits(), {}, entering.file());
        const PlainRecord* first = stream.next();
        const std::int64_t reader =
            first != nullptr && !first->empty() && std::holds_alternative<std::int64_t>((*first)[0])
                ? std::get<std::int64_t>((*first)[0])
                : 0;
        (void)!::write(ends[1], &reader, sizeof reader);
        for (;;)
            ::pause();
    }
    ::close(ends[1]);
    std::int64_t reader = 0;
    const bool told = ::read(ends[0], &reader, sizeof reader) == sizeof reader;
    ::close(ends[0]);
    ::kill(program, SIGKILL);
    ::waitpid(program, nullptr, 0);
    ASSERT_TRUE(told && reader > 0);
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!ended(static_cast<pid_t>(reader)) && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const bool gone = ended(static_cast<pid_t>(reader));
    if (!gone)
        ::kill(static_cast<pid_t>(reader), SIGKILL);
    EXPECT_TRUE(gone);
}

} // namespace
} // namespace tolvane::platform::isolation
