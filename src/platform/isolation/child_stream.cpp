#include "platform/isolation/child_stream.h"

#include "platform/isolation/reader_child.h"
#include "platform/isolation/reader_program.h"
#include "platform/isolation/sanitized_build.h"
#include "platform/out_of_memory.h"
#include "platform/progress/long_work.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <malloc.h>
#include <new>
#include <poll.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace tolvane::platform::isolation {

namespace {

// The pipe's size asked for (the most an unprivileged process may ask by default).
constexpr std::size_t kPipeBytes = 1024 * 1024;
// The longest the parent waits in one poll before it looks at the limits again.
constexpr int kPollMilliseconds = 40;
// Records of one shape are decoded this many at a time at most, and no more of them than hold
// this many values (one record at a time when one alone holds more).
constexpr std::size_t kRecordsDecodedTogether = 64;
constexpr std::size_t kValuesDecodedTogether = 128;
// Records whose values are only checked are checked this many at a time at most.
constexpr std::size_t kRecordsCheckedTogether = 64;
// How long a child that has closed its pipe may take to end before it is killed: an honest child
// closes it only by ending, after its memory was given back, so the wait is a moment.
constexpr auto kEndingGrace = std::chrono::milliseconds(kSanitized ? 1000 : 250);

bool childFlag = false;
bool childProcessFlag = false;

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

// The memory a reader may take beyond what it starts with (0: unbounded), and whether the
// system's own limit, which the reader inherits, is the lower.
std::uint64_t readerMemory(const ChildLimits& limits, bool& systemIsLower) {
    systemIsLower = false;
    if (kSanitized || limits.memoryBytes == 0)
        return 0;
    rlimit system{};
    systemIsLower = ::getrlimit(RLIMIT_AS, &system) == 0 && system.rlim_cur != RLIM_INFINITY &&
                    system.rlim_cur < limits.memoryBytes;
    return limits.memoryBytes;
}

// The same in this process: frames kept in memory for the stream to read afterwards, in chunks
// of whole frames as a reader sends them, so that the stream takes them in as it takes a
// reader's.
class MemorySink final : public RecordSink {
public:
    explicit MemorySink(std::vector<std::string>& chunks) : chunks_(chunks) {
        encodeInto(encoder_, std::numeric_limits<unsigned>::max(), kPipeChunkBytes);
        // Room for a chunk and the record that ends it, made once.
        gathered_.reserve(2 * kPipeChunkBytes);
    }
    bool send(const PlainRecord& record) override {
        encoder_.finish();
        if (!batch_.append(gathered_, record))
            return false;
        if (gathered_.size() >= kPipeChunkBytes)
            flush();
        return true;
    }
    RecordEncoder& encoder() override {
        batch_.close(gathered_);
        return encoder_;
    }
    void encodedMany() override {
        if (encoder_.bytes() >= kPipeChunkBytes)
            flush();
    }
    std::optional<ChildRequest> awaitRequest() override {
        flush();
        return std::nullopt;
    }
    // What was sent ends the chunks in whole frames.  The encoder's room is kept from one chunk
    // to the next, as the reader keeps it (reader_child.cpp): each chunk is a copy of what it
    // holds, the room made and cleared once, not for every chunk.
    void flush() {
        batch_.close(gathered_);
        encoder_.closeKeepingRoom();
        if (encoder_.bytes() == 0)
            return;
        chunks_.emplace_back(gathered_.data(), encoder_.bytes());
        encoder_.clear();
    }

