// Opening a file that a user named for reading, without ever blocking: only a regular file is
// read.  A named pipe with no writer, a socket or a device would hang the open or the reads, so
// the file is opened without waiting and judged on the opened descriptor (a file swapped in
// after a check by name cannot slip through).
#pragma once

#include <string>

namespace tolvane::platform::files {

// What stands in the way of reading a file.
enum class OpenProblem {
    None,
    CannotOpen,    // no such file, no permission, or an empty name
    Folder,        // a directory
    NotRegularFile // a pipe, a socket or a device
};

// The second sentence of a refusal of a file that is not a regular file.
inline constexpr const char* kNotARegularFile =
    "It is a pipe, a socket or a device, not a file the program can read.";

// The second sentence of a refusal of a file the user may not read.
inline constexpr const char* kNoReadPermission = "You do not have permission to read this file.";

// An open descriptor of a regular file, closed when the object ends.
class RegularFile {
public:
    RegularFile() = default;
    RegularFile(RegularFile&& other) noexcept;
    RegularFile& operator=(RegularFile&& other) noexcept;
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;
    ~RegularFile();

    // Opens `path` read-only (close-on-exec).  On success problem() is None and descriptor()
    // reads in the ordinary blocking way; otherwise nothing is open.
    static RegularFile open(const std::string& path);

    OpenProblem problem() const { return problem_; }
    // Whether the file could not be opened because the user may not read it.
    bool permissionDenied() const { return permissionDenied_; }
    // The system's error number of a failed open (EISDIR for a folder; 0 when the system gave
    // none, as for a pipe, a socket or a device that opened but is not read).
    int systemError() const { return systemError_; }
    bool isOpen() const { return fd_ >= 0; }
    int descriptor() const { return fd_; }
    long long size() const { return size_; } // the size when opened, in bytes
    // Hands the descriptor over: the caller closes it.
    int release();

private:
    int fd_ = -1;
    long long size_ = 0;
    OpenProblem problem_ = OpenProblem::CannotOpen;
    bool permissionDenied_ = false;
    int systemError_ = 0;
};

// The sentence that follows a reader's "cannot open" message for `file`, which did not open:
// kNoReadPermission, kNotARegularFile, or the system's reason ("The system's reason: No such
// device or address."); empty for a file that is not there, which the message alone tells.
std::string openProblemSentence(const RegularFile& file);

} // namespace tolvane::platform::files
