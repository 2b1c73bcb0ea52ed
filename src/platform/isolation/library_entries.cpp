/*
 * Keeps one atomic count for the process, raised only outside a child, so calls from several
 * threads add up.
 */
#include "platform/isolation/library_entries.h"

#include "platform/isolation/child_check.h"

#include <atomic>

namespace tolvane::platform::isolation {

namespace {
std::atomic<std::uint64_t> entries{0};
} // namespace

void noteLibraryEntry() {
    if (!inChild())
        ++entries;
}

std::uint64_t libraryEntriesInProgram() {
    return entries.load();
}

} // namespace tolvane::platform::isolation
