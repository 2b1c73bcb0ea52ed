/*
 * Turns the way a child ended into what the user is told. One function decides whether the file is
 * to blame, the other words the reason; both depend only on the outcome's kind, the memory flags,
 * the limits and the reader's path, so they can be called once the child is gone.
 */
#include "platform/isolation/child_check.h"

#include "platform/isolation/reader_program.h"

namespace tolvane::platform::isolation {

// The limits, the flag and runInChild itself live with the stream that carries a child's
// words (child_stream.cpp): a check is a child that sends no records.

bool blamesTheFile(const ChildOutcome& outcome) {
    switch (outcome.kind) {
    case ChildOutcome::Kind::Crashed:
    case ChildOutcome::Kind::Silent:
    case ChildOutcome::Kind::Overran:
        return true;
    // A kind added to the enum lands here and does not blame the file until it is listed above.
    default:
        return false;
    }
}

// Pass the limits the child ran under: the outcome does not carry them, and the figures in the
// text come from here.
std::string describe(const ChildOutcome& outcome, const ChildLimits& limits) {
    switch (outcome.kind) {
    case ChildOutcome::Kind::Passed:
    case ChildOutcome::Kind::Refused:
        return {};
    case ChildOutcome::Kind::Crashed:
        return "its reader failed on it";
    case ChildOutcome::Kind::TimedOut:
        // Whole seconds, the rest cut off: 60'000 ms reads as 60, 1'500 ms as 1.
        return "reading it took more than " + std::to_string(limits.time.count() / 1000) +
               " seconds";
    case ChildOutcome::Kind::Silent:
        // No figure here: the quiet limit counts processor time, which need not match the wait the
        // user saw.
        return "its reader stopped making progress";
    case ChildOutcome::Kind::OutOfMemory:
        // Both flags are tested before the configured limit is named, since with either set that
        // limit was not the one met.
        if (outcome.programMemory)
            return "there was not enough memory to read it";
        if (outcome.systemMemoryLimit)
            return "reading it needed more memory than the system allows the program";
        // Shifting by 20 divides by 2^20: the default 2^30 bytes reads as 1024 MB.
        return "reading it needed more than " + std::to_string(limits.memoryBytes >> 20) + " MB";
    case ChildOutcome::Kind::Overran:
        return "its reader sent more than the file holds";
    case ChildOutcome::Kind::NoReader:
        return "the program's reader \"" + readerProgramPath() +
               "\" is missing; install the program again";
    case ChildOutcome::Kind::Unconfined:
        return "this system's kernel cannot filter the system calls of the reader (seccomp), and "
               "the program reads no such file unconfined";
    case ChildOutcome::Kind::Cancelled:
        return "reading it was cancelled";
    case ChildOutcome::Kind::ReaderNotExecutable:
        return "the program's reader \"" + readerProgramPath() +
               "\" may not be run (it is not executable); install the program again";
    case ChildOutcome::Kind::ReaderIsFolder:
        return "the program's reader \"" + readerProgramPath() +
               "\" is a folder or another kind of file, not a program; install the program again";
    case ChildOutcome::Kind::NotTheReader:
        return "the program at \"" + readerProgramPath() +
               "\" does not answer as the program's reader; install the program again";
    case ChildOutcome::Kind::CannotConfine:
        return "the program's reader \"" + readerProgramPath() +
               "\" could not confine itself on this system, and the program reads no such file "
               "unconfined";
    case ChildOutcome::Kind::Garbled:
        return "its reader sent an answer that no reader of the file can give: the file may be "
               "crafted to take the reader over, or the program's reader is damaged";
    }
    // Reached only by a value outside the enumerators; without a default, compilers can warn when
    // a new kind has no wording.
    return {};
}

} // namespace tolvane::platform::isolation
