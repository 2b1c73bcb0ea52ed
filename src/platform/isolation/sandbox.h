// The walls of a reading child: what code run by a crafted file inside freexl or libmdb can
// still do.  Before the child's work touches the file, it keeps only its file and its pipe
// (every other descriptor is closed), restricts the files it may open to its input and the
// system's library folders (file_rules.h, where the kernel has Landlock), and a system-call
// filter ends it on anything but reading, opening files read-only, writing its pipe, its own
// memory, time and exit, each call checked by its arguments (sandbox.cpp says why each is
// harmless).
#pragma once

#include <array>
#include <string>

namespace tolvane::platform::isolation {

enum class Confinement {
    Confined,
    NoFilter, // the kernel offers no system-call filter: the child must not read
    Failed    // it could not be confined: the child must not read
};

// Confines this process (a reading child): closes every descriptor but `pipe` (written),
// those of `kept` (read: the program's requests, the file; -1 for none) and the standard ones
// (led to /dev/null), forbids new privileges, lays down the file rules for `kept[1]` and
// installs the filter.
Confinement confineReadingChild(int pipe, std::array<int, 2> kept);

// The filter a reading child writing to `pipe` installs, in the text form of libseccomp, for
// the tests that look at its architecture check; "" when it cannot be built.
std::string readingFilterText(int pipe);
// The same as a BPF program, its instructions' bytes.
std::string readingFilterProgram(int pipe);

} // namespace tolvane::platform::isolation
