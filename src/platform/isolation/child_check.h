// Parsing that may not be trusted, done in a child process alone: the C libraries that read
// binary files (freexl for .xls, libmdb for Access) have crashes and endless loops on crafted
// files.  The child reads what the program asks for and hands back plain values
// (child_stream.h); a file on which a library crashes, hangs or eats memory ends only the
// child.  The limits of a child and the ways it can end are told here.
#pragma once

#include "platform/isolation/plain_frames.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace tolvane::platform::isolation {

struct ChildLimits {
    // The deadline of one read, on the clock: the time the program spends waiting for the
    // child's frames and taking them in, whatever the child sends (progress included), not the
    // time the program spends on the records it was handed.
    std::chrono::milliseconds time{60'000};
    // Most processor time the child may spend without telling that it goes on
    // (progress::LongWork::stillGoing) when above zero: a library caught in an endless loop
    // tells nothing, while a reader that walks a large file tells it every few records, however
    // long the whole takes.  Processor time, not time on the clock, so that a child kept waiting
    // on a busy machine is not taken for a loop.
    std::chrono::milliseconds quiet{0};
    // Address space the child may take beyond what it starts with (less when the system sets a
    // lower limit).  Not applied in builds with AddressSanitizer, which reserves terabytes of
    // address space up front.
    std::uint64_t memoryBytes = std::uint64_t{1} << 30;
    // False only for the fuzzing harnesses, which must see the child's code run: it then runs
    // in this process, all at once and without limits.
    bool separateProcess = true;

    static ChildLimits inThisProcess() {
        ChildLimits limits;
        limits.separateProcess = false;
        return limits;
    }
};

// The limits the readers use unless told otherwise.
ChildLimits defaultLimits();
// The limits of a reader that tells its progress as it walks a file (the Access reader): as
// defaultLimits(), and a file on which the library stops telling is given up once the child has
// spent a second and a half of processor time without a word (later on the clock when the
// child shares a busy processor).
ChildLimits progressLimits();

struct ChildOutcome {
    enum class Kind {
        Passed,      // the child read all it was asked for
        Refused,     // the child ended with a reason of its own (`reason`)
        Crashed,     // the child died of a signal or an unexpected exit
        TimedOut,    // the child was stopped at the time limit
        Silent,      // the child was stopped when it told no progress for the quiet limit
        OutOfMemory, // the child met the memory limit
        Overran,     // the child sent more than the file can hold (ReadBudget)
        NoReader,    // the reader program is not where the program looks for it
        Unconfined,  // the system offers no filter of system calls: nothing was read
        Cancelled,   // the user cancelled the read (progress::LongWork::cancelled)
        // The installation, not the file: nothing of the file was parsed.
        ReaderNotExecutable, // the reader is there but may not be run
        ReaderIsFolder,      // a folder, or another kind of file, stands at the reader's place
        NotTheReader,        // what runs there ended, or spoke, before saying it is the reader
        CannotConfine,       // the reader could not confine itself: nothing was read
        // The reader said what no reader of the file can say (a frame that is not one, a number
        // or a code the job cannot give): a crafted file took it over, or it is broken.
        Garbled
    };
    Kind kind = Kind::Passed;
    ChildReason reason;
    // For OutOfMemory: the limit met was the system's, lower than the one asked for.
    bool systemMemoryLimit = false;
    // For OutOfMemory: the program's own memory ran out taking in what the child sent; the
    // child met no limit.
    bool programMemory = false;
};

struct ChildJob;

// Runs `job` on `file` (-1: none) in a reader program under `limits` and waits for it, as long
// work (LongWork) that tells its observer every few tens of milliseconds that it goes on; what
// the job sends is not kept.  If no child can be started, the answer is Crashed.
ChildOutcome runInChild(const ChildJob& job, const ChildLimits& limits, int file = -1);

// Sets a test's hook (empty: none, the default), run in the program each time a child has
// ended (a check of runInChild, or the last record of a ChildStream), before the caller
// compares the file with the one chosen: there a test changes the file, as a program saving or
// synchronising it while it is read would.
void setAfterCheckHook(std::function<void()> hook);
// Runs that hook, when one is set: at the end of each child, and where a reader takes a child's
// first answer as a read of its own (the names of a workbook) while the child waits on.
void runAfterCheckHook();

// Whether the memory limit is applied in this build.
bool memoryLimitApplied();

// True in a child of runInChild or ChildStream (and while the fuzzing harnesses run a child's
// work in this process).
bool inChild();
// True in a forked child only: its memory ends with it, and what it holds need not be freed.
bool inChildProcess();

// Whether the outcome says the file is damaged (the reader crashed or went round on it, or
// sent more than it holds), rather than a limit met, a fault of the installation or a reader
// that said what it cannot: the readers word the first as a damaged file, the rest as a file
// that cannot be read, for the reason describe() gives.
bool blamesTheFile(const ChildOutcome& outcome);

// The reason for the user, when the outcome is not Passed or Refused ("reading it took more
// than 60 seconds"); "" for those two, which the reader words from the child's reason.
std::string describe(const ChildOutcome& outcome, const ChildLimits& limits);

} // namespace tolvane::platform::isolation
