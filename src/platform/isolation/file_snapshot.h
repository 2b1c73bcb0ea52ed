// A private copy of a user's file, made before a library that cannot be trusted parses it first
// in a child (runInChild) and then in the program.  The libraries open files by name; given the
// copy's name, the child and the program read the same bytes whatever happens to the user's
// file meanwhile (saved over, synchronised, rewritten in place), so the program never parses
// bytes that the child did not check.  A file that changes while it is copied, or between the
// check and the reading, is refused rather than read in an unknown state.
#pragma once

#include "platform/result.h"

#include <cstdint>
#include <string>

namespace tolvane::platform::isolation {

// The refusal of a file that changed while it was being read.
std::string changedWhileReadMessage(const std::string& path);

class FileSnapshot {
public:
    // Copies the regular file at `original` into an unnamed file of the temporary folder, which
    // no other program can reach by name.  Refused, with a message naming `original`, when it
    // cannot be opened or read, when the temporary folder has no room for it, or when it changed
    // while it was copied.
    static Result<FileSnapshot> take(const std::string& original);

    FileSnapshot(FileSnapshot&& other) noexcept;
    FileSnapshot& operator=(FileSnapshot&& other) noexcept;
    FileSnapshot(const FileSnapshot&) = delete;
    FileSnapshot& operator=(const FileSnapshot&) = delete;
    ~FileSnapshot();

    // A name of the copy ("/proc/self/fd/N") for a library to open, in this process or in a
    // child of runInChild, while this object lives.
    const std::string& path() const { return path_; }
    // The user's file, as it was named.
    const std::string& original() const { return original_; }

    // Success while the original's name still leads to the file that was copied, unchanged
    // since (the same device and inode, size and time of last change); otherwise the message
    // that it changed while being read.
    Status checkUnchanged() const;

    // What tells one state of a file from another.
    struct Identity {
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        std::int64_t size = 0;
        std::int64_t modifiedSeconds = 0;
        std::int64_t modifiedNanoseconds = 0;
        bool operator==(const Identity&) const = default;
    };

private:
    FileSnapshot(int descriptor, std::string original, Identity identity);

    int descriptor_ = -1;
    std::string original_;
    std::string path_;
    Identity identity_;
};

} // namespace tolvane::platform::isolation
