#include "platform/isolation/plain_frames.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace tolvane::platform::isolation {

namespace {

enum class Tag : char { Null = 'n', Whole = 'i', Number = 'd', Text = 's' };

// Writes `value` in `bytes` bytes, least significant first, at `to`; returns the end.
template <std::size_t bytes> char* writeWord(char* to, std::uint64_t value) {
    for (std::size_t i = 0; i < bytes; ++i)
        to[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return to + bytes;
}

void appendWord(std::string& out, std::uint64_t value, std::size_t bytes) {
    char word[8];
    for (std::size_t i = 0; i < bytes; ++i)
        word[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    out.append(word, bytes);
}

template <std::size_t count> std::uint64_t wordAt(const char* bytes) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < count; ++i)
        value |= std::uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
    return value;
}

template <std::size_t count> std::uint64_t wordAt(std::string_view bytes, std::size_t at) {
    return wordAt<count>(bytes.data() + at);
}

std::size_t encodedSize(const PlainValue& value) {
    if (const auto* text = std::get_if<std::string>(&value))
        return 1 + 4 + text->size();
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

// Writes the values of `record` at `to`, as a record frame and a batch's record hold them, in
// the encodedLength(record) bytes there; returns the end.
char* writeValues(char* to, const PlainRecord& record) {
    for (const PlainValue& value : record) {
        if (const auto* number = std::get_if<double>(&value)) {
            *to++ = static_cast<char>(Tag::Number);
            to = writeWord<8>(to, std::bit_cast<std::uint64_t>(*number));
        } else if (const auto* whole = std::get_if<std::int64_t>(&value)) {
            *to++ = static_cast<char>(Tag::Whole);
            to = writeWord<8>(to, static_cast<std::uint64_t>(*whole));
        } else if (const auto* text = std::get_if<std::string>(&value)) {
            *to++ = static_cast<char>(Tag::Text);
            to = writeWord<4>(to, text->size());
            to = std::copy(text->begin(), text->end(), to);
        } else {
            *to++ = static_cast<char>(Tag::Null);
        }
    }
    return to;
}

// Makes room for `bytes` more at the end of `out`; where they begin.
char* room(std::string& out, std::size_t bytes) {
    const std::size_t at = out.size();
    out.resize(at + bytes);
    return out.data() + at;
}

} // namespace

void appendFrame(std::string& out, FrameKind kind, std::string_view payload) {
    appendWord(out, payload.size() + 1, kFrameLengthBytes);
    out.push_back(static_cast<char>(kind));
    out.append(payload);
}

bool appendRecordFrame(std::string& out, const PlainRecord& record) {
    const std::size_t length = 1 + encodedLength(record);
    if (length > kLargestFrame)
        return false;
    char* to = writeWord<kFrameLengthBytes>(room(out, kFrameLengthBytes + length), length);
    *to++ = static_cast<char>(FrameKind::Record);
    writeValues(to, record);
    return true;
}

bool BatchWriter::append(std::string& out, const PlainRecord& record) {
    constexpr std::size_t kBatchHead = kFrameLengthBytes + 1 + kBatchCountBytes;
    const std::size_t length = encodedLength(record);
    if (1 + kBatchCountBytes + 4 + length > kLargestFrame)
        return false;
    if (open() && (records_ == kMostRecordsInBatch || out.size() - start_ >= kBatchBytes ||
                   out.size() - start_ + 4 + length > kLargestFrame))
        close(out);
    if (!open()) {
        start_ = out.size();
        out.append(kBatchHead, '\0');
        out[start_ + kFrameLengthBytes] = static_cast<char>(FrameKind::Records);
    }
    writeValues(writeWord<4>(room(out, 4 + length), length), record);
    ++records_;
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
    const auto count = static_cast<std::uint32_t>(wordAt<kBatchCountBytes>(payload, 0));
    if (count == 0 || count > kMostRecordsInBatch)
        return std::nullopt;
    return count;
}

Decoded decodeBatchRecord(std::string_view payload, std::size_t& at, PlainRecord& record,
                          std::uint64_t mostValues) {
    if (payload.size() - at < 4)
        return Decoded::Broken;
    const auto length = static_cast<std::size_t>(wordAt<4>(payload, at));
    at += 4;
    if (length > payload.size() - at)
        return Decoded::Broken;
    const std::string_view values = payload.substr(at, length);
    at += length;
    return decodeRecordInto(values, record, mostValues);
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
    reason.code = static_cast<std::uint16_t>(wordAt<2>(payload, 0));
    for (std::size_t i = 0; i < reason.numbers.size(); ++i)
        reason.numbers[i] = static_cast<std::int64_t>(wordAt<8>(payload, 2 + 8 * i));
    return reason;
}

std::optional<std::size_t> frameLength(std::string_view header) {
    const auto length = static_cast<std::size_t>(wordAt<kFrameLengthBytes>(header, 0));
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

Decoded decodeRecordInto(std::string_view payload, PlainRecord& record, std::uint64_t mostValues) {
    // The values are set in place: a number where a number was, or a text where a text was
    // (keeping its room), so that a stream of records like one another allocates nothing once
    // the first is held.
    std::size_t count = 0;
    const char* at = payload.data();
    const char* const end = at + payload.size();
    while (at < end) {
        if (count >= mostValues)
            return Decoded::TooMany;
        const auto tag = static_cast<Tag>(*at++);
        const auto left = static_cast<std::size_t>(end - at);
        if (count == record.size())
            record.emplace_back();
        PlainValue& value = record[count++];
        switch (tag) {
        case Tag::Null:
            value = std::monostate();
            break;
        case Tag::Number: {
            if (left < 8)
                return Decoded::Broken;
            const auto number = std::bit_cast<double>(wordAt<8>(at));
            at += 8;
            if (auto* held = std::get_if<double>(&value))
                *held = number;
            else
                value = number;
            break;
        }
        case Tag::Whole: {
            if (left < 8)
                return Decoded::Broken;
            const auto whole = static_cast<std::int64_t>(wordAt<8>(at));
            at += 8;
            if (auto* held = std::get_if<std::int64_t>(&value))
                *held = whole;
            else
                value = whole;
            break;
        }
        case Tag::Text: {
            if (left < 4)
                return Decoded::Broken;
            const auto length = static_cast<std::size_t>(wordAt<4>(at));
            at += 4;
            if (length > left - 4)
                return Decoded::Broken;
            const std::string_view text(at, length);
            if (auto* held = std::get_if<std::string>(&value))
                held->assign(text);
            else
                value.emplace<std::string>(text);
            at += length;
            break;
        }
        default:
            return Decoded::Broken;
        }
    }
    record.resize(count);
    return Decoded::Whole;
}

} // namespace tolvane::platform::isolation
