// The reader program: a small program of the package's own, a helper of `tolvane`, that
// links the parsing libraries and the sandbox and nothing of the window system.  Every reading
// child is a fresh start of it (exec), so that it inherits none of the program's memory (its
// window buffers, the files read before) and no descriptor but the three it is given at fixed
// numbers.  Its work comes named, as a ChildJob, over its request channel.
#pragma once

#include "platform/isolation/plain_frames.h"

#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace tolvane::platform::isolation {

// The file name of the reader program.
inline constexpr const char* kReaderProgramName = "tolvane-reader";

// The descriptors a reader is given: its pipe to the program (written), the program's requests
// (read; the job comes first) and the file it reads (read-only; absent when the job has none).
inline constexpr int kReaderPipe = 3;
inline constexpr int kReaderRequests = 4;
inline constexpr int kReaderInput = 5;

// How a reader ends, seen by the program.  Its last word comes as a Finished frame.
inline constexpr int kReaderFinished = 0;
inline constexpr int kReaderOutOfMemory = 71; // the work ran out of memory in our own code
inline constexpr int kReaderFailed = 80;      // the work threw something else
inline constexpr int kReaderUnconfined = 81;  // the reader could not be confined: it read nothing
inline constexpr int kReaderNoJob = 82;       // the job was not one the reader knows
inline constexpr int kReaderNoFilter = 83;    // the system has no system-call filter: nothing read

// Where the program looks for the reader: the folder set by setReaderFolder, else
// readerProgramPathFor the program's own folder.
std::string readerProgramPath();
// The reader of a program in `programFolder`: beside it (a build), else where the installation
// puts helper programs, found from the program's folder so that a moved installation still finds
// it (bin/../libexec/tolvane).  That last place when the reader is in neither.
std::string readerProgramPathFor(const std::string& programFolder);
// For the tests: the reader is looked for in `folder` ("": beside the program again).
void setReaderFolder(std::string folder);

// The longest a reader may take to say it is one (it starts in milliseconds): what stands at the
// reader's place and says nothing by then is not the reader.
std::chrono::milliseconds readerStartLimit();
// For the tests: a shorter limit ({} for the usual one again).
void setReaderStartLimit(std::optional<std::chrono::milliseconds> limit);

// For the tests: settings such as "NAME=value" added to every reader's environment from now on
// (the parsing libraries' stand-in is preloaded through them); {} for none again.
void setReaderTestSettings(std::vector<std::string> settings);

// Starts the reader at `program` with `pipeOut`, `requests` and `file` (-1: none) at the fixed
// numbers above, the standard descriptors on /dev/null and every other descriptor closed, and
// an environment of its own: none of the program's settings but the C library's converters'
// folders that are folders (and the sanitizers' options in a sanitized build).  Nothing but moving
// those descriptors runs between the fork and the exec.  The reader's id, or nothing (errno tells
// why).
std::optional<pid_t> startReader(const std::string& program, int pipeOut, int requests, int file);

// The first frame on a reader's request channel: the job's name, the program's process id (a
// reader whose program is gone reads for no one), the memory the reader may take beyond what it
// starts with (0: no limit), then the job's parameters.
struct ReaderOrder {
    std::string job;
    pid_t program = 0;
    std::uint64_t memoryBytes = 0;
    PlainRecord parameters;
};

// The order as its frame; nothing when it is longer than a frame may be.
std::optional<std::string> orderFrame(const ReaderOrder& order);
// The order of a frame's payload (after its kind byte); nothing when it is not one.
std::optional<ReaderOrder> decodeOrder(std::string_view payload);

} // namespace tolvane::platform::isolation
