// Checks run in a child process: each way a child can end comes back as its outcome, and the
// program goes on whatever the child did.
#include "platform/isolation/child_check.h"
#include "platform/isolation/sanitized_build.h"
#include "platform/progress/long_work.h"

#include "support/core/counting_long_work.h"
#include "support/core/library_entry_watch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <list>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace tolvane::platform::isolation {
namespace {

using Kind = ChildOutcome::Kind;
using namespace std::chrono_literals;

using test_support::EnteringJob;
using test_support::LibraryTakeover;

// Runs a reader whose library is taken over by `act`.
ChildOutcome runAct(const std::string& act, const std::string& argument,
                    const ChildLimits& limits) {
    const LibraryTakeover takeover(act, argument);
    const EnteringJob entering;
    return runInChild(entering.job(), limits, entering.file());
}

ChildLimits shortLimits() {
    ChildLimits limits;
    limits.time = 1500ms;
    limits.memoryBytes = std::uint64_t{256} << 20;
    return limits;
}

TEST(ChildCheck, EachWayAChildEndsIsTold) {
    struct Case {
        const char* what;
        const char* act;
        const char* argument;
        Kind kind;
        ChildReason reason;
    };
    const Case cases[] = {
        {"passes", "sleep", "0", Kind::Passed, {}},
        {"refuses", "refuse", "7,12,-3,0", Kind::Refused, {7, {12, -3, 0}}},
        {"crashes", "crash", "", Kind::Crashed, {}},
        {"never ends", "spin", "", Kind::TimedOut, {}},
    };
    for (const Case& c : cases) {
        const ChildOutcome outcome = runAct(c.act, c.argument, shortLimits());
        EXPECT_EQ(outcome.kind, c.kind) << c.what;
        EXPECT_EQ(outcome.reason, c.reason) << c.what;
    }
    EXPECT_FALSE(inChild());
}

// The child says why it stopped in a code and numbers only, which come back exactly; the
// program words the message.
TEST(ChildCheck, AReasonComesBackWithItsNumbers) {
    const ChildReason reason{65535, {INT64_MIN, INT64_MAX, -1}};
    const ChildOutcome outcome =
        runAct("refuse", "65535,-9223372036854775808,9223372036854775807,-1", shortLimits());
    EXPECT_EQ(outcome.kind, Kind::Refused);
    EXPECT_EQ(outcome.reason, reason);
}

TEST(ChildCheck, MemoryBeyondTheLimitEndsTheChild) {
    if (!memoryLimitApplied())
        GTEST_SKIP() << "AddressSanitizer reserves the address space the limit would bound";
    ChildLimits limits;
    limits.time = 30s; // filling pages is slow on a busy machine; the memory ends it first
    limits.memoryBytes = std::uint64_t{64} << 20;
    const ChildOutcome outcome = runAct("allocate-forever", "", limits);
    EXPECT_EQ(outcome.kind, Kind::OutOfMemory);
}

// The window layer hears of the wait from start to end, and often in between.
TEST(ChildCheck, TheWaitIsLongWorkThatTellsItGoesOn) {
    test_support::CountingLongWork observer;
    progress::setLongWorkObserver(&observer);
    const ChildOutcome outcome = runAct("sleep", "400", shortLimits());
    progress::setLongWorkObserver(nullptr);
    EXPECT_EQ(outcome.kind, Kind::Passed);
    EXPECT_EQ(observer.startedCalls, 1);
    EXPECT_GE(observer.stillGoingCalls, 3);
    EXPECT_EQ(observer.finishedCalls, 1);
}

// A child that tells nothing for the quiet limit is stopped then, long before its time limit
// (the outcome says which limit stopped it); one that tells its progress goes on past it.
// The quiet limit of these tests: above what the reader spends starting, which a sanitized
// build multiplies.
const auto kQuiet = kSanitized ? 1000ms : 300ms;

TEST(ChildCheck, AChildThatStopsTellingItsProgressIsStoppedEarly) {
    ChildLimits limits;
    limits.quiet = kQuiet;
    const ChildOutcome silent = runAct("silent", "", limits); // once, then round for ever
    EXPECT_EQ(silent.kind, Kind::Silent);

    // Progress every 5 ms for a second, then a reason.
    const ChildOutcome telling = runAct("telling", "", limits);
    EXPECT_EQ(telling.kind, Kind::Refused);
    EXPECT_EQ(telling.reason, (ChildReason{9, {1, 2, 3}})); // the progress never mixes in
}

// The quiet limit counts the child's processor time: a child that waits without telling (as
// one kept off the processor on a busy machine does) goes on past it, and one that goes round
// is stopped however slowly it goes round.
TEST(ChildCheck, TheQuietLimitCountsProcessorTimeNotWaiting) {
    ChildLimits limits;
    limits.quiet = kQuiet;
    const ChildOutcome waiting = runAct("sleep-then-refuse", "1200,9", limits);
    EXPECT_EQ(waiting.kind, Kind::Refused);
    EXPECT_EQ(waiting.reason.code, 9);

    // Half of the time on the processor, half waiting.
    const ChildOutcome slowLoop = runAct("slow-loop", "", limits);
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
    EXPECT_EQ(describe({Kind::Overran, {}}, limits), "its reader sent more than the file holds");
    // A lower limit set by the system is not told as the program's own.
    EXPECT_EQ(describe({Kind::OutOfMemory, {}, true}, limits),
              "reading it needed more memory than the system allows the program");
    // The program's own memory running out is not told as the reader's limit.
    EXPECT_EQ(describe({Kind::OutOfMemory, {}, false, true}, limits),
              "there was not enough memory to read it");
}

// Where the system sets a lower limit than the program's own (ulimit -v), a child that meets
// it is told as meeting the system's limit, not as needing more than 1024 MB.
TEST(ChildCheck, AMemoryLimitOfTheSystemIsToldAsTheSystems) {
    if (!memoryLimitApplied())
        GTEST_SKIP() << "AddressSanitizer reserves the address space the limit would bound";
    // A process of the test's own, with the system's limit 96 MB above what it holds, starts
    // the child and exits with what it was told.
    const pid_t tester = ::fork();
    ASSERT_GE(tester, 0);
    if (tester == 0) {
        std::FILE* statm = std::fopen("/proc/self/statm", "r");
        unsigned long long pages = 0;
        if (statm == nullptr || std::fscanf(statm, "%llu", &pages) != 1)
            ::_exit(1);
        std::fclose(statm);
        const auto system = static_cast<rlim_t>(
            pages * static_cast<unsigned long long>(::sysconf(_SC_PAGESIZE)) + (96ull << 20));
        const rlimit lower{system, system};
        if (::setrlimit(RLIMIT_AS, &lower) != 0)
            ::_exit(2);
        ChildLimits limits;
        limits.time = 20s;
        const ChildOutcome met = runAct("allocate-forever", "", limits);
        ::_exit(met.kind == Kind::OutOfMemory ? (met.systemMemoryLimit ? 10 : 11) : 12);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(tester, &status, 0), tester);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 10);
}

} // namespace
} // namespace tolvane::platform::isolation
