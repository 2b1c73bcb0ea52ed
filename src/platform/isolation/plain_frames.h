// What a reading child sends its parent over the pipe: frames of plain values, each prefixed
// by its length.  The parent decodes them without trusting them: a frame longer than
// kLargestFrame, or one whose values run past its end, is a broken child, never an allocation
// the child chose.
#pragma once

#include "platform/binary_data.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tolvane::platform::isolation {

// Null, a whole number, a number, a text or binary data: all a reader hands over.
using PlainValue = std::variant<std::monostate, std::int64_t, double, std::string, BinaryData>;
using PlainRecord = std::vector<PlainValue>;

// Sets `value` to a text, keeping the room of a text already there: records like one another
// allocate nothing once the first is held.
void setText(PlainValue& value, std::string_view text);

enum class FrameKind : std::uint8_t {
    Progress = 1, // the child goes on; no payload
    Record = 2,   // one record of values
    Finished = 3, // the child's last word: a ChildReason
    Records = 4,  // a batch of records: their count, then each record's length and values
    Ready = 5     // the reader has started and confined itself: what follows is the job's
};

// The payload of the Ready frame (after its kind byte): a program at the reader's place that
// does not say it is not the reader.
inline constexpr std::string_view kReadyWord = "tolvane-reader 1";

// Why a child ended, in a code and numbers only: the program words every message the user sees,
// and a child taken over by a crafted file can say nothing else.  Code 0: it read all it was
// asked for; any other code is its reader's own, with its numbers (a record, a row, a limit).
struct ChildReason {
    std::uint16_t code = 0;
    std::array<std::int64_t, 3> numbers{};
    bool operator==(const ChildReason&) const = default;
};

// The most a frame may hold, its kind byte included: far more than any record a reader sends
// (a database record is bounded by its values' bound, a sheet row by its columns).
inline constexpr std::size_t kLargestFrame = std::size_t{16} << 20;
// The length that comes before each frame.
inline constexpr std::size_t kFrameLengthBytes = 4;

// Appends one frame to `out`.
void appendFrame(std::string& out, FrameKind kind, std::string_view payload);
// Appends the frame of a record; false, with nothing appended, when it would be longer than
// kLargestFrame.
bool appendRecordFrame(std::string& out, const PlainRecord& record);

// How a value is marked in a frame, before its bytes.
// Binary data travels as a text does, its length then its bytes, under a tag of its own.  A whole
// number travels in eight bytes, or as a NarrowWhole in four when it fits in them (signed): the
// same number once decoded, sent in fewer bytes by a reader that chooses to (the SQLite reader,
// whose records' keys and counts mostly fit).
enum class ValueTag : char {
    Null = 'n',
    Whole = 'i',
    NarrowWhole = 'w',
    Number = 'd',
    Text = 's',
    Binary = 'b'
};

// Writes the `bytes` low bytes of `word` at `at`, least significant first, as frames hold words
// (one store where the machine's order is that one).
inline void putWordAt(char* at, std::uint64_t word, std::size_t bytes) {
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(at, &word, bytes);
    } else {
        for (std::size_t i = 0; i < bytes; ++i)
            at[i] = static_cast<char>((word >> (8 * i)) & 0xFF);
    }
}

// The most records a batch may hold, and the bytes a child gathers in one before it starts the
// next: a batch costs one frame, however many records it holds.
inline constexpr std::uint32_t kMostRecordsInBatch = 4096;
inline constexpr std::size_t kBatchBytes = 64 * 1024;
// What a reader gathers, in whole batches, before it writes to its pipe, and what the program
// reads from it at once: a large read then costs few writes and few wake-ups (docs/speed.md).
inline constexpr std::size_t kPipeChunkBytes = 256 * 1024;
// A record this long travels in a batch of its own: the records before it are taken in without
// the room it needs, and memory running out for it names it, not the first of a batch.
inline constexpr std::size_t kRecordAloneBytes = kBatchBytes / 4;

