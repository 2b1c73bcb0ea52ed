#include "platform/isolation/child_check.h"

#include "platform/out_of_memory.h"
#include "platform/progress/long_work.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <new>
#include <optional>
#include <poll.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace tolvane::platform::isolation {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// How the child ends, seen by the parent.
constexpr int kPassedCode = 0;
constexpr int kRefusedCode = 70;     // the message follows on the pipe
constexpr int kOutOfMemoryCode = 71; // the check ran out of memory in our own code

bool childFlag = false;

std::function<void()>& afterCheckHook() {
    static std::function<void()> hook;
    return hook;
}

// A child's progress comes to the parent as NUL bytes on the pipe that then carries the
// message, which never holds one.
constexpr char kProgressByte = '\0';
// How often the child tells at most: often enough for the quiet limit, rarely enough to cost
// nothing.
constexpr auto kProgressInterval = std::chrono::milliseconds(20);

// The child's observer of long work: it tells the parent, and never reaches the window layer
// that the parent's observer would (the child shares its display connection).
class ProgressToParent final : public progress::LongWorkObserver {
public:
    explicit ProgressToParent(int pipeOut) : pipeOut_(pipeOut) {}
    void started() override {}
    void stillGoing() override {
        const auto now = std::chrono::steady_clock::now();
        if (now - last_ < kProgressInterval)
            return;
        last_ = now;
        while (::write(pipeOut_, &kProgressByte, 1) < 0 && errno == EINTR) {
        }
    }
    void finished() override {}

private:
    int pipeOut_;
    std::chrono::steady_clock::time_point last_{};
};

// The processor time a child has used, read through its CPU clock; nothing when the clock
// cannot be read (the child has ended).
class ChildProcessorTime {
public:
    explicit ChildProcessorTime(pid_t child)
        : readable_(::clock_getcpuclockid(child, &clock_) == 0) {}
    std::optional<std::chrono::nanoseconds> now() const {
        timespec spent{};
        if (!readable_ || ::clock_gettime(clock_, &spent) != 0)
            return std::nullopt;
        return std::chrono::seconds(spent.tv_sec) + std::chrono::nanoseconds(spent.tv_nsec);
    }

private:
    clockid_t clock_{};
    bool readable_;
};

// The address space the process holds now, in bytes (0 when it cannot be read).
std::uint64_t currentAddressSpace() {
    std::FILE* file = std::fopen("/proc/self/statm", "r");
    if (file == nullptr)
        return 0;
    unsigned long long pages = 0;
    const bool read = std::fscanf(file, "%llu", &pages) == 1;
    std::fclose(file);
    return read ? pages * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE)) : 0;
}

void writeAll(int descriptor, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t wrote = ::write(descriptor, text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return;
        done += static_cast<std::size_t>(wrote);
    }
}

[[noreturn]] void runChild(const std::function<std::string()>& check, const ChildLimits& limits,
                           int pipeOut) {
    childFlag = true;
    // The libraries write warnings by the gigabyte on some files; the user never sees them.
    const int devNull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (devNull >= 0) {
        ::dup2(devNull, STDOUT_FILENO);
        ::dup2(devNull, STDERR_FILENO);
    }
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    if (!kSanitized && limits.memoryBytes > 0) {
        const rlim_t space = static_cast<rlim_t>(currentAddressSpace() + limits.memoryBytes);
        const rlimit memory{space, space};
        ::setrlimit(RLIMIT_AS, &memory);
    }
    // A backstop should the parent be gone: the alarm ends the child a second after the limit.
    std::signal(SIGALRM, SIG_DFL);
    ::alarm(static_cast<unsigned>(limits.time.count() / 1000 + 2));
    int code = kPassedCode;
    std::string message;
    ProgressToParent toParent(pipeOut);
    progress::setLongWorkObserver(&toParent);
    try {
        const progress::LongWork work;
        message = check();
        code = message.empty() ? kPassedCode : kRefusedCode;
    } catch (const std::bad_alloc&) {
        code = kOutOfMemoryCode;
    } catch (const std::length_error&) { // a size beyond what a container holds
        code = kOutOfMemoryCode;
    } catch (...) {
        code = kRefusedCode + 10;
    }
    writeAll(pipeOut, message);
    ::_exit(code);
}

ChildOutcome outcomeOf(int status, std::string message) {
    if (WIFEXITED(status)) {
        switch (WEXITSTATUS(status)) {
        case kPassedCode:
            return {ChildOutcome::Kind::Passed, {}};
        case kRefusedCode:
            return {ChildOutcome::Kind::Refused, std::move(message)};
        case kOutOfMemoryCode:
            return {ChildOutcome::Kind::OutOfMemory, {}};
        default:
            return {ChildOutcome::Kind::Crashed, {}};
        }
    }
    if (WIFSIGNALED(status) && (WTERMSIG(status) == SIGALRM || WTERMSIG(status) == SIGXCPU))
        return {ChildOutcome::Kind::TimedOut, {}};
    return {ChildOutcome::Kind::Crashed, {}};
}

} // namespace

