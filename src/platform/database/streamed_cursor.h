// A cursor over the values a reader program reads and sends, record by record (child_stream.h):
// the Access and SQLite reads alike.  The records come held to the fields asked for; how the
// reader ended is judged once they are taken (isolation::judgeRead) and told by the source's own
// words.
#pragma once

#include "platform/database/database.h"
#include "platform/isolation/child_stream.h"
#include "platform/isolation/watched_file.h"

#include <functional>
#include <memory>
#include <optional>

namespace tolvane::platform::database {

// What the program took of a table's read before it ended: the records, and the longest value
// it asked the reader to send.
struct ReadSoFar {
    long long taken = 0;
    std::size_t longestValue = 0;
};

// The reasons about a table's records that the Access and SQLite readers give alike, by these
// codes (mdb_library::AccessReason, sqlite_library::SqliteReason): 2 the file could not be opened,
// 3 no such table, 5 a value too long (numbers: the record from 1, the longest value allowed), 6 a
// record the memory left could not hold (numbers: the record).  The message for such a reason
// about `table` ("" for the catalog) after `read`, or `garbled` where its numbers are none the
// reader can give then; nothing for any other code.
std::optional<Error> recordReasonMessage(const std::string& path, const std::string& table,
                                         const isolation::ChildReason& reason,
                                         const ReadSoFar& read, const Error& garbled);

// How a source words a reader that did not end well, after what was taken of its read.
using ReaderRefusal = std::function<Error(const isolation::ChildOutcome&, const ReadSoFar&)>;

class StreamedCursor final : public RecordCursor {
public:
    // `shown` the table's name as lists show it, `tableFieldNames` all its fields' names as
    // shown, `fields` those read, in the order the reader sends their values.
    StreamedCursor(std::shared_ptr<const isolation::WatchedFile> file, std::string shown,
                   std::vector<std::string> tableFieldNames, std::vector<FieldInfo> fields,
                   std::unique_ptr<isolation::ChildStream> stream, ReaderRefusal refusal,
                   std::size_t longestValue);
    ~StreamedCursor() override;

    const std::string& tableName() const override { return name_; }
    const std::vector<FieldInfo>& fields() const override { return fields_; }

    Result<bool> next() override {
        // A record decoded with the one before it is handed out without a call.
        if (!done_) {
            if (stream_->nextDecoded(values_)) {
                valueCount_ = fieldCount_;
                ++recordsRead_;
                return true;
            }
        }
        return take();
    }

    const Value& value(std::size_t fieldIndex) const override;

private:
    Result<bool> take();
    Result<bool> ended(bool held);
    Result<bool> judgeEnd();

    std::shared_ptr<const isolation::WatchedFile> file_;
    std::string name_;
    std::vector<FieldInfo> fields_;
    std::unique_ptr<isolation::ChildStream> stream_;
    ReaderRefusal refusal_;
    std::size_t longestValue_;
    std::size_t fieldCount_; // the values of every record
    // The values of the record handed out: the stream's, while it holds them.
    const Value* values_ = nullptr;
    std::size_t valueCount_ = 0;
    long long recordsRead_ = 0;
    bool done_ = false;
};

} // namespace tolvane::platform::database
