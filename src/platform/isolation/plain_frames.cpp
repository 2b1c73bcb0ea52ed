#include "platform/isolation/plain_frames.h"

#include <cstring>
#include <limits>

namespace tolvane::platform::isolation {

namespace {

enum class Tag : char { Null = 'n', Whole = 'i', Number = 'd', Text = 's' };

void appendWord(std::string& out, std::uint64_t value, std::size_t bytes) {
    for (std::size_t i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::uint64_t wordAt(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < count; ++i)
        value |= std::uint64_t{static_cast<unsigned char>(bytes[at + i])} << (8 * i);
    return value;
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

// Appends the values of `record`, as a record frame and a batch's record hold them.
void appendValues(std::string& out, const PlainRecord& record) {
    for (const PlainValue& value : record) {
        if (const auto* whole = std::get_if<std::int64_t>(&value)) {
            out.push_back(static_cast<char>(Tag::Whole));
            appendWord(out, static_cast<std::uint64_t>(*whole), 8);
        } else if (const auto* number = std::get_if<double>(&value)) {
            std::uint64_t bits = 0;
            std::memcpy(&bits, number, sizeof bits);
            out.push_back(static_cast<char>(Tag::Number));
            appendWord(out, bits, 8);
        } else if (const auto* text = std::get_if<std::string>(&value)) {
            out.push_back(static_cast<char>(Tag::Text));
            appendWord(out, text->size(), 4);
            out.append(*text);
        } else {
            out.push_back(static_cast<char>(Tag::Null));
        }
    }
}

// Sets `record[index]` to a text, keeping the room of a text already there.
void setText(PlainRecord& record, std::size_t index, std::string_view text) {
    if (auto* held = std::get_if<std::string>(&record[index]))
        held->assign(text);
    else
        record[index].emplace<std::string>(text);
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
    appendWord(out, length, kFrameLengthBytes);
    out.push_back(static_cast<char>(FrameKind::Record));
    appendValues(out, record);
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
    appendWord(out, length, 4);
    appendValues(out, record);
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
    const auto count = static_cast<std::uint32_t>(wordAt(payload, 0, kBatchCountBytes));
    if (count == 0 || count > kMostRecordsInBatch)
        return std::nullopt;
    return count;
}

Decoded decodeBatchRecord(std::string_view payload, std::size_t& at, PlainRecord& record,
                          std::uint64_t mostValues) {
    if (payload.size() - at < 4)
        return Decoded::Broken;
    const auto length = static_cast<std::size_t>(wordAt(payload, at, 4));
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

Decoded decodeRecordInto(std::string_view payload, PlainRecord& record, std::uint64_t mostValues) {
    // The values are set in place: a text where a text was keeps its room, so that a stream of
    // records like one another allocates nothing once the first is held.
    std::size_t count = 0;
    std::size_t at = 0;
    const auto place = [&]() -> PlainValue& {
        if (count == record.size())
            record.emplace_back();
        return record[count++];
    };
    while (at < payload.size()) {
        if (count >= mostValues)
            return Decoded::TooMany;
        const auto tag = static_cast<Tag>(payload[at++]);
        const std::size_t left = payload.size() - at;
        switch (tag) {
        case Tag::Null:
            place() = std::monostate();
            break;
        case Tag::Whole:
        case Tag::Number: {
            if (left < 8)
                return Decoded::Broken;
            const std::uint64_t bits = wordAt(payload, at, 8);
            at += 8;
            if (tag == Tag::Whole) {
                place() = static_cast<std::int64_t>(bits);
            } else {
                double number = 0.0;
                std::memcpy(&number, &bits, sizeof number);
                place() = number;
            }
            break;
        }
        case Tag::Text: {
            if (left < 4)
                return Decoded::Broken;
            const auto length = static_cast<std::size_t>(wordAt(payload, at, 4));
            at += 4;
            if (length > payload.size() - at)
                return Decoded::Broken;
            place();
            setText(record, count - 1, payload.substr(at, length));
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
