// A user's file that a child reads, held open by the program with the identity the file had
// when the user chose it.  Children read it through the program's open descriptor, never by
// its name again; after every read the program compares the file with that identity, so that a
// file saved over, synchronised or rewritten in place between the choice and the last read is
// refused rather than read in an unknown state.  Nothing is copied.
#pragma once

#include "platform/isolation/child_check.h"
#include "platform/result.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tolvane::platform::isolation {

// The refusal of a file that changed while it was being read.
std::string changedWhileReadMessage(const std::string& path);
// Whether `message` is that refusal, for callers that otherwise give a message of their own.
bool isChangedWhileRead(const std::string& message);

// The note for a read the user cancelled: callers show it as any refusal, and nothing of the
// file was taken.
std::string cancelledReadMessage(const std::string& path);
// The note of a cancelled read within `message` (a caller may have put its own sentence before
// it), or nothing when `message` holds none: the user cancelled, nothing failed, so the note is
// told alone.
std::optional<std::string> cancelledReadNote(const std::string& message);
// Whether `message` is told alone, never worded into a reader's own sentence ("The program had
// trouble reading ..."): the refusal of a file that changed while it was read, or the note of a
// read the user cancelled.
bool isToldAlone(const std::string& message);

// What tells one state of a file from another: a rewrite changes the time of the last change of
// its status (ctime) even when the time of the last modification is put back.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;
    std::int64_t changedSeconds = 0;
    std::int64_t changedNanoseconds = 0;
    bool operator==(const FileIdentity&) const = default;
};

// The user has just chosen the file at `path`: its identity now is the one every later read of
// that path is compared with, until the user chooses it again.
void recordFileChoice(const std::string& path);

class WatchedFile {
public:
    // Opens the regular file at `path`.  Refused, with a message naming `path`, when it cannot
    // be opened, and with changedWhileReadMessage() when it is no longer the file the user chose.
    static Result<WatchedFile> open(const std::string& path);

    WatchedFile(WatchedFile&& other) noexcept;
    WatchedFile& operator=(WatchedFile&& other) noexcept;
    WatchedFile(const WatchedFile&) = delete;
    WatchedFile& operator=(const WatchedFile&) = delete;
    ~WatchedFile();

    // The user's file, as it was named.
    const std::string& path() const { return path_; }
    // The name by which this process and its children open the file held ("/proc/self/fd/N"),
    // while this object lives.
    const std::string& heldPath() const { return heldPath_; }
    std::int64_t size() const { return identity_.size; }
    // The descriptor held, which a child reading the file keeps open.
    int descriptor() const { return descriptor_; }

    // Success while the file held and the file the name leads to are both still the file
    // chosen, unchanged; otherwise the message that it changed while being read.
    Status checkUnchanged() const;

private:
    WatchedFile(int descriptor, std::string path, FileIdentity identity);

    int descriptor_ = -1;
    std::string path_;
    std::string heldPath_;
    FileIdentity identity_;
};

// The end of a child's read of `file`: the note of a cancelled read when the user cancelled it,
// else the message that the file changed when it did (however the child ended), success when
// the child read all it was asked, else `refusal(outcome)`.
Status judgeRead(const WatchedFile& file, const ChildOutcome& outcome,
                 const std::function<std::string(const ChildOutcome&)>& refusal);

} // namespace tolvane::platform::isolation
