// One interface over the databases the program reads and writes: Access .mdb/.accdb files
// (read only, through mdbtools) and SQLite files (read and write).
#pragma once

#include "platform/result.h"

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace tolvane::platform::database {

enum class FieldType {
    Boolean,
    Byte,
    Integer,
    Long,
    Currency,
    Single,
    Double,
    Date,
    Text,
    Memo,
    Other
};

bool isNumericType(FieldType type); // Byte, Integer, Long, Currency, Single, Double

struct FieldInfo {
    std::string name;
    FieldType type = FieldType::Other;
    int size = 0; // characters, for Text
};

// A field's value: null, a whole number, a number, or text.
using Value = std::variant<std::monostate, std::int64_t, double, std::string>;

// Reads the records of one table in the order the engine returns them.
class RecordCursor {
public:
    virtual ~RecordCursor() = default;
    virtual const std::vector<FieldInfo>& fields() const = 0;
    virtual Result<bool> next() = 0; // false after the last record
    virtual Value value(std::size_t fieldIndex) const = 0;
    // Index of a field by name (case-insensitive), or an error naming the missing field.
    Result<std::size_t> fieldIndex(const std::string& name) const;
};

class Database {
public:
    virtual ~Database() = default;
    virtual const std::string& path() const = 0;
    virtual bool writable() const = 0;
    // User tables, without the "MSys" system tables.
    virtual Result<std::vector<std::string>> tableNames() = 0;
    virtual Result<std::vector<FieldInfo>> fields(const std::string& table) = 0;
    virtual Result<std::unique_ptr<RecordCursor>> openTable(const std::string& table) = 0;

    // Writing (SQLite only; an Access file answers with a clear message).
    virtual Status deleteTable(const std::string& table) = 0; // no error when it is absent
    virtual Status createTable(const std::string& table, const std::vector<FieldInfo>& fields) = 0;
    // Appends all rows in one transaction: a failure leaves the table as it was.
    virtual Status appendRecords(const std::string& table,
                                 const std::vector<std::vector<Value>>& rows) = 0;
};

// Opens an existing database, Access or SQLite, chosen by content.
Result<std::unique_ptr<Database>> openDatabase(const std::string& path);
// Creates an empty SQLite database (or opens the SQLite file that is already there).
Result<std::unique_ptr<Database>> createDatabase(const std::string& path);

} // namespace tolvane::platform::database
