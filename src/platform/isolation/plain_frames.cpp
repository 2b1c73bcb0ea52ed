#include "platform/isolation/plain_frames.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>

namespace tolvane::platform::isolation {

namespace {

// Words travel least significant byte first; on such machines (all this program is built for)
// a word is copied as it stands.
char* putWord(char* at, std::uint64_t value, std::size_t bytes) {
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(at, &value, bytes);
    } else {
        for (std::size_t i = 0; i < bytes; ++i)
            at[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
    return at + bytes;
}

void appendWord(std::string& out, std::uint64_t value, std::size_t bytes) {
    char word[8];
    out.append(word, putWord(word, value, bytes));
}

std::uint64_t wordAt(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint64_t value = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&value, bytes.data() + at, count);
    } else {
        for (std::size_t i = 0; i < count; ++i)
            value |= std::uint64_t{static_cast<unsigned char>(bytes[at + i])} << (8 * i);
    }
    return value;
}

std::size_t encodedSize(const PlainValue& value) {
    if (const auto* text = std::get_if<std::string>(&value))
        return 1 + 4 + text->size();
    if (const auto* binary = std::get_if<BinaryData>(&value))
        return 1 + 4 + binary->bytes.size();
    return std::holds_alternative<std::monostate>(value) ? 1 : 9;
}

void patchWord(std::string& out, std::size_t at, std::uint64_t value, std::size_t bytes) {
    for (std::size_t i = 0; i < bytes; ++i)
        out[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::size_t encodedLength(const PlainRecord& record) {
    std::size_t length = 0;
    for (const PlainValue& value : record)
        length += encodedSize(value);
    return length;
}

// Writes the values of `record` at `at`, as a record frame and a batch's record hold them, into
// room for encodedLength(record) bytes.
[[gnu::always_inline]] inline void putValues(char* at, const PlainRecord& record) {
    for (const PlainValue& value : record) {
        if (const auto* whole = std::get_if<std::int64_t>(&value)) {
            *at++ = static_cast<char>(ValueTag::Whole);
            at = putWord(at, static_cast<std::uint64_t>(*whole), 8);
        } else if (const auto* number = std::get_if<double>(&value)) {
            std::uint64_t bits = 0;
            std::memcpy(&bits, number, sizeof bits);
            *at++ = static_cast<char>(ValueTag::Number);
            at = putWord(at, bits, 8);
        } else if (const auto* text = std::get_if<std::string>(&value)) {
            *at++ = static_cast<char>(ValueTag::Text);
            at = putWord(at, text->size(), 4);
            at = std::copy(text->begin(), text->end(), at);
        } else if (const auto* binary = std::get_if<BinaryData>(&value)) {
            *at++ = static_cast<char>(ValueTag::Binary);
            at = putWord(at, binary->bytes.size(), 4);
            at = std::copy(binary->bytes.begin(), binary->bytes.end(), at);
        } else {
            *at++ = static_cast<char>(ValueTag::Null);
        }
    }
}

// Room for `bytes` more at the end of `out`, made at once: where they are to be written.
char* grow(std::string& out, std::size_t bytes) {
    const std::size_t at = out.size();
    out.resize(at + bytes);
    return out.data() + at;
}

// The value at `at` of a record's values, which end at `end`, its tag and its length checked
// against what is left (a text also against `longestText`): `at` moves past it, and `take` is
// handed it (null(), whole(), number() or text()).  False when no value of a frame can be there.
// The one step of every reading of values, made part of each: there are millions of them.
template <class Take>
[[gnu::always_inline]] inline bool takeValue(const char*& at, const char* end,
                                             std::size_t longestText, Take& take) {
    const auto tag = static_cast<ValueTag>(*at++);
    const auto left = static_cast<std::size_t>(end - at);
    // Tried in the order values are most often sent: numbers first.
    if (tag == ValueTag::Whole || tag == ValueTag::Number) {
        if (left < 8)
            return false;
        const std::uint64_t word = wordAt(std::string_view(at, 8), 0, 8);
        if (tag == ValueTag::Whole)
            take.whole(word);
        else
            take.number(word);
        at += 8;
        return true;
    }
    if (tag == ValueTag::NarrowWhole) {
        if (left < 4)
            return false;
        const auto narrow = static_cast<std::int32_t>(wordAt(std::string_view(at, 4), 0, 4));
        take.whole(static_cast<std::uint64_t>(std::int64_t{narrow}));
        at += 4;
        return true;
    }
    if (tag == ValueTag::Text || tag == ValueTag::Binary) {
        if (left < 4)
            return false;
        const auto length = static_cast<std::size_t>(wordAt(std::string_view(at, 4), 0, 4));
        at += 4;
        if (length > left - 4 || length > longestText)
            return false;
        if (tag == ValueTag::Text)
            take.text(std::string_view(at, length));
        else
            take.binary(std::string_view(at, length));
        at += length;
        return true;
    }
    if (tag == ValueTag::Null) {
        take.null();
        return true;
    }
    return false;
}

// Sets a value to what takeValue hands it, in place: a value where one of its kind was keeps its
// alternative, and a text its room, so that a stream of records like one another allocates
// nothing once the first is held.
struct SetValue {
    PlainValue* value;
    void null() { *value = std::monostate(); }
    void whole(std::uint64_t word) { *value = static_cast<std::int64_t>(word); }
    void number(std::uint64_t word) { *value = std::bit_cast<double>(word); }
    void text(std::string_view text) { setText(*value, text); }
    void binary(std::string_view bytes) { *value = BinaryData{std::string(bytes)}; }
};

// Takes a value only to check it.
struct SkipValue {
    void null() {}
    void whole(std::uint64_t) {}
    void number(std::uint64_t) {}
    void text(std::string_view) {}
    void binary(std::string_view) {}
};

// The values of a record's payload into `record`, as decodeRecordInto says.  Made part of each
// caller: a batch's records are decoded one by one, millions of them.
[[gnu::always_inline]] inline Decoded
decodeValues(std::string_view payload, PlainRecord& record, std::uint64_t mostValues,
             std::size_t longestText = std::numeric_limits<std::size_t>::max()) {
    const char* at = payload.data();
    const char* const end = at + payload.size();
    std::size_t count = 0;
    std::size_t held = record.size();
    while (at != end) {
        if (count >= mostValues)
            return Decoded::TooMany;
        if (count == held) {
            record.emplace_back();
            ++held;
        }
        SetValue set{&record[count++]};
        if (!takeValue(at, end, longestText, set))
            return Decoded::Broken;
    }
    if (count != held)
        record.resize(count);
    return Decoded::Whole;
}

// The values of the next record of a batch's payload at `at` into `values` when they are
// exactly `shape` values and the record ends the payload exactly when `endsBatch` says: `at`
// moves past them.  False, `at` left where it was and `values` in no meaningful state, for any
// other.
[[gnu::always_inline]] inline bool takeRecordOfShape(const char*& at, const char* end,
                                                     PlainValue* values, std::size_t shape,
                                                     std::size_t longestText, bool endsBatch) {
    if (end - at < 4)
        return false;
    const auto length = static_cast<std::size_t>(wordAt(std::string_view(at, 4), 0, 4));
    if (length > static_cast<std::size_t>(end - at) - 4)
        return false;
    const char* next = at + 4;
    const char* const recordEnd = next + length;
    for (PlainValue* const last = values + shape; values != last; ++values) {
        SetValue set{values};
        if (next == recordEnd || !takeValue(next, recordEnd, longestText, set))
            return false;
    }
    if (next != recordEnd || (recordEnd == end) != endsBatch)
        return false;
    at = next;
    return true;
}

// What a record that is not of the shape asked for is told as, its values checked as
// decodeValues checks them, none made: TooMany or Broken.
Decoded notOfShape(std::string_view values, std::uint64_t mostValues, std::size_t longestText) {
    const char* at = values.data();
    const char* const end = at + values.size();
    std::uint64_t count = 0;
    SkipValue skip;
    while (at != end) {
        if (count >= mostValues)
            return Decoded::TooMany;
        ++count;
        if (!takeValue(at, end, longestText, skip))
            return Decoded::Broken;
    }
    return Decoded::Broken;
}

// The values of the next record of a batch's payload at `at` (after its length, which they must
// fill without running past the payload); `at` moves past them.  Nothing when they would run past.
[[gnu::always_inline]] inline std::optional<std::string_view>
batchRecordValues(std::string_view payload, std::size_t& at) {
    if (payload.size() - at < 4)
        return std::nullopt;
    const auto length = static_cast<std::size_t>(wordAt(payload, at, 4));
    at += 4;
    if (length > payload.size() - at)
        return std::nullopt;
    const std::string_view values = payload.substr(at, length);
    at += length;
    return values;
}

} // namespace

void setText(PlainValue& value, std::string_view text) {
    if (auto* held = std::get_if<std::string>(&value))
        held->assign(text);
    else
        value.emplace<std::string>(text);
}

void appendFrame(std::string& out, FrameKind kind, std::string_view payload) {
    appendWord(out, payload.size() + 1, kFrameLengthBytes);
    out.push_back(static_cast<char>(kind));
    out.append(payload);
}

bool appendRecordFrame(std::string& out, const PlainRecord& record) {
    const std::size_t length = 1 + encodedLength(record);
    if (length > kLargestFrame)
        return false;
    char* at = putWord(grow(out, kFrameLengthBytes + length), length, kFrameLengthBytes);
    *at++ = static_cast<char>(FrameKind::Record);
    putValues(at, record);
    return true;
}

bool BatchWriter::append(std::string& out, const PlainRecord& record) {
    constexpr std::size_t kBatchHead = kFrameLengthBytes + 1 + kBatchCountBytes;
    const std::size_t length = encodedLength(record);
    if (1 + kBatchCountBytes + 4 + length > kLargestFrame)
        return false;
    if (open() && (records_ == kMostRecordsInBatch || out.size() - start_ >= kBatchBytes ||
                   out.size() - start_ + 4 + length > kLargestFrame || length >= kRecordAloneBytes))
        close(out);
    if (!open()) {
        start_ = out.size();
        out.append(kBatchHead, '\0');
        out[start_ + kFrameLengthBytes] = static_cast<char>(FrameKind::Records);
    }
    putValues(putWord(grow(out, 4 + length), length, 4), record);
    ++records_;
    if (length >= kRecordAloneBytes)
        close(out);
    return true;
}

void BatchWriter::close(std::string& out) {
    if (!open())
        return;
    patchWord(out, start_, out.size() - start_ - kFrameLengthBytes, kFrameLengthBytes);
    patchWord(out, start_ + kFrameLengthBytes + 1, records_, kBatchCountBytes);
    records_ = 0;
}

std::optional<std::uint32_t> batchCount(std::string_view payload) {
    if (payload.size() < kBatchCountBytes)
        return std::nullopt;
    const auto count = static_cast<std::uint32_t>(wordAt(payload, 0, kBatchCountBytes));
    if (count == 0 || count > kMostRecordsInBatch)
        return std::nullopt;
    return count;
}

Decoded decodeBatchRecord(std::string_view payload, std::size_t& at, PlainRecord& record,
                          std::uint64_t mostValues) {
    return decodeBatchRecord(payload, at, record, mostValues,
                             std::numeric_limits<std::size_t>::max());
}

Decoded decodeBatchRecord(std::string_view payload, std::size_t& at, PlainRecord& record,
                          std::uint64_t mostValues, std::size_t longestText) {
    const std::optional<std::string_view> values = batchRecordValues(payload, at);
    if (!values)
        return Decoded::Broken;
    return decodeValues(*values, record, mostValues, longestText);
}

std::size_t decodeBatchRecords(std::string_view payload, std::size_t& at,
                               std::span<PlainValue> values, std::size_t shape, std::uint32_t left,
                               std::uint64_t mostValues, std::size_t longestText,
                               Decoded& stopped) {
    stopped = Decoded::Whole;
    if (shape == 0 || left == 0)
        return 0;
    const std::size_t wanted = std::min<std::size_t>(values.size() / shape, left);
    const char* const end = payload.data() + payload.size();
    const char* next = payload.data() + at; // where the next record begins
    PlainValue* const first = values.data();
    PlainValue* into = first;
    // The records before the batch's last must leave bytes after them, its last must end it;
    // none is of the shape asked for unless that shape is within the most values.
    PlainValue* const beforeLast =
        shape <= mostValues ? first + std::min<std::size_t>(wanted, left - 1) * shape : first;
    PlainValue* const wantedEnd = shape <= mostValues ? first + wanted * shape : first;
    bool whole = true;
    try {
        while (into != beforeLast) {
            if (!takeRecordOfShape(next, end, into, shape, longestText, false)) {
                whole = false;
                break;
            }
            into += shape;
        }
        if (whole && into != wantedEnd) {
            if (takeRecordOfShape(next, end, into, shape, longestText, true))
                into += shape;
            else
                whole = false;
        }
    } catch (const std::bad_alloc&) {
        // `next` is still where the record begins.
        if (into == first)
            throw;
    } catch (const std::length_error&) {
        if (into == first)
            throw;
    }
    at = static_cast<std::size_t>(next - payload.data());
    if (!whole || (into != first + wanted * shape && wantedEnd == first)) {
        // Not one the batch may hold: told as decodeBatchRecord tells it alone, a record whole
        // but of another shape, or against its batch's count, as broken.
        std::size_t past = at;
        const std::optional<std::string_view> found = batchRecordValues(payload, past);
        stopped = found ? notOfShape(*found, mostValues, longestText) : Decoded::Broken;
    }
    return static_cast<std::size_t>(into - first) / shape;
}

void RecordEncoder::put(const PlainValue& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value))
        putWhole(*whole);
    else if (const auto* number = std::get_if<double>(&value))
        putNumber(*number);
    else if (const auto* text = std::get_if<std::string>(&value))
        putText(*text);
    else if (const auto* binary = std::get_if<BinaryData>(&value))
        putBinary(binary->bytes);
    else
        putNull();
}

