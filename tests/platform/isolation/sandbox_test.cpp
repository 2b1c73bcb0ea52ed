// A reading child can only answer: code run in it by a crafted file (here, a test's work, or a
// test's code where freexl or libmdb opens the file) that tries anything but reading and
// writing its pipe is ended there, the read ends with the file refused, and the act did not
// happen.
#include "platform/database/database.h"
#include "platform/isolation/child_stream.h"
#include "platform/workbook/workbook.h"

#include "support/core/file_contents.h"
#include "support/core/fixtures.h"
#include "support/core/library_entry_watch.h"
#include "support/core/temporary_folder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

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

bool connectTo(const std::string& path) {
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    return ::connect(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
}

// Runs `act` in a child whose work then sends a record and says it read all: a child that
// could do the act would be heard.
ChildOutcome runAct(const std::function<void()>& act, int& records) {
    ChildStream stream(
        [&](RecordSink& sink) {
            act();
            sink.send({std::int64_t{1}});
            return ChildReason{};
        },
        defaultLimits());
    records = 0;
    while (stream.next() != nullptr)
        ++records;
    return stream.outcome();
}

TEST(Sandbox, EachForbiddenActEndsTheReadAndDoesNotHappen) {
    TemporaryFolder folder;
    const std::string created = folder.file("created.txt");
    const std::string existing = folder.file("existing.txt");
    const std::string executed = folder.file("executed.txt");
    const std::string socketPath = folder.file("socket");
    test_support::writeWholeFile(existing, "kept");
    Listener listener(socketPath);
    ASSERT_TRUE(listener.ready());
    // A descriptor the program holds open for writing (as a log file or its display
    // connection), inherited by a child that closes none; numbered as a program's many
    // descriptors are, above those a sanitized build's runtime may write to.
    const std::string held = folder.file("held.txt");
    const int opened = ::open(held.c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(opened, 0);
    const int heldForWriting = ::dup2(opened, 200);
    ::close(opened);
    ASSERT_EQ(heldForWriting, 200);
    struct sigaction heard {};
    heard.sa_handler = [](int) { ++signalsHeard; };
    struct sigaction before {};
    ASSERT_EQ(::sigaction(SIGUSR1, &heard, &before), 0);
    const pid_t program = ::getpid();

    struct Case {
        const char* what;
        std::function<void()> act;
        std::function<bool()> happened;
    };
    const Case cases[] = {
        {"creating a file by name",
         [&] { ::open(created.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600); },
         [&] { return exists(created); }},
        {"opening a file by name to write it",
         [&] {
             const int descriptor = ::open(existing.c_str(), O_RDWR | O_CLOEXEC);
             (void)!::write(descriptor, "lost", 4);
         },
         [&] { return test_support::readWholeFile(existing) != "kept"; }},
        {"opening a file by name to empty it",
         [&] { ::open(existing.c_str(), O_RDONLY | O_TRUNC | O_CLOEXEC); },
         [&] { return test_support::readWholeFile(existing) != "kept"; }},
        {"connecting a socket", [&] { connectTo(socketPath); }, [&] { return listener.called(); }},
        {"running a program",
         [&] { ::execl("/bin/sh", "sh", "-c", ("echo x > " + executed).c_str(), nullptr); },
         [&] { return exists(executed); }},
        {"signalling the program", [&] { ::kill(program, SIGUSR1); },
         [&] { return signalsHeard.load() > 0; }},
        {"writing to a descriptor other than its pipe",
         [&] { (void)!::write(heldForWriting, "x", 1); },
         [&] { return !test_support::readWholeFile(held).empty(); }},
    };
    for (const Case& c : cases) {
        int records = 0;
        const ChildOutcome outcome = runAct(c.act, records);
        EXPECT_EQ(outcome.kind, Kind::Crashed) << c.what;
        EXPECT_EQ(records, 0) << c.what;
        EXPECT_FALSE(c.happened()) << c.what;
    }
    // A child that starts another: the other would send a record of its own.
    int records = 0;
    const ChildOutcome forked = runAct(
        [] {
            if (::fork() == 0)
                return; // the forked one sends its record and its last word
        },
        records);
    EXPECT_EQ(forked.kind, Kind::Crashed);
    EXPECT_EQ(records, 0);
    ::sigaction(SIGUSR1, &before, nullptr);
    ::close(heldForWriting);
}

// The child keeps only the standard descriptors (on /dev/null), its pipe, the pipe of the
// program's requests and the file it reads: the program's other descriptors are closed.
TEST(Sandbox, TheChildHoldsNoDescriptorOfTheProgramButItsFile) {
    TemporaryFolder folder;
    const int programs = ::open(folder.file("program.log").c_str(), O_WRONLY | O_CREAT, 0600);
    const int file = ::open(
        test_support::fixturePath("workbook/long-list-active-second-sheet.xls").c_str(), O_RDONLY);
    ASSERT_GE(programs, 0);
    ASSERT_GE(file, 0);
    ChildStream stream(
        [](RecordSink& sink) {
            PlainRecord open;
            for (std::int64_t descriptor = 0; descriptor < 1024; ++descriptor) {
                struct stat status {};
                if (::fstat(static_cast<int>(descriptor), &status) == 0)
                    open.emplace_back(descriptor);
            }
            sink.send(open);
            return ChildReason{};
        },
        defaultLimits(), {}, file);
    const PlainRecord* open = stream.next();
    ASSERT_NE(open, nullptr);
    const PlainRecord listed = *open;
    while (stream.next() != nullptr) {
    }
    EXPECT_EQ(stream.outcome().kind, Kind::Passed);
    EXPECT_EQ(listed.size(), 6u); // 0, 1, 2, the pipe, the requests, the file
    EXPECT_NE(std::find(listed.begin(), listed.end(), PlainValue(std::int64_t{file})),
              listed.end());
    EXPECT_EQ(std::find(listed.begin(), listed.end(), PlainValue(std::int64_t{programs})),
              listed.end());
    ::close(programs);
    ::close(file);
}

// The same acts where the libraries open the file: an .xls workbook and an Access database
// whose library is taken over are refused, and nothing was written.
TEST(Sandbox, ALibraryTakenOverByItsFileCannotWrite) {
    TemporaryFolder folder;
    const std::string created = folder.file("beside-the-input.txt");
    const test_support::LibraryTakeover takeover(
        [&] { ::open(created.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600); });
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
