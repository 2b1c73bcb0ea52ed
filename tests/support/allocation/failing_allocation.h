// Memory that runs out on purpose, for the tests of what the readers do then.  The allocation
// tests' own program replaces operator new (failing_allocation.cpp): while a FailingAllocations
// lives, the allocations of at least `from` bytes throw std::bad_alloc, as when the machine's
// memory (or the address-space limit) is spent: all of them, or the first `times`.  A child
// process forked meanwhile inherits it.
#pragma once

#include <cstddef>

namespace tolvane::test_support {

class FailingAllocations {
public:
    explicit FailingAllocations(std::size_t from, std::size_t times = static_cast<std::size_t>(-1));
    ~FailingAllocations();
    FailingAllocations(const FailingAllocations&) = delete;
    FailingAllocations& operator=(const FailingAllocations&) = delete;

    // How many allocations failed since this one began.
    std::size_t failures() const;
};

} // namespace tolvane::test_support
