#include "platform/isolation/child_stream.h"

#include "platform/out_of_memory.h"
#include "platform/progress/long_work.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <new>
#include <poll.h>
#include <stdexcept>
#include <sys/prctl.h>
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

// How the child ends, seen by the parent.  Its last word comes as a Finished frame.
constexpr int kFinishedCode = 0;
constexpr int kOutOfMemoryCode = 71; // the work ran out of memory in our own code
constexpr int kFailedCode = 80;      // the work threw something else

// How often the child sends what it holds at most: often enough for the quiet limit, rarely
// enough to cost nothing.
constexpr auto kSendInterval = std::chrono::milliseconds(20);
// What the child gathers before it sends, and the parent reads at once.
constexpr std::size_t kChunkBytes = 64 * 1024;
// The longest the parent waits in one poll before it looks at the limits again.
constexpr int kPollMilliseconds = 40;

bool childFlag = false;

std::function<void()>& afterCheckHook() {
    static std::function<void()> hook;
    return hook;
}

// The processor time a child has used, read through its CPU clock; nothing when the clock
// cannot be read (the child has ended).
std::optional<std::chrono::nanoseconds> processorTimeOf(pid_t child) {
    clockid_t clock{};
    timespec spent{};
    if (::clock_getcpuclockid(child, &clock) != 0 || ::clock_gettime(clock, &spent) != 0)
        return std::nullopt;
    return std::chrono::seconds(spent.tv_sec) + std::chrono::nanoseconds(spent.tv_nsec);
}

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

// False when the parent no longer reads (it stopped the stream, or is gone).
bool writeAll(int descriptor, const char* bytes, std::size_t count) {
    while (count > 0) {
        const ssize_t wrote = ::write(descriptor, bytes, count);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return false;
        bytes += wrote;
        count -= static_cast<std::size_t>(wrote);
    }
    return true;
}

// The child's end of the stream: records gathered and sent in chunks, and, as the child's
// observer of long work, a word every few tens of milliseconds that it goes on.  It never
// reaches the window layer that the parent's observer would (the child shares its display
// connection).
class PipeSink final : public RecordSink, public progress::LongWorkObserver {
public:
    explicit PipeSink(int pipeOut) : pipeOut_(pipeOut) {}

    bool send(const PlainRecord& record) override {
        if (!appendRecordFrame(gathered_, record))
            return false;
        if (gathered_.size() >= kChunkBytes || dueToSend())
            flush();
        return true;
    }
    void started() override {}
    void stillGoing() override {
        if (!dueToSend())
            return;
        appendFrame(gathered_, FrameKind::Progress, {});
        flush();
    }
    void finished() override {}

    // The last word, written straight from `message`: a child short of memory still says it.
    void finish(const std::string& message) {
        flush();
        const std::string_view said(message.data(), std::min(message.size(), kLargestFrame - 1));
        const std::size_t length = said.size() + 1;
        char header[kFrameLengthBytes + 1];
        for (std::size_t i = 0; i < kFrameLengthBytes; ++i)
            header[i] = static_cast<char>((length >> (8 * i)) & 0xFF);
        header[kFrameLengthBytes] = static_cast<char>(FrameKind::Finished);
        if (writeAll(pipeOut_, header, sizeof header))
            writeAll(pipeOut_, said.data(), said.size());
    }

private:
    bool dueToSend() const { return std::chrono::steady_clock::now() - lastSent_ >= kSendInterval; }
    void flush() {
        lastSent_ = std::chrono::steady_clock::now();
        if (gathered_.empty())
            return;
        // The parent stopped reading: nothing more is wanted.
        if (!writeAll(pipeOut_, gathered_.data(), gathered_.size()))
            ::_exit(kFinishedCode);
        gathered_.clear();
    }

    int pipeOut_;
    std::string gathered_;
    std::chrono::steady_clock::time_point lastSent_{};
};

// The same in this process: frames kept in memory for the stream to read afterwards.
class MemorySink final : public RecordSink {
public:
    explicit MemorySink(std::string& frames) : frames_(frames) {}
    bool send(const PlainRecord& record) override { return appendRecordFrame(frames_, record); }

private:
    std::string& frames_;
};