ChildLimits defaultLimits() {
    return ChildLimits{};
}

ChildLimits progressLimits() {
    ChildLimits limits;
    // Measured: the Access reader tells its progress at least every tenth of a second of the
    // processor's time on a real database (opening it and reading its catalog is the longest
    // step); a second and a half without a word is a library going round.  The sanitizers'
    // checks make every step several times slower, and the limit with them.
    limits.quiet = std::chrono::milliseconds(kSanitized ? 4500 : 1500);
    return limits;
}

bool memoryLimitApplied() {
    return !kSanitized;
}

bool inChild() {
    return childFlag;
}

void setAfterCheckHook(std::function<void()> hook) {
    afterCheckHook() = std::move(hook);
}

namespace {

// Runs the check as runInChild says, without the test's hook.
ChildOutcome checkAndWait(const std::function<std::string()>& check, const ChildLimits& limits) {
    if (!limits.separateProcess) {
        // The caller may hold locks the check's code takes; in a child they are not taken, and
        // here they must not be either.
        struct Flag {
            Flag() { childFlag = true; }
            ~Flag() { childFlag = false; }
        } const flag;
        std::string message = check();
        return {message.empty() ? ChildOutcome::Kind::Passed : ChildOutcome::Kind::Refused,
                std::move(message)};
    }
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return {ChildOutcome::Kind::Crashed, {}};
    std::fflush(nullptr); // nothing buffered is written twice
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(ends[0]);
        ::close(ends[1]);
        return {ChildOutcome::Kind::Crashed, {}};
    }
    if (child == 0) {
        ::close(ends[0]);
        runChild(check, limits, ends[1]);
    }
    ::close(ends[1]);
    const progress::LongWork work;
    const auto deadline = std::chrono::steady_clock::now() + limits.time;
    // The quiet limit counts the processor time the child spent since it last told: a library
    // going round spends it all, while a child that waits for the processor on a busy machine
    // (or for the disk) spends little and is not taken for one.
    const ChildProcessorTime childTime(child);
    auto spentWhenLastHeard = childTime.now();
    std::string message;
    bool timedOut = false;
    bool silent = false;
    bool exhausted = false; // no memory was left for the child's answer
    // The child's end of the pipe closes when it ends, whichever way.
    for (;;) {
        const auto now = std::chrono::steady_clock::now();
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now);
        if (limits.quiet.count() > 0 && spentWhenLastHeard) {
            const auto spent = childTime.now();
            silent = spent && *spent - *spentWhenLastHeard > limits.quiet;
        }
        if (left.count() <= 0 || silent) {
            timedOut = !silent;
            ::kill(child, SIGKILL);
            break;
        }
        pollfd watched{ends[0], POLLIN, 0};
        const int ready =
            ::poll(&watched, 1, static_cast<int>(std::min<long long>(left.count(), 40)));
        if (ready < 0 && errno != EINTR)
            break;
        if (ready > 0) {
            char buffer[4096];
            const ssize_t got = ::read(ends[0], buffer, sizeof buffer);
            if (got > 0) {
                // Memory running out for the answer ends the child, not the program.
                const bool kept = refuseWhenMemoryRunsOut(
                    [&] {
                        for (ssize_t i = 0; i < got; ++i)
                            if (buffer[i] != kProgressByte)
                                message += buffer[i];
                        return true;
                    },
                    [] { return false; });
                if (!kept) {
                    exhausted = true;
                    ::kill(child, SIGKILL);
                    break;
                }
                if (const auto spent = childTime.now())
                    spentWhenLastHeard = spent;
                continue;
            }
            if (got == 0 || errno != EINTR)
                break;
        }
        progress::LongWork::stillGoing();
    }
    ::close(ends[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (exhausted)
        return {ChildOutcome::Kind::OutOfMemory, {}};
    if (timedOut)
        return {ChildOutcome::Kind::TimedOut, {}};
    if (silent)
        return {ChildOutcome::Kind::Silent, {}};
    return outcomeOf(status, std::move(message));
}

} // namespace

ChildOutcome runInChild(const std::function<std::string()>& check, const ChildLimits& limits) {
    ChildOutcome outcome = checkAndWait(check, limits);
    if (afterCheckHook())
        afterCheckHook()();
    return outcome;
}

std::string describe(const ChildOutcome& outcome, const ChildLimits& limits) {
    switch (outcome.kind) {
    case ChildOutcome::Kind::Passed:
    case ChildOutcome::Kind::Refused:
        return outcome.message;
    case ChildOutcome::Kind::Crashed:
        return "its reader failed on it";
    case ChildOutcome::Kind::TimedOut:
        return "reading it took more than " + std::to_string(limits.time.count() / 1000) +
               " seconds";
    case ChildOutcome::Kind::Silent:
        return "its reader stopped making progress";
    case ChildOutcome::Kind::OutOfMemory:
        return "reading it needed more than " + std::to_string(limits.memoryBytes >> 20) + " MB";
    }
    return {};
}

} // namespace tolvane::platform::isolation
