// A child process that reads what an untrusted library parses and hands the program plain
// values (plain_frames.h), in batches of records as they come: the library runs in the child alone,
// confined (sandbox.h) before its work starts, and a file on which it crashes, loops or eats
// memory ends only the child.  The parent takes in at most one frame at a time, and stops the
// child at the limits of its ChildLimits (memory in the child, processor time without a word,
// the read's deadline) and at the read's ReadBudget, whatever the child sends.
#pragma once

#include "platform/isolation/child_check.h"
#include "platform/isolation/early_loads.h"
#include "platform/isolation/plain_frames.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <sys/types.h>
#include <vector>

namespace tolvane::platform::isolation {

// What the program may ask a child that waits for it: whole numbers, whose meaning is the
// reader's (which sheet and columns, which table and fields), at most kMostRequestNumbers.
using ChildRequest = std::vector<std::int64_t>;
inline constexpr std::size_t kMostRequestNumbers = 4096;

// Where a child's work sends its records.
class RecordSink {
public:
    virtual ~RecordSink() = default;
    // Sends one record; false when it is longer than a frame may be (then it is not sent).
    virtual bool send(const PlainRecord& record) = 0;
    // Records encoded as their values are read (the Access and .xls readers): each record is begun
    // in encoder(), its values put, then sent by sendEncoded(), which is false, the record
    // dropped, when it is longer than a frame may be.  A record given up is dropped in encoder().
    // The encoder is asked for before the records, and serves until send() is called.
    virtual RecordEncoder& encoder() = 0;
    // Not virtual: a record costs no call of the sink's own, which hears of the records only
    // every so many of them, or bytes (encodeInto).
    bool sendEncoded() {
        if (!encoding_->end())
            return false;
        if (--recordsUntilTold_ == 0 || encoding_->encodedBytes() >= bytesTold_) {
            recordsUntilTold_ = recordsBetweenTold_;
            encodedMany();
        }
        return true;
    }
    // Sends what is held, then waits for the program's next request; nothing when the program
    // asks nothing more (or in this process, where nobody can ask).
    virtual std::optional<ChildRequest> awaitRequest() = 0;

protected:
    // The encoder that encoder() hands out, and when the sink hears of records sent through it:
    // after every `records` records, and after each once it holds `bytes` bytes.
    void encodeInto(RecordEncoder& encoder, unsigned records, std::size_t bytes) {
        encoding_ = &encoder;
        recordsBetweenTold_ = records;
        recordsUntilTold_ = records;
        bytesTold_ = bytes;
    }
    virtual void encodedMany() {}

private:
    RecordEncoder* encoding_ = nullptr;
    unsigned recordsBetweenTold_ = 1;
    unsigned recordsUntilTold_ = 1;
    std::size_t bytesTold_ = 0;
};

// What a child does, named: the reader program (reader_program.h) is told a kind of work by its
// name and the work's parameters, never handed code.  `run` reads the file held at `held` (""
// when the work is given none) as `parameters` say, sends what it read, and returns code 0 when
// it read all of it, else its reason.
struct JobKind {
    const char* name;
    ChildReason (*run)(RecordSink& sink, const std::string& held, const PlainRecord& parameters);
    // What its libraries need before the reader is confined.
    EarlyNeeds early{};
};

struct ChildJob {
    const JobKind* kind = nullptr;
    PlainRecord parameters;
};

// The most one read may send, set by its reader from the file's size and the format's limits
// so that no honest file comes near it: values in all its records, and bytes of frames in all
// (progress and the last word included).  A child that sends more is stopped (Overran).
struct ReadBudget {
    std::uint64_t values = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t bytes = std::numeric_limits<std::uint64_t>::max();
    // The most values one record may hold (a sheet's row its columns, a table's record its
    // fields): a frame is held to it, and to the values left, before its values are made.
    std::uint64_t valuesPerRecord = std::numeric_limits<std::uint64_t>::max();
};

// Why the program at `program` cannot be started as the reader (missing, not a program, not
// executable); nothing when it may be.
std::optional<ChildOutcome::Kind> installationFault(const std::string& program);

class ChildStream {
public:
    // Starts `job` in a fresh reader program under `limits` (in this process, all at once, when
    // the limits say so), which is given of the program's descriptors only `file` (-1: none,
    // read-only), its pipe and its requests.  A reader that cannot be found, started or
    // confined ends at once (NoReader, Crashed, Unconfined).
    ChildStream(const ChildJob& job, const ChildLimits& limits, const ReadBudget& budget = {},
                int file = -1);

    // A stream of the bytes a child wrote, `frames`, for the fuzzing harness of the program's
    // side: they are taken in as a child's would be, under `budget`, the child having exited.
    static std::unique_ptr<ChildStream> replay(std::string frames, const ReadBudget& budget);
    // A child still running is stopped; it is always waited for, after it was killed.
    ~ChildStream();
    ChildStream(const ChildStream&) = delete;
    ChildStream& operator=(const ChildStream&) = delete;