[[noreturn]] void runChild(const ChildWork& work, const ChildLimits& limits, int pipeOut,
                           pid_t parent) {
    childFlag = true;
    // Should the parent end, so does the child: it reads for no one.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent)
        ::_exit(kFinishedCode);
    // The libraries write warnings by the gigabyte on some files; the user never sees them.
    const int devNull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (devNull >= 0) {
        ::dup2(devNull, STDOUT_FILENO);
        ::dup2(devNull, STDERR_FILENO);
    }
    std::signal(SIGPIPE, SIG_IGN); // a parent that stops reading is seen as a failed write
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    if (!kSanitized && limits.memoryBytes > 0) {
        const rlim_t space = static_cast<rlim_t>(currentAddressSpace() + limits.memoryBytes);
        const rlimit memory{space, space};
        ::setrlimit(RLIMIT_AS, &memory);
    }
    int code = kFinishedCode;
    std::string message;
    PipeSink sink(pipeOut);
    progress::setLongWorkObserver(&sink);
    try {
        const progress::LongWork longWork;
        message = work(sink);
    } catch (const std::bad_alloc&) {
        code = kOutOfMemoryCode;
    } catch (const std::length_error&) { // a size beyond what a container holds
        code = kOutOfMemoryCode;
    } catch (...) {
        code = kFailedCode;
    }
    if (code == kFinishedCode)
        sink.finish(message);
    ::_exit(code);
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

ChildStream::ChildStream(const ChildWork& work, const ChildLimits& limits) : limits_(limits) {
    if (!limits.separateProcess) {
        // The caller may hold locks the work's code takes; in a child they are not taken, and
        // here they must not be either.
        struct Flag {
            Flag() { childFlag = true; }
            ~Flag() { childFlag = false; }
        } const flag;
        MemorySink sink(buffer_);
        try {
            std::string message = work(sink);
            appendFrame(buffer_, FrameKind::Finished,
                        std::string_view(message).substr(0, kLargestFrame - 1));
            exitStatus_ = kFinishedCode << 8;
        } catch (const std::bad_alloc&) {
            exitStatus_ = kOutOfMemoryCode << 8;
        } catch (const std::length_error&) {
            exitStatus_ = kOutOfMemoryCode << 8;
        }
        return;
    }
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        stopped_ = ChildOutcome::Kind::Crashed;
        return;
    }
    std::fflush(nullptr); // nothing buffered is written twice
    const pid_t parent = ::getpid();
    child_ = ::fork();
    if (child_ < 0) {
        ::close(ends[0]);
        ::close(ends[1]);
        stopped_ = ChildOutcome::Kind::Crashed;
        return;
    }
    if (child_ == 0) {
        ::close(ends[0]);
        runChild(work, limits, ends[1], parent);
    }
    ::close(ends[1]);
    pipe_ = ends[0];
    // Room for a chunk and what is left of a frame before it, taken once: the chunks that
    // follow are read without allocating.
    refuseWhenMemoryRunsOut(
        [&] {
            buffer_.reserve(2 * kChunkBytes);
            return true;
        },
        [&] {
            stop(ChildOutcome::Kind::OutOfMemory);
            return false;
        });
    spentWhenLastHeard_ = processorTimeOf(child_);
}

ChildStream::~ChildStream() {
    if (child_ > 0 && !ended_) {
        ::kill(child_, SIGKILL);
        if (pipe_ >= 0)
            ::close(pipe_);
        int status = 0;
        while (::waitpid(child_, &status, 0) < 0 && errno == EINTR) {
        }
    }
}

const PlainRecord* ChildStream::next() {
    while (!ended_) {
        switch (takeFrame()) {
        case Took::Frame:
            return &record_;
        case Took::Broken:
            stop(ChildOutcome::Kind::Crashed);
            end();
            return nullptr;
        case Took::Nothing:
            if (!receive())
                end();
            break;
        }
    }
    return nullptr;
}

// Takes the next whole frame from what was received: a record is kept in record_, a progress
// frame passes, the last word is kept; Nothing when no whole record is there yet.
ChildStream::Took ChildStream::takeFrame() {
    for (;;) {
        const std::string_view held = std::string_view(buffer_).substr(taken_);
        if (held.size() < kFrameLengthBytes)
            return Took::Nothing;
        const auto length = frameLength(held.substr(0, kFrameLengthBytes));
        if (!length)
            return Took::Broken;
        if (held.size() < kFrameLengthBytes + *length)
            return Took::Nothing;
        const std::string_view body = held.substr(kFrameLengthBytes, *length);
        taken_ += kFrameLengthBytes + *length;
        if (lastWord_)
            return Took::Broken; // nothing may follow the last word
        switch (static_cast<FrameKind>(body[0])) {
        case FrameKind::Progress:
            if (body.size() != 1)
                return Took::Broken;
            continue;
        case FrameKind::Finished:
            lastWord_ = std::string(body.substr(1));
            continue;
        case FrameKind::Record: {
            auto record = decodeRecord(body.substr(1));
            if (!record)
                return Took::Broken;
            record_ = std::move(*record);
            return Took::Frame;
        }
        }
        return Took::Broken;
    }
}

