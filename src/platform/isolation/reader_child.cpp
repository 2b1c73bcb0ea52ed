#include "platform/isolation/reader_child.h"

#include "platform/isolation/memory_left.h"
#include "platform/isolation/reader_program.h"
#include "platform/isolation/sandbox.h"
#include "platform/isolation/sanitized_build.h"
#include "platform/progress/long_work.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <new>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tolvane::platform::isolation {

namespace {

// How often the child sends what it holds at most: often enough for the quiet limit, rarely
// enough to cost nothing.
constexpr auto kSendInterval = std::chrono::milliseconds(20);
// How many records are gathered between two looks at the clock: a look costs as much as a small
// record, and even a slow library returns this many in far less than the quiet limit.
constexpr unsigned kRecordsBetweenClockReads = 64;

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

// The reader's address space is bounded to what it holds now and `bytes` more, or to the
// system's own limit where that is lower (it stays as it is).  Whether it is bounded at all.
bool limitMemory(std::uint64_t bytes) {
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    rlimit system{};
    const bool systemBound =
        ::getrlimit(RLIMIT_AS, &system) == 0 && system.rlim_cur != RLIM_INFINITY;
    if (kSanitized || bytes == 0)
        return systemBound;
    const auto ceiling = static_cast<rlim_t>(currentAddressSpace() + bytes);
    if (systemBound && system.rlim_cur < ceiling)
        return true;
    const rlimit space{ceiling, ceiling};
    return ::setrlimit(RLIMIT_AS, &space) == 0 || systemBound;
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

bool readAll(int descriptor, char* bytes, std::size_t count) {
    while (count > 0) {
        const ssize_t read = ::read(descriptor, bytes, count);
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            return false;
        bytes += read;
        count -= static_cast<std::size_t>(read);
    }
    return true;
}

// The program's order: its first frame on the request channel, read exactly (the sheet asked
// for may follow it).
std::optional<ReaderOrder> readOrder() {
    char header[kFrameLengthBytes];
    if (!readAll(kReaderRequests, header, sizeof header))
        return std::nullopt;
    const auto length = frameLength(std::string_view(header, sizeof header));
    if (!length)
        return std::nullopt;
    std::string body(*length, '\0');
    if (!readAll(kReaderRequests, body.data(), body.size()) ||
        static_cast<FrameKind>(body[0]) != FrameKind::Record)
        return std::nullopt;
    return decodeOrder(std::string_view(body).substr(1));
}

// The child's end of the stream: records gathered in batches and sent in chunks, and, as the
// child's observer of long work, a word every few tens of milliseconds that it goes on.
class PipeSink final : public RecordSink, public progress::LongWorkObserver {
public:
    PipeSink(int pipeOut, int requestsIn) : pipeOut_(pipeOut), requestsIn_(requestsIn) {
        lastWord_.reserve(64);
        encodeInto(encoder_, kRecordsBetweenClockReads, kPipeChunkBytes);
    }

    // Says that the reader has started and confined itself, at once: whatever ends it from now
    // on, it ended reading the file.
    void ready() {
        appendFrame(gathered_, FrameKind::Ready, kReadyWord);
        flush();
    }

    bool send(const PlainRecord& record) override {
        encoder_.finish();
        if (!batch_.append(gathered_, record))
            return false;
        sent(gathered_.size());
        return true;
    }
    RecordEncoder& encoder() override {
        batch_.close(gathered_);
        return encoder_;
    }
    // Every so many records encoded, or a chunk's worth, as send() does for each record.
    void encodedMany() override {
        if (encoder_.bytes() >= kPipeChunkBytes || dueToSend())
            flush();
    }
    // A request is its count of numbers, then the numbers (requestBytes).
    std::optional<ChildRequest> awaitRequest() override {
        flush();
        std::uint32_t count = 0;
        if (!readAll(requestsIn_, reinterpret_cast<char*>(&count), sizeof count) ||
            count > kMostRequestNumbers)
            return std::nullopt;
        ChildRequest request(count);
        if (!readAll(requestsIn_, reinterpret_cast<char*>(request.data()),
                     count * sizeof(std::int64_t)))
            return std::nullopt;
        return request;
    }
    void started() override {}
    void stillGoing() override {
        if (!dueToSend())
            return;
        close();
        appendFrame(gathered_, FrameKind::Progress, {});
        flush();
    }
    void finished() override {}

    // The last word, written from room held since the start: a child short of memory still
    // says it.
    void finish(const ChildReason& reason) {
        flush();
        lastWord_.clear();
        appendFinishedFrame(lastWord_, reason);
        writeAll(pipeOut_, lastWord_.data(), lastWord_.size());
    }

private:
    // What is gathered goes when a chunk is full, or when the time to tell the program
    // something has come.
    void sent(std::size_t held) {
        if (held >= kPipeChunkBytes ||
            (++sinceClockRead_ % kRecordsBetweenClockReads == 0 && dueToSend()))
            flush();
    }
    bool dueToSend() const { return std::chrono::steady_clock::now() - lastSent_ >= kSendInterval; }
    // What was sent ends gathered_ in whole frames.
    void close() {
        batch_.close(gathered_);
        encoder_.finish();
    }
    // The encoder's room is kept from one chunk to the next: it is made once, not cleared for
    // every chunk.
    void flush() {
        batch_.close(gathered_);
        encoder_.closeKeepingRoom();
        lastSent_ = std::chrono::steady_clock::now();
        if (encoder_.bytes() == 0)
            return;
        // The parent stopped reading: nothing more is wanted.
        if (!writeAll(pipeOut_, gathered_.data(), encoder_.bytes()))
            ::_exit(kReaderFinished);
        encoder_.clear();
    }

    int pipeOut_;
    int requestsIn_;
    std::string gathered_;
    BatchWriter batch_;
    RecordEncoder encoder_{gathered_};
    unsigned sinceClockRead_ = 0;
    std::string lastWord_;
    std::chrono::steady_clock::time_point lastSent_{};
};

} // namespace

int runReader(std::span<const JobKind* const> jobs) {
    enterChildProcess();
    std::signal(SIGPIPE, SIG_IGN); // a parent that stops reading is seen as a failed write
    const auto order = readOrder();
    if (!order)
        return kReaderNoJob;
    // Should the program end, so does the reader: it reads for no one.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != order->program)
        return kReaderFinished;
    const JobKind* job = nullptr;
    for (const JobKind* known : jobs)
        if (order->job == known->name)
            job = known;
    if (job == nullptr)
        return kReaderNoJob;
    const bool memoryBounded = limitMemory(order->memoryBytes);
    // A library that meets the limit and then aborts (glib) or faults on the allocation that
    // failed is told as the limit met, not as a crash on the file.
    if (memoryBounded)
        tellCrashOfMemoryAs(kReaderOutOfMemory);
    struct stat input {};
    const bool hasInput = ::fstat(kReaderInput, &input) == 0;
    const std::string held = hasInput ? heldName(kReaderInput) : "";
    PipeSink sink(kReaderPipe, kReaderRequests);
    // The job's code, and whatever a crafted file makes of it, runs confined.
    switch (confineReadingChild(kReaderPipe, {kReaderRequests, hasInput ? kReaderInput : -1},
                                job->early)) {
    case Confinement::Confined:
        break;
    case Confinement::NoFilter:
        return kReaderNoFilter;
    case Confinement::Failed:
        return kReaderUnconfined;
    }
    sink.ready();
    progress::setLongWorkObserver(&sink);
    int code = kReaderFinished;
    ChildReason reason;
    try {
        const progress::LongWork longWork;
        reason = job->run(sink, held, order->parameters);
    } catch (const std::bad_alloc&) {
        code = kReaderOutOfMemory;
    } catch (const std::length_error&) { // a size beyond what a container holds
        code = kReaderOutOfMemory;
    } catch (...) {
        code = kReaderFailed;
    }
    // A library that failed for want of memory says so in its own way (a character set it
    // cannot convert, a damaged file): it is told as the limit met, not as the file.
    if (code == kReaderFinished && reason.code != 0 && memoryBounded && memoryRanOut())
        code = kReaderOutOfMemory;
    if (code == kReaderFinished)
        sink.finish(reason);
    return code;
}

} // namespace tolvane::platform::isolation
