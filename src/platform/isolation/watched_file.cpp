/*
 * Compares stat results taken at three moments to decide whether what a child read can be kept.
 * recordFileChoice() stores an identity per path in a process-wide map guarded by a mutex; open()
 * compares the opened descriptor with that entry, and judgeRead() compares again through
 * checkUnchanged() once the child has ended. The choice must be recorded before open(), since a
 * path with no entry is accepted as it stands. Refusals travel as plain text, so the functions
 * that recognise a message use the same constants as those that build it.
 */
#include "platform/isolation/watched_file.h"

#include "platform/files/regular_file.h"

#include <map>
#include <mutex>
#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace tolvane::platform::isolation {

namespace {

FileIdentity identityOf(const struct stat& status) {
    FileIdentity identity;
    identity.device = static_cast<std::uint64_t>(status.st_dev);
    identity.inode = static_cast<std::uint64_t>(status.st_ino);
    identity.size = static_cast<std::int64_t>(status.st_size);
    identity.modifiedSeconds = static_cast<std::int64_t>(status.st_mtim.tv_sec);
    identity.modifiedNanoseconds = static_cast<std::int64_t>(status.st_mtim.tv_nsec);
    identity.changedSeconds = static_cast<std::int64_t>(status.st_ctim.tv_sec);
    identity.changedNanoseconds = static_cast<std::int64_t>(status.st_ctim.tv_nsec);
    return identity;
}

// Follows symbolic links, so the identity is that of the file the name leads to; any failure of
// stat gives nothing.
std::optional<FileIdentity> identityAt(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return identityOf(status);
}

// The files the user chose, by the name chosen.
struct ChosenFiles {
    std::mutex lock;
    std::map<std::string, FileIdentity> identities;
};

ChosenFiles& chosenFiles() {
    static ChosenFiles files;
    return files;
}

// Returns a copy, so the caller can compare it after the lock is released.
std::optional<FileIdentity> chosenIdentity(const std::string& path) {
    ChosenFiles& chosen = chosenFiles();
    const std::lock_guard<std::mutex> held(chosen.lock);
    const auto found = chosen.identities.find(path);
    if (found == chosen.identities.end())
        return std::nullopt;
    return found->second;
}

} // namespace

namespace {
constexpr std::string_view kChangedBefore = "The file \"";
constexpr std::string_view kChangedAfter =
    "\" changed while it was being read; nothing was read from it. Open it again once it is no "
    "longer being saved or copied.";
} // namespace

std::string changedWhileReadMessage(const std::string& path) {
    return std::string(kChangedBefore) + path + std::string(kChangedAfter);
}

// The length test keeps one quotation mark from serving both ends: the first piece ends with a
// quote and the second begins with one, so without it a text with a single shared quote, one
// character too short, would match.
bool isChangedWhileRead(const std::string& message) {
    return message.size() >= kChangedBefore.size() + kChangedAfter.size() &&
           message.starts_with(kChangedBefore) && message.ends_with(kChangedAfter);
}

namespace {
constexpr std::string_view kCancelledBefore = "Reading the file \"";
constexpr std::string_view kCancelledAfter = "\" was cancelled; nothing was read from it.";
} // namespace

std::string cancelledReadMessage(const std::string& path) {
    return std::string(kCancelledBefore) + path + std::string(kCancelledAfter);
}

std::optional<std::string> cancelledReadNote(const std::string& message) {
    const std::size_t start = message.find(kCancelledBefore);
    if (start == std::string::npos)
        return std::nullopt;
    // The search starts past the opening piece, so its closing quote is not taken for the start of
    // the ending.
    const std::size_t end = message.find(kCancelledAfter, start + kCancelledBefore.size());
    if (end == std::string::npos)
        return std::nullopt;
    return message.substr(start, end + kCancelledAfter.size() - start);
}

// An empty optional never equals a string, so the second test holds only when the note is the
// whole message; a note with a sentence before it gives false.
bool isToldAlone(const std::string& message) {
    return isChangedWhileRead(message) || cancelledReadNote(message) == message;
}

void recordFileChoice(const std::string& path) {
    // A path that cannot be examined loses its earlier entry, so a later open() is not judged
    // against an outdated choice.
    const auto identity = identityAt(path);
    ChosenFiles& chosen = chosenFiles();
    const std::lock_guard<std::mutex> held(chosen.lock);
    if (identity)
        chosen.identities[path] = *identity;
    else
        chosen.identities.erase(path);
}

// For descriptor 7 the held path is "/proc/self/fd/7"; in a child "self" is the child, so the name
// works there only while it keeps the same descriptor number.
WatchedFile::WatchedFile(int descriptor, std::string path, FileIdentity identity)
    : descriptor_(descriptor), path_(std::move(path)),
      heldPath_("/proc/self/fd/" + std::to_string(descriptor)), identity_(identity) {}

// The source is left with -1, so its destructor closes nothing and the descriptor keeps one owner.
WatchedFile::WatchedFile(WatchedFile&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), path_(std::move(other.path_)),
      heldPath_(std::move(other.heldPath_)), identity_(other.identity_) {}

WatchedFile& WatchedFile::operator=(WatchedFile&& other) noexcept {
    // Without this test, self-assignment would close the descriptor and then keep its number.
    if (this != &other) {
        if (descriptor_ >= 0)
            ::close(descriptor_);
        descriptor_ = std::exchange(other.descriptor_, -1);
        path_ = std::move(other.path_);
        heldPath_ = std::move(other.heldPath_);
        identity_ = other.identity_;
    }
    return *this;
}

WatchedFile::~WatchedFile() {
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

Result<WatchedFile> WatchedFile::open(const std::string& path) {
    files::RegularFile file = files::RegularFile::open(path);
    struct stat status {};
    // The identity is read from the descriptor, not the name, so it belongs to the file actually
    // opened even if the name is replaced meanwhile.
    if (!file.isOpen() || ::fstat(file.descriptor(), &status) != 0)
        return Error{"The file \"" + path + "\" cannot be opened."};
    const FileIdentity now = identityOf(status);
    if (const auto chosen = chosenIdentity(path); chosen && !(*chosen == now))
        return Error{changedWhileReadMessage(path)};
    return WatchedFile(file.release(), path, now);
}

// Two comparisons are needed: the descriptor shows a rewrite in place, while the name shows a
// replacement, such as a new file renamed over the old one, which has another inode. A name that
// no longer leads anywhere counts as changed, and so does a mere change of permissions, since it
// moves ctime.
Status WatchedFile::checkUnchanged() const {
    struct stat held {};
    const auto named = identityAt(path_);
    if (::fstat(descriptor_, &held) != 0 || !(identityOf(held) == identity_) || !named ||
        !(*named == identity_))
        return Error{changedWhileReadMessage(path_)};
    return Status::success();
}

Status judgeRead(const WatchedFile& file, const ChildOutcome& outcome,
                 const std::function<std::string(const ChildOutcome&)>& refusal) {
    if (outcome.kind == ChildOutcome::Kind::Cancelled)
        return Error{cancelledReadMessage(file.path())};
    // Checked before the child's own result, so a read that passed is still refused if the file
    // changed, and a failure on a half-saved file is reported as a change; `refusal` is called
    // only for an unchanged file.
    if (Status unchanged = file.checkUnchanged(); !unchanged)
        return unchanged;
    if (outcome.kind == ChildOutcome::Kind::Passed)
        return Status::success();
    return Error{refusal(outcome)};
}

} // namespace tolvane::platform::isolation
