#include "platform/files/whole_file.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace tolvane::platform::files {

namespace fs = std::filesystem;

namespace {

std::string quoted(const std::string& path) {
    return "\"" + path + "\"";
}

// The target's name as part of a temporary name: cut short (at a character boundary) so that
// the temporary name stays within the file system's limit even for a long target name.
std::string namePart(const std::string& target) {
    std::string name = fs::path(target).filename().string();
    constexpr std::size_t kLongest = 64;
    if (name.size() > kLongest) {
        std::size_t cut = kLongest;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) {
            --cut;
        }
        name.resize(cut);
    }
    return name;
}

// Flushes the folder's entry list, so that a rename in it survives a crash.  Best effort:
// some file systems refuse to flush a folder, and the rename has already taken place.
void flushFolder(const std::string& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

} // namespace

std::string folderOf(const std::string& target) {
    const fs::path parent = fs::path(target).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

Obstacle obstacleTo(const std::string& target) {
    std::error_code error;
    if (fs::is_directory(target, error)) {
        return Obstacle::TargetIsFolder;
    }
    const std::string folder = folderOf(target);
    if (!fs::is_directory(folder, error)) {
        return Obstacle::FolderMissing;
    }
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        return Obstacle::FolderNotWritable;
    }
    struct stat status {};
    if (::stat(target.c_str(), &status) == 0 &&
        (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        return Obstacle::TargetReadOnly;
    }
    return Obstacle::None;
}

std::string describe(Obstacle obstacle, const std::string& target) {
    switch (obstacle) {
    case Obstacle::None:
        return {};
    case Obstacle::TargetIsFolder:
        return quoted(target) + " is a folder.";
    case Obstacle::FolderMissing:
        return "The folder " + quoted(folderOf(target)) + " does not exist.";
    case Obstacle::FolderNotWritable:
        return "The folder " + quoted(folderOf(target)) + " cannot be written to.";
    case Obstacle::TargetReadOnly:
        return "The file " + quoted(target) + " is read-only.";
    }
    return {};
}

Result<WholeFile> WholeFile::begin(const std::string& target) {
    if (const Obstacle obstacle = obstacleTo(target); obstacle != Obstacle::None) {
        return Error{describe(obstacle, target)};
    }
    // The process id and a counter make the name unique among the program's own temporary
    // files; O_EXCL skips any name that exists already (a leftover of a crashed run).
    static std::atomic<unsigned> counter{0};
    const fs::path folder = folderOf(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name(".");
        name.append(namePart(target))
            .append(".tmp-")
            .append(std::to_string(::getpid()))
            .append("-")
            .append(std::to_string(counter++));
        const std::string temporary = (folder / name).string();
        // 0666 lets the user's umask decide the permissions, as for any file the user saves.
        const int descriptor =
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0) {
            return WholeFile(target, temporary, descriptor);
        }
        if (errno != EEXIST) {
            break;
        }
    }
    return Error{describe(Obstacle::FolderNotWritable, target)};
}

WholeFile::WholeFile(std::string target, std::string temporaryPath, int descriptor)
    : target_(std::move(target)), temporaryPath_(std::move(temporaryPath)), descriptor_(descriptor),
      pending_(true) {}

WholeFile::WholeFile(WholeFile&& other) noexcept
    : target_(std::move(other.target_)), temporaryPath_(std::move(other.temporaryPath_)),
      descriptor_(other.descriptor_), pending_(other.pending_) {
    other.descriptor_ = -1;
    other.pending_ = false;
}

WholeFile& WholeFile::operator=(WholeFile&& other) noexcept {
    if (this != &other) {
        discard();
        target_ = std::move(other.target_);
        temporaryPath_ = std::move(other.temporaryPath_);
        descriptor_ = other.descriptor_;
        pending_ = other.pending_;
        other.descriptor_ = -1;
        other.pending_ = false;
    }
    return *this;
}

WholeFile::~WholeFile() {
    discard();
}

void WholeFile::closeDescriptor() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
        descriptor_ = -1;
    }
}

void WholeFile::discard() {
    closeDescriptor();
    if (pending_) {
        ::unlink(temporaryPath_.c_str());
        pending_ = false;
    }
}

Status WholeFile::commit() {
    if (!pending_) {
        return Error{std::strerror(ENOENT)};
    }
    closeDescriptor();
    // Flush through a descriptor opened now: the content may have come through another one
    // (a library that writes the file by its name).
    const int descriptor = ::open(temporaryPath_.c_str(), O_RDONLY | O_CLOEXEC);
    bool flushed = descriptor >= 0 && ::fsync(descriptor) == 0;
    int reason = errno;
    if (descriptor >= 0 && ::close(descriptor) != 0 && flushed) {
        flushed = false;
        reason = errno;
    }
    if (flushed && ::rename(temporaryPath_.c_str(), target_.c_str()) == 0) {
        pending_ = false;
        flushFolder(folderOf(target_));
        return Status::success();
    }
    if (flushed) {
        reason = errno;
    }
    discard();
    return Error{std::strerror(reason)};
}

} // namespace tolvane::platform::files
