/*
 * Copies a file into an unnamed temporary one and remembers the original's device, inode, size and
 * modification time, so that a later look can tell whether it is still the same. The source is
 * examined through its open descriptor before and after the bytes are streamed across, and a
 * snapshot is handed out only when both looks agree. The snapshot owns the copy's descriptor and
 * names the copy by that number, so the name holds only as long as the descriptor is open.
 */
#include "platform/isolation/file_snapshot.h"

#include "platform/files/regular_file.h"
#include "platform/progress/long_work.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace tolvane::platform::isolation {

namespace {

constexpr std::size_t kCopyChunkBytes = 64 * 1024;

// Nanoseconds count too: two saves of equal size within one second still differ where the file
// system records them.
FileSnapshot::Identity identityOf(const struct stat& status) {
    FileSnapshot::Identity identity;
    identity.device = static_cast<std::uint64_t>(status.st_dev);
    identity.inode = static_cast<std::uint64_t>(status.st_ino);
    identity.size = static_cast<std::int64_t>(status.st_size);
    identity.modifiedSeconds = static_cast<std::int64_t>(status.st_mtim.tv_sec);
    identity.modifiedNanoseconds = static_cast<std::int64_t>(status.st_mtim.tv_nsec);
    return identity;
}

// The temporary folder the user chose ($TMPDIR), else /tmp.
std::string temporaryFolder() {
    const char* chosen = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset; otherwise the fallback name below would land in the root
    // folder.
    return chosen != nullptr && *chosen != '\0' ? chosen : "/tmp";
}

// An unnamed file in `folder`, readable and writable by this user only: O_TMPFILE where the
// file system has it, else a named file removed at once.  -1 with errno set when none can be made.
int createUnnamedFile(const std::string& folder) {
    int descriptor = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor >= 0)
        return descriptor;
    // mkostemp writes the chosen name over the Xs, so the string must be modifiable and unlink
    // then sees the real name.
    std::string pattern = folder + "/tolvane-copy-XXXXXX";
    descriptor = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (descriptor >= 0)
        ::unlink(pattern.c_str());
    return descriptor;
}

// A write may take only part: of 65536 bytes with 40000 taken, the next round offers the remaining
// 25536.
bool writeAll(int descriptor, const char* bytes, std::size_t count) {
    while (count > 0) {
        const ssize_t wrote = ::write(descriptor, bytes, count);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0) {
            // A write of nothing sets no errno, and the caller builds its message from errno.
            if (wrote == 0)
                errno = ENOSPC;
            return false;
        }
        bytes += wrote;
        count -= static_cast<std::size_t>(wrote);
    }
    return true;
}

std::string noRoomMessage(const std::string& original, const std::string& folder, int error) {
    return "The file \"" + original +
           "\" cannot be read: the program could not copy it into the temporary folder \"" +
           folder + "\" to read it safely (" + std::strerror(error) + ").";
}

} // namespace

std::string changedWhileReadMessage(const std::string& path) {
    return "The file \"" + path +
           "\" changed while it was being read; nothing was read from it. Open it again once it "
           "is no longer being saved or copied.";
}

FileSnapshot::FileSnapshot(int descriptor, std::string original, Identity identity)
    : descriptor_(descriptor), original_(std::move(original)),
      path_("/proc/self/fd/" + std::to_string(descriptor)), identity_(identity) {}

// The source is left with -1, so its destructor closes nothing; the moved path stays right because
// the descriptor keeps its number.
FileSnapshot::FileSnapshot(FileSnapshot&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), original_(std::move(other.original_)),
      path_(std::move(other.path_)), identity_(other.identity_) {}

FileSnapshot& FileSnapshot::operator=(FileSnapshot&& other) noexcept {
    if (this != &other) {
        if (descriptor_ >= 0)
            ::close(descriptor_);
        descriptor_ = std::exchange(other.descriptor_, -1);
        original_ = std::move(other.original_);
        path_ = std::move(other.path_);
        identity_ = other.identity_;
    }
    return *this;
}

FileSnapshot::~FileSnapshot() {
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

Result<FileSnapshot> FileSnapshot::take(const std::string& original) {
    const files::RegularFile source = files::RegularFile::open(original);
    struct stat before {};
    if (!source.isOpen() || ::fstat(source.descriptor(), &before) != 0)
        return Error{"The file \"" + original + "\" cannot be opened."};
    const std::string folder = temporaryFolder();
    const int copy = createUnnamedFile(folder);
    if (copy < 0)
        return Error{noRoomMessage(original, folder, errno)};
    // From here the snapshot owns the descriptor: every early return below closes it, and the
    // unnamed copy goes with it.
    FileSnapshot snapshot(copy, original, identityOf(before));
    const progress::LongWork work; // a large database takes seconds to copy
    char chunk[kCopyChunkBytes];
    std::int64_t copied = 0;
    for (;;) {
        const ssize_t got = ::read(source.descriptor(), chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return Error{"The file \"" + original + "\" cannot be read (" + std::strerror(errno) +
                         ")."};
        if (got == 0)
            break;
        if (!writeAll(copy, chunk, static_cast<std::size_t>(got)))
            return Error{noRoomMessage(original, folder, errno)};
        copied += got;
        progress::LongWork::stillGoing();
    }
    // Written to while it was copied: the copy may hold parts of two versions.
    struct stat after {};
    // The count catches a file that grew or shrank under the copying, say 1000 bytes stated and
    // 1200 read; the second look catches a rewrite of the same length by its time.
    if (copied != before.st_size || ::fstat(source.descriptor(), &after) != 0 ||
        !(identityOf(after) == snapshot.identity_))
        return Error{changedWhileReadMessage(original)};
    // Not even this user's programs may open the copy for writing through /proc.
    ::fchmod(copy, S_IRUSR);
    return snapshot;
}

// Looks the name up afresh, so a new file renamed over the original shows by its inode; a name
// that no longer resolves counts as changed too.
Status FileSnapshot::checkUnchanged() const {
    struct stat now {};
    if (::stat(original_.c_str(), &now) != 0 || !(identityOf(now) == identity_))
        return Error{changedWhileReadMessage(original_)};
    return Status::success();
}

} // namespace tolvane::platform::isolation