    // The same once the work ran out of memory: what cannot be kept is lost with the work.
    void flushAfterFailure() {
        try {
            flush();
        } catch (const std::bad_alloc&) {
        } catch (const std::length_error&) {
        }
    }

private:
    std::vector<std::string>& chunks_;
    std::string gathered_;
    BatchWriter batch_;
    RecordEncoder encoder_{gathered_};
};

// Waits at most `limit` for `child` to end, and reaps it: false when it lives on.  Its end is
// waited on through a descriptor the system tells the moment it comes, not by naps, each of
// which would lengthen every read; by naps only where the system gives no such descriptor.
bool reapedWithin(pid_t child, int& status, std::chrono::steady_clock::duration limit) {
    const auto start = std::chrono::steady_clock::now();
    // Through the system call itself: the C library's declaration lacks C linkage in C++.
    const auto ending = static_cast<int>(::syscall(SYS_pidfd_open, child, 0U));
    bool reaped = false;
    for (int nap = 1;; nap = std::min(2 * nap, 16)) {
        const pid_t ended = ::waitpid(child, &status, WNOHANG);
        if (ended == child || (ended < 0 && errno != EINTR)) {
            reaped = true;
            break;
        }
        const auto waited = std::chrono::steady_clock::now() - start;
        if (waited >= limit)
            break;
        if (ending < 0) {
            ::poll(nullptr, 0, nap);
            continue;
        }
        pollfd end{ending, POLLIN, 0};
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(limit - waited);
        ::poll(&end, 1,
               static_cast<int>(std::clamp<long long>(left.count(), 1, kPollMilliseconds)));
    }
    if (ending >= 0)
        ::close(ending);
    return reaped;
}

// What a reader's exit tells before it said it is one.
ChildOutcome::Kind startFailure(int status) {
    if (WIFEXITED(status) && WEXITSTATUS(status) == kReaderUnconfined)
        return ChildOutcome::Kind::CannotConfine;
    if (WIFEXITED(status) && WEXITSTATUS(status) == kReaderNoFilter)
        return ChildOutcome::Kind::Unconfined;
    return ChildOutcome::Kind::NotTheReader;
}

// Whether a reader stopped before it said it is one is told by why it was stopped: the user's
// Cancel, the read's deadline, the program's own want of memory, and what the program found at
// the reader's place.
bool toldAsStopped(ChildOutcome::Kind why) {
    switch (why) {
    case ChildOutcome::Kind::Cancelled:
    case ChildOutcome::Kind::TimedOut:
    case ChildOutcome::Kind::OutOfMemory:
    case ChildOutcome::Kind::NoReader:
    case ChildOutcome::Kind::ReaderIsFolder:
    case ChildOutcome::Kind::ReaderNotExecutable:
    case ChildOutcome::Kind::NotTheReader:
        return true;
    default:
        return false;
    }
}

} // namespace

std::optional<ChildOutcome::Kind> installationFault(const std::string& program) {
    struct stat found {};
    if (::stat(program.c_str(), &found) != 0)
        return ChildOutcome::Kind::NoReader;
    if (!S_ISREG(found.st_mode))
        return ChildOutcome::Kind::ReaderIsFolder;
    if (::access(program.c_str(), X_OK) != 0)
        return ChildOutcome::Kind::ReaderNotExecutable;
    return std::nullopt;
}

void enterChildProcess() {
    childFlag = true;
    childProcessFlag = true;
}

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

bool inChildProcess() {
    return childProcessFlag;
}

void setAfterCheckHook(std::function<void()> hook) {
    afterCheckHook() = std::move(hook);
}

void runAfterCheckHook() {
    if (afterCheckHook())
        afterCheckHook()();
}

ChildStream::ChildStream(const ChildLimits& limits, const ReadBudget& budget)
    : limits_(limits), budget_(budget) {}

std::unique_ptr<ChildStream> ChildStream::replay(std::string frames, const ReadBudget& budget) {
    std::unique_ptr<ChildStream> stream(new ChildStream(ChildLimits::inThisProcess(), budget));
    stream->buffer_ = std::move(frames);
    stream->exitStatus_ = kReaderFinished << 8;
    stream->ready_ = true;
    return stream;
}

