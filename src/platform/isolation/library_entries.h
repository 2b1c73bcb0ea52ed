// A count of the calls into the libraries that parse untrusted files (freexl, libmdb) made in
// the program's own process: their wrappers mark each call, and the count stays 0 while every
// such call is made in a child.
#pragma once

#include <cstdint>

namespace tolvane::platform::isolation {

// Marks one call into such a library: counted when made outside a child.
void noteLibraryEntry();
// The calls counted in this process so far.
std::uint64_t libraryEntriesInProgram();

} // namespace tolvane::platform::isolation
