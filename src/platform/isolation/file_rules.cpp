#include "platform/isolation/file_rules.h"

#include <linux/landlock.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <sys/syscall.h>
#include <unistd.h>

namespace tolvane::platform::isolation {

namespace {

// The system's header may be older than the kernel: the rights and fields of later versions
// are named here as the kernel defines them.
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

} // namespace

int landlockVersion() {
    const long version =
        ::syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION);
    return version > 0 ? static_cast<int>(version) : 0;
}

FileRules forbidFiles() {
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
    // No rule is added: every right handled is refused everywhere.
    const int ruleset = static_cast<int>(made);
    const bool restricted = ::syscall(SYS_landlock_restrict_self, ruleset, 0) == 0;
    ::close(ruleset);
    return restricted ? FileRules::Applied : FileRules::Failed;
}

} // namespace tolvane::platform::isolation
