/*
 * Stands in for the C entry functions of freexl and libmdb: each one notes the call through a
 * shared counter, then passes its arguments unchanged to its real_library counterpart and returns
 * that result. The takeover class works differently, through settings handed to the reader program
 * rather than through these functions.
 */
#include "support/core/library_entry_watch.h"

#include "support/core/real_library_entries.h"

#include "platform/isolation/reader_program.h"
#include "platform/workbook/xls_child.h"

#include <atomic>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace tolvane::test_support {

namespace {

// Taken when the test program starts: a child forked later has another.
const pid_t testProcess = ::getpid();
// Nothing sets this back to zero, so a test that wants the calls of one step must compare a
// reading before it with one after.
std::atomic<std::uint64_t> entries{0};

void entered() {
    // A forked child inherits testProcess but has its own pid, so its calls leave even its own
    // copy of the count alone.
    if (::getpid() == testProcess)
        ++entries;
}

} // namespace

std::uint64_t libraryEntriesInThisProcess() {
    return entries.load();
}

LibraryTakeover::LibraryTakeover(const std::string& act, const std::string& argument,
                                 const std::string& atStart) {
    // The sanitizers' runtime of an instrumented reader wants to come first; the stand-in is
    // put before it.
    platform::isolation::setReaderTestSettings(
        {std::string("LD_PRELOAD=") + TOLVANE_STAND_IN, "TOLVANE_STAND_IN_ACT=" + act,
         "TOLVANE_STAND_IN_ARGUMENT=" + argument, "TOLVANE_STAND_IN_AT_START=" + atStart,
         "ASAN_OPTIONS=verify_asan_link_order=0"});
}

LibraryTakeover::~LibraryTakeover() {
    // Hands over an empty list, not the settings that held before, so two takeovers should not
    // overlap.
    platform::isolation::setReaderTestSettings({});
}

// The object owns the descriptor, so what file() returns is good only while the object lives.
EnteringJob::EnteringJob()
    : job_(platform::workbook::xls_child::workbookJob(
          platform::workbook::xls_child::SheetRequest{0, 1, 1})),
      file_(
          ::open((std::string(TOLVANE_FIXTURES_DIR) + "/workbook/long-list-active-second-sheet.xls")
                     .c_str(),
                 O_RDONLY | O_CLOEXEC)) {}

EnteringJob::~EnteringJob() {
    ::close(file_);
}

} // namespace tolvane::test_support

extern "C" {

int freexl_open(const char* path, const void** handle) {
    // Counted before the library runs, so an open it refuses counts too.
    tolvane::test_support::entered();
    return tolvane::test_support::real_library::freexlOpen(path, handle);
}

int freexl_open_info(const char* path, const void** handle) {
    tolvane::test_support::entered();
    return tolvane::test_support::real_library::freexlOpenInfo(path, handle);
}

MdbHandle* mdb_open(const char* filename, MdbFileFlags flags) {
    tolvane::test_support::entered();
    return tolvane::test_support::real_library::mdbOpen(filename, flags);
}

MdbHandle* mdb_open_buffer(void* buffer, size_t length, MdbFileFlags flags) {
    tolvane::test_support::entered();
    return tolvane::test_support::real_library::mdbOpenBuffer(buffer, length, flags);
}

} // extern "C"
