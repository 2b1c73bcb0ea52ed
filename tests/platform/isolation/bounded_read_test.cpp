// A read is bounded on every side whatever its child does: in time from the start of the child
// to its reaping (a child that closes its pipe and lives on, one that keeps each wait short), in
// the memory the program takes on the way (a frame is held to the values left before they are
// made), and a child that runs out of memory is told as the memory limit met.
#include "platform/database/open_database.h"
#include "platform/isolation/child_stream.h"
#include "platform/isolation/watched_file.h"
#include "platform/progress/long_work.h"
#include "platform/workbook/stored_sheet.h"
#include "platform/workbook/xls_reader.h"

#include "support/core/counting_long_work.h"
#include "support/core/fixtures.h"
#include "support/core/library_entry_watch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace tolvane::platform::isolation {
namespace {

using namespace std::chrono_literals;
using Kind = ChildOutcome::Kind;
using test_support::EnteringJob;
using test_support::fixturePath;
using test_support::LibraryTakeover;
using testing::HasSubstr;

const bool kSanitized = !memoryLimitApplied();
const std::string kXls = fixturePath("workbook/long-list-active-second-sheet.xls");
const std::string kAccdb = fixturePath("access/a-sample-database.accdb");

ChildLimits deadline(std::chrono::milliseconds time) {
    ChildLimits limits;
    limits.time = time;
    return limits;
}

// No child of this process is left, running or ended and not waited for.
bool noChildLeft() {
    int status = 0;
    return ::waitpid(-1, &status, WNOHANG) < 0 && errno == ECHILD;
}

std::string recordFrame(const PlainRecord& record) {
    std::string frame;
    appendRecordFrame(frame, record);
    return frame;
}

// The last word of a child that read all it was asked.
std::string passedLastWord() {
    std::string frame;
    appendFinishedFrame(frame, ChildReason{});
    return frame;
}

// Every child of this process, killed: what ends a wait on a child that would last for ever.
void killEveryChild() {
    DIR* processes = ::opendir("/proc");
    if (processes == nullptr)
        return;
    const std::string parent = std::to_string(::getpid());
    while (const dirent* entry = ::readdir(processes)) {
        const std::string id = entry->d_name;
        if (id.empty() || id[0] < '1' || id[0] > '9')
            continue;
        std::FILE* stat = std::fopen(("/proc/" + id + "/stat").c_str(), "r");
        if (stat == nullptr)
            continue;
        char line[512] = {};
        const bool read = std::fgets(line, sizeof line, stat) != nullptr;
        std::fclose(stat);
        // "pid (name) state ppid ...": the name may hold spaces, its closing parenthesis not.
        const char* after = read ? std::strrchr(line, ')') : nullptr;
        char state = 0;
        long ppid = 0;
        if (after != nullptr && std::sscanf(after + 1, " %c %ld", &state, &ppid) == 2 &&
            std::to_string(ppid) == parent)
            ::kill(static_cast<pid_t>(std::stol(id)), SIGKILL);
    }
    ::closedir(processes);
}

// A test whose reads would wait for ever fails in bounded time instead: past `limit`, the
// watchdog fails the test and from then on kills the children it waits on.
class Watchdog {
public:
    explicit Watchdog(std::chrono::milliseconds limit)
        : thread_([this, limit] {
              std::unique_lock lock(mutex_);
              const auto finished = [this] { return finished_; };
              if (done_.wait_for(lock, limit, finished))
                  return;
              ADD_FAILURE() << "the reads still waited after " << limit.count() << " ms";
              do
                  killEveryChild();
              while (!done_.wait_for(lock, 100ms, finished));
          }) {}
    ~Watchdog() {
        {
            const std::lock_guard lock(mutex_);
            finished_ = true;
        }
        done_.notify_one();
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::thread thread_;
};

template <typename Read> std::chrono::steady_clock::duration timeOf(Read read) {
    const auto start = std::chrono::steady_clock::now();
    read();
    return std::chrono::steady_clock::now() - start;
}

// The end of the stream is not the end of the child: one that lives on is killed within the
// read's deadline and reaped, through the stream and through both readers.
TEST(BoundedRead, AChildThatClosesItsPipeAndLivesOnIsEndedWithinTheDeadline) {
    const Watchdog watchdog(10s);
    const auto limits = deadline(500ms);
    const LibraryTakeover takeover("close-pipe-and-pause");
    std::optional<Kind> kind;
    const auto stream = timeOf([&] {
        const EnteringJob entering;
        ChildStream child(entering.job(), limits, {}, entering.file());
        while (child.next() != nullptr) {
        }
        kind = child.outcome().kind;
    });
    EXPECT_THAT(kind, testing::Optional(testing::AnyOf(Kind::Crashed, Kind::TimedOut)));
    EXPECT_LT(stream, 3s) << "the stream";
    EXPECT_TRUE(noChildLeft());

    std::string xlsError;
    const auto xls = timeOf([&] {
        auto workbook = workbook::openXls(kXls, limits);
        xlsError = workbook ? "" : workbook.error();
    });
    EXPECT_THAT(xlsError, HasSubstr("The workbook \"" + kXls + "\""));
    EXPECT_LT(xls, 3s) << "the workbook";
    std::string accessError;
    const auto access = timeOf([&] {
        auto database = database::openDatabase(kAccdb, limits);
        accessError = database ? "" : database.error();
    });
    EXPECT_THAT(accessError, HasSubstr("The Access database \"" + kAccdb + "\""));
    EXPECT_LT(access, 3s) << "the database";
    EXPECT_TRUE(noChildLeft());
}

// The deadline is the read's, not each call's: a child that keeps every wait shorter than it
// is stopped once the waits add up to it.
TEST(BoundedRead, TheDeadlineCountsTheWholeReadNotEachCall) {
    const LibraryTakeover takeover("record-every", "150");
    const EnteringJob entering;
    ChildStream stream(entering.job(), deadline(400ms), {}, entering.file());
    int records = 0;
    while (stream.next() != nullptr && records < 20)
        ++records;
    EXPECT_LE(records, 4);
    EXPECT_EQ(stream.outcome().kind, Kind::TimedOut);
}

// The window is told that the read goes on while frames stream as well as while it waits, so
// that it paints and takes the user's Cancel throughout: at least once for every few chunks.
TEST(BoundedRead, TheWindowIsToldWhileFramesStream) {
    test_support::CountingLongWork observer;
    progress::setLongWorkObserver(&observer);
    constexpr std::int64_t kRecords = 200'000; // some 6 MB: ninety chunks and more
    const LibraryTakeover takeover("records", std::to_string(kRecords));
    const EnteringJob entering;
    ChildStream stream(entering.job(), defaultLimits(), {}, entering.file());
    std::int64_t records = 0;
    while (stream.next() != nullptr)
        ++records;
    progress::setLongWorkObserver(nullptr);
    EXPECT_EQ(records, kRecords);
    EXPECT_GE(observer.stillGoingCalls, 10);
}

// What a record may hold is known before its values are made: a frame holding more than a
// record may, or than the read has left, is refused as it stands.
TEST(BoundedRead, AFrameIsHeldToTheValuesARecordMayHoldAndToThoseLeft) {
    struct Case {
        const char* what;
        ReadBudget budget;
        Kind kind;
    };
    const std::string frames = recordFrame({1.5, 2.5, PlainValue()}) + passedLastWord();
    const Case cases[] = {
        {"three values, three a record", {100, 1000, 3}, Kind::Passed},
        {"three values, two a record", {100, 1000, 2}, Kind::Overran},
        {"three values, two left", {2, 1000, 100}, Kind::Overran},
    };
    for (const Case& c : cases) {
        auto stream = ChildStream::replay(frames, c.budget);
        while (stream->next() != nullptr) {
        }
        EXPECT_EQ(stream->outcome().kind, c.kind) << c.what;
    }
}

// The most memory this process held, and holds now, in bytes (VmHWM, VmRSS).
std::uint64_t statusBytes(const char* field) {
    std::FILE* file = std::fopen("/proc/self/status", "r");
    if (file == nullptr)
        return 0;
    char line[256];
    unsigned long long kilobytes = 0;
    while (std::fgets(line, sizeof line, file) != nullptr)
        if (std::strncmp(line, field, std::strlen(field)) == 0)
            std::sscanf(line + std::strlen(field), " %llu", &kilobytes);
    std::fclose(file);
    return kilobytes * 1024;
}

// How far a process's peak rose above the memory it held when a read began, and whether the
// read ended as expected.
struct PeakOfRead {
    std::uint64_t growth = 0;
    bool asExpected = false;
};

// Runs `prepare`, then the read it gives, in a process of its own that does nothing else: what
// `prepare` takes is not counted, the read's peak is.
PeakOfRead peakOfRead(const std::function<std::function<bool()>()>& prepare) {
    int report[2];
    EXPECT_EQ(::pipe(report), 0);
    const pid_t reader = ::fork();
    EXPECT_GE(reader, 0);
    if (reader == 0) {
        ::close(report[0]);
        const std::function<bool()> read = prepare();
        const std::uint64_t before = statusBytes("VmRSS:");
        const bool asExpected = read();
        const std::uint64_t words[2] = {statusBytes("VmHWM:") - before, asExpected ? 1u : 0u};
        [[maybe_unused]] const auto wrote = ::write(report[1], words, sizeof words);
        ::_exit(0);
    }
    ::close(report[1]);
    std::uint64_t words[2] = {};
    const auto got = ::read(report[0], words, sizeof words);
    ::close(report[0]);
    int status = 0;
    ::waitpid(reader, &status, 0);
    EXPECT_EQ(got, static_cast<ssize_t>(sizeof words));
    return {words[0], words[1] == 1};
}

// One frame of 16 MB of nulls on a small workbook: the program's peak, measured in a process of
// its own that does the read and nothing else, stays within tens of MB of where it began.
TEST(BoundedRead, OneLargestFrameOfNullsKeepsTheProgramsPeakSmall) {
    if (kSanitized)
        GTEST_SKIP() << "the sanitizers' own memory hides the program's";
    // The workbook is opened within the read measured.
    const PeakOfRead peak = peakOfRead([] {
        return [] {
            std::string error;
            const LibraryTakeover takeover("workbook-then-largest-frame-of-nulls");
            auto workbook = workbook::openXls(kXls, deadline(30s));
            if (workbook) {
                auto sheet = (*workbook)->activeSheet();
                error = sheet ? "" : sheet.error();
            }
            return error.find("its reader sent more than the file holds") != std::string::npos;
        };
    });
    EXPECT_TRUE(peak.asExpected) << "refused as more than the file holds";
    EXPECT_LT(peak.growth, std::uint64_t{40} << 20) << "peak growth in bytes";
}

// A row wider than the columns asked for is a child that reads no such sheet, whatever the
// read's budget lets through.
TEST(BoundedRead, XlsCellsBeyondTheColumnsAskedForAreRefused) {
    struct Case {
        const char* what;
        workbook::ColumnRange columns;
        std::size_t cells;
        bool taken;
    };
    const Case cases[] = {
        {"one cell of one column", {1, 1}, 1, true},
        {"two cells of one column", {1, 1}, 2, false},
        {"two cells of the last two columns", {255, 256}, 2, true},
        {"three cells of the last two columns", {255, 256}, 3, false},
        {"columns beyond the last asked for", {255, 300}, 3, false},
        {"a first column beyond the last", {257, 260}, 1, false},
    };
    for (const Case& c : cases) {
        platform::isolation::PlainRecord row{std::int64_t{1}};
        row.resize(1 + c.cells, 1.5);
        auto stream = ChildStream::replay(recordFrame(row) + passedLastWord(), {});
        workbook::StoredSheet sheet("Data", nullptr);
        const auto refused = workbook::takeXlsRows(*stream, sheet, kXls, c.columns);
        EXPECT_EQ(!refused, c.taken) << c.what;
        if (refused) {
            EXPECT_EQ(*refused, "The workbook \"" + kXls +
                                    "\" cannot be read (its reader sent an answer that no reader "
                                    "of the file can give: the file may be crafted to take the "
                                    "reader over, or the program's reader is damaged).")
                << c.what;
        }
    }
    // Through the reader: the row's bound refuses it as well.
    const LibraryTakeover takeover("workbook-row-of-cells", "2");
    auto workbook = workbook::openXls(kXls, deadline(5s));
    ASSERT_TRUE(workbook) << workbook.error();
    EXPECT_FALSE((*workbook)->activeSheet(workbook::ColumnRange{1, 1}));
}

// A library that meets the memory limit, whether it then fails in its own words or aborts, is
// told as the limit met, in the program's words, for both formats.
TEST(BoundedRead, AChildOutOfMemoryIsToldAsTheMemoryLimit) {
    if (kSanitized)
        GTEST_SKIP() << "no memory limit under the sanitizers";
    struct Case {
        const char* what;
        const char* act;
    };
    const Case cases[] = {
        {"the library fails", "take-all-memory"},
        {"the library aborts", "take-all-memory-then-abort"},
    };
    for (const Case& c : cases) {
        const LibraryTakeover takeover(c.act);
        auto workbook = workbook::openXls(kXls, deadline(30s));
        ASSERT_FALSE(workbook) << c.what;
        EXPECT_EQ(workbook.error(), "The workbook \"" + kXls +
                                        "\" cannot be read (reading it needed more than 1024 "
                                        "MB).")
            << c.what;
        auto database = database::openDatabase(kAccdb, deadline(30s));
        ASSERT_FALSE(database) << c.what;
        EXPECT_EQ(database.error(), "The Access database \"" + kAccdb +
                                        "\" cannot be read: reading it needed more than 1024 MB.")
            << c.what;
    }
}

// The user's Cancel, as the window layer gives it while the read goes on.
class CancellingLongWork final : public progress::LongWorkObserver {
public:
    void started() override {}
    void stillGoing() override {
        if (++told_ == 3)
            progress::LongWork::cancel();
    }
    void finished() override {}

private:
    int told_ = 0;
};

// A read the user cancelled stops: its reader, which would read on for half a minute, is
// gone at once, and the read is told as cancelled, before anything else, having taken nothing.
TEST(BoundedRead, ACancelledReadIsToldAsCancelled) {
    const Watchdog watchdog(20s);
    const LibraryTakeover takeover("sleep", "30000");
    struct Case {
        const char* what;
        std::string path;
        std::function<std::string()> read;
    };
    const std::string mdb = fixturePath("access/nwind.mdb");
    const Case cases[] = {
        {"a workbook", kXls,
         [] {
             auto workbook = workbook::openXls(kXls, deadline(30s));
             return workbook ? std::string() : workbook.error();
         }},
        {"an Access database", mdb,
         [&] {
             auto database = database::openDatabase(mdb, deadline(30s));
             return database ? std::string() : database.error();
         }},
    };
    for (const Case& c : cases) {
        CancellingLongWork cancelling;
        progress::setLongWorkObserver(&cancelling);
        std::string error;
        const auto took = timeOf([&] { error = c.read(); });
        progress::setLongWorkObserver(nullptr);
        EXPECT_EQ(error,
                  "Reading the file \"" + c.path + "\" was cancelled; nothing was read from it.")
            << c.what;
        EXPECT_LT(took, 3s) << c.what;
        EXPECT_TRUE(noChildLeft()) << c.what;
    }

    auto file = WatchedFile::open(kXls);
    ASSERT_TRUE(file) << file.error();
    const Status read = judgeRead(*file, {Kind::Cancelled, {}},
                                  [](const ChildOutcome&) { return std::string("refused"); });
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error(),
              "Reading the file \"" + kXls + "\" was cancelled; nothing was read from it.");
}

// A workbook left while its reader waits without a word (a crafted file that pauses after its
// sheets' names) ends its reader: the program is not held for ever.
TEST(BoundedRead, AWorkbookLeftWhileItsReaderWaitsEndsTheReader) {
    const Watchdog watchdog(10s);
    const LibraryTakeover takeover("workbook-names-then-pause");
    auto workbook = workbook::openXls(kXls, deadline(30s));
    ASSERT_TRUE(workbook) << workbook.error();
    ASSERT_EQ((*workbook)->sheetNames(), std::vector<std::string>{"Data"});
    const auto left = timeOf([&] { workbook->reset(); });
    EXPECT_LT(left, 3s);
    EXPECT_TRUE(noChildLeft());
}

// Frames as fast as the pipe takes them, with no budget to stop them: the deadline, looked at
// between frames, stops each kind of flood however busy the stream is.
TEST(BoundedRead, AFloodOfFramesIsStoppedAtTheDeadline) {
    const Watchdog watchdog(15s);
    for (const char* act : {"progress-without-end", "records-without-end", "count-forever"}) {
        const LibraryTakeover takeover(act);
        const EnteringJob entering;
        ChildStream stream(entering.job(), deadline(500ms), {}, entering.file());
        const auto took = timeOf([&] {
            while (stream.next() != nullptr) {
            }
        });
        EXPECT_EQ(stream.outcome().kind, Kind::TimedOut) << act;
        EXPECT_LT(took, 3s) << act;
    }
    EXPECT_TRUE(noChildLeft());
}

// One frame of 16 MB of nulls as a record of a one-field Access table: the record is held to
// its field before its values are made, and the program's peak, measured in a process of its
// own, stays within tens of MB of where it began.
TEST(BoundedRead, AnAccessRecordIsHeldToItsFieldsBeforeItsValuesAreMade) {
    if (kSanitized)
        GTEST_SKIP() << "the sanitizers' own memory hides the program's";
    const std::string mdb = fixturePath("access/nwind.mdb");
    // The database is opened before the read measured: only the record's read counts.
    const PeakOfRead peak = peakOfRead([&]() -> std::function<bool()> {
        auto opened = database::openDatabase(mdb, deadline(30s));
        if (!opened)
            return [] { return false; };
        std::shared_ptr<database::Database> database = std::move(*opened);
        // The reader that read the catalog serves the first read: the takeover is of those
        // after it.
        if (!database->openFields("Order Details", {"Quantity"}))
            return [] { return false; };
        return [database, &mdb] {
            std::string error;
            const LibraryTakeover takeover("largest-frame-of-nulls");
            auto cursor = database->openFields("Order Details", {"Quantity"});
            if (cursor) {
                auto more = (*cursor)->next();
                error = more ? "" : more.error();
            }
            return error == "The Access database \"" + mdb +
                                "\" is damaged or incomplete and cannot be read.";
        };
    });
    EXPECT_TRUE(peak.asExpected) << "refused as more than a record of the table holds";
    EXPECT_LT(peak.growth, std::uint64_t{40} << 20) << "peak growth in bytes";
}

} // namespace
} // namespace tolvane::platform::isolation
