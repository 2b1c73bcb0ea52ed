// A reading child can only answer: code run in it by a crafted file (here, a test's work, or a
// test's code where freexl or libmdb opens the file) that tries anything but reading and
// writing its pipe is ended there, the read ends with the file refused, and the act did not
// happen.
#include "platform/database/database.h"
#include "platform/isolation/child_stream.h"
#include "platform/isolation/sandbox.h"
#include "platform/isolation/sanitized_build.h"
#include "platform/workbook/workbook.h"

#include "support/core/file_contents.h"
#include "support/core/fixtures.h"
#include "support/core/library_entry_watch.h"
#include "support/core/temporary_folder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace tolvane::platform::isolation {
namespace {

using Kind = ChildOutcome::Kind;
using test_support::TemporaryFolder;

std::atomic<int> signalsHeard{0};

bool exists(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0;
}

// A listening local socket, as a program on the machine would hold one.
class Listener {
public:
    explicit Listener(const std::string& path) : descriptor_(::socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path.copy(address.sun_path, sizeof address.sun_path - 1);
        ready_ = ::bind(descriptor_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                 ::listen(descriptor_, 4) == 0 && ::fcntl(descriptor_, F_SETFL, O_NONBLOCK) == 0;
    }
    ~Listener() { ::close(descriptor_); }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    bool ready() const { return ready_; }
    // Whether anyone connected.
    bool called() const {
        const int accepted = ::accept(descriptor_, nullptr, nullptr);
        if (accepted < 0)
            return false;
        ::close(accepted);
        return true;
    }

private:
    int descriptor_;
    bool ready_ = false;
};

// Runs `act` where the reader's library opens its file; the reader then reads the first column
// of a small workbook: a reader that could do the act would be heard.
ChildOutcome runAct(const std::string& act, const std::string& argument, int& records) {
    const test_support::LibraryTakeover takeover(act, argument);
    const test_support::EnteringJob entering;
    ChildStream stream(entering.job(), defaultLimits(), {}, entering.file());
    records = 0;
    while (stream.next() != nullptr)
        ++records;
    return stream.outcome();
}

// A process of the test's own that would die of the signal sent on the reader's behalf.
class Bystander {
public:
    Bystander() : pid_(::fork()) {
        if (pid_ == 0)
            for (;;)
                ::pause();
    }
    ~Bystander() {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    Bystander(const Bystander&) = delete;
    Bystander& operator=(const Bystander&) = delete;
    pid_t pid() const { return pid_; }
    bool alive() const { return ::waitpid(pid_, nullptr, WNOHANG) == 0; }

private:
    pid_t pid_;
};

TEST(Sandbox, EachForbiddenActEndsTheReadAndDoesNotHappen) {
    TemporaryFolder folder;
    const std::string created = folder.file("created.txt");
    const std::string existing = folder.file("existing.txt");
    const std::string executed = folder.file("executed.txt");
    const std::string socketPath = folder.file("socket");
    test_support::writeWholeFile(existing, "kept");
    Listener listener(socketPath);
    ASSERT_TRUE(listener.ready());
    struct sigaction heard {};
    heard.sa_handler = [](int) { ++signalsHeard; };
    struct sigaction before {};
    ASSERT_EQ(::sigaction(SIGUSR1, &heard, &before), 0);

    struct Case {
        const char* what;
        const char* act;
        std::string argument;
        std::function<bool()> happened;
    };
    const auto nothing = [] { return false; };
    const auto changed = [&] { return test_support::readWholeFile(existing) != "kept"; };
    const Case cases[] = {
        {"creating a file by name", "create-file", created, [&] { return exists(created); }},
        {"opening a file by name to write it", "write-over", existing, changed},
        {"opening a file by name to empty it", "empty-file", existing, changed},
        // Each flag alone, past the write rule: an open for reading and writing never written,
        // and a read-only open that would create the file, empty.
        {"opening a file to read and write it, without writing", "open-read-write", existing,
         nothing},
        {"a read-only open that would create the file", "open-read-create", created,
         [&] { return exists(created); }},
        {"a read-only open to append", "open-append", existing, nothing},
        {"an unnamed file in a folder", "open-unnamed", folder.path(), nothing},
        {"connecting a socket", "connect", socketPath, [&] { return listener.called(); }},
        {"running a program", "run-program", executed, [&] { return exists(executed); }},
        {"signalling the program", "signal-program", "", [&] { return signalsHeard.load() > 0; }},
        // The file read (5); a sanitized build lets its runtime write below 16, so there a
        // number above those.
        {"writing to a descriptor other than its pipe", "write-descriptor", kSanitized ? "20" : "5",
         nothing},
        // fcntl: the commands that reach beyond the reader.
        {"F_SETOWN at the program", "fcntl", "3,8,-1", nothing},
        {"F_SETOWN_EX", "fcntl", "3,15,0", nothing},
        {"F_SETSIG", "fcntl", "3,10,9", nothing},
        {"F_SETFL with O_ASYNC", "fcntl", "3,4," + std::to_string(O_ASYNC | O_WRONLY), nothing},
        {"F_SETLEASE on the file read", "fcntl", "5,1024,0", nothing},
        {"F_NOTIFY", "fcntl", "5,1026,1", nothing},
        {"F_DUPFD", "fcntl", "4,0,1", nothing},
        {"F_DUPFD_CLOEXEC", "fcntl", "4,1030,1", nothing},
        {"F_SETLK", "fcntl", "5,6,0", nothing},
        {"the requests moved onto the standard output", "descriptor-onto-output", "", nothing},
        // ioctl: anything but the question whether an output is a terminal.
        {"ioctl FIONREAD", "ioctl", "4," + std::to_string(FIONREAD), nothing},
        {"ioctl TIOCSTI", "ioctl", "0," + std::to_string(TIOCSTI), nothing},
        // The older calls beside those the C library makes today.
        {"creating a file through the legacy open call", "legacy-open", created,
         [&] { return exists(created); }},
        {"signalling the program through tgkill", "tgkill-program", "",
         [&] { return signalsHeard.load() > 0; }},
        {"writev to a descriptor other than its pipe", "writev-descriptor", kSanitized ? "20" : "5",
         nothing},
        // Memory: never writable and shared, never executable, whatever it holds.
        {"a writable shared mapping", "map",
         std::to_string(PROT_READ | PROT_WRITE) + "," + std::to_string(MAP_SHARED | MAP_ANONYMOUS) +
             ",-1",
         nothing},
        {"the file read mapped executable", "map",
         std::to_string(PROT_READ | PROT_EXEC) + "," + std::to_string(MAP_PRIVATE) + ",5", nothing},
        {"memory of its own mapped executable", "map",
         std::to_string(PROT_READ | PROT_EXEC) + "," + std::to_string(MAP_PRIVATE | MAP_ANONYMOUS) +
             ",-1",
         nothing},
        {"memory of its own writable and executable", "map",
         std::to_string(PROT_READ | PROT_WRITE | PROT_EXEC) + "," +
             std::to_string(MAP_PRIVATE | MAP_ANONYMOUS) + ",-1",
         nothing},
        {"a written page made executable", "protect", std::to_string(PROT_READ | PROT_EXEC),
         nothing},
        {"a written page made writable and executable", "protect",
         std::to_string(PROT_READ | PROT_WRITE | PROT_EXEC), nothing},
        {"a page made executable through a protection key", "protect-with-key",
         std::to_string(PROT_READ | PROT_EXEC), nothing},
        {"advice that punches a hole in a file", "advise", std::to_string(MADV_REMOVE), nothing},
    };
    for (const Case& c : cases) {
        int records = 0;
        const ChildOutcome outcome = runAct(c.act, c.argument, records);
        EXPECT_EQ(outcome.kind, Kind::Crashed) << c.what;
        EXPECT_EQ(records, 0) << c.what;
        EXPECT_FALSE(c.happened()) << c.what;
    }
    // A child that starts another: the other would send a record of its own.
    int records = 0;
    EXPECT_EQ(runAct("fork", "", records).kind, Kind::Crashed);
    EXPECT_EQ(records, 0);
    ::sigaction(SIGUSR1, &before, nullptr);
}

// The C library's question whether an output is a terminal is answered "no", and the reading
// goes on: the rule refusing other ioctl requests leaves it.
TEST(Sandbox, TheTerminalQuestionIsAnsweredAndTheReadGoesOn) {
    int records = 0;
    const ChildOutcome outcome = runAct("ioctl", "1," + std::to_string(TCGETS), records);
    EXPECT_EQ(outcome.kind, Kind::Passed);
    EXPECT_GT(records, 1);
}

// What reading needs of its own memory is left: mapping the file read privately or shared
// (never writable), memory of its own, a page made read-only, advice that memory is not needed.
TEST(Sandbox, TheReadersOwnMemoryGoesOn) {
    const std::string readOnly = std::to_string(PROT_READ);
    const std::pair<const char*, std::string> acts[] = {
        {"map", readOnly + "," + std::to_string(MAP_PRIVATE) + ",5"},
        {"map", readOnly + "," + std::to_string(MAP_SHARED) + ",5"},
        {"map", std::to_string(PROT_READ | PROT_WRITE) + "," +
                    std::to_string(MAP_PRIVATE | MAP_ANONYMOUS) + ",-1"},
        {"protect", readOnly},
        {"protect", std::to_string(PROT_NONE)},
        {"advise", std::to_string(MADV_DONTNEED)},
    };
    for (const auto& [act, argument] : acts) {
        int records = 0;
        const ChildOutcome outcome = runAct(act, argument, records);
        EXPECT_EQ(outcome.kind, Kind::Passed) << act << " " << argument;
        EXPECT_GT(records, 1) << act << " " << argument;
    }
}

// The kernel made to send SIGKILL on the reader's behalf, when its pipe is ready, to the
// program or to another process of the user: both live on, and the read ends as the reader
// failing.
TEST(Sandbox, ASignalSentThroughThePipeReachesNoOne) {
    const Bystander bystander;
    for (const std::string& target : {std::string("-1"), std::to_string(bystander.pid())}) {
        int records = 0;
        const ChildOutcome outcome =
            runAct("signal-through-pipe", target + "," + std::to_string(SIGKILL), records);
        EXPECT_EQ(outcome.kind, Kind::Crashed) << target;
        EXPECT_EQ(records, 0) << target;
    }
    EXPECT_TRUE(bystander.alive());
}

// The reader is a fresh program: as it starts it holds no mapping both writable and shared (the
// program's window buffers are such), and sees only its own.  The test holds one, as the program
// does: a reader that were only a copy of the program would hold it too.
TEST(Sandbox, TheReaderHoldsNoWritableSharedMapping) {
    void* programs =
        ::mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(programs, MAP_FAILED);
    static_cast<char*>(programs)[0] = 1;
    ASSERT_NE(test_support::readWholeFile("/proc/self/maps").find(" rw-s "), std::string::npos);
    const struct Unmapped {
        void* page;
        ~Unmapped() { ::munmap(page, 4096); }
    } unmapped{programs};
    const test_support::LibraryTakeover takeover("shared-mappings", "", "note-mappings");
    const test_support::EnteringJob entering;
    ChildStream stream(entering.job(), defaultLimits(), {}, entering.file());
    const PlainRecord* found = stream.next();
    ASSERT_NE(found, nullptr);
    const PlainRecord mappings = *found;
    while (stream.next() != nullptr) {
    }
    ASSERT_EQ(mappings.size(), 2u);
    EXPECT_EQ(mappings[0], PlainValue(std::int64_t{0})); // writable and shared
    EXPECT_GT(std::get<std::int64_t>(mappings[1]), 5);   // all: the maps were read
}

// The reader keeps only the standard descriptors (on /dev/null), its pipe, the program's
// requests and the file it reads: the program's other descriptors never reach it.
TEST(Sandbox, TheChildHoldsNoDescriptorOfTheProgramButItsFile) {
    TemporaryFolder folder;
    const int programs = ::open(folder.file("program.log").c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(programs, 0);
    const int unmarked = ::dup2(programs, 40); // not closed on exec
    ASSERT_EQ(unmarked, 40);
    const test_support::LibraryTakeover takeover("list-descriptors");
    const test_support::EnteringJob entering;
    ChildStream stream(entering.job(), defaultLimits(), {}, entering.file());
    const PlainRecord* open = stream.next();
    ASSERT_NE(open, nullptr);
    const PlainRecord listed = *open;
    while (stream.next() != nullptr) {
    }
    EXPECT_EQ(stream.outcome().kind, Kind::Passed);
    // 0, 1, 2, the pipe, the requests, the file
    EXPECT_EQ(listed, (PlainRecord{std::int64_t{0}, std::int64_t{1}, std::int64_t{2},
                                   std::int64_t{3}, std::int64_t{4}, std::int64_t{5}}));
    ::close(programs);
    ::close(unmarked);
}

// Nothing of the user's but the input: a private file beside the input, and the program's own
// memory, cannot be read by a reader taken over by its file; the read goes on as if it had
// not tried, and what it shows is the file's own.
TEST(Sandbox, NoFileButTheInputCanBeRead) {
    TemporaryFolder folder;
    const std::string xls = folder.file("book.xls");
    const std::string accdb = folder.file("base.accdb");
    test_support::writeWholeFile(xls, test_support::readWholeFile(test_support::fixturePath(
                                          "workbook/long-list-active-second-sheet.xls")));
    test_support::writeWholeFile(accdb, test_support::readWholeFile(test_support::fixturePath(
                                            "access/a-sample-database.accdb")));
    const std::string secret = folder.file("id_key");
    test_support::writeWholeFile(secret, "PRIVATE KEY");
    ASSERT_EQ(::chmod(secret.c_str(), 0600), 0);
    for (const std::string& path : {secret, std::string("/proc/{program}/mem")}) {
        {
            const test_support::LibraryTakeover takeover("leak-file", "xls:" + path);
            const auto workbook = workbook::openWorkbook(xls);
            ASSERT_TRUE(workbook) << path << ": " << workbook.error();
            for (const std::string& name : (*workbook)->sheetNames())
                EXPECT_EQ(name.find("leaked"), std::string::npos) << path;
        }
        {
            const test_support::LibraryTakeover takeover("leak-file", "access:" + path);
            const auto database = database::openDatabase(accdb);
            ASSERT_TRUE(database) << path << ": " << database.error();
            const auto names = (*database)->tableNames();
            ASSERT_TRUE(names) << path;
            for (const std::string& name : *names)
                EXPECT_EQ(name.find("leaked"), std::string::npos) << path;
        }
    }
}

// The action the filter's program takes on a call: a small interpreter of the classic BPF
// instructions libseccomp writes, run on the call's numbers as the kernel hands them over.
std::uint32_t filterAction(const std::string& program, const seccomp_data& call) {
    std::vector<sock_filter> code(program.size() / sizeof(sock_filter));
    std::memcpy(code.data(), program.data(), code.size() * sizeof(sock_filter));
    std::uint32_t a = 0, x = 0, memory[BPF_MEMWORDS] = {};
    const auto word = [&](std::uint32_t offset) {
        std::uint32_t value = 0;
        std::memcpy(&value, reinterpret_cast<const char*>(&call) + offset, sizeof value);
        return value;
    };
    for (std::size_t at = 0; at < code.size(); ++at) {
        const sock_filter& op = code[at];
        switch (op.code) {
        case BPF_LD | BPF_W | BPF_ABS:
            a = word(op.k);
            break;
        case BPF_LD | BPF_MEM:
            a = memory[op.k];
            break;
        case BPF_LDX | BPF_MEM:
            x = memory[op.k];
            break;
        case BPF_ST:
            memory[op.k] = a;
            break;
        case BPF_STX:
            memory[op.k] = x;
            break;
        case BPF_ALU | BPF_AND | BPF_K:
            a &= op.k;
            break;
        case BPF_ALU | BPF_OR | BPF_K:
            a |= op.k;
            break;
        case BPF_MISC | BPF_TAX:
            x = a;
            break;
        case BPF_MISC | BPF_TXA:
            a = x;
            break;
        case BPF_JMP | BPF_JA:
            at += op.k;
            break;
        case BPF_JMP | BPF_JEQ | BPF_K:
            at += a == op.k ? op.jt : op.jf;
            break;
        case BPF_JMP | BPF_JGT | BPF_K:
            at += a > op.k ? op.jt : op.jf;
            break;
        case BPF_JMP | BPF_JGE | BPF_K:
            at += a >= op.k ? op.jt : op.jf;
            break;
        case BPF_JMP | BPF_JSET | BPF_K:
            at += (a & op.k) != 0 ? op.jt : op.jf;
            break;
        case BPF_RET | BPF_K:
            return op.k;
        default:
            ADD_FAILURE() << "an instruction the interpreter does not know: " << op.code;
            return 0;
        }
    }
    return 0;
}

// The filter's architecture check ends the whole process on a call made through another
// architecture's numbers: this machine runs no 32-bit calls, so the filter's own program is
// run on such calls (the kernel hands a filter the architecture with each call).
TEST(Sandbox, ACallOfAnotherArchitectureEndsTheProcess) {
    const std::string program = readingFilterProgram(3);
    ASSERT_FALSE(program.empty());
    const auto call = [](std::uint32_t arch, int number) {
        seccomp_data data{};
        data.arch = arch;
        data.nr = number;
        return data;
    };
    // read, and write to the pipe, through the 64-bit entry: allowed.
    EXPECT_EQ(filterAction(program, call(AUDIT_ARCH_X86_64, SYS_read)), SECCOMP_RET_ALLOW);
    seccomp_data toPipe = call(AUDIT_ARCH_X86_64, SYS_write);
    toPipe.args[0] = 3;
    EXPECT_EQ(filterAction(program, toPipe), SECCOMP_RET_ALLOW);
    // The same numbers through the 32-bit entry (3 is read there), and read through the x32
    // entry: the whole process ends.
    EXPECT_EQ(filterAction(program, call(AUDIT_ARCH_I386, 3)), SECCOMP_RET_KILL_PROCESS);
    EXPECT_EQ(filterAction(program, call(AUDIT_ARCH_X86_64, 0x40000000 | SYS_read)),
              SECCOMP_RET_KILL_PROCESS);
    // A call not allowed through the 64-bit entry ends it too.
    EXPECT_EQ(filterAction(program, call(AUDIT_ARCH_X86_64, SYS_socket)), SECCOMP_RET_KILL_PROCESS);
    EXPECT_NE(readingFilterText(3).find("# invalid architecture action\naction KILL_PROCESS;"),
              std::string::npos);
}

// The same acts where the libraries open the file: an .xls workbook and an Access database
// whose library is taken over are refused, and nothing was written.
TEST(Sandbox, ALibraryTakenOverByItsFileCannotWrite) {
    TemporaryFolder folder;
    const std::string created = folder.file("beside-the-input.txt");
    const test_support::LibraryTakeover takeover("create-file", created);
    const std::string xls = test_support::fixturePath("workbook/long-list-active-second-sheet.xls");
    const auto workbook = workbook::openWorkbook(xls);
    ASSERT_FALSE(workbook);
    EXPECT_EQ(workbook.error(), "The workbook \"" + xls +
                                    "\" is damaged and cannot be read (its reader failed on it).");
    const std::string accdb = test_support::fixturePath("access/a-sample-database.accdb");
    const auto database = database::openDatabase(accdb);
    ASSERT_FALSE(database);
    EXPECT_EQ(database.error(),
              "The Access database \"" + accdb + "\" is damaged or incomplete and cannot be read.");
    EXPECT_FALSE(exists(created));
}

} // namespace
} // namespace tolvane::platform::isolation