ChildStream::ChildStream(const ChildJob& job, const ChildLimits& limits, const ReadBudget& budget,
                         int file)
    : limits_(limits), budget_(budget) {
    if (!limits.separateProcess) {
        // The caller may hold locks the work's code takes; in a child they are not taken, and
        // here they must not be either.
        struct Flag {
            Flag() { childFlag = true; }
            ~Flag() { childFlag = false; }
        } const flag;
        MemorySink sink(sent_);
        ready_ = true;
        const std::string held = file >= 0 ? "/proc/self/fd/" + std::to_string(file) : "";
        try {
            const ChildReason reason = job.kind->run(sink, held, job.parameters);
            sink.flush();
            sent_.emplace_back();
            appendFinishedFrame(sent_.back(), reason);
            exitStatus_ = kReaderFinished << 8;
        } catch (const std::bad_alloc&) {
            sink.flushAfterFailure();
            exitStatus_ = kReaderOutOfMemory << 8;
        } catch (const std::length_error&) {
            sink.flushAfterFailure();
            exitStatus_ = kReaderOutOfMemory << 8;
        }
        return;
    }
    const std::string program = readerProgramPath();
    if (const auto fault = installationFault(program)) {
        stopped_ = *fault;
        return;
    }
    const std::uint64_t memory = readerMemory(limits, systemMemoryLimit_);
    const auto order = orderFrame({job.kind->name, ::getpid(), memory, job.parameters});
    int ends[2];
    int asked[2];
    if (!order || ::pipe2(ends, O_CLOEXEC) != 0) {
        stopped_ = ChildOutcome::Kind::Crashed;
        return;
    }
    // A socket, not a pipe: writing to a child that is gone then fails instead of raising
    // SIGPIPE in the program.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, asked) != 0) {
        ::close(ends[0]);
        ::close(ends[1]);
        stopped_ = ChildOutcome::Kind::Crashed;
        return;
    }
    const auto started = startReader(program, ends[1], asked[0], file);
    const int notStarted = errno;
    ::close(ends[1]);
    ::close(asked[0]);
    pipe_ = ends[0];
    requests_ = asked[1];
    if (!started) {
        // The system would not run it: a file of another kind at the reader's place, or one
        // whose rights changed since they were looked at.
        stopped_ = notStarted == EACCES   ? ChildOutcome::Kind::ReaderNotExecutable
                   : notStarted == ENOENT ? ChildOutcome::Kind::NoReader
                                          : ChildOutcome::Kind::NotTheReader;
        return;
    }
    child_ = *started;
    // The order is small: the socket holds it whole while the reader starts.
    if (::send(requests_, order->data(), order->size(), MSG_NOSIGNAL) !=
        static_cast<ssize_t>(order->size()))
        stop(ChildOutcome::Kind::Crashed);
    // Room in the pipe for the child to read ahead of the program.  Where the system allows
    // less, the pipe keeps its size.
    ::fcntl(pipe_, F_SETPIPE_SZ, static_cast<int>(kPipeBytes));
    // Room for a chunk and what is left of a frame before it, taken once: the chunks that
    // follow are read without allocating.
    refuseWhenMemoryRunsOut(
        [&] {
            buffer_.reserve(2 * kPipeChunkBytes);
            return true;
        },
        [&] {
            stop(ChildOutcome::Kind::OutOfMemory);
            return false;
        });
    spentWhenLastHeard_ = processorTimeOf(child_);
}

ChildStream::~ChildStream() {
    if (requests_ >= 0)
        ::close(requests_);
    if (child_ > 0 && !ended_) {
        // Killed first, the child ends whatever it does: the wait is the system's taking it
        // down, never the child's choice.
        ::kill(child_, SIGKILL);
        if (pipe_ >= 0)
            ::close(pipe_);
        int status = 0;
        while (::waitpid(child_, &status, 0) < 0 && errno == EINTR) {
        }
    }
}

// Takes the next record when none decoded before is left to hand out: false once the stream has
// ended.
bool ChildStream::takeNext() {
    decodedNext_ = nullptr;
    decodedEnd_ = nullptr;
    if (afterDecoded_) {
        const Took took = *afterDecoded_;
        afterDecoded_.reset();
        return endWith(took);
    }
    // A record of a batch already taken in and counted is handed out at once: nothing is
    // waited for, and no clock read.
    if (batchLeft_ > 0 && !ended_) {
        // Values only checked are taken one by one, without a call more.
        const Took took = valuesOnly_ ? takeFromBatch() : takeRecordsFromBatch();
        if (took == Took::Frame)
            return true;
        return endWith(took);
    }
    return takeFromFrames();
}

// The record taken: the first of those decoded together (made a record of its own), or the one in
// record_.
const PlainRecord* ChildStream::handedOut() {
    if (decodedNext_ != decodedEnd_) {
        record_.assign(decodedNext_, decodedNext_ + shape_);
        decodedNext_ += shape_;
    }
    return &record_;
}