void RecordEncoder::drop() {
    // A batch opened for the record goes with it.
    used_ = records_ == 0 ? batchStart_ : recordStart_;
}

void RecordEncoder::finish() {
    if (!encoding_)
        return;
    if (records_ > 0)
        closeBatch(used_);
    out_.resize(used_);
    encoding_ = false;
}

void RecordEncoder::grow(std::size_t bytes) {
    // A few records' room at a time: the string's own growth is geometric, and only the room
    // added is cleared.
    out_.resize(used_ + std::max(bytes, kRoomStep));
}

void RecordEncoder::openBatch() {
    if (!encoding_) {
        // What was appended since the last finish() stays before the batch.
        used_ = out_.size();
        encoding_ = true;
    }
    batchStart_ = used_;
    char* at = room(kBatchHead);
    std::fill(at, at + kBatchHead, '\0');
    at[kFrameLengthBytes] = static_cast<char>(FrameKind::Records);
}

// The open batch ends at `end`: its length and count are written.
void RecordEncoder::closeBatch(std::size_t end) {
    patchWord(out_, batchStart_, end - batchStart_ - kFrameLengthBytes, kFrameLengthBytes);
    patchWord(out_, batchStart_ + kFrameLengthBytes + 1, records_, kBatchCountBytes);
    records_ = 0;
}

