/*
 * Opens a named file and keeps the descriptor only if it belongs to a regular file. The object
 * starts out in the state of a failed open, and open() marks it good only after its last check. It
 * owns the descriptor, with -1 for none, until a move or release() passes it on.
 * openProblemSentence turns the recorded failure into words.
 */
#include "platform/files/regular_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace tolvane::platform::files {

// The source loses its descriptor but keeps its other fields, so its problem() may still be None:
// isOpen() is what tells.
RegularFile::RegularFile(RegularFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), size_(other.size_), problem_(other.problem_),
      permissionDenied_(other.permissionDenied_), systemError_(other.systemError_) {}

RegularFile& RegularFile::operator=(RegularFile&& other) noexcept {
    // Without this test, a self-move would close the descriptor and go on holding its number.
    if (this != &other) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = std::exchange(other.fd_, -1);
        size_ = other.size_;
        problem_ = other.problem_;
        permissionDenied_ = other.permissionDenied_;
        systemError_ = other.systemError_;
    }
    return *this;
}

RegularFile::~RegularFile() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

int RegularFile::release() {
    return std::exchange(fd_, -1);
}

RegularFile RegularFile::open(const std::string& path) {
    RegularFile file;
    if (path.empty()) {
        return file;
    }
    // O_NONBLOCK: opening a pipe that has no writer returns at once instead of waiting.
    int fd = -1;
    // A signal can interrupt the open before it finishes, which says nothing about the file, so it
    // is tried again.
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        file.problem_ = errno == EISDIR ? OpenProblem::Folder : OpenProblem::CannotOpen;
        file.permissionDenied_ = errno == EACCES;
        file.systemError_ = errno;
        return file;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        // Saved before close, which may change errno. The problem stays CannotOpen.
        file.systemError_ = errno;
        ::close(fd);
        return file;
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        file.problem_ = S_ISDIR(status.st_mode) ? OpenProblem::Folder : OpenProblem::NotRegularFile;
        // The open itself succeeded, so errno holds no reason: a folder is given EISDIR by hand.
        file.systemError_ = S_ISDIR(status.st_mode) ? EISDIR : 0;
        return file;
    }
    // A regular file is read in the ordinary way from here on.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        file.systemError_ = errno;
        ::close(fd);
        return file;
    }
    file.fd_ = fd;
    file.size_ = static_cast<long long>(status.st_size);
    file.problem_ = OpenProblem::None;
    return file;
}

std::string openProblemSentence(const RegularFile& file) {
    // Asked first, because such a file has system error 0 and would otherwise get the empty
    // sentence below.
    if (file.problem() == OpenProblem::NotRegularFile) {
        return kNotARegularFile;
    }
    if (file.permissionDenied()) {
        return kNoReadPermission;
    }
    // A missing file is the readers' own "cannot open" case, told by their message alone.
    if (file.systemError() == 0 || file.systemError() == ENOENT) {
        return {};
    }
    return std::string("The system's reason: ") + std::strerror(file.systemError()) + ".";
}

} // namespace tolvane::platform::files
