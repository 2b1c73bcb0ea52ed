// The walls of a reading child: what code run by a crafted file inside freexl or libmdb can
// still do.  Before the child's work touches the file, it keeps only its file and its pipe
// (every other descriptor the program held is closed), and a system-call filter ends it on
// anything but reading, opening files read-only, writing its pipe, memory, time and exit.
#pragma once

#include <array>

namespace tolvane::platform::isolation {

// Confines this process (a child just forked): closes every descriptor but `pipe` (written),
// those of `kept` (read: the file, the program's requests; -1 for none) and the standard ones
// (led to /dev/null), forbids new privileges and installs the filter.  False when it could not
// be done; the child must then not read.
bool confineReadingChild(int pipe, std::array<int, 2> kept);

} // namespace tolvane::platform::isolation
