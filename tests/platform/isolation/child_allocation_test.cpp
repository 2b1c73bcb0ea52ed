// Memory running out on either side of a child check: the check's own (a failed allocation, or
// a size beyond what a container holds) and the parent's, taking in the child's answer.  Each
// is told as the child's running out of memory; the program goes on.
#include "platform/isolation/child_check.h"

#include "support/allocation/failing_allocation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tolvane::platform::isolation {
namespace {

using test_support::FailingAllocations;
using Kind = ChildOutcome::Kind;

// Global, so that the compiler cannot leave out the allocation nobody reads.
std::vector<char> heldInChild;

TEST(ChildAllocation, CheckThatRunsOutOfMemoryIsTold) {
    struct Case {
        const char* what;
        std::function<ChildReason()> check;
    };
    const Case cases[] = {
        {"an allocation fails",
         [] {
             heldInChild.assign(std::size_t{8} << 20, 'x');
             return ChildReason{};
         }},
        {"a size beyond what a vector holds",
         [] {
             heldInChild.reserve(heldInChild.max_size() + 1);
             return ChildReason{};
         }},
    };
    for (const Case& c : cases) {
        const FailingAllocations failing(std::size_t{1} << 20); // the child inherits it
        const ChildOutcome outcome = runInChild(c.check, defaultLimits());
        EXPECT_EQ(outcome.kind, Kind::OutOfMemory) << c.what;
        EXPECT_EQ(outcome.reason, ChildReason{}) << c.what;
    }
}

// The child hands over an answer it holds already; the parent has no memory to take it in.
TEST(ChildAllocation, ParentWithoutMemoryForTheAnswerIsTold) {
    const FailingAllocations failing(64 * 1024);
    const ChildOutcome outcome = runInChild(
        [&] {
            return ChildReason{4, {1, 2, 3}};
        },
        defaultLimits());
    EXPECT_GT(failing.failures(), 0u);
    EXPECT_EQ(outcome.kind, Kind::OutOfMemory);
    EXPECT_EQ(outcome.reason, ChildReason{});
}

} // namespace
} // namespace tolvane::platform::isolation
