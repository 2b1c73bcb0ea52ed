#include "platform/isolation/sandbox.h"

#include "platform/isolation/sanitized_build.h"

#include <seccomp.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>
#include <vector>

namespace tolvane::platform::isolation {

namespace {

// What reading a file needs and can do no harm: reading, looking at files and descriptors,
// memory, time, signal handling within the process, waiting, exit.  Opening and writing are
// allowed below with conditions; everything else (creating, renaming or removing files,
// sockets, exec, fork, ptrace, signals to other processes...) ends the child.
constexpr int kAllowed[] = {
    SCMP_SYS(read),
    SCMP_SYS(pread64),
    SCMP_SYS(readv),
    SCMP_SYS(preadv),
    SCMP_SYS(lseek),
    SCMP_SYS(close),
    SCMP_SYS(fstat),
    SCMP_SYS(newfstatat),
    SCMP_SYS(stat),
    SCMP_SYS(lstat),
    SCMP_SYS(statx),
    SCMP_SYS(fcntl),
    SCMP_SYS(getdents64),
    SCMP_SYS(readlink),
    SCMP_SYS(readlinkat),
    SCMP_SYS(access),
    SCMP_SYS(faccessat),
    SCMP_SYS(faccessat2),
    SCMP_SYS(mmap),
    SCMP_SYS(munmap),
    SCMP_SYS(mremap),
    SCMP_SYS(mprotect),
    SCMP_SYS(brk),
    SCMP_SYS(madvise),
    SCMP_SYS(rt_sigaction),
    SCMP_SYS(rt_sigprocmask),
    SCMP_SYS(rt_sigreturn),
    SCMP_SYS(sigaltstack),
    SCMP_SYS(getpid),
    SCMP_SYS(gettid),
    SCMP_SYS(getppid),
    SCMP_SYS(clock_gettime),
    SCMP_SYS(clock_getres),
    SCMP_SYS(gettimeofday),
    SCMP_SYS(time),
    SCMP_SYS(nanosleep),
    SCMP_SYS(clock_nanosleep),
    SCMP_SYS(pause),
    SCMP_SYS(sched_yield),
    SCMP_SYS(futex),
    SCMP_SYS(getrandom),
    SCMP_SYS(getrlimit),
    SCMP_SYS(exit),
    SCMP_SYS(exit_group),
};

// The sanitizers' runtime asks a few more things of the system when it reports a fault or
// looks at its own memory (never needed by the readers themselves); allowed in sanitized
// builds only.  UBSan's check of a virtual call asks whether the object's table of functions
// can be read by writing it into a pipe it makes for the purpose (IsAccessibleMemoryRange):
// such builds may make pipes, and write to the low descriptors a new pipe takes (below
// kSanitizerDescriptors; the child holds no other descriptor there but those it keeps).
constexpr int kAllowedSanitized[] = {
    SCMP_SYS(sched_getaffinity),
    SCMP_SYS(sysinfo),
    SCMP_SYS(uname),
    SCMP_SYS(prctl),
    SCMP_SYS(pipe),
    SCMP_SYS(pipe2),
};
constexpr scmp_datum_t kSanitizerDescriptors = 16;

// Closes every descriptor but those kept; the standard ones are led to /dev/null instead, so
// that the libraries' warnings go nowhere and a file the child opens never takes their numbers.
bool closeInherited(int pipe, std::array<int, 2> others) {
    std::vector<int> kept{pipe, others[0], others[1]};
    std::sort(kept.begin(), kept.end());
    const auto isKept = [&](int descriptor) {
        return std::binary_search(kept.begin(), kept.end(), descriptor);
    };
    const int devNull = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    if (devNull < 0)
        return false;
    for (int standard = 0; standard < 3; ++standard)
        if (!isKept(standard) && ::dup2(devNull, standard) < 0)
            return false;
    // The ranges between the descriptors kept, from 3 up.
    unsigned int from = 3;
    bool closed = true;
    for (const int keep : kept) {
        if (keep < static_cast<int>(from))
            continue;
        if (static_cast<unsigned int>(keep) > from)
            closed = closed && ::close_range(from, static_cast<unsigned int>(keep) - 1, 0) == 0;
        from = static_cast<unsigned int>(keep) + 1;
    }
    closed = closed && ::close_range(from, UINT_MAX, 0) == 0;
    if (closed)
        return true;
    // A kernel without close_range: every descriptor listed is closed one by one.
    DIR* listed = ::opendir("/proc/self/fd");
    if (listed == nullptr)
        return false;
    std::vector<int> open;
    while (const dirent* entry = ::readdir(listed))
        if (entry->d_name[0] >= '0' && entry->d_name[0] <= '9')
            open.push_back(std::atoi(entry->d_name));
    const int own = ::dirfd(listed);
    for (const int descriptor : open)
        if (descriptor > 2 && !isKept(descriptor) && descriptor != own)
            ::close(descriptor);
    ::closedir(listed);
    return true;
}

class Filter {
public:
    Filter() : context_(::seccomp_init(SCMP_ACT_KILL_PROCESS)) {}
    ~Filter() {
        if (context_ != nullptr)
            ::seccomp_release(context_);
    }
    Filter(const Filter&) = delete;
    Filter& operator=(const Filter&) = delete;

