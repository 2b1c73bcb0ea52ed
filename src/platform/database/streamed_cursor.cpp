#include "platform/database/streamed_cursor.h"

#include "platform/database/messages.h"
#include "platform/out_of_memory.h"

#include <array>
#include <optional>

namespace tolvane::platform::database {

namespace {

// The value of a field past the record's (constant, so read without a guard).
const Value kNoValue;

} // namespace

std::optional<Error> recordReasonMessage(const std::string& path, const std::string& table,
                                         const isolation::ChildReason& reason,
                                         const ReadSoFar& read, const Error& garbled) {
    const auto& numbers = reason.numbers;
    const bool catalog = table.empty();
    const bool none = numbers == std::array<std::int64_t, 3>{};
    const bool atNextRecord = !catalog && numbers[0] == read.taken + 1 && numbers[2] == 0;
    switch (reason.code) {
    case 2:
        return none ? messages::cannotObtainAccess() : garbled;
    case 3:
        return !catalog && read.taken == 0 && none ? messages::missingTable(path, table) : garbled;
    case 5:
        return atNextRecord && numbers[1] == static_cast<std::int64_t>(read.longestValue)
                   ? messages::valueTooLong(table, numbers[0], read.longestValue)
                   : garbled;
    case 6:
        return atNextRecord && numbers[1] == 0 ? messages::recordNeedsMemory(table, numbers[0])
                                               : garbled;
    default:
        return std::nullopt;
    }
}

StreamedCursor::StreamedCursor(std::shared_ptr<const isolation::WatchedFile> file,
                               std::string shown, std::vector<std::string> tableFieldNames,
                               std::vector<FieldInfo> fields,
                               std::unique_ptr<isolation::ChildStream> stream,
                               ReaderRefusal refusal, std::size_t longestValue)
    : file_(std::move(file)), name_(std::move(shown)), fields_(std::move(fields)),
      stream_(std::move(stream)), refusal_(std::move(refusal)), longestValue_(longestValue),
      fieldCount_(fields_.size()) {
    setTableFieldNames(std::move(tableFieldNames));
}

StreamedCursor::~StreamedCursor() = default;

const Value& StreamedCursor::value(std::size_t fieldIndex) const {
    return fieldIndex < valueCount_ ? values_[fieldIndex] : kNoValue;
}

[[gnu::noinline]] Result<bool> StreamedCursor::take() {
    // The record handed out is the stream's own, valid until the stream's next: never a
    // copy of each value.
    valueCount_ = 0;
    if (done_)
        return false;
    // A record the memory left cannot hold ends the reading, naming the record.
    const isolation::PlainValue* values = nullptr;
    const bool held = refuseWhenMemoryRunsOut(
        [&] {
            values = stream_->nextOfShape();
            return true;
        },
        [] { return false; });
    // The stream holds each record to one value for each field, none longer than the
    // values asked for (holdRecordsTo): a record handed out is one the child can have read.
    if (held && values) {
        values_ = values;
        valueCount_ = fieldCount_;
        ++recordsRead_;
        return true;
    }
    return ended(held);
}

// What ends the reading: the stream's end, or a record the memory left cannot hold.
[[gnu::noinline]] Result<bool> StreamedCursor::ended(bool held) {
    done_ = true;
    auto judged = refuseWhenMemoryRunsOut(
        [&]() -> std::optional<Result<bool>> {
            if (held)
                return judgeEnd();
            return std::nullopt;
        },
        [] { return std::optional<Result<bool>>(); });
    if (judged)
        return *judged;
    stream_.reset();
    return messages::recordNeedsMemory(name_, recordsRead_ + 1);
}

// What the end of the stream tells: how the child ended (a record that it cannot have read
// among it).
Result<bool> StreamedCursor::judgeEnd() {
    // The program's memory ran out taking in the frame that holds the next record.
    const auto& outcome = stream_->outcome();
    if (outcome.kind == isolation::ChildOutcome::Kind::OutOfMemory && outcome.programMemory)
        return messages::recordNeedsMemory(name_, recordsRead_ + 1);
    const Status read = isolation::judgeRead(*file_, stream_->outcome(), [&](const auto& o) {
        return refusal_(o, {recordsRead_, longestValue_}).message;
    });
    if (!read)
        return Error{read.error()};
    return false;
}

} // namespace tolvane::platform::database
