// The catalog a reader program sends of a database (the Access and SQLite readers alike): for each
// table a record of its name, flags of the reader's own, then three values for each field (its
// name, its type code, its size).  Read here into the program's tables, every name as lists show
// it.
#pragma once

#include "platform/database/database.h"
#include "platform/database/names.h"
#include "platform/isolation/plain_frames.h"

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

} // namespace tolvane::platform::database::catalog_record