// The record ended fills its batch: the batch is closed after it, or, when the record would
// make it longer than a frame may be or is long enough to travel alone, before it too, the
// record beginning a batch of its own, as BatchWriter does.
void RecordEncoder::endFullBatch() {
    const std::size_t length = used_ - recordStart_ - kRecordLengthBytes;
    if (records_ > 0 && (used_ - batchStart_ > kLargestFrame || length >= kRecordAloneBytes)) {
        closeBatch(recordStart_);
        const std::size_t bytes = used_ - recordStart_;
        room(kBatchHead);
        std::memmove(out_.data() + recordStart_ + kBatchHead, out_.data() + recordStart_, bytes);
        const std::size_t recordEnd = used_;
        used_ = recordStart_;
        openBatch();
        used_ = recordEnd;
        recordStart_ += kBatchHead;
    }
    ++records_;
    closeBatch(used_);
}

namespace {

// The values from `at` to `end` checked as checkValues checks them: how many, in `counted`, when
// Whole.  Made part of each caller: a batch's records are checked one by one.
[[gnu::always_inline]] inline Decoded countValues(const char* at, const char* const end,
                                                  std::uint64_t mostValues, std::size_t& counted) {
    // Values of a tag and eight bytes each only (a sheet's row of numbers), the most common, no
    // more of them than may be: counted at once, only their tags looked at.
    if (const auto length = static_cast<std::size_t>(end - at);
        length % 9 == 0 && length / 9 <= mostValues) {
        const char* tag = at;
        while (tag != end && (static_cast<ValueTag>(*tag) == ValueTag::Number ||
                              static_cast<ValueTag>(*tag) == ValueTag::Whole))
            tag += 9;
        if (tag == end) {
            counted = length / 9;
            return Decoded::Whole;
        }
    }
    // Else value by value, as they come.
    std::size_t count = 0;
    SkipValue skip;
    while (at != end) {
        if (count >= mostValues)
            return Decoded::TooMany;
        ++count;
        // A number, the most common value, or a whole number (a row's or a record's own)
        // stepped over before the others are looked at: a tag and eight bytes.
        if (const auto tag = static_cast<ValueTag>(*at);
            (tag == ValueTag::Number || tag == ValueTag::Whole) && end - at > 8) {
            at += 9;
            continue;
        }
        if (!takeValue(at, end, std::numeric_limits<std::size_t>::max(), skip))
            return Decoded::Broken;
    }
    counted = count;
    return Decoded::Whole;
}

[[gnu::always_inline]] inline Decoded
checkValuesOf(std::string_view payload, CheckedValues& checked, std::uint64_t mostValues) {
    std::size_t count = 0;
    const Decoded how =
        countValues(payload.data(), payload.data() + payload.size(), mostValues, count);
    if (how == Decoded::Whole)
        checked = {payload, count};
    return how;
}

} // namespace

