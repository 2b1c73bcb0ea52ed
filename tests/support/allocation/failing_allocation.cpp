// The replaced operator new of the allocation tests' program: plain malloc and free, failing as
// FailingAllocations asks.  The aligned forms are left to the library (they pair with each
// other, not with these).
#include "support/allocation/failing_allocation.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <new>

namespace {

// At rest the threshold is the largest size_t and failTimes is 0, so requests go straight to
// malloc.
std::atomic<std::size_t> failFrom{std::numeric_limits<std::size_t>::max()};
std::atomic<std::size_t> failed{0};
std::atomic<std::size_t> failTimes{0};

void* allocate(std::size_t bytes) noexcept {
    // With from 1000 and times 2, a request for 999 bytes passes, the first two of 1000 or more
    // fail, and the next succeeds because failed has reached 2.
    if (bytes >= failFrom.load(std::memory_order_relaxed) &&
        failed.load(std::memory_order_relaxed) < failTimes.load(std::memory_order_relaxed)) {
        failed.fetch_add(1, std::memory_order_relaxed);
        return nullptr;
    }
    // malloc(0) may return null, which the throwing forms would report as bad_alloc, so an empty
    // request takes one byte.
    return std::malloc(bytes == 0 ? 1 : bytes);
}

} // namespace

namespace tolvane::test_support {

// The counters are shared by the whole program, so one object must end before another begins. The
// threshold is stored last, once the count and limit are ready.
FailingAllocations::FailingAllocations(std::size_t from, std::size_t times) {
    failed.store(0);
    failTimes.store(times);
    failFrom.store(from);
}

FailingAllocations::~FailingAllocations() {
    failFrom.store(std::numeric_limits<std::size_t>::max());
}

std::size_t FailingAllocations::failures() const {
    return failed.load();
}

} // namespace tolvane::test_support

void* operator new(std::size_t bytes) {
    if (void* block = allocate(bytes)) {
        return block;
    }
    throw std::bad_alloc();
}

void* operator new[](std::size_t bytes) {
    if (void* block = allocate(bytes)) {
        return block;
    }
    throw std::bad_alloc();
}

// The nothrow forms pass on the null that the forms above turn into an exception.
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
    return allocate(bytes);
}

void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept {
    return allocate(bytes);
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete[](void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

void operator delete[](void* block, std::size_t) noexcept {
    std::free(block);
}

// Runs when a constructor throws after a nothrow new.
void operator delete(void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}

void operator delete[](void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}
