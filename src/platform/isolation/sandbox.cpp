#include "platform/isolation/sandbox.h"

#include "platform/isolation/early_loads.h"
#include "platform/isolation/file_rules.h"
#include "platform/isolation/sanitized_build.h"

#include <seccomp.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <ucontext.h>
#include <unistd.h>
#include <vector>

namespace tolvane::platform::isolation {

namespace {

// What reading a file needs and can do no harm whatever its arguments: reading and moving in
// descriptors the child holds (each open for reading only, or its requests, or /dev/null),
// giving back its own memory, its own signal handling, its own ids, time, waiting, randomness,
// reading its limits, exit.  Writing, memory mappings, descriptor flags, signals, ioctl and
// madvise are allowed below with conditions on their arguments; every call that names a path
// is answered without the kernel (kPathCalls); everything else (creating, renaming or removing
// files, sockets, exec, fork, ptrace, prctl, ...) ends the child.
constexpr int kAllowed[] = {
    SCMP_SYS(read),
    SCMP_SYS(pread64),
    SCMP_SYS(readv),
    SCMP_SYS(preadv),
    SCMP_SYS(lseek),
    SCMP_SYS(close),
    SCMP_SYS(fstat),
    SCMP_SYS(getdents64),
    SCMP_SYS(munmap),
    // Moves or resizes the child's own mappings, which keep their protection and sharing.
    SCMP_SYS(mremap),
    SCMP_SYS(brk),
    // Its own handlers: the reader's own for a crash while memory has run out (memory_left.h),
    // the answer to its path calls, and the libraries'.  A handler changes nothing outside the
    // process.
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
    // On the child's own memory: it holds no mapping shared with another process.
    SCMP_SYS(futex),
    SCMP_SYS(getrandom),
    SCMP_SYS(getrlimit),
    SCMP_SYS(exit),
    SCMP_SYS(exit_group),
};

// The calls that name a path.  Once confined, the reader looks at no path at all: the kernel
// never resolves one for it (not the metadata of another file, not /proc of another process),
// whether or not it has Landlock.  Each such call is trapped and answered by the reader itself
// (answerPathCall): the one name it was given for its input opens a new descriptor of that
// input (and shows that input's metadata), fstat spelt as a path call with an empty path looks
// at a descriptor, and every other name is refused as not permitted.  Opening to write, create or
// empty a file ends the child instead (allowOpening).
constexpr int kPathCalls[] = {
    SCMP_SYS(newfstatat), SCMP_SYS(stat),      SCMP_SYS(lstat),
    SCMP_SYS(statx),      SCMP_SYS(readlink),  SCMP_SYS(readlinkat),
    SCMP_SYS(access),     SCMP_SYS(faccessat), SCMP_SYS(faccessat2),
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
    SCMP_SYS(pipe),
    SCMP_SYS(pipe2),
};
constexpr scmp_datum_t kSanitizerDescriptors = 16;

// The descriptor commands of fcntl the libraries use: reading and setting close-on-exec and the
// status flags.  Not F_SETOWN, F_SETOWN_EX or F_SETSIG (the kernel would signal any process
// on the child's behalf), F_SETLEASE or F_NOTIFY (another program's opens would wait, or it
// would be watched), F_DUPFD (a descriptor moved onto a number the write rule trusts), locks.
constexpr scmp_datum_t kFcntlCommands[] = {F_GETFD, F_SETFD, F_GETFL};

// The advice on its own memory that the C library and the sanitizers give: none can reach a
// file or another process (MADV_REMOVE, which punches holes in a shared file, is left out).
constexpr scmp_datum_t kMadvice[] = {MADV_NORMAL,   MADV_RANDOM, MADV_SEQUENTIAL, MADV_WILLNEED,
                                     MADV_DONTNEED, MADV_FREE,   MADV_HUGEPAGE,   MADV_NOHUGEPAGE,
                                     MADV_DONTDUMP, MADV_DODUMP};

// What prctl the sanitizers' runtime asks: whether the process may be dumped, and naming its
// own mappings.
constexpr scmp_datum_t kSanitizerPrctl[] = {PR_GET_DUMPABLE, 0x53564d41 /* PR_SET_VMA */};

// The bit of the open flags that makes an unnamed file (O_TMPFILE holds O_DIRECTORY too, which
// reading a folder uses).
constexpr scmp_datum_t kUnnamedFile = O_TMPFILE & ~O_DIRECTORY;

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

// The reader's answer to its own path calls (kPathCalls), set before the filter is loaded.
// It runs in the reader, on names the reader's code (or a crafted file's) wrote: it can give
// nothing but what the reader holds already, its input to read.  Each open of the input's name
// takes one of a few descriptors of the input opened afresh before confinement, each with a
// position of its own (a copy of the descriptor would share the position of the program's, and
// of another reader's, reading the same file at once).
char answeredName[32] = {};
int heldInput = -1;
int freshOpens[kMostInputOpens] = {};
int freshOpensLeft = 0;

long resultOf(long result) {
    return result < 0 ? -errno : result;
}

bool isHeld(long name) {
    const auto* text = reinterpret_cast<const char*>(name);
    return heldInput >= 0 && text != nullptr && std::strcmp(text, answeredName) == 0;
}

// open and openat of the input's name, to read: a descriptor of the input of its own.
long openHeld(long name, long flags) {
    if (!isHeld(name) || (flags & (O_ACCMODE | O_PATH | O_DIRECTORY)) != O_RDONLY)
        return -EACCES;
    return freshOpensLeft > 0 ? freshOpens[--freshOpensLeft] : -EMFILE;
}

// The metadata of a descriptor, as the C library's fstat asks it (a path call with an empty
// path), or of the input by its name (libmdb looks at the name before it opens it).
long statOf(long descriptor, long name, long status, long flags) {
    const auto* text = reinterpret_cast<const char*>(name);
    if (descriptor >= 0 && text != nullptr && text[0] == '\0' && (flags & AT_EMPTY_PATH) != 0)
        return resultOf(::syscall(SYS_fstat, descriptor, status));
    if (isHeld(name))
        return resultOf(::syscall(SYS_fstat, heldInput, status));
    return -EACCES;
}

long accessHeld(long name, long mode) {
    return isHeld(name) && (mode & (W_OK | X_OK)) == 0 ? 0 : -EACCES;
}

long answerPathCall(long call, const long* arguments) {
    switch (call) {
#ifdef SYS_open
    case SYS_open:
        return openHeld(arguments[0], arguments[1]);
    case SYS_access:
        return accessHeld(arguments[0], arguments[1]);
    case SYS_stat:
    case SYS_lstat:
        return statOf(-1, arguments[0], arguments[1], 0);
#endif
    case SYS_openat:
        return openHeld(arguments[1], arguments[2]);
    case SYS_newfstatat:
        return statOf(arguments[0], arguments[1], arguments[2], arguments[3]);
    case SYS_faccessat:
    case SYS_faccessat2:
        return accessHeld(arguments[1], arguments[2]);
    case SYS_statx:
        return -ENOSYS; // the C library then asks fstat
    default:
        return -EACCES;
    }
}

void onPathCall(int, siginfo_t* info, void* context) {
    const int saved = errno;
    auto& machine = static_cast<ucontext_t*>(context)->uc_mcontext;
#if defined(__x86_64__)
    const long arguments[] = {machine.gregs[REG_RDI], machine.gregs[REG_RSI],
                              machine.gregs[REG_RDX], machine.gregs[REG_R10]};
    machine.gregs[REG_RAX] = answerPathCall(info->si_syscall, arguments);
#elif defined(__aarch64__)
    const long arguments[] = {
        static_cast<long>(machine.regs[0]), static_cast<long>(machine.regs[1]),
        static_cast<long>(machine.regs[2]), static_cast<long>(machine.regs[3])};
    machine.regs[0] = static_cast<unsigned long long>(answerPathCall(info->si_syscall, arguments));
#else
#error "the reader's answer to its path calls knows no registers of this processor"
#endif
    errno = saved;
}

// From now on the reader answers its own path calls, for `input` named as `name`, opened anew
// `opens` times at most.
bool answerPathCalls(int input, const std::string& name, int opens) {
    if (name.size() >= sizeof answeredName)
        return false;
    name.copy(answeredName, name.size());
    answeredName[name.size()] = '\0';
    heldInput = input;
    // Opened by the name, through /proc: a new open of the same file, not a copy.
    const int wanted = std::clamp(opens, 0, kMostInputOpens);
    for (freshOpensLeft = 0; input >= 0 && freshOpensLeft < wanted; ++freshOpensLeft) {
        const int fresh = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
        if (fresh < 0)
            return false;
        freshOpens[freshOpensLeft] = fresh;
    }
    struct sigaction answer {};
    answer.sa_sigaction = onPathCall;
    answer.sa_flags = SA_SIGINFO;
    sigset_t trapped;
    sigemptyset(&trapped);
    sigaddset(&trapped, SIGSYS);
    return ::sigaction(SIGSYS, &answer, nullptr) == 0 &&
           ::sigprocmask(SIG_UNBLOCK, &trapped, nullptr) == 0;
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

    bool build(int pipe) {
        if (context_ == nullptr)
            return false;
        // A call made through another architecture's numbers (the 32-bit or x32 entry) ends the
        // whole process, not only its thread.
        built_ = ::seccomp_attr_set(context_, SCMP_FLTATR_ACT_BADARCH, SCMP_ACT_KILL_PROCESS) == 0;
        for (const int call : kAllowed)
            allow(call);
        if (kSanitized)
            for (const int call : kAllowedSanitized)
                allow(call);
        allowOpening();
        allowWriting(pipe);
        allowMemory();
        // fcntl: the commands of kFcntlCommands, and F_SETFL without O_ASYNC (which, with
        // F_SETOWN, makes the kernel signal a process when the descriptor is ready).
        for (const scmp_datum_t command : kFcntlCommands)
            rule(SCMP_ACT_ALLOW, SCMP_SYS(fcntl), {SCMP_A1(SCMP_CMP_EQ, command)});
        rule(SCMP_ACT_ALLOW, SCMP_SYS(fcntl),
             {SCMP_A1(SCMP_CMP_EQ, F_SETFL), SCMP_A2(SCMP_CMP_MASKED_EQ, O_ASYNC, 0)});
        // Signals to itself only (abort() raises one): kill of its own id, tgkill of a thread of
        // its own group (the kernel checks the thread is in that group).
        const auto self = static_cast<scmp_datum_t>(::getpid());
        rule(SCMP_ACT_ALLOW, SCMP_SYS(kill), {SCMP_A0(SCMP_CMP_EQ, self)});
        rule(SCMP_ACT_ALLOW, SCMP_SYS(tgkill), {SCMP_A0(SCMP_CMP_EQ, self)});
        // ioctl: only the C library's question whether an output is a terminal, answered "it
        // is not" without reaching the kernel; any other request ends the child.
        rule(SCMP_ACT_ERRNO(ENOTTY), SCMP_SYS(ioctl), {SCMP_A1(SCMP_CMP_EQ, TCGETS)});
        if (kSanitized)
            for (const scmp_datum_t option : kSanitizerPrctl)
                rule(SCMP_ACT_ALLOW, SCMP_SYS(prctl), {SCMP_A0(SCMP_CMP_EQ, option)});
        return built_;
    }

    bool load() { return ::seccomp_load(context_) == 0; }

    std::string text() {
        return exported([&](int descriptor) { return ::seccomp_export_pfc(context_, descriptor); });
    }
    std::string program() {
        return exported([&](int descriptor) { return ::seccomp_export_bpf(context_, descriptor); });
    }

private:
    // A call that does not exist on this processor is left out (and so stays forbidden).
    void allow(int call) { ::seccomp_rule_add(context_, SCMP_ACT_ALLOW, call, 0); }
    void trap(int call) { ::seccomp_rule_add(context_, SCMP_ACT_TRAP, call, 0); }

    void rule(std::uint32_t action, int call, std::initializer_list<scmp_arg_cmp> arguments) {
        const std::vector<scmp_arg_cmp> listed(arguments);
        built_ = built_ && ::seccomp_rule_add_array(context_, action, call,
                                                    static_cast<unsigned int>(listed.size()),
                                                    listed.data()) == 0;
    }

    // Opening by name only to read, answered by the reader itself (answerPathCall): no
    // writing (O_WRONLY, O_RDWR, whether or not it ever writes: a descriptor open for writing
    // could be mapped shared and changed), creating (O_CREAT, even a read-only open would make
    // an empty file), truncating, appending or an unnamed file ends the child.
    void allowOpening() {
        constexpr scmp_datum_t writing =
            O_WRONLY | O_RDWR | O_CREAT | O_TRUNC | O_APPEND | kUnnamedFile;
        rule(SCMP_ACT_TRAP, SCMP_SYS(openat), {SCMP_A2(SCMP_CMP_MASKED_EQ, writing, 0)});
        rule(SCMP_ACT_TRAP, SCMP_SYS(open), {SCMP_A1(SCMP_CMP_MASKED_EQ, writing, 0)});
        for (const int call : kPathCalls)
            trap(call);
    }

    // Writing only to the pipe, and to the standard outputs, which lead to /dev/null.
    void allowWriting(int pipe) {
        for (const int to : {pipe, STDOUT_FILENO, STDERR_FILENO})
            for (const int call : {SCMP_SYS(write), SCMP_SYS(writev)})
                rule(SCMP_ACT_ALLOW, call, {SCMP_A0(SCMP_CMP_EQ, static_cast<scmp_datum_t>(to))});
        if (kSanitized)
            for (const int call : {SCMP_SYS(write), SCMP_SYS(writev)})
                rule(SCMP_ACT_ALLOW, call, {SCMP_A0(SCMP_CMP_LT, kSanitizerDescriptors)});
    }

    // Memory of its own, never writable and shared, never executable: a mapping of a
    // descriptor (all open for reading) is never writable, so no file changes through it;
    // memory of its own is private; no mapping and no protection change makes memory
    // executable, so that no byte of a crafted file, nor any byte written, can run as code
    // (every library the reader runs was loaded before it was confined).  The reader's look at
    // the memory left after a failed read (memory_left.h) reserves 64 MB private, anonymous,
    // PROT_NONE and MAP_NORESERVE, and gives it back at once (munmap): the second rule lets it
    // through, and it is only address space of its own, never touched.
    void allowMemory() {
        rule(SCMP_ACT_ALLOW, SCMP_SYS(mmap),
             {SCMP_A2(SCMP_CMP_MASKED_EQ, PROT_WRITE | PROT_EXEC, 0),
              SCMP_A3(SCMP_CMP_MASKED_EQ, MAP_ANONYMOUS, 0)});
        rule(SCMP_ACT_ALLOW, SCMP_SYS(mmap),
             {SCMP_A2(SCMP_CMP_MASKED_EQ, PROT_EXEC, 0),
              SCMP_A3(SCMP_CMP_MASKED_EQ, MAP_SHARED | MAP_PRIVATE, MAP_PRIVATE)});
        rule(SCMP_ACT_ALLOW, SCMP_SYS(mprotect), {SCMP_A2(SCMP_CMP_MASKED_EQ, PROT_EXEC, 0)});
        for (const scmp_datum_t advice : kMadvice)
            rule(SCMP_ACT_ALLOW, SCMP_SYS(madvise), {SCMP_A2(SCMP_CMP_EQ, advice)});
    }

    template <typename Export> std::string exported(Export write) {
        std::FILE* file = std::tmpfile();
        if (file == nullptr)
            return {};
        std::string bytes;
        if (write(::fileno(file)) == 0) {
            std::rewind(file);
            char chunk[4096];
            while (const std::size_t got = std::fread(chunk, 1, sizeof chunk, file))
                bytes.append(chunk, got);
        }
        std::fclose(file);
        return bytes;
    }

    scmp_filter_ctx context_;
    bool built_ = false;
};

// Whether the kernel has a system-call filter at all.
bool kernelFilters() {
    return ::prctl(PR_GET_SECCOMP, 0, 0, 0, 0) >= 0 || errno != EINVAL;
}

} // namespace

std::string heldName(int input) {
    return "/proc/self/fd/" + std::to_string(input);
}

Confinement confineReadingChild(int pipe, std::array<int, 2> kept, const EarlyNeeds& needs) {
    if (!kernelFilters())
        return Confinement::NoFilter;
    if (needs.load != nullptr)
        needs.load(kept[1]);
    if (!closeInherited(pipe, kept))
        return Confinement::Failed;
    Filter filter;
    if (!filter.build(pipe))
        return Confinement::Failed;
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0)
        return Confinement::Failed;
    if (!answerPathCalls(kept[1], heldName(kept[1]), needs.inputOpens))
        return Confinement::Failed;
    // Where the kernel has no Landlock, the filter alone holds (see the README).
    if (forbidFiles() == FileRules::Failed)
        return Confinement::Failed;
    return filter.load() ? Confinement::Confined : Confinement::Failed;
}

std::string readingFilterText(int pipe) {
    Filter filter;
    return filter.build(pipe) ? filter.text() : std::string();
}

std::string readingFilterProgram(int pipe) {
    Filter filter;
    return filter.build(pipe) ? filter.program() : std::string();
}

} // namespace tolvane::platform::isolation
