#include "platform/isolation/memory_left.h"

#include <csignal>
#include <cstddef>
#include <initializer_list>
#include <sys/mman.h>
#include <unistd.h>

namespace tolvane::platform::isolation {

namespace {

// Far below the child's limit (a gigabyte), far above what the last allocations of a reader
// that still had room ask for.  Reserved without access, it costs no memory.
constexpr std::size_t kProbeBytes = std::size_t{64} << 20;

int crashCode = 0;

// Runs once (SA_RESETHAND): the crash's own action follows when memory is left.
void onCrash(int) {
    if (memoryRanOut())
        ::_exit(crashCode);
    // A fault happens again on return, and abort raises its signal again, now to its default.
}

} // namespace

bool memoryRanOut() {
    // Only calls that are safe in a signal handler.
    void* probe =
        ::mmap(nullptr, kProbeBytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (probe == MAP_FAILED)
        return true;
    ::munmap(probe, kProbeBytes);
    return false;
}

void tellCrashOfMemoryAs(int code) {
    crashCode = code;
    struct sigaction action {};
    action.sa_handler = onCrash;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGABRT, SIGSEGV, SIGBUS})
        ::sigaction(signal, &action, nullptr);
}

} // namespace tolvane::platform::isolation
