// A reading child taken over by its file (here, a test's code where freexl or libmdb opens the
// file) that keeps talking: progress without end, records without end, one row again and
// again.  The program stops it within the read's deadline or its budget, and its own memory
// hardly grows.
#include "platform/database/open_database.h"
#include "platform/workbook/xls_reader.h"

#include "support/core/fixtures.h"
#include "support/core/library_entry_watch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <time.h>
#include <unistd.h>
#include <variant>

namespace tolvane::platform::isolation {
namespace {

using namespace std::chrono_literals;
using test_support::fixturePath;
using test_support::LibraryTakeover;
using testing::AnyOf;
using testing::HasSubstr;

// The memory this process holds now, in bytes.
std::uint64_t residentBytes() {
    std::FILE* file = std::fopen("/proc/self/statm", "r");
    unsigned long long size = 0, resident = 0;
    if (file == nullptr || std::fscanf(file, "%llu %llu", &size, &resident) != 2)
        resident = 0;
    if (file != nullptr)
        std::fclose(file);
    return resident * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
}

// The read's deadline: small, so that the tests end soon.
ChildLimits shortDeadline() {
    ChildLimits limits;
    limits.time = 1000ms;
    return limits;
}

// The processor time this process has used.
std::chrono::nanoseconds processorTime() {
    timespec spent{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
    return std::chrono::seconds(spent.tv_sec) + std::chrono::nanoseconds(spent.tv_nsec);
}

// What the program holds more after a read than before it, how long the read took, and the
// processor time the program spent on it (its reader's aside).
struct Cost {
    std::int64_t grownBytes = 0;
    std::chrono::steady_clock::duration took{};
    std::chrono::nanoseconds processor{};
};

template <typename Read> Cost measure(Read read) {
    const std::uint64_t before = residentBytes();
    const auto start = std::chrono::steady_clock::now();
    const auto processorBefore = processorTime();
    read();
    return {static_cast<std::int64_t>(residentBytes()) - static_cast<std::int64_t>(before),
            std::chrono::steady_clock::now() - start, processorTime() - processorBefore};
}

constexpr std::int64_t kMostGrowth = std::int64_t{32} << 20;

// Builds with AddressSanitizer run several times slower, and keep freed memory aside for a
// while (its quarantine), so that the program's growth says nothing there.
const bool kSanitized = !memoryLimitApplied();

// A read that the budget, not the deadline, should stop: the deadline is far (its message is
// another), and what the program spends taking in what the child sends up to the budget must
// stay small all the same.  That is counted in the program's processor time, which a loaded
// machine does not stretch as it stretches the time on the clock; about 1 s alone here.
ChildLimits farDeadline() {
    ChildLimits limits;
    limits.time = 30s;
    return limits;
}
const auto kBudgetProcessorTime = kSanitized ? 10s : 3s;

void expectSmallGrowth(const Cost& cost, std::int64_t most, const char* what) {
    if (!kSanitized) {
        EXPECT_LT(cost.grownBytes, most) << what;
    }
}

const std::string kXls = fixturePath("workbook/long-list-active-second-sheet.xls");

// Progress frames as fast as the pipe takes them: the stream alone, with no budget, is stopped
// at the deadline, which counts the time spent taking frames in as well as waiting.
TEST(HostileChild, ProgressWithoutEndIsStoppedAtTheDeadline) {
    const LibraryTakeover takeover("progress-without-end");
    const test_support::EnteringJob entering;
    ChildStream stream(entering.job(), shortDeadline(), {}, entering.file());
    const Cost cost = measure([&] {
        while (stream.next() != nullptr) {
        }
    });
    EXPECT_EQ(stream.outcome().kind, ChildOutcome::Kind::TimedOut);
    EXPECT_GE(cost.took, 1000ms);
    EXPECT_LT(cost.took, 3s);
    expectSmallGrowth(cost, kMostGrowth, "progress");
}

// The readers: the bytes of progress count against the read's budget too, so they are refused
// at the budget or at the deadline, whichever comes first.
TEST(HostileChild, ReadersRefuseProgressWithoutEnd) {
    const LibraryTakeover takeover("progress-without-end");
    std::string xlsError;
    const Cost xls = measure([&] {
        auto workbook = workbook::openXls(kXls, shortDeadline());
        xlsError = workbook ? "" : workbook.error();
    });
    EXPECT_THAT(xlsError, AnyOf(HasSubstr("reading it took more than 1 seconds"),
                                HasSubstr("its reader sent more than the file holds")));
    EXPECT_LT(xls.took, 3s);
    expectSmallGrowth(xls, kMostGrowth, "workbook");

    const std::string accdb = fixturePath("access/a-sample-database.accdb");
    std::string accessError;
    const Cost access = measure([&] {
        auto database = database::openDatabase(accdb, shortDeadline());
        accessError = database ? "" : database.error();
    });
    EXPECT_THAT(accessError, AnyOf(HasSubstr("reading it took more than 1 seconds"),
                                   HasSubstr("is damaged or incomplete")));
    EXPECT_LT(access.took, 3s);
    expectSmallGrowth(access, kMostGrowth, "database");
}

TEST(HostileChild, XlsRowsWithoutEndOrOneRowAgainAndAgainAreRefused) {
    struct Case {
        const char* what;
        std::int64_t step; // 1: rows in order without end; 0: row 1 again and again
    };
    // Rows beyond the format's last and a row again are what no reader of a workbook sends.
    for (const Case c : {Case{"rows without end", 1}, Case{"one row again and again", 0}}) {
        // The names the child must send first, then rows from 1 by the step, for ever.
        const LibraryTakeover takeover("rows-without-end", std::to_string(c.step));
        std::string error;
        const Cost cost = measure([&] {
            auto workbook = workbook::openXls(kXls, farDeadline());
            ASSERT_TRUE(workbook) << workbook.error();
            auto sheet = (*workbook)->activeSheet();
            error = sheet ? "" : sheet.error();
        });
        EXPECT_THAT(error,
                    HasSubstr("The workbook \"" + kXls +
                              "\" cannot be read (its reader sent an answer that no reader of "
                              "the file can give"))
            << c.what;
        EXPECT_LT(cost.processor, kBudgetProcessorTime) << c.what;
        expectSmallGrowth(cost, kMostGrowth, c.what);
    }
}

// Each row once and in order, as freexl reads them: a row sent again, or before one already
// sent, is a child that reads no file, though the read would otherwise end well.
TEST(HostileChild, XlsRowsOutOfOrderOrTwiceAreRefused) {
    struct Case {
        const char* what;
        std::int64_t first, second;
    };
    for (const Case c : {Case{"a row again", 1, 1}, Case{"a row before the one sent", 2, 1}}) {
        const LibraryTakeover takeover("two-rows",
                                       std::to_string(c.first) + "," + std::to_string(c.second));
        auto workbook = workbook::openXls(kXls, shortDeadline());
        ASSERT_TRUE(workbook) << workbook.error();
        auto sheet = (*workbook)->activeSheet();
        ASSERT_FALSE(sheet) << c.what;
        EXPECT_EQ(sheet.error(), "The workbook \"" + kXls +
                                     "\" cannot be read (its reader sent an answer that no "
                                     "reader of the file can give: the file may be crafted to "
                                     "take the reader over, or the program's reader is damaged).")
            << c.what;
    }
}

// Rows in order, each with the longest text a cell holds, without end: the budget of bytes of
// the read, set from the file's size, refuses them long before the cells the file has room for
// (a text cell takes a few bytes of the file, shared texts take few), and the program holds
// only tens of MB of them.
TEST(HostileChild, XlsTextsWithoutEndAreRefusedWithinTheBudgetOfBytes) {
    const LibraryTakeover takeover("texts-without-end");
    std::string error;
    const Cost cost = measure([&] {
        auto workbook = workbook::openXls(kXls, farDeadline());
        ASSERT_TRUE(workbook) << workbook.error();
        auto sheet = (*workbook)->activeSheet(workbook::ColumnRange{1, 1});
        error = sheet ? "" : sheet.error();
    });
    EXPECT_EQ(error, "The workbook \"" + kXls +
                         "\" is damaged and cannot be read (its reader sent more than the file "
                         "holds).");
    EXPECT_LT(cost.processor, kBudgetProcessorTime);
    expectSmallGrowth(cost, std::int64_t{64} << 20, "texts");
}

// A child says why it stopped in a code and numbers: a code no reader sends, or a last word
// carrying text, is a reader that said what it cannot, and nothing the child wrote reaches the
// message.
TEST(HostileChild, TheChildsLastWordIsAReasonNeverText) {
    struct Case {
        const char* what;
        const char* act;
        const char* argument;
    };
    for (const Case& c :
         {Case{"a code no reader sends", "refuse", "999,1,2,3"},
          Case{"text", "text-as-last-word", "Your files are encrypted; pay to get them back."}}) {
        const LibraryTakeover takeover(c.act, c.argument);
        auto workbook = workbook::openXls(kXls, shortDeadline());
        ASSERT_FALSE(workbook) << c.what;
        EXPECT_EQ(workbook.error(),
                  "The workbook \"" + kXls +
                      "\" cannot be read (its reader sent an answer that no reader of the file "
                      "can give: the file may be crafted to take the reader over, or the "
                      "program's reader is damaged).")
            << c.what;
    }
}

// A record is handed on only when it can be what the reader read for the fields asked for: one
// value for each, none longer than a value may be.
TEST(HostileChild, AnAccessRecordUnlikeItsFieldsIsRefused) {
    const std::string accdb = fixturePath("access/a-sample-database.accdb");
    auto database = database::openDatabase(accdb, farDeadline());
    ASSERT_TRUE(database) << database.error();
    // The reader that read the catalog serves the first read: the takeover is of those after it.
    ASSERT_TRUE((*database)->openFields("Asset Items", {"Cost"}));
    for (const char* unlike : {"empty", "long-text"}) {
        const LibraryTakeover takeover("record-unlike-its-fields", unlike);
        auto cursor = (*database)->openFields("Asset Items", {"Cost"});
        ASSERT_TRUE(cursor) << cursor.error();
        auto more = (*cursor)->next();
        ASSERT_FALSE(more) << unlike;
        EXPECT_EQ(more.error(), "The Access database \"" + accdb +
                                    "\" cannot be read: its reader sent an answer that no "
                                    "reader of the file can give: the file may be crafted to "
                                    "take the reader over, or the program's reader is damaged.")
            << unlike;
        EXPECT_TRUE(std::holds_alternative<std::monostate>((*cursor)->value(0))) << unlike;
    }
}

TEST(HostileChild, AccessRecordsWithoutEndAreRefusedWithinTheFilesBudget) {
    const std::string accdb = fixturePath("access/a-sample-database.accdb");
    auto database = database::openDatabase(accdb, farDeadline());
    ASSERT_TRUE(database) << database.error();
    // The reader that read the catalog serves the first read: the takeover is of those after it.
    ASSERT_TRUE((*database)->openFields("Asset Items", {"Cost"}));
    const LibraryTakeover takeover("records-without-end");
    std::int64_t taken = 0;
    std::string error;
    const Cost cost = measure([&] {
        auto cursor = (*database)->openFields("Asset Items", {"Cost"});
        ASSERT_TRUE(cursor) << cursor.error();
        for (;;) {
            auto more = (*cursor)->next();
            if (!more) {
                error = more.error();
                break;
            }
            if (!*more)
                break;
            ++taken;
        }
    });
    EXPECT_EQ(error,
              "The Access database \"" + accdb + "\" is damaged or incomplete and cannot be read.");
    // A record takes at least two bytes of the file.
    EXPECT_LE(taken, 544768 / 2 + 1);
    EXPECT_LT(cost.processor, kBudgetProcessorTime);
    expectSmallGrowth(cost, kMostGrowth, "records");
}

} // namespace
} // namespace tolvane::platform::isolation