    // The next record the child sent, valid until the next call; nullptr once the child has
    // ended, and outcome() tells how.  The wait is long work (progress::LongWork) that the user
    // may cancel, which stops the child (ChildOutcome::Kind::Cancelled).
    const PlainRecord* next() {
        // A record decoded with the one before it is handed out at once.
        if (decodedNext_ == decodedEnd_) {
            if (!takeNext())
                return nullptr;
            if (decodedNext_ == decodedEnd_)
                return &record_;
        }
        return handedOut();
    }
    // The same for a stream held to one shape (holdRecordsTo): the next record's values, as
    // many as the shape says, valid until the next call; nullptr once the child has ended.
    // Records decoded together are handed out where they were decoded, never copied.
    const PlainValue* nextOfShape() {
        if (const PlainValue* values = nullptr; nextDecoded(values))
            return values;
        if (!takeNext())
            return nullptr;
        return handedOutValues();
    }
    // The values of the next of the records decoded together, handed out as nextOfShape() hands
    // them out; false when none is left (nextOfShape() then takes more).  Nothing is waited for,
    // nothing thrown: a caller's fast way.
    bool nextDecoded(const PlainValue*& values) {
        if (decodedNext_ == decodedEnd_)
            return false;
        values = decodedNext_;
        decodedNext_ += shape_;
        return true;
    }
    // The same, its values checked and counted as next() checks them but not made: for a reader
    // that takes each value straight where it goes (ValueReader).  Valid until the next call.
    const CheckedValues* nextValues();
    // The same for several records at once: those left of the batch being handed out, checked
    // and counted together (up to a few dozen), else the one nextValues() takes; none once the
    // child has ended.  A record that ends the stream after some checked whole is told by the
    // next call, once they are taken.  Valid until the next call.
    std::span<const CheckedValues> nextValuesTogether();
    // How the child ended; meaningful once next() returned nullptr.
    const ChildOutcome& outcome() const { return outcome_; }

    // Holds every record from here on to `values` values exactly, and each text in it to
    // `longestText` bytes, as it is decoded: a reader whose records all have one shape (an
    // Access table's fields) that sends a record unlike it says what no reader sends (Garbled).
    void holdRecordsTo(std::size_t values, std::size_t longestText);

    // Hands the waiting child (RecordSink::awaitRequest) its request; what it then sends is
    // bounded by `budget` in place of the one before.  False when the child is gone, or the
    // request could not be handed over whole at once (then the child is asked nothing).
    bool ask(const ChildRequest& request, const ReadBudget& budget);

private:
    ChildStream(const ChildLimits& limits, const ReadBudget& budget);
    enum class Took { Frame, Nothing, Broken, Overran, TimedOut, NotTheReader };
    bool takeNext();
    bool takeFromFrames();
    const PlainRecord* handedOut();
    const PlainValue* handedOutValues();
    bool endWith(Took took);
    Took takeFrame();
    Took takeFromBatch();
    Took takeRecordsFromBatch();
    std::size_t recordsDecodedTogether() const;
    std::uint64_t mostValues() const;
    Took counted(Decoded decoded);
    Took countedValues(Decoded decoded);
    Took countedAs(Decoded decoded, std::size_t values);
    bool receive();
    bool receiveSent();
    std::chrono::steady_clock::duration spent();
    bool pastDeadline();
    void stop(ChildOutcome::Kind why);
    void end();
    void reap();

    ChildLimits limits_;
    pid_t child_ = -1;
    int pipe_ = -1;
    int requests_ = -1;  // the program's end of the pipe of requests
    int exitStatus_ = 0; // the child's status for waitpid, or as if (in this process)
    std::string buffer_; // bytes received and not yet taken
    // In this process: the chunks of frames the work sent, and the next to be received.
    std::vector<std::string> sent_;
    std::size_t sentAt_ = 0;
    std::size_t taken_ = 0;
    std::size_t awaited_ = 0; // the bytes of the frame being received, its length included
    PlainRecord record_;
    // Records of one shape (holdRecordsTo) are decoded several at a time from their batch: their
    // values one record after another in decoded_, shape_ values each, those of the records not
    // yet handed out from decodedNext_ to decodedEnd_, and what the record after them ended the
    // stream with (told once they are handed out).
    std::vector<PlainValue> decoded_;
    std::size_t shape_ = 0;
    const PlainValue* decodedNext_ = nullptr;
    const PlainValue* decodedEnd_ = nullptr;
    std::optional<Took> afterDecoded_;
    // While nextValues() takes a record: its values, checked, in place of record_.
    bool valuesOnly_ = false;
    CheckedValues values_;
    // The records nextValuesTogether() hands out, their room made once.
    std::vector<CheckedValues> checked_;
    // The batch being handed out: its payload (in buffer_, which keeps it until its last record
    // is taken), where its next record begins, and the records left in it.
    std::string_view batch_;
    std::size_t batchAt_ = 0;
    std::uint32_t batchLeft_ = 0;
    // Whether the reader said it is one (FrameKind::Ready): until then, what ends it or what it
    // says is the installation's fault, not the file's, which it has not begun to read.
    bool ready_ = false;
    std::optional<ChildReason> lastWord_; // the Finished frame's
    std::optional<ChildOutcome::Kind> stopped_;
    ReadBudget budget_;
    // The shape every record is held to (holdRecordsTo); none unless said.
    std::optional<std::size_t> recordValues_;
    std::size_t longestText_ = std::numeric_limits<std::size_t>::max();
    bool systemMemoryLimit_ = false;
    // The time spent in next() before the present call, and when the present call first read
    // the clock: a call that takes a frame already received reads no clock (a million records
    // come in a few hundred chunks), its time being bounded by the frames between two looks at
    // the clock and every record by the read's budget; a call that waits is counted whole.
    std::chrono::steady_clock::duration spent_{};
    std::optional<std::chrono::steady_clock::time_point> clockRead_;
    std::optional<std::chrono::nanoseconds> spentWhenLastHeard_;
    bool ended_ = false;
    ChildOutcome outcome_;
};

} // namespace tolvane::platform::isolation
