#include "platform/files/whole_file.h"

#include "platform/files/chosen_files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <signal.h>
#include <string_view>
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

// The file a target names: a symbolic link is followed to the file it points to (which may
// not exist yet), so that writing replaces that file and the link stays a link.  Links that
// loop or go too deep are left as they are: the rename then replaces the link itself.
std::string resolvedTarget(const std::string& target) {
    fs::path path(target);
    std::error_code error;
    for (int depth = 0; depth < 40; ++depth) {
        if (!fs::is_symlink(path, error)) {
            return path.string();
        }
        const fs::path next = fs::read_symlink(path, error);
        if (error) {
            return target;
        }
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return target;
}

// The program's own temporary names: "." + a target's name + ".tmp-<process>-<counter>".
std::string temporaryName(const std::string& target, unsigned number) {
    std::string name(".");
    name.append(namePart(target))
        .append(".tmp-")
        .append(std::to_string(::getpid()))
        .append("-")
        .append(std::to_string(number));
    return name;
}

unsigned nextNumber() {
    static std::atomic<unsigned> counter{0};
    return counter++;
}

bool allDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The process that made a temporary file of ours, read from its name; 0 for any other name.
pid_t writerOf(const std::string& name) {
    const std::size_t mark = name.rfind(".tmp-");
    if (name.empty() || name.front() != '.' || mark == std::string::npos || mark == 0) {
        return 0;
    }
    const std::string_view rest = std::string_view(name).substr(mark + 5);
    const std::size_t dash = rest.find('-');
    if (dash == std::string_view::npos || !allDigits(rest.substr(0, dash)) ||
        !allDigits(rest.substr(dash + 1)) || dash > 9) {
        return 0;
    }
    return static_cast<pid_t>(std::stol(std::string(rest.substr(0, dash))));
}

// Removes what a killed or crashed run of the program left in the folder: regular files of
// this user, named as our temporary files, whose writing process no longer runs.  Files of a
// process that still runs (another window of the program, this one) are never touched.
void removeStaleTemporaries(const fs::path& folder) {
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    if (error) {
        return;
    }
    for (const fs::directory_entry& entry : entries) {
        const std::string name = entry.path().filename().string();
        const pid_t writer = writerOf(name);
        if (writer <= 0 || writer == ::getpid()) {
            continue;
        }
        struct stat status {};
        if (::lstat(entry.path().c_str(), &status) != 0 || !S_ISREG(status.st_mode) ||
            status.st_uid != ::geteuid()) {
            continue;
        }
        if (::kill(writer, 0) == 0 || errno != ESRCH) {
            continue;
        }
        ::unlink(entry.path().c_str());
    }
}

// The name of a file not yet there as the file system would reach it: its folder made
// canonical (links and "." or ".." followed), then its own name.
std::string canonicalName(const std::string& target) {
    const fs::path path(target);
    const fs::path parent = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    std::error_code error;
    fs::path folder = fs::weakly_canonical(parent, error);
    if (error) {
        folder = fs::absolute(parent, error).lexically_normal();
    }
    return (folder / path.filename()).string();
}

} // namespace

bool sameTarget(const std::string& first, const std::string& second) {
    if (first.empty() || second.empty()) {
        return false;
    }
    const std::string firstFile = resolvedTarget(first);
    const std::string secondFile = resolvedTarget(second);
    struct stat firstStatus {};
    struct stat secondStatus {};
    const bool firstExists = ::stat(firstFile.c_str(), &firstStatus) == 0;
    const bool secondExists = ::stat(secondFile.c_str(), &secondStatus) == 0;
    if (firstExists && secondExists) {
        return firstStatus.st_dev == secondStatus.st_dev &&
               firstStatus.st_ino == secondStatus.st_ino;
    }
    if (firstExists != secondExists) {
        return false;
    }
    return canonicalName(firstFile) == canonicalName(secondFile);
}

std::string folderOf(const std::string& target) {
    const fs::path parent = fs::path(target).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

bool isSymbolicLink(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

std::string linkDestination(const std::string& link) {
    std::error_code error;
    const fs::path absolute = fs::absolute(resolvedTarget(link), error);
    return error ? resolvedTarget(link) : absolute.lexically_normal().string();
}

Obstacle obstacleTo(const std::string& target) {
    std::error_code error;
    if (isSymbolicLink(target)) {
        struct stat led {};
        if (::stat(target.c_str(), &led) != 0) {
            return Obstacle::DanglingLink;
        }
        if (!S_ISDIR(led.st_mode) && !writeThroughAgreed(target)) {
            return Obstacle::LinkNotAgreed;
        }
    }
    const std::string file = resolvedTarget(target);
    if (fs::is_directory(file, error)) {
        return Obstacle::TargetIsFolder;
    }
    const std::string folder = folderOf(file);
    if (!fs::is_directory(folder, error)) {
        return Obstacle::FolderMissing;
    }
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        return Obstacle::FolderNotWritable;
    }
    if (fileReadAt(file)) {
        return Obstacle::FileRead;
    }
    struct stat status {};
    if (::stat(file.c_str(), &status) == 0) {
        if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
            return Obstacle::TargetReadOnly;
        }
        // The system's answer for this user, not the mode bits: in a folder everyone may write
        // to, another user's file could be renamed over though the user may not write it.
        if (::access(file.c_str(), W_OK) != 0) {
            return Obstacle::TargetNotWritable;
        }
    }
    return Obstacle::None;
}

