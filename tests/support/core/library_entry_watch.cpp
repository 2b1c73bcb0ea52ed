#include "support/core/library_entry_watch.h"

// glib first: mdbtools.h uses its types without including it in C++.
#include <glib.h>
#include <mdbtools.h>

#include <freexl.h>

#include <atomic>
#include <dlfcn.h>
#include <unistd.h>

namespace tolvane::test_support {

namespace {

// Taken when the test program starts: a child forked later has another.
const pid_t testProcess = ::getpid();
std::atomic<std::uint64_t> entries{0};

std::function<void()>& takeover() {
    static std::function<void()> act;
    return act;
}

void entered() {
    if (::getpid() == testProcess)
        ++entries;
    if (takeover())
        takeover()();
}

// The library's own entry, found once when the program starts (a confined child may not be
// able to look it up).
template <typename Function> Function* library(const char* name) {
    return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}

const auto realFreexlOpen = library<int(const char*, const void**)>("freexl_open");
const auto realFreexlOpenInfo = library<int(const char*, const void**)>("freexl_open_info");
const auto realMdbOpen = library<MdbHandle*(const char*, MdbFileFlags)>("mdb_open");
const auto realMdbOpenBuffer = library<MdbHandle*(void*, size_t, MdbFileFlags)>("mdb_open_buffer");

} // namespace

std::uint64_t libraryEntriesInThisProcess() {
    return entries.load();
}

LibraryTakeover::LibraryTakeover(std::function<void()> act) {
    takeover() = std::move(act);
}

LibraryTakeover::~LibraryTakeover() {
    takeover() = {};
}

} // namespace tolvane::test_support

extern "C" {

int freexl_open(const char* path, const void** handle) {
    tolvane::test_support::entered();
    return tolvane::test_support::realFreexlOpen(path, handle);
}

int freexl_open_info(const char* path, const void** handle) {
    tolvane::test_support::entered();
    return tolvane::test_support::realFreexlOpenInfo(path, handle);
}

MdbHandle* mdb_open(const char* filename, MdbFileFlags flags) {
    tolvane::test_support::entered();
    return tolvane::test_support::realMdbOpen(filename, flags);
}

MdbHandle* mdb_open_buffer(void* buffer, size_t length, MdbFileFlags flags) {
    tolvane::test_support::entered();
    return tolvane::test_support::realMdbOpenBuffer(buffer, length, flags);
}

} // extern "C"