Decoded checkValues(std::string_view payload, CheckedValues& checked, std::uint64_t mostValues) {
    return checkValuesOf(payload, checked, mostValues);
}

Decoded checkBatchRecord(std::string_view payload, std::size_t& at, CheckedValues& checked,
                         std::uint64_t mostValues) {
    const std::optional<std::string_view> values = batchRecordValues(payload, at);
    if (!values)
        return Decoded::Broken;
    return checkValues(*values, checked, mostValues);
}

std::size_t checkBatchRecords(std::string_view payload, std::size_t& at,
                              std::span<CheckedValues> checked, std::uint32_t left,
                              std::uint64_t& valuesLeft, std::uint64_t perRecord,
                              Decoded& stopped) {
    // Kept apart from what the caller holds while the records are checked, and given back once;
    // the records walked by pointer, each as batchRecordValues finds it.
    const char* const begin = payload.data();
    const char* const end = begin + payload.size();
    const char* next = begin + at;
    std::uint64_t values = valuesLeft;
    Decoded how = Decoded::Whole;
    const std::size_t wanted = std::min<std::size_t>(checked.size(), left);
    std::size_t whole = 0;
    for (; whole < wanted; ++whole) {
        if (end - next < 4) {
            how = Decoded::Broken;
            break;
        }
        const auto length = static_cast<std::size_t>(wordAt(std::string_view(next, 4), 0, 4));
        const char* const first = next + 4;
        if (length > static_cast<std::size_t>(end - first)) {
            how = Decoded::Broken;
            break;
        }
        const char* const recordEnd = first + length;
        std::size_t count = 0;
        how = countValues(first, recordEnd, std::min(values, perRecord), count);
        if (how != Decoded::Whole)
            break;
        checked[whole] = {std::string_view(first, length), count};
        values -= count;
        // A batch holds the records it counts, exactly.
        if ((whole + 1 == left) != (recordEnd == end)) {
            how = Decoded::Broken;
            break;
        }
        next = recordEnd;
    }
    at = static_cast<std::size_t>(next - begin);
    valuesLeft = values;
    stopped = how;
    return whole;
}

