// The walls of a reading child: what code run by a crafted file inside freexl or libmdb can
// still do.  Before the child's work touches the file, it loads what its libraries would load
// lazily (early_loads.h), keeps only its file and its pipe (every other descriptor is closed),
// forbids every file to itself (file_rules.h, where the kernel has Landlock), and a system-call
// filter ends it on anything but reading, writing its pipe, its own memory (never executable),
// time and exit, each call checked by its arguments; a call that names a path never reaches
// the kernel: the child answers it itself, with nothing but a new descriptor of its input
// (sandbox.cpp says why each is harmless).
#pragma once

#include "platform/isolation/early_loads.h"

#include <array>
#include <string>

namespace tolvane::platform::isolation {

enum class Confinement {
    Confined,
    NoFilter, // the kernel offers no system-call filter: the child must not read
    Failed    // it could not be confined: the child must not read
};

// Confines this process (a reading child): loads its libraries' lazy parts as `needs` says,
// closes every descriptor but `pipe` (written), those of `kept` (read: the program's requests,
// the file; -1 for none) and the standard ones (led to /dev/null), forbids new privileges, lays
// down the file rules and installs the filter.  Its libraries then open the file as
// heldName(kept[1]), as many times as `needs` says.
Confinement confineReadingChild(int pipe, std::array<int, 2> kept, const EarlyNeeds& needs = {});

// The name under which a confined child's libraries open its input, the one name it answers.
std::string heldName(int input);

// The filter a reading child writing to `pipe` installs, in the text form of libseccomp, for
// the tests that look at its architecture check; "" when it cannot be built.
std::string readingFilterText(int pipe);
// The same as a BPF program, its instructions' bytes.
std::string readingFilterProgram(int pipe);

} // namespace tolvane::platform::isolation
