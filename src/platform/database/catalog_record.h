// The catalog a reader program sends of a database (the Access and SQLite readers alike): for each
// table a record of its name, flags of the reader's own, then three values for each field (its
// name, its type code, its size).  Read here into the program's tables, every name as lists show
// it.
#pragma once

#include "platform/database/database.h"
#include "platform/database/names.h"
#include "platform/isolation/child_stream.h"
#include "platform/isolation/plain_frames.h"
#include "platform/isolation/watched_file.h"

#include <optional>
#include <string>
#include <vector>

namespace tolvane::platform::database::catalog_record {

inline const std::string* textAt(const isolation::PlainRecord& record, std::size_t index) {
    return index < record.size() ? std::get_if<std::string>(&record[index]) : nullptr;
}

inline const std::int64_t* wholeAt(const isolation::PlainRecord& record, std::size_t index) {
    return index < record.size() ? std::get_if<std::int64_t>(&record[index]) : nullptr;
}

// The fields from the record's value at `first` on, each named as lists show it; nothing when
// they are not three values each (text, whole, whole) or a size is past a field's.
std::optional<std::vector<FieldInfo>> fieldsFrom(const isolation::PlainRecord& record,
                                                 std::size_t first);

// The names of the listed tables, and of each table's fields, made distinct as their lists show
// them (distinctShownNames); the names come shown already, and showing them again changes none.
// `Table` has the members name, shown, listed, fields and fieldNames (MdbSource::Table,
// SqliteReader::Table).
template <typename Table> void showDistinctly(std::vector<Table>& tables) {
    std::vector<std::string> names;
    for (const Table& table : tables)
        if (table.listed)
            names.push_back(table.shown);
    std::vector<std::string> shown = distinctShownNames(names, "table");
    std::size_t next = 0;
    for (Table& table : tables) {
        if (table.listed)
            table.shown = std::move(shown[next++]);
        std::vector<std::string> fieldNames;
        for (const FieldInfo& field : table.fields)
            fieldNames.push_back(field.name);
        std::vector<std::string> fieldsShown = distinctShownNames(fieldNames, "field");
        for (std::size_t i = 0; i < table.fields.size(); ++i)
            table.fields[i].name = std::move(fieldsShown[i]);
        table.fieldNames = std::move(fieldNames);
    }
}

// The tables of the catalog `stream` sends, each record read by `tableOf` (a record to an
// optional Table), but those `aside` takes for itself (true: not a table).  The catalog ends
// with the stream, or at a record of no values from a reader that then waits for a request
// (`whole` set; the stream is left there).  The catalog is held whole, so what the program takes
// in is bounded: past `memoryBytes` of names it fails with `tooLarge`, and at a record not
// understood with `garbled`; either way a file changed meanwhile is told as such instead.  How
// the reader ended is the caller's to judge.
template <typename Table, typename TableOf, typename Aside>
Result<std::vector<Table>>
takeCatalog(isolation::ChildStream& stream, const isolation::WatchedFile& file,
            std::uint64_t memoryBytes, TableOf tableOf, Aside aside, const Error& tooLarge,
            const Error& garbled, bool* whole = nullptr) {
    std::vector<Table> tables;
    std::uint64_t taken = 0;
    while (const isolation::PlainRecord* record = stream.next()) {
        if (whole != nullptr && record->empty()) {
            *whole = true;
            return tables;
        }
        if (aside(*record))
            continue;
        std::optional<Table> table = tableOf(*record);
        if (table)
            taken += table->name.size() + table->shown.size() + 64;
        if (table)
            for (const FieldInfo& field : table->fields)
                taken += 2 * field.name.size() + 64;
        if (!table || taken > memoryBytes) {
            if (const Status unchanged = file.checkUnchanged(); !unchanged)
                return Error{unchanged.error()};
            return table ? tooLarge : garbled;
        }
        tables.push_back(std::move(*table));
    }
    return tables;
}

} // namespace tolvane::platform::database::catalog_record