// Waits for more of the child's frames within the limits; false when the stream has ended (the
// child closed its end, or a limit stopped it).
bool ChildStream::receive() {
    if (pipe_ < 0 || stopped_)
        return false;
    // What was taken is dropped before more comes, so that the buffer holds one frame and one
    // chunk at most.
    buffer_.erase(0, taken_);
    taken_ = 0;
    const progress::LongWork longWork;
    for (;;) {
        if (waited_ >= limits_.time) {
            stop(ChildOutcome::Kind::TimedOut);
            return false;
        }
        if (limits_.quiet.count() > 0 && spentWhenLastHeard_) {
            const auto spent = processorTimeOf(child_);
            if (spent && *spent - *spentWhenLastHeard_ > limits_.quiet) {
                stop(ChildOutcome::Kind::Silent);
                return false;
            }
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(limits_.time - waited_);
        pollfd watched{pipe_, POLLIN, 0};
        const auto before = std::chrono::steady_clock::now();
        const int ready =
            ::poll(&watched, 1,
                   static_cast<int>(std::clamp<long long>(left.count(), 1, kPollMilliseconds)));
        waited_ += std::chrono::steady_clock::now() - before;
        if (ready < 0 && errno != EINTR) {
            stop(ChildOutcome::Kind::Crashed);
            return false;
        }
        if (ready <= 0) {
            progress::LongWork::stillGoing();
            continue;
        }
        // Memory running out for what the child sends ends the child, not the program.
        const auto got = refuseWhenMemoryRunsOut(
            [&]() -> ssize_t {
                const std::size_t had = buffer_.size();
                buffer_.resize(had + kChunkBytes);
                const ssize_t read = ::read(pipe_, buffer_.data() + had, kChunkBytes);
                buffer_.resize(had + static_cast<std::size_t>(std::max<ssize_t>(read, 0)));
                return read;
            },
            []() -> ssize_t {
                errno = ENOMEM;
                return -1;
            });
        if (got > 0) {
            spentWhenLastHeard_ = processorTimeOf(child_);
            return true;
        }
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && errno == ENOMEM) {
            stop(ChildOutcome::Kind::OutOfMemory);
            return false;
        }
        return false; // the child closed its end: it has ended
    }
}

void ChildStream::stop(ChildOutcome::Kind why) {
    if (!stopped_)
        stopped_ = why;
    if (child_ > 0)
        ::kill(child_, SIGKILL);
}

// Waits for the child, tells how it ended, and runs the test's hook.
void ChildStream::end() {
    ended_ = true;
    if (pipe_ >= 0) {
        ::close(pipe_);
        pipe_ = -1;
    }
    if (child_ > 0) {
        while (::waitpid(child_, &exitStatus_, 0) < 0 && errno == EINTR) {
        }
    }
    buffer_ = std::string();
    record_ = PlainRecord();
    if (stopped_) {
        outcome_ = {*stopped_, {}};
    } else if (WIFEXITED(exitStatus_) && WEXITSTATUS(exitStatus_) == kFinishedCode && lastWord_) {
        const bool passed = lastWord_->empty();
        outcome_ = {passed ? ChildOutcome::Kind::Passed : ChildOutcome::Kind::Refused,
                    std::move(*lastWord_)};
    } else if (WIFEXITED(exitStatus_) && WEXITSTATUS(exitStatus_) == kOutOfMemoryCode) {
        outcome_ = {ChildOutcome::Kind::OutOfMemory, {}};
    } else {
        outcome_ = {ChildOutcome::Kind::Crashed, {}};
    }
    if (afterCheckHook())
        afterCheckHook()();
}

ChildOutcome runInChild(const std::function<std::string()>& check, const ChildLimits& limits) {
    const progress::LongWork longWork;
    ChildStream stream([&](RecordSink&) { return check(); }, limits);
    while (stream.next() != nullptr) {
    }
    return stream.outcome();
}

} // namespace tolvane::platform::isolation
