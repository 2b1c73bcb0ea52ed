// Memory running out on either side of a child check: the reader's own (a failed allocation, or
// a size beyond what a container holds) and the parent's, taking in the child's answer.  Each
// is told as the child's running out of memory; the program goes on.
#include "platform/isolation/child_check.h"

#include "support/allocation/failing_allocation.h"
#include "support/core/library_entry_watch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tolvane::platform::isolation {
namespace {

using test_support::FailingAllocations;
using Kind = ChildOutcome::Kind;

ChildOutcome runAct(const std::string& act, const std::string& argument) {
    const test_support::LibraryTakeover takeover(act, argument);
    const test_support::EnteringJob entering;
    return runInChild(entering.job(), defaultLimits(), entering.file());
}

TEST(ChildAllocation, CheckThatRunsOutOfMemoryIsTold) {
    struct Case {
        const char* what;
        const char* act;
        const char* argument;
    };
    const Case cases[] = {
        {"an allocation fails", "allocate-at-once", "8589934592"},
        {"a size beyond what a vector holds", "size-beyond-a-vector", ""},
    };
    for (const Case& c : cases) {
        if (!memoryLimitApplied() && std::string(c.act) == "allocate-at-once")
            continue; // AddressSanitizer reserves the address space the limit would bound
        const ChildOutcome outcome = runAct(c.act, c.argument);
        EXPECT_EQ(outcome.kind, Kind::OutOfMemory) << c.what;
        EXPECT_FALSE(outcome.programMemory) << c.what;
        EXPECT_EQ(outcome.reason, ChildReason{}) << c.what;
    }
}

// The child hands over an answer it holds already; the parent has no memory to take it in.
TEST(ChildAllocation, ParentWithoutMemoryForTheAnswerIsTold) {
    const test_support::LibraryTakeover takeover("refuse", "4,1,2,3");
    const test_support::EnteringJob entering;
    const FailingAllocations failing(64 * 1024);
    const ChildOutcome outcome = runInChild(entering.job(), defaultLimits(), entering.file());
    EXPECT_GT(failing.failures(), 0u);
    EXPECT_EQ(outcome.kind, Kind::OutOfMemory);
    EXPECT_TRUE(outcome.programMemory);
    EXPECT_FALSE(outcome.systemMemoryLimit);
    EXPECT_EQ(outcome.reason, ChildReason{});
}

} // namespace
} // namespace tolvane::platform::isolation