// The same, its values where they lie.
const PlainValue* ChildStream::handedOutValues() {
    if (decodedNext_ != decodedEnd_) {
        const PlainValue* values = decodedNext_;
        decodedNext_ += shape_;
        return values;
    }
    // A record of no values is handed out all the same.
    static const PlainValue noValues;
    return record_.empty() ? &noValues : record_.data();
}

const CheckedValues* ChildStream::nextValues() {
    valuesOnly_ = true;
    const bool taken = next() != nullptr;
    valuesOnly_ = false;
    return taken ? &values_ : nullptr;
}

std::span<const CheckedValues> ChildStream::nextValuesTogether() {
    const CheckedValues* first = nextValues();
    if (first == nullptr)
        return {};
    // Records held to one shape are counted one by one, as nextValues() counts them.
    if (batchLeft_ == 0 || ended_ || recordValues_)
        return {first, 1};
    if (checked_.empty())
        checked_.resize(kRecordsCheckedTogether);
    checked_[0] = *first;
    Decoded stopped = Decoded::Whole;
    const std::size_t whole =
        checkBatchRecords(batch_, batchAt_, std::span(checked_).subspan(1), batchLeft_,
                          budget_.values, budget_.valuesPerRecord, stopped);
    batchLeft_ -= static_cast<std::uint32_t>(whole);
    if (stopped != Decoded::Whole)
        afterDecoded_ = stopped == Decoded::TooMany ? Took::Overran : Took::Broken;
    return {checked_.data(), 1 + whole};
}

// Takes the next record when no batch holds one: frames taken, or waited for.
bool ChildStream::takeFromFrames() {
    // The read's deadline counts the time spent here, waiting or taking frames in, whatever
    // the child sends; the caller's time on the records it is handed is not counted.
    struct Count {
        ChildStream& stream;
        ~Count() {
            if (stream.clockRead_)
                stream.spent_ += std::chrono::steady_clock::now() - *stream.clockRead_;
            stream.clockRead_.reset();
        }
    } const count{*this};
    while (!ended_) {
        switch (const Took took = batchLeft_ > 0 ? takeRecordsFromBatch() : takeFrame()) {
        case Took::Frame:
            return true;
        case Took::Nothing:
            if (!receive())
                end();
            break;
        default:
            return endWith(took);
        }
    }
    return false;
}

// Ends the stream for what was taken (a broken frame, one beyond the budget, the deadline, a
// program that is not the reader): the child is stopped, and no record is handed out.
bool ChildStream::endWith(Took took) {
    switch (took) {
    case Took::NotTheReader:
        stop(ChildOutcome::Kind::NotTheReader);
        break;
    case Took::Overran:
        stop(ChildOutcome::Kind::Overran);
        break;
    case Took::TimedOut:
        stop(ChildOutcome::Kind::TimedOut);
        break;
    case Took::Frame:
    case Took::Nothing:
    case Took::Broken:
        stop(ChildOutcome::Kind::Garbled);
        break;
    }
    end();
    return false;
}

// The time the read has taken so far, this call included from its first look at the clock.
std::chrono::steady_clock::duration ChildStream::spent() {
    const auto now = std::chrono::steady_clock::now();
    if (!clockRead_)
        clockRead_ = now;
    return spent_ + (now - *clockRead_);
}

bool ChildStream::pastDeadline() {
    return spent() >= limits_.time;
}

// The most values the next record may hold: a record is held to the values a record may hold
// and to those left before its values are made, not after.
std::uint64_t ChildStream::mostValues() const {
    return std::min(budget_.values, budget_.valuesPerRecord);
}

// A record decoded into record_, counted against the read's budget.
ChildStream::Took ChildStream::counted(Decoded decoded) {
    return countedAs(decoded, record_.size());
}

// The same for a record checked into values_.
ChildStream::Took ChildStream::countedValues(Decoded decoded) {
    return countedAs(decoded, values_.count);
}

