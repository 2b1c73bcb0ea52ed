// The files a reading child may still open, laid down with Landlock: the one file it reads, and
// read-only the system's libraries and locale data that the parsing libraries load lazily
// (character-set converters, time zones).  No other file (the user's own, /proc of another
// process) and, where the kernel offers it, no signal to and no abstract socket of a process
// outside the reader.
#pragma once

namespace tolvane::platform::isolation {

enum class FileRules {
    Applied, // the rules hold from now on
    Missing, // the kernel has no Landlock: nothing changed
    Failed   // the kernel has Landlock but the rules could not be laid down
};

// Restricts this process (and what it starts) to reading `input` (-1: none) and the system's
// library and locale folders.  Needs no-new-privileges set first.
FileRules restrictFilesToInput(int input);

// The Landlock version of the kernel (0: none).
int landlockVersion();

} // namespace tolvane::platform::isolation
