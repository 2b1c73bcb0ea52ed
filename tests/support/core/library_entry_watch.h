// The entry points of the libraries that parse untrusted files (freexl_open, freexl_open_info,
// mdb_open, mdb_open_buffer) are replaced in the core test program by ones that count the calls
// made in the test's own process and then call the library: a call reaches them however the
// program makes it (through a wrapper or directly).  In the reader program, a stand-in
// preloaded by LibraryTakeover takes their place.
#pragma once

#include "platform/isolation/child_stream.h"

#include <cstdint>
#include <string>

namespace tolvane::test_support {

// The calls into those entry points made in this process (children's calls are not counted).
std::uint64_t libraryEntriesInThisProcess();

// For the life of the object, every reader program started preloads the libraries' stand-in
// (support/stand_in/library_stand_in.cpp), which does the act named `act` with `argument` where
// the reader enters freexl or libmdb, before the library: what code run by a crafted file could
// do there.  `atStart` names what the stand-in does as the reader starts, before it confines
// itself (a kernel made to lack Landlock or the filter, a descriptor left open): see the
// stand-in.
class LibraryTakeover {
public:
    explicit LibraryTakeover(const std::string& act, const std::string& argument = {},
                             const std::string& atStart = {});
    ~LibraryTakeover();
    LibraryTakeover(const LibraryTakeover&) = delete;
    LibraryTakeover& operator=(const LibraryTakeover&) = delete;
};

// A job that enters a parsing library at once, on a file it holds: the reading of the first
// column of a small .xls workbook's first sheet (its names, then its rows), for the tests whose
// act takes the place of the library.
class EnteringJob {
public:
    EnteringJob();
    ~EnteringJob();
    EnteringJob(const EnteringJob&) = delete;
    EnteringJob& operator=(const EnteringJob&) = delete;
    const platform::isolation::ChildJob& job() const { return job_; }
    int file() const { return file_; }

private:
    platform::isolation::ChildJob job_;
    int file_;
};

} // namespace tolvane::test_support
