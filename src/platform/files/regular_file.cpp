#include "platform/files/regular_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace tolvane::platform::files {

RegularFile::RegularFile(RegularFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), size_(other.size_), problem_(other.problem_),
      permissionDenied_(other.permissionDenied_) {}

RegularFile& RegularFile::operator=(RegularFile&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = std::exchange(other.fd_, -1);
        size_ = other.size_;
        problem_ = other.problem_;
        permissionDenied_ = other.permissionDenied_;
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
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        file.problem_ = errno == EISDIR ? OpenProblem::Folder : OpenProblem::CannotOpen;
        file.permissionDenied_ = errno == EACCES;
        return file;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        ::close(fd);
        return file;
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        file.problem_ = S_ISDIR(status.st_mode) ? OpenProblem::Folder : OpenProblem::NotRegularFile;
        return file;
    }
    // A regular file is read in the ordinary way from here on.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return file;
    }
    file.fd_ = fd;
    file.size_ = static_cast<long long>(status.st_size);
    file.problem_ = OpenProblem::None;
    return file;
}

} // namespace tolvane::platform::files
