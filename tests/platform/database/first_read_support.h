// For the tests of a database's first read, served by the reader that read its catalog: the
// reader taken away once the database is open, so that a read that started a reader of its own
// fails, and a table's records written as text.
#pragma once

#include "platform/database/database.h"
#include "platform/isolation/reader_program.h"
#include "support/core/temporary_folder.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace tolvane::platform::database::testing {

// For the life of the object the reader is looked for in an empty folder of its own.
class ReaderTakenAway {
public:
    ReaderTakenAway() { isolation::setReaderFolder(folder_.path().string()); }
    ~ReaderTakenAway() { isolation::setReaderFolder(""); }
    ReaderTakenAway(const ReaderTakenAway&) = delete;
    ReaderTakenAway& operator=(const ReaderTakenAway&) = delete;
    std::string readerPath() const { return folder_.file(isolation::kReaderProgramName); }

private:
    test_support::TemporaryFolder folder_;
};

// Every record of `fields` of `table` (all of them when none are named), its values joined by
// "|", numbers as std::to_string writes them and null as "NULL"; the read's error in place of the
// records when it fails.
inline std::vector<std::string> recordsAsText(Database& database, const std::string& table,
                                              const std::vector<std::string>& fields) {
    auto cursor = fields.empty() ? database.openTable(table) : database.openFields(table, fields);
    if (!cursor)
        return {cursor.error()};
    std::vector<std::string> records;
    for (;;) {
        auto more = (*cursor)->next();
        if (!more)
            return {more.error()};
        if (!*more)
            return records;
        std::string record;
        for (std::size_t i = 0; i < (*cursor)->fields().size(); ++i) {
            const Value& value = (*cursor)->value(i);
            record += i == 0 ? "" : "|";
            if (const auto* whole = std::get_if<std::int64_t>(&value))
                record += std::to_string(*whole);
            else if (const auto* number = std::get_if<double>(&value))
                record += std::to_string(*number);
            else if (const auto* text = std::get_if<std::string>(&value))
                record += *text;
            else
                record += "NULL";
        }
        records.push_back(record);
    }
}

} // namespace tolvane::platform::database::testing
