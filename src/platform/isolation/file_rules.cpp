#include "platform/isolation/file_rules.h"

#include <linux/landlock.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace tolvane::platform::isolation {

namespace {

// The system's header may be older than the kernel: the rights and fields of later versions
// are named here as the kernel defines them.
constexpr std::uint64_t kReadFile = 1ULL << 2;
constexpr std::uint64_t kReadDir = 1ULL << 3;
constexpr std::uint64_t kTcpBind = 1ULL << 0;
constexpr std::uint64_t kTcpConnect = 1ULL << 1;
constexpr std::uint64_t kScopeAbstractSocket = 1ULL << 0;
constexpr std::uint64_t kScopeSignal = 1ULL << 1;

struct RulesetAttributes {
    std::uint64_t handledAccessFs = 0;
    std::uint64_t handledAccessNet = 0; // version 4 on
    std::uint64_t scoped = 0;           // version 6 on
};

// Every right on files the kernel's version knows: those not granted below are refused.
std::uint64_t fileRightsOf(int version) {
    std::uint64_t rights = (1ULL << 13) - 1; // version 1: execute ... make a symbolic link
    if (version >= 2)
        rights |= 1ULL << 13; // linking or renaming into another folder
    if (version >= 3)
        rights |= 1ULL << 14; // truncating
    if (version >= 5)
        rights |= 1ULL << 15; // ioctl on devices
    return rights;
}

// Opens `path` as a place in the file tree only; -1 when it is not there.
int placeOf(const char* path) {
    return ::open(path, O_PATH | O_CLOEXEC);
}

bool allowBeneath(int ruleset, int place, std::uint64_t rights) {
    landlock_path_beneath_attr beneath{};
    beneath.allowed_access = rights;
    beneath.parent_fd = place;
    return ::syscall(SYS_landlock_add_rule, ruleset, LANDLOCK_RULE_PATH_BENEATH, &beneath, 0) == 0;
}

// The folders read lazily by the C library on behalf of the parsing libraries: its character-set
// converters (gconv), locale data and time zones.  They hold the system's files, never a user's.
std::vector<std::string> systemFolders() {
    std::vector<std::string> folders{"/usr/lib",        "/usr/lib64",         "/lib",
                                     "/lib64",          "/usr/local/lib",     "/usr/share/locale",
                                     "/usr/share/i18n", "/usr/share/zoneinfo"};
    // The converters and locales where the environment moves them.
    for (const char* variable : {"GCONV_PATH", "LOCPATH"}) {
        const char* value = std::getenv(variable);
        std::string list = value != nullptr ? value : "";
        for (std::size_t from = 0; from < list.size();) {
            const std::size_t colon = std::min(list.find(':', from), list.size());
            if (colon > from && list[from] == '/')
                folders.push_back(list.substr(from, colon - from));
            from = colon + 1;
        }
    }
    return folders;
}

} // namespace

int landlockVersion() {
    const long version =
        ::syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION);
    return version > 0 ? static_cast<int>(version) : 0;
}

FileRules restrictFilesToInput(int input) {
    const int version = landlockVersion();
    if (version == 0)
        return FileRules::Missing;
    RulesetAttributes attributes;
    attributes.handledAccessFs = fileRightsOf(version);
    std::size_t size = sizeof attributes.handledAccessFs;
    if (version >= 4) {
        attributes.handledAccessNet = kTcpBind | kTcpConnect; // none granted
        size = offsetof(RulesetAttributes, scoped);
    }
    if (version >= 6) {
        // No signal to a process outside the reader, nor a connection to an abstract socket
        // of one (the system-call filter refuses both too; this holds should it be loosened).
        attributes.scoped = kScopeAbstractSocket | kScopeSignal;
        size = sizeof attributes;
    }
    const long made = ::syscall(SYS_landlock_create_ruleset, &attributes, size, 0);
    if (made < 0)
        return errno == ENOSYS || errno == EOPNOTSUPP ? FileRules::Missing : FileRules::Failed;
    const int ruleset = static_cast<int>(made);
    struct Closed {
        int descriptor;
        ~Closed() { ::close(descriptor); }
    } const closed{ruleset};
    // The file read, through the descriptor the program opened for reading: only its reading.
    if (input >= 0 && !allowBeneath(ruleset, input, kReadFile))
        return FileRules::Failed;
    for (const std::string& folder : systemFolders()) {
        const int place = placeOf(folder.c_str());
        if (place < 0)
            continue;
        const bool allowed = allowBeneath(ruleset, place, kReadFile | kReadDir);
        ::close(place);
        if (!allowed)
            return FileRules::Failed;
    }
    // The reader's own folder in /proc (its maps, its descriptors; what the sanitizers' runtime
    // reads): its own only, never another process's.
    if (const int own = placeOf("/proc/self"); own >= 0) {
        const bool allowed = allowBeneath(ruleset, own, kReadFile | kReadDir);
        ::close(own);
        if (!allowed)
            return FileRules::Failed;
    }
    if (::syscall(SYS_landlock_restrict_self, ruleset, 0) != 0)
        return FileRules::Failed;
    return FileRules::Applied;
}

} // namespace tolvane::platform::isolation