// A record of `values` values taken as `decoded` tells, counted against the read's budget.
ChildStream::Took ChildStream::countedAs(Decoded decoded, std::size_t values) {
    switch (decoded) {
    case Decoded::Broken:
        return Took::Broken;
    case Decoded::TooMany:
        return Took::Overran;
    case Decoded::Whole:
        break;
    }
    if (recordValues_ && values != *recordValues_)
        return Took::Broken;
    budget_.values -= values;
    return Took::Frame;
}

// The next record of the batch being handed out, kept in record_: no clock is read and no
// frame taken, the batch having been counted against the read's budget whole.
[[gnu::always_inline]] inline ChildStream::Took ChildStream::takeFromBatch() {
    if (const Took took =
            valuesOnly_
                ? countedValues(checkBatchRecord(batch_, batchAt_, values_, mostValues()))
                : counted(decodeBatchRecord(batch_, batchAt_, record_, mostValues(), longestText_));
        took != Took::Frame)
        return took;
    // A batch holds the records it counts, exactly.
    if (--batchLeft_ == 0 ? batchAt_ != batch_.size() : batchAt_ == batch_.size())
        return Took::Broken;
    return Took::Frame;
}

// How many records of the batch one call decodes: several only when every record has one shape
// (holdRecordsTo) and the read's budget holds as many records whole, so that each is held to
// the same most values as it would be alone.
std::size_t ChildStream::recordsDecodedTogether() const {
    if (valuesOnly_ || decoded_.empty() || !recordValues_ || *recordValues_ == 0 ||
        budget_.values < budget_.valuesPerRecord)
        return 1;
    const std::uint64_t together = (budget_.values - budget_.valuesPerRecord) / *recordValues_ + 1;
    return static_cast<std::size_t>(std::min<std::uint64_t>(decoded_.size() / shape_, together));
}

// The next records of the batch being handed out: several decoded together into decoded_ when
// recordsDecodedTogether() says so, else one as takeFromBatch() takes it.  A record that ends the
// stream after some decoded whole is told once they are handed out.
ChildStream::Took ChildStream::takeRecordsFromBatch() {
    const std::size_t together = recordsDecodedTogether();
    if (together <= 1)
        return takeFromBatch();
    Decoded stopped = Decoded::Whole;
    const std::size_t whole =
        decodeBatchRecords(batch_, batchAt_, std::span(decoded_.data(), together * shape_), shape_,
                           batchLeft_, mostValues(), longestText_, stopped);
    batchLeft_ -= static_cast<std::uint32_t>(whole);
    budget_.values -= whole * *recordValues_;
    const Took after = stopped == Decoded::Whole     ? Took::Frame
                       : stopped == Decoded::TooMany ? Took::Overran
                                                     : Took::Broken;
    if (whole == 0)
        return after;
    if (after != Took::Frame)
        afterDecoded_ = after;
    decodedNext_ = decoded_.data();
    decodedEnd_ = decodedNext_ + whole * shape_;
    return Took::Frame;
}

// Takes the next whole frame from what was received: a record is kept in record_, a batch's
// first record too, a progress frame passes, the last word is kept; Nothing when no whole
// record is there yet.  Every frame is counted against the read's budget, and the deadline is
// looked at between frames (a batch is one).
ChildStream::Took ChildStream::takeFrame() {
    for (;;) {
        if (pastDeadline())
            return Took::TimedOut;
        const std::string_view held = std::string_view(buffer_).substr(taken_);
        if (held.size() < kFrameLengthBytes)
            return Took::Nothing;
        const auto length = frameLength(held.substr(0, kFrameLengthBytes));
        if (!length)
            return Took::Broken;
        if (*length + kFrameLengthBytes > budget_.bytes)
            return Took::Overran;
        if (held.size() < kFrameLengthBytes + *length) {
            awaited_ = kFrameLengthBytes + *length;
            return Took::Nothing;
        }
        const std::string_view body = held.substr(kFrameLengthBytes, *length);
        taken_ += kFrameLengthBytes + *length;
        budget_.bytes -= kFrameLengthBytes + *length;
        if (lastWord_)
            return Took::Broken; // nothing may follow the last word
        if (!ready_) {
            // What a reader says first is that it is one.
            if (static_cast<FrameKind>(body[0]) != FrameKind::Ready || body.substr(1) != kReadyWord)
                return Took::NotTheReader;
            ready_ = true;
            continue;
        }
        switch (static_cast<FrameKind>(body[0])) {
        case FrameKind::Ready:
            return Took::Broken;
        case FrameKind::Records: {
            const auto count = batchCount(body.substr(1));
            if (!count)
                return Took::Broken;
            batch_ = body.substr(1 + kBatchCountBytes);
            batchAt_ = 0;
            batchLeft_ = *count;
            return takeRecordsFromBatch();
        }
        case FrameKind::Progress:
            if (body.size() != 1)
                return Took::Broken;
            continue;
        case FrameKind::Finished:
            lastWord_ = decodeReason(body.substr(1));
            if (!lastWord_)
                return Took::Broken;
            continue;
        case FrameKind::Record:
            if (valuesOnly_)
                return countedValues(checkValues(body.substr(1), values_, mostValues()));
            return counted(decodeRecordInto(body.substr(1), record_, mostValues(), longestText_));
        }
        return Took::Broken;
    }
}