    // A call that does not exist on this processor is left out (and so stays forbidden).
    void allow(int call) { ::seccomp_rule_add(context_, SCMP_ACT_ALLOW, call, 0); }

    bool build(int pipe) {
        if (context_ == nullptr)
            return false;
        for (const int call : kAllowed)
            allow(call);
        if (kSanitized)
            for (const int call : kAllowedSanitized)
                allow(call);
        // Opening by name only to read: no creating, truncating or writing.
        constexpr scmp_datum_t writing = O_WRONLY | O_RDWR | O_CREAT | O_TRUNC | O_APPEND;
        bool built = ::seccomp_rule_add(context_, SCMP_ACT_ALLOW, SCMP_SYS(openat), 1,
                                        SCMP_A2(SCMP_CMP_MASKED_EQ, writing, 0)) == 0;
        ::seccomp_rule_add(context_, SCMP_ACT_ALLOW, SCMP_SYS(open), 1,
                           SCMP_A1(SCMP_CMP_MASKED_EQ, writing, 0));
        // Writing only to the pipe, and to the standard outputs, which lead to /dev/null.
        for (const int to : {pipe, STDOUT_FILENO, STDERR_FILENO})
            for (const int call : {SCMP_SYS(write), SCMP_SYS(writev)})
                built = built && ::seccomp_rule_add(
                                     context_, SCMP_ACT_ALLOW, call, 1,
                                     SCMP_A0(SCMP_CMP_EQ, static_cast<scmp_datum_t>(to))) == 0;
        if (kSanitized)
            for (const int call : {SCMP_SYS(write), SCMP_SYS(writev)})
                built =
                    built && ::seccomp_rule_add(context_, SCMP_ACT_ALLOW, call, 1,
                                                SCMP_A0(SCMP_CMP_LT, kSanitizerDescriptors)) == 0;
        // Signals to itself only (abort() raises one).
        const auto self = static_cast<scmp_datum_t>(::getpid());
        built = built &&
                ::seccomp_rule_add(context_, SCMP_ACT_ALLOW, SCMP_SYS(kill), 1,
                                   SCMP_A0(SCMP_CMP_EQ, self)) == 0 &&
                ::seccomp_rule_add(context_, SCMP_ACT_ALLOW, SCMP_SYS(tgkill), 1,
                                   SCMP_A0(SCMP_CMP_EQ, self)) == 0;
        // The C library asks whether an output is a terminal: it is not.
        built =
            built && ::seccomp_rule_add(context_, SCMP_ACT_ERRNO(ENOTTY), SCMP_SYS(ioctl), 0) == 0;
        return built;
    }

    bool load() { return ::seccomp_load(context_) == 0; }

private:
    scmp_filter_ctx context_;
};

} // namespace

bool confineReadingChild(int pipe, std::array<int, 2> kept) {
    if (!closeInherited(pipe, kept))
        return false;
    Filter filter;
    if (!filter.build(pipe))
        return false;
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0)
        return false;
    return filter.load();
}

} // namespace tolvane::platform::isolation
