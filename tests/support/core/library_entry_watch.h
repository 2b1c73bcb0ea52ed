// The entry points of the libraries that parse untrusted files (freexl_open, freexl_open_info,
// mdb_open, mdb_open_buffer) are replaced in the core test program by ones that count the calls
// made in the test's own process and then call the library: a call reaches them however the
// program makes it (through a wrapper or directly, in a child or in the program).  They can
// also run a test's code in place of a library taken over by a crafted file.
#pragma once

#include <cstdint>
#include <functional>

namespace tolvane::test_support {

// The calls into those entry points made in this process (children's calls are not counted).
std::uint64_t libraryEntriesInThisProcess();

// Runs `act` where the library is entered, in whichever process enters it (a reading child),
// before the library itself, for the life of the object: what code run by a crafted file could
// do there.
class LibraryTakeover {
public:
    explicit LibraryTakeover(std::function<void()> act);
    ~LibraryTakeover();
    LibraryTakeover(const LibraryTakeover&) = delete;
    LibraryTakeover& operator=(const LibraryTakeover&) = delete;
};

} // namespace tolvane::test_support