// Gathers records into Records frames at the end of a string: records travel in batches, one
// frame and one length for many records.
class BatchWriter {
public:
    // Appends `record` to the batch open at the end of `out`, opening one when none is, or
    // when this one is full; false, with nothing appended, when the record alone would be
    // longer than kLargestFrame.
    bool append(std::string& out, const PlainRecord& record);
    // Closes the open batch (its length and count written): `out` then ends with whole frames.
    void close(std::string& out);
    bool open() const { return records_ > 0; }

private:
    std::size_t start_ = 0; // where the open batch's frame begins in `out`
    std::uint32_t records_ = 0;
};

// Appends the last word.
void appendFinishedFrame(std::string& out, const ChildReason& reason);

// The length of the frame that `header` (kFrameLengthBytes bytes) announces; nothing when it is
// empty or longer than kLargestFrame.
std::optional<std::size_t> frameLength(std::string_view header);

// The values of a record frame's payload (after its kind byte); nothing when they do not fill
// it exactly.
std::optional<PlainRecord> decodeRecord(std::string_view payload);

enum class Decoded { Whole, Broken, TooMany };
// The same into `record` (its room kept from one frame to the next), taking no more than
// `mostValues` values: a frame that holds more is told as TooMany as soon as its first value
// beyond them is met, never after its values were made (a 16 MB frame of nulls would otherwise
// take forty times its size).  `record` holds nothing meaningful unless Whole.
Decoded decodeRecordInto(std::string_view payload, PlainRecord& record, std::uint64_t mostValues,
                         std::size_t longestText = std::numeric_limits<std::size_t>::max());

// The next record of a Records frame's payload at `at` (after the count), into `record` as
// decodeRecordInto does; `at` moves past it.  Broken when its length runs past the payload.
Decoded decodeBatchRecord(std::string_view payload, std::size_t& at, PlainRecord& record,
                          std::uint64_t mostValues);
// The same, a text longer than `longestText` bytes making the record Broken as soon as its length
// is read.
Decoded decodeBatchRecord(std::string_view payload, std::size_t& at, PlainRecord& record,
                          std::uint64_t mostValues, std::size_t longestText);
// The next records of a Records frame's payload at `at`, decoded in turn as decodeBatchRecord
// decodes each, for records that all hold `shape` values: their values one after another in
// `values`, record after record, as many records as it has room for (`shape` values each),
// several taken in one call, the fixed cost of a call shared.  `left` is how many records the
// batch counts from `at`; `at` moves past each record decoded whole.  How many were: all that
// `values` has room for, or fewer when the batch ran out, or when the next is not whole
// (`stopped` tells how: Broken also for one of another count of values, or one that ends its
// batch before the count or leaves bytes after it).  Memory running out while a record after the
// first is decoded ends them before that record, `stopped` Whole: it is decoded again when its
// turn comes, and told then as its own.
std::size_t decodeBatchRecords(std::string_view payload, std::size_t& at,
                               std::span<PlainValue> values, std::size_t shape, std::uint32_t left,
                               std::uint64_t mostValues, std::size_t longestText, Decoded& stopped);
// The count of a Records frame's payload (after its kind byte), its first four bytes; nothing
// when it is 0, above kMostRecordsInBatch, or the payload too short to hold it.
std::optional<std::uint32_t> batchCount(std::string_view payload);
inline constexpr std::size_t kBatchCountBytes = 4;

// The values of a record checked as decodeRecordInto checks them, without making them: for a
// reader that takes them straight where they go (ValueReader).  `values` is the record's
// payload, `count` how many values it holds.
struct CheckedValues {
    std::string_view values;
    std::size_t count = 0;
};
Decoded checkValues(std::string_view payload, CheckedValues& checked, std::uint64_t mostValues);
// The next record of a batch's payload at `at`, checked so; `at` moves past it.
Decoded checkBatchRecord(std::string_view payload, std::size_t& at, CheckedValues& checked,
                         std::uint64_t mostValues);

