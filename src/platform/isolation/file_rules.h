// The files a reading child may still open, laid down with Landlock: none.  The child holds
// its input open already, and what its libraries would load lazily is loaded before
// (early_loads.h); its system-call filter lets no path reach the kernel, and these rules hold
// should that filter ever be loosened: no file of the user's, no /proc of another process (nor
// its own), no writing or emptying of a file, and, where the kernel offers it, no signal to and
// no abstract socket of a process outside the reader.
#pragma once

namespace tolvane::platform::isolation {

enum class FileRules {
    Applied, // the rules hold from now on
    Missing, // the kernel has no Landlock: nothing changed
    Failed   // the kernel has Landlock but the rules could not be laid down
};

// Forbids this process (and what it starts) every file by name.  Needs no-new-privileges set
// first.
FileRules forbidFiles();

// The Landlock version of the kernel (0: none).
int landlockVersion();

} // namespace tolvane::platform::isolation