void appendFinishedFrame(std::string& out, const ChildReason& reason) {
    appendWord(out, 1 + 2 + 8 * reason.numbers.size(), kFrameLengthBytes);
    out.push_back(static_cast<char>(FrameKind::Finished));
    appendWord(out, reason.code, 2);
    for (const std::int64_t number : reason.numbers)
        appendWord(out, static_cast<std::uint64_t>(number), 8);
}

std::optional<ChildReason> decodeReason(std::string_view payload) {
    ChildReason reason;
    if (payload.size() != 2 + 8 * reason.numbers.size())
        return std::nullopt;
    reason.code = static_cast<std::uint16_t>(wordAt(payload, 0, 2));
    for (std::size_t i = 0; i < reason.numbers.size(); ++i)
        reason.numbers[i] = static_cast<std::int64_t>(wordAt(payload, 2 + 8 * i, 8));
    return reason;
}

std::optional<std::size_t> frameLength(std::string_view header) {
    const auto length = static_cast<std::size_t>(wordAt(header, 0, kFrameLengthBytes));
    if (length == 0 || length > kLargestFrame)
        return std::nullopt;
    return length;
}

std::optional<PlainRecord> decodeRecord(std::string_view payload) {
    PlainRecord record;
    if (decodeRecordInto(payload, record, std::numeric_limits<std::uint64_t>::max()) !=
        Decoded::Whole)
        return std::nullopt;
    return record;
}

Decoded decodeRecordInto(std::string_view payload, PlainRecord& record, std::uint64_t mostValues,
                         std::size_t longestText) {
    return decodeValues(payload, record, mostValues, longestText);
}

} // namespace tolvane::platform::isolation
