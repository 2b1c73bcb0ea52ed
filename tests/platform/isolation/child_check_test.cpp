// Checks run in a child process: each way a child can end comes back as its outcome, and the
// program goes on whatever the child did.
#include "platform/isolation/child_check.h"
#include "platform/progress/long_work.h"

#include "support/core/counting_long_work.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <list>
#include <thread>
#include <vector>

namespace tolvane::platform::isolation {
namespace {

using Kind = ChildOutcome::Kind;
using namespace std::chrono_literals;

// Global, so that the compiler cannot leave out the allocations nobody reads.
std::list<std::vector<char>> heldInChild;

ChildLimits shortLimits() {
    ChildLimits limits;
    limits.time = 1500ms;
    limits.memoryBytes = std::uint64_t{256} << 20;
    return limits;
}

TEST(ChildCheck, EachWayAChildEndsIsTold) {
    struct Case {
        const char* what;
        std::function<std::string()> check;
        Kind kind;
        std::string message;
    };
    const Case cases[] = {
        {"passes", [] { return std::string(); }, Kind::Passed, ""},
        {"refuses", [] { return std::string("The file \"x\" is empty."); }, Kind::Refused,
         "The file \"x\" is empty."},
        {"crashes", []() -> std::string { std::abort(); }, Kind::Crashed, ""},
        {"never ends",
         []() -> std::string {
             volatile unsigned long spin = 0;
             for (;;) {
                 spin = spin + 1;
             }
         },
         Kind::TimedOut, ""},
    };
    for (const Case& c : cases) {
        const ChildOutcome outcome = runInChild(c.check, shortLimits());
        EXPECT_EQ(outcome.kind, c.kind) << c.what;
        EXPECT_EQ(outcome.message, c.message) << c.what;
    }
    EXPECT_FALSE(inChild());
}

TEST(ChildCheck, ALongMessageComesBackWhole) {
    const std::string message(200'000, 'm'); // more than a pipe holds at once
    const ChildOutcome outcome = runInChild([&] { return message; }, shortLimits());
    EXPECT_EQ(outcome.kind, Kind::Refused);
    EXPECT_EQ(outcome.message, message);
}

TEST(ChildCheck, MemoryBeyondTheLimitEndsTheChild) {
    if (!memoryLimitApplied())
        GTEST_SKIP() << "AddressSanitizer reserves the address space the limit would bound";
    ChildLimits limits;
    limits.time = 30s; // filling pages is slow on a busy machine; the memory ends it first
    limits.memoryBytes = std::uint64_t{64} << 20;
    const ChildOutcome outcome = runInChild(
        [] {
            for (;;)
                heldInChild.emplace_back(std::size_t{16} << 20, 'x');
            return std::string();
        },
        limits);
    EXPECT_EQ(outcome.kind, Kind::OutOfMemory);
}

// The window layer hears of the wait from start to end, and often in between.
TEST(ChildCheck, TheWaitIsLongWorkThatTellsItGoesOn) {
    test_support::CountingLongWork observer;
    progress::setLongWorkObserver(&observer);
    const ChildOutcome outcome = runInChild(
        [] {
            std::this_thread::sleep_for(400ms);
            return std::string();
        },
        shortLimits());
    progress::setLongWorkObserver(nullptr);
    EXPECT_EQ(outcome.kind, Kind::Passed);
    EXPECT_EQ(observer.startedCalls, 1);
    EXPECT_GE(observer.stillGoingCalls, 3);
    EXPECT_EQ(observer.finishedCalls, 1);
}

// A child that tells nothing for the quiet limit is stopped then, long before its time limit
// (the outcome says which limit stopped it); one that tells its progress goes on past it.
TEST(ChildCheck, AChildThatStopsTellingItsProgressIsStoppedEarly) {
    ChildLimits limits;
    limits.quiet = 300ms;
    const ChildOutcome silent = runInChild(
        []() -> std::string {
            progress::LongWork::stillGoing(); // once, then round for ever
            volatile unsigned long spin = 0;
            for (;;) {
                spin = spin + 1;
            }
        },
        limits);
    EXPECT_EQ(silent.kind, Kind::Silent);

    const ChildOutcome telling = runInChild(
        [] {
            const auto end = std::chrono::steady_clock::now() + 1s;
            while (std::chrono::steady_clock::now() < end) {
                std::this_thread::sleep_for(5ms);
                progress::LongWork::stillGoing();
            }
            return std::string("done");
        },
        limits);
    EXPECT_EQ(telling.kind, Kind::Refused);
    EXPECT_EQ(telling.message, "done"); // the progress never mixes into the message
}

// The quiet limit counts the child's processor time: a child that waits without telling (as
// one kept off the processor on a busy machine does) goes on past it, and one that goes round
// is stopped however slowly it goes round.
TEST(ChildCheck, TheQuietLimitCountsProcessorTimeNotWaiting) {
    ChildLimits limits;
    limits.quiet = 300ms;
    const ChildOutcome waiting = runInChild(
        [] {
            std::this_thread::sleep_for(1200ms);
            return std::string("done");
        },
        limits);
    EXPECT_EQ(waiting.kind, Kind::Refused);
    EXPECT_EQ(waiting.message, "done");

    const ChildOutcome slowLoop = runInChild(
        []() -> std::string {
            volatile unsigned long spin = 0;
            for (;;) { // half of the time on the processor, half waiting
                const auto end = std::chrono::steady_clock::now() + 5ms;
                while (std::chrono::steady_clock::now() < end)
                    spin = spin + 1;
                std::this_thread::sleep_for(5ms);
            }
        },
        limits);
    EXPECT_EQ(slowLoop.kind, Kind::Silent);
}

// The readers that tell their progress give a library's endless loop a second and a half of
// the child's processor time (the sanitizers' slower builds three times as long); on the clock
// that is later when the child shares a busy processor.
TEST(ChildCheck, ProgressLimitsGiveUpAfterASecondAndAHalfOfProcessorTimeOrFourAndAHalfSanitized) {
    EXPECT_EQ(progressLimits().quiet, memoryLimitApplied() ? 1500ms : 4500ms);
    EXPECT_EQ(progressLimits().time, defaultLimits().time);
    EXPECT_EQ(defaultLimits().quiet.count(), 0);
}

TEST(ChildCheck, TheReasonNamesTheLimit) {
    const ChildLimits limits = shortLimits();
    EXPECT_EQ(describe({Kind::TimedOut, {}}, ChildLimits{}),
              "reading it took more than 60 seconds");
    EXPECT_EQ(describe({Kind::OutOfMemory, {}}, limits), "reading it needed more than 256 MB");
    EXPECT_EQ(describe({Kind::Crashed, {}}, limits), "its reader failed on it");
    EXPECT_EQ(describe({Kind::Silent, {}}, limits), "its reader stopped making progress");
}

} // namespace
} // namespace tolvane::platform::isolation
