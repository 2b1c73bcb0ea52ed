// A child process that reads what an untrusted library parses and hands the program plain
// values (plain_frames.h), record by record as they come: the library runs in the child alone,
// and a file on which it crashes, loops or eats memory ends only the child.  The parent takes
// in at most one frame at a time, and stops the child at the limits of its ChildLimits: memory
// (in the child), processor time without a word, and time spent waiting for it.
#pragma once

#include "platform/isolation/child_check.h"
#include "platform/isolation/plain_frames.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>

namespace tolvane::platform::isolation {

// Where a child's work sends its records.
class RecordSink {
public:
    virtual ~RecordSink() = default;
    // Sends one record; false when it is longer than a frame may be (then it is not sent).
    virtual bool send(const PlainRecord& record) = 0;
};

// What a child does: reads what it was asked for, sends it, and returns "" when it read all of
// it, else the message the program gives for the file.
using ChildWork = std::function<std::string(RecordSink&)>;

class ChildStream {
public:
    // Starts `work` in a forked child under `limits` (in this process, all at once, when the
    // limits say so).  A child that cannot be started ends at once as Crashed.
    ChildStream(const ChildWork& work, const ChildLimits& limits);
    // A child still running is stopped; it is always waited for.
    ~ChildStream();
    ChildStream(const ChildStream&) = delete;
    ChildStream& operator=(const ChildStream&) = delete;

    // The next record the child sent, valid until the next call; nullptr once the child has
    // ended, and outcome() tells how.  The wait is long work (progress::LongWork).
    const PlainRecord* next();
    // How the child ended; meaningful once next() returned nullptr.
    const ChildOutcome& outcome() const { return outcome_; }

private:
    enum class Took { Frame, Nothing, Broken };
    Took takeFrame();
    bool receive();
    void stop(ChildOutcome::Kind why);
    void end();

    ChildLimits limits_;
    pid_t child_ = -1;
    int pipe_ = -1;
    int exitStatus_ = 0; // the child's status for waitpid, or as if (in this process)
    std::string buffer_; // bytes received and not yet taken
    std::size_t taken_ = 0;
    PlainRecord record_;
    std::optional<std::string> lastWord_; // the Finished frame's message
    std::optional<ChildOutcome::Kind> stopped_;
    std::chrono::steady_clock::duration waited_{};
    std::optional<std::chrono::nanoseconds> spentWhenLastHeard_;
    bool ended_ = false;
    ChildOutcome outcome_;
};

} // namespace tolvane::platform::isolation