// The next records of a batch's payload at `at`, each checked as checkBatchRecord checks it,
// into `checked` in turn: several in one call, the fixed cost of a call shared.  `left` is how
// many records the batch counts from `at`; each record is held to the fewer of `valuesLeft` and
// `perRecord` values, and `valuesLeft` lowered by its values once it is whole.  How many were
// checked whole: all of `checked`, or fewer when the batch ran out, or when the next is not whole
// (`stopped` tells how: Broken also for one that ends its batch before the count, or the last
// that leaves bytes after it).  `at` moves past each record checked whole.
std::size_t checkBatchRecords(std::string_view payload, std::size_t& at,
                              std::span<CheckedValues> checked, std::uint32_t left,
                              std::uint64_t& valuesLeft, std::uint64_t perRecord, Decoded& stopped);

// Reads checked values one by one, in order: what each is, and its whole number, number or text.
class ValueReader {
    static_assert(std::endian::native == std::endian::little, "words are read as they stand");

public:
    explicit ValueReader(const CheckedValues& checked) : values_(checked.values) {}
    bool done() const { return at_ == values_.size(); }
    // The next value's tag, moving past it; then the value itself, read once.
    ValueTag nextTag() { return static_cast<ValueTag>(values_[at_++]); }
    std::uint64_t word() {
        std::uint64_t word = 0;
        std::memcpy(&word, values_.data() + at_, sizeof word);
        at_ += sizeof word;
        return word;
    }
    double number() {
        const std::uint64_t bits = word();
        double value = 0.0;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    std::string_view text() {
        std::uint32_t length = 0;
        std::memcpy(&length, values_.data() + at_, sizeof length);
        at_ += sizeof length;
        const std::string_view text = values_.substr(at_, length);
        at_ += length;
        return text;
    }

private:
    std::string_view values_;
    std::size_t at_ = 0;
};

// The reason of a last word's payload (after its kind byte); nothing unless it is exactly one.
std::optional<ChildReason> decodeReason(std::string_view payload);

// Records encoded straight into Records frames at the end of a string, value by value from
// where a library keeps them (the Access and .xls readers: no PlainRecord is made in between).  The
// frames are those a BatchWriter makes of the same records.  While records are encoded the
// string holds room past them, made once, so that records allocate nothing; finish() leaves it
// ending with whole frames, and the next record begun takes up what was appended meanwhile.
class RecordEncoder {
public:
    // What a number or a whole number takes: its tag and eight bytes.
    static constexpr std::size_t kNumberBytes = 9;
    explicit RecordEncoder(std::string& out) : out_(out) {}
    // Starts the next record, in the open batch or a new one.
    void begin() {
        if (records_ == 0)
            openBatch();
        recordStart_ = used_;
        room(kRecordLengthBytes);
    }
    void putNull() { *room(1) = static_cast<char>(ValueTag::Null); }
    void putWhole(std::int64_t whole) {
        putTagged(ValueTag::Whole, static_cast<std::uint64_t>(whole));
    }
    void putNumber(double number) {
        putTagged(ValueTag::Number, std::bit_cast<std::uint64_t>(number));
    }
    void putText(std::string_view text) { putBytes(ValueTag::Text, text); }
    void putBinary(std::string_view bytes) { putBytes(ValueTag::Binary, bytes); }
    void put(const PlainValue& value);
    // Ends the record begun: false, with the record dropped, when it alone would be longer than
    // kLargestFrame.
    bool end() {
        const std::size_t length = used_ - recordStart_ - kRecordLengthBytes;
        if (length > kLongestRecord) {
            drop();
            return false;
        }
        putWordAt(out_.data() + recordStart_, length, kRecordLengthBytes);
        // A batch is closed once it holds kBatchBytes, so only a record that fills one can
        // take it past a frame's bound.
        if (used_ - batchStart_ >= kBatchBytes || length >= kRecordAloneBytes)
            endFullBatch();
        else if (++records_ == kMostRecordsInBatch)
            closeBatch(used_);
        return true;
    }
    // Room for `bytes` more values at the end of the record begun, made at once, and where they
    // go: values of a known size (a row's numbers) are then written there one after another by
    // numberAt(), with no look at the room each, and taken into the record by usedTo().  The
    // room holds until the next value is put another way.
    char* roomFor(std::size_t bytes) {
        if (out_.size() - used_ < bytes)
            grow(bytes);
        return out_.data() + used_;
    }
    // Writes a whole number or a number at `at`, in the room roomFor() made, as putWhole() and
    // putNumber() put them: past it.
    static char* wholeAt(char* at, std::int64_t whole) {
        return taggedAt(at, ValueTag::Whole, static_cast<std::uint64_t>(whole));
    }
    // The same in four bytes when it fits in them (a NarrowWhole), else as wholeAt() writes it.
    static char* narrowWholeAt(char* at, std::int64_t whole) {
        if (whole < std::numeric_limits<std::int32_t>::min() ||
            whole > std::numeric_limits<std::int32_t>::max())
            return wholeAt(at, whole);
        *at = static_cast<char>(ValueTag::NarrowWhole);
        putWordAt(at + 1, static_cast<std::uint32_t>(whole), 4);
        return at + 5;
    }
    static char* numberAt(char* at, double number) {
        return taggedAt(at, ValueTag::Number, std::bit_cast<std::uint64_t>(number));
    }
    // The record begun ends at `end`, in the room roomFor() made: what was written there before
    // it is the record's.
    void usedTo(const char* end) { used_ = static_cast<std::size_t>(end - out_.data()); }
    // Drops the record begun.
    void drop();
    // Where the record begun stands now, and the record cut back there (a row's trailing empty
    // cells left out): a mark taken after begin(), cut to before end().
    std::size_t mark() const { return used_; }
    void cutTo(std::size_t mark) { used_ = mark; }
    // The bytes the string holds, the open batch's included.
    std::size_t bytes() const { return encoding_ ? used_ : out_.size(); }
    // The same after a record was ended (and before finish()), read without a look at which.
    std::size_t encodedBytes() const { return used_; }
    // Closes the open batch, between records: the string then ends with whole frames, its room
    // given up.
    void finish();
    // Closes the open batch, between records, the room kept: the string's first bytes(), sent as
    // they are, are whole frames.  For a sink that sends what it gathered and then empties the
    // string (clear()), so that the room is made once for all it sends, never cleared again.
    void closeKeepingRoom() {
        if (encoding_ && records_ > 0)
            closeBatch(used_);
    }
    // Empties the string, between records, its room kept while it holds some.
    void clear() {
        if (encoding_)
            used_ = 0;
        else
            out_.clear();
    }

private:
    static constexpr std::size_t kRecordLengthBytes = 4;
    static constexpr std::size_t kRoomStep = 16 * 1024;
    static constexpr std::size_t kBatchHead = kFrameLengthBytes + 1 + kBatchCountBytes;
    // The most bytes of values a record may hold: a batch of it alone fills a frame.
    static constexpr std::size_t kLongestRecord =
        kLargestFrame - 1 - kBatchCountBytes - kRecordLengthBytes;
    // Room for `bytes` more at the end, made when there is too little.
    char* room(std::size_t bytes) {
        if (out_.size() - used_ < bytes)
            grow(bytes);
        char* at = out_.data() + used_;
        used_ += bytes;
        return at;
    }
    void putTagged(ValueTag tag, std::uint64_t word) { taggedAt(room(9), tag, word); }
    void putBytes(ValueTag tag, std::string_view bytes) {
        char* at = room(1 + 4 + bytes.size());
        *at = static_cast<char>(tag);
        putWordAt(at + 1, bytes.size(), 4);
        if (!bytes.empty())
            std::memcpy(at + 5, bytes.data(), bytes.size());
    }
    static char* taggedAt(char* at, ValueTag tag, std::uint64_t word) {
        *at = static_cast<char>(tag);
        putWordAt(at + 1, word, 8);
        return at + 9;
    }
    void grow(std::size_t bytes);
    void openBatch();
    void closeBatch(std::size_t end);
    void endFullBatch();

    std::string& out_;            // the frames, then, while encoding_, room
    bool encoding_ = false;       // whether out_ holds room past used_
    std::size_t used_ = 0;        // the bytes of out_ that hold frames, while encoding_
    std::size_t batchStart_ = 0;  // where the open batch's frame begins
    std::size_t recordStart_ = 0; // where the record begun begins, its length first
    std::uint32_t records_ = 0;   // the records of the open batch, the one begun not counted
};

} // namespace tolvane::platform::isolation