// Waits for more of the child's frames within the limits; false when the stream has ended (the
// child closed its end, or a limit stopped it).
bool ChildStream::receive() {
    if (stopped_)
        return false;
    if (pipe_ < 0)
        return receiveSent();
    // What was taken is dropped before more comes, so that the buffer holds one frame and one
    // chunk at most.
    buffer_.erase(0, taken_);
    taken_ = 0;
    const progress::LongWork longWork(progress::LongWork::Cancel::Offered);
    for (;;) {
        if (limits_.quiet.count() > 0 && spentWhenLastHeard_) {
            const auto spent = processorTimeOf(child_);
            if (spent && *spent - *spentWhenLastHeard_ > limits_.quiet) {
                stop(ChildOutcome::Kind::Silent);
                return false;
            }
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(limits_.time - spent());
        pollfd watched{pipe_, POLLIN, 0};
        const int ready =
            ::poll(&watched, 1,
                   static_cast<int>(std::clamp<long long>(left.count(), 1, kPollMilliseconds)));
        if (ready < 0 && errno != EINTR) {
            stop(ChildOutcome::Kind::Crashed);
            return false;
        }
        // Told while frames stream as well as while the child is silent, so that the window
        // paints and can take the user's Cancel throughout.
        progress::LongWork::stillGoing();
        if (progress::LongWork::cancelled()) {
            stop(ChildOutcome::Kind::Cancelled);
            return false;
        }
        if (ready <= 0) {
            // The deadline of a wait; while frames come, it is looked at between them.
            if (pastDeadline()) {
                stop(ChildOutcome::Kind::TimedOut);
                return false;
            }
            if (!ready_ && spent() >= readerStartLimit()) {
                stop(ChildOutcome::Kind::NotTheReader);
                return false;
            }
            continue;
        }
        // Memory running out for what the child sends ends the child, not the program.
        const auto got = refuseWhenMemoryRunsOut(
            [&]() -> ssize_t {
                const std::size_t had = buffer_.size();
                // A large frame is given its room once, not by doubling (which would hold both
                // the old room and twice the new for a moment).
                if (buffer_.capacity() < awaited_ + kPipeChunkBytes)
                    buffer_.reserve(awaited_ + kPipeChunkBytes);
                buffer_.resize(had + kPipeChunkBytes);
                const ssize_t read = ::read(pipe_, buffer_.data() + had, kPipeChunkBytes);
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

// In this process: the next chunk the work sent, as the next read of a reader's pipe.
bool ChildStream::receiveSent() {
    if (sentAt_ == sent_.size())
        return false;
    std::string& chunk = sent_[sentAt_++];
    buffer_.erase(0, taken_);
    taken_ = 0;
    if (buffer_.empty())
        buffer_.swap(chunk);
    else
        buffer_ += chunk;
    chunk = std::string();
    return true;
}

void ChildStream::holdRecordsTo(std::size_t values, std::size_t longestText) {
    recordValues_ = values;
    longestText_ = longestText;
    // Room for the records decoded together, made once: few values in all, so that what they
    // hold stays near what one record holds.
    const std::size_t together = std::clamp<std::size_t>(
        kValuesDecodedTogether / std::max<std::size_t>(values, 1), 1, kRecordsDecodedTogether);
    shape_ = values;
    decoded_.assign(together > 1 ? together * values : 0, PlainValue());
}

bool ChildStream::ask(const ChildRequest& request, const ReadBudget& budget) {
    budget_ = budget;
    if (requests_ < 0 || ended_ || request.size() > kMostRequestNumbers)
        return false;
    // Its count, then the numbers, as the reader's sink reads them.
    const auto count = static_cast<std::uint32_t>(request.size());
    std::string bytes(sizeof count + count * sizeof(std::int64_t), '\0');
    std::memcpy(bytes.data(), &count, sizeof count);
    if (count > 0)
        std::memcpy(bytes.data() + sizeof count, request.data(), count * sizeof(std::int64_t));
    // Never waited for: a child that does not read its requests does not hold the program.
    const bool sent = ::send(requests_, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT) ==
                      static_cast<ssize_t>(bytes.size());
    ::close(requests_); // one request a child: a second read starts a child of its own
    requests_ = -1;
    return sent;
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
    if (requests_ >= 0) {
        ::close(requests_);
        requests_ = -1;
    }
    if (pipe_ >= 0) {
        ::close(pipe_);
        pipe_ = -1;
    }
    reap();
    buffer_ = std::string();
    sent_ = std::vector<std::string>();
    record_ = PlainRecord();
    decoded_ = std::vector<PlainValue>();
    decodedNext_ = nullptr;
    decodedEnd_ = nullptr;
    batch_ = {};
    batchLeft_ = 0;
    if (stopped_ && (ready_ || toldAsStopped(*stopped_))) {
        outcome_ = {*stopped_, {}};
    } else if (!ready_) {
        // Ended, or stopped, before it said it is the reader: the file was not begun.
        outcome_ = {startFailure(exitStatus_), {}};
    } else if (WIFEXITED(exitStatus_) && WEXITSTATUS(exitStatus_) == kReaderFinished && lastWord_) {
        const bool passed = lastWord_->code == 0;
        outcome_ = {passed ? ChildOutcome::Kind::Passed : ChildOutcome::Kind::Refused, *lastWord_};
    } else if (WIFEXITED(exitStatus_) && WEXITSTATUS(exitStatus_) == kReaderOutOfMemory) {
        outcome_ = {ChildOutcome::Kind::OutOfMemory, {}};
    } else if (WIFEXITED(exitStatus_) && WEXITSTATUS(exitStatus_) == kReaderNoFilter) {
        outcome_ = {ChildOutcome::Kind::Unconfined, {}};
    } else {
        outcome_ = {ChildOutcome::Kind::Crashed, {}};
    }
    // Only the program stops a child for want of memory: the child's own want ends it.
    outcome_.programMemory = outcome_.kind == ChildOutcome::Kind::OutOfMemory && stopped_ &&
                             *stopped_ == ChildOutcome::Kind::OutOfMemory;
    outcome_.systemMemoryLimit = outcome_.kind == ChildOutcome::Kind::OutOfMemory &&
                                 !outcome_.programMemory && systemMemoryLimit_;
    runAfterCheckHook();
}

// Waits for the child within the read's deadline: one that has closed its pipe and lives on is
// killed after a short grace, and every child is reaped.
void ChildStream::reap() {
    if (child_ <= 0)
        return;
    const auto limit = std::min<std::chrono::steady_clock::duration>(
        kEndingGrace, std::max<std::chrono::steady_clock::duration>(limits_.time - spent(), {}));
    if (reapedWithin(child_, exitStatus_, limit))
        return;
    stop(pastDeadline() ? ChildOutcome::Kind::TimedOut : ChildOutcome::Kind::Crashed);
    while (::waitpid(child_, &exitStatus_, 0) < 0 && errno == EINTR) {
    }
}

ChildOutcome runInChild(const ChildJob& job, const ChildLimits& limits, int file) {
    const progress::LongWork longWork;
    ChildStream stream(job, limits, {}, file);
    while (stream.next() != nullptr) {
    }
    return stream.outcome();
}

} // namespace tolvane::platform::isolation