std::string describe(Obstacle obstacle, const std::string& target) {
    const std::string file = resolvedTarget(target);
    switch (obstacle) {
    case Obstacle::None:
        return {};
    case Obstacle::TargetIsFolder:
        return quoted(file) + " is a folder.";
    case Obstacle::FolderMissing:
        return "The folder " + quoted(folderOf(file)) + " does not exist.";
    case Obstacle::FolderNotWritable:
        return "The folder " + quoted(folderOf(file)) + " cannot be written to.";
    case Obstacle::TargetReadOnly:
        return "The file " + quoted(file) + " is read-only.";
    case Obstacle::TargetNotWritable:
        return "You may not write to the file " + quoted(file) + ".";
    case Obstacle::DanglingLink:
        return quoted(target) + " is a symbolic link to " + quoted(linkDestination(target)) +
               ", which does not exist; the program makes no file through a link.";
    case Obstacle::LinkNotAgreed:
        return quoted(target) + " is a symbolic link to the file " +
               quoted(linkDestination(target)) +
               "; the program writes there only when you agree to it as you choose the file.";
    case Obstacle::FileRead:
        return quoted(target) + " is the file " + quoted(fileReadAt(file).value_or(file)) +
               " that the program reads; an output may not replace it.  Choose another name.";
    }
    return {};
}

Result<WholeFile> WholeFile::begin(const std::string& target) {
    if (const Obstacle obstacle = obstacleTo(target); obstacle != Obstacle::None) {
        return Error{describe(obstacle, target)};
    }
    const std::string written = resolvedTarget(target);
    const fs::path folder = folderOf(written);
    removeStaleTemporaries(folder);
    // A replaced file keeps its permissions; a new one gets what the user's umask gives.
    struct stat old {};
    const bool replacing = ::stat(written.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    const auto keepPermissions = [&](int descriptor) {
        if (replacing) {
            ::fchmod(descriptor, old.st_mode & 07777);
        }
    };
    // A file without a name vanishes with the process however it ends, so a killed save leaves
    // nothing beside the target.  0666 lets the user's umask decide the permissions, as for any
    // file the user saves.
    if (const int nameless = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        nameless >= 0) {
        keepPermissions(nameless);
        return WholeFile(written, "/proc/self/fd/" + std::to_string(nameless), nameless, true);
    }
    // The process id and a counter make the name unique among the program's own temporary
    // files; O_EXCL skips any name that exists already.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string temporary = (folder / temporaryName(written, nextNumber())).string();
        const int descriptor =
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0) {
            keepPermissions(descriptor);
            return WholeFile(written, temporary, descriptor, false);
        }
        if (errno != EEXIST) {
            break;
        }
    }
    return Error{describe(Obstacle::FolderNotWritable, target)};
}

WholeFile::WholeFile(std::string target, std::string temporaryPath, int descriptor, bool nameless)
    : target_(std::move(target)), temporaryPath_(std::move(temporaryPath)), descriptor_(descriptor),
      pending_(true), nameless_(nameless) {}

WholeFile::WholeFile(WholeFile&& other) noexcept
    : target_(std::move(other.target_)), temporaryPath_(std::move(other.temporaryPath_)),
      descriptor_(other.descriptor_), pending_(other.pending_), nameless_(other.nameless_) {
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
        nameless_ = other.nameless_;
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
    if (pending_ && !nameless_) {
        ::unlink(temporaryPath_.c_str());
    }
    pending_ = false;
}

Status WholeFile::commit() {
    if (!pending_) {
        return Error{std::strerror(ENOENT)};
    }
    if (nameless_) {
        return commitNameless();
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

Status WholeFile::commitNameless() {
    const auto fail = [this](int reason) -> Status {
        discard();
        return Error{std::strerror(reason)};
    };
    if (::fsync(descriptor_) != 0) {
        return fail(errno);
    }
    // A new file is given its name in one step.  An old one is replaced by a rename from a
    // hidden name; a kill between the two leaves that name, which the next save into the folder
    // removes.
    if (::linkat(AT_FDCWD, temporaryPath_.c_str(), AT_FDCWD, target_.c_str(), AT_SYMLINK_FOLLOW) ==
        0) {
        closeDescriptor();
        pending_ = false;
        flushFolder(folderOf(target_));
        return Status::success();
    }
    if (errno != EEXIST) {
        return fail(errno);
    }
    const fs::path folder = folderOf(target_);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string named = (folder / temporaryName(target_, nextNumber())).string();
        if (::linkat(AT_FDCWD, temporaryPath_.c_str(), AT_FDCWD, named.c_str(),
                     AT_SYMLINK_FOLLOW) != 0) {
            if (errno == EEXIST) {
                continue;
            }
            return fail(errno);
        }
        if (::rename(named.c_str(), target_.c_str()) != 0) {
            const int reason = errno;
            ::unlink(named.c_str());
            return fail(reason);
        }
        closeDescriptor();
        pending_ = false;
        flushFolder(folder.string());
        return Status::success();
    }
    return fail(EEXIST);
}

} // namespace tolvane::platform::files
