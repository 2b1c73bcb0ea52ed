// One interface over the databases the program reads and writes: Access .mdb/.accdb files
// (read only, through mdbtools) and SQLite files (read and write).
#pragma once

#include "platform/binary_data.h"
#include "platform/result.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace tolvane::platform::database {

// Field types, numbered by the Access type codes that the table and field pickers choose
// fields by: 3 Integer to 7 Double are the numeric types, 8 Date/Time, 9 Binary, 10 Text.
enum class FieldType {
    Other = 0, // OLE objects, GUIDs, decimals, untyped SQLite columns: in no picker's range
    Boolean = 1,
    Byte = 2,
    Integer = 3,
    Long = 4,
    Currency = 5,
    Single = 6,
    Double = 7,
    Date = 8,
    Binary = 9,
    Text = 10,
    Memo = 12
};

bool isNumericType(FieldType type); // Byte, Integer, Long, Currency, Single, Double
// The Access type code above (Other: 0).
inline int typeCode(FieldType type) {
    return static_cast<int>(type);
}

struct FieldInfo {
    std::string name;
    FieldType type = FieldType::Other;
    int size = 0; // characters, for Text (0: no stated limit)
    // Whether the type leaves what the values are to each value: a SQLite field declared as text,
    // with no type or with one no rule names holds numbers and texts alike (a file imported
    // by the sqlite3 shell makes every field TEXT), each judged by its kind as it is read.
    bool valuesOfAnyKind = false;
};

// A field's value: null, a whole number, a number, text, or binary data (a SQLite BLOB).
// Access Date/Time values come as US-style text ("12/2/2021", "3:04:05 PM",
// "12/2/2021 3:04:05 PM"); Yes/No values as 1 or 0.
using Value = std::variant<std::monostate, std::int64_t, double, std::string, BinaryData>;

// The text form of a value: "" for null, digits for whole numbers, the shortest text that
// reads back as the same double for numbers, the text itself for text, the bytes of binary data.
std::string valueText(const Value& value);

// The longest text or binary value read from a field, in bytes: far longer than any number,
// date or name the program reads from a database.  A longer value refuses its record, and is not
// read past this length.
inline constexpr std::size_t kLongestFieldValue = 32 * 1024;

// The message for a database that exists but may not be opened or written (a file marked
// read-only, or one the user has no permission to read).  Callers that word this case in
// their own way compare a result's message with it.
inline constexpr std::string_view kCannotObtainAccessMessage =
    "The program cannot obtain access to your database.  Return to Access, locate this "
    "database, right click on the database, and select Properties.  Remove the check "
    "alongside Read Only.";
bool isCannotObtainAccess(const std::string& message);
// The same message naming which of the user's databases it is: `whose` is inserted before
// "database" ("data file " gives "... access to your data file database.  ...").
std::string cannotObtainAccessMessage(std::string_view whose);

// Reads the records of one table in the order the engine returns them.
class RecordCursor {
public:
    virtual ~RecordCursor() = default;
    // The table's name as the database spells it (empty for cursors that do not say).
    virtual const std::string& tableName() const;
    virtual const std::vector<FieldInfo>& fields() const = 0;
    // False after the last record.  A record that cannot be read (damaged, a value longer than
    // kLongestFieldValue, no memory left to hold it) is an error naming the record.
    virtual Result<bool> next() = 0;
    // The current record's value; valid after next() returned true, until the next call.
    virtual const Value& value(std::size_t fieldIndex) const = 0;
    // Index of a field by name (case-insensitive), or an error naming the missing field; a name
    // that fits several of the table's fields (their names shown alike, namesFitting) is told so,
    // with how to choose one (messages::fieldNotFound).
    Result<std::size_t> fieldIndex(const std::string& name) const;

protected:
    // The names of every field of the table as read, those the cursor leaves out among them, by
    // which fieldIndex tells a name that fits several of them.
    void setTableFieldNames(std::vector<std::string> names) { tableFieldNames_ = std::move(names); }

private:
    std::vector<std::string> tableFieldNames_;
};

// The whole new contents of one table that is written: its name, fields and records.
struct TableContents {
    std::string name;
    std::vector<FieldInfo> fields;
    std::vector<std::vector<Value>> rows;
};

class Database {
public:
    virtual ~Database() = default;
    virtual const std::string& path() const = 0;
    virtual bool writable() const = 0;
    // User tables in the order the database keeps them, without system tables (names that
    // begin with "MSys", and the engine's own hidden tables).
    virtual Result<std::vector<std::string>> tableNames() = 0;
    // A table's fields in their order; table names are matched without regard to case.
    virtual Result<std::vector<FieldInfo>> fields(const std::string& table) = 0;
    // A cursor over every field of the table.  Running out of memory while it is opened
    // refuses the database with a message, whatever the source.
    Result<std::unique_ptr<RecordCursor>> openTable(const std::string& table);
    // The same, reading only the named fields (matched without regard to case; a name the
    // table lacks is left out, so that fieldIndex() reports it): what the other fields hold,
    // however long, is not read.
    Result<std::unique_ptr<RecordCursor>> openFields(const std::string& table,
                                                     const std::vector<std::string>& fieldNames);

    // Writing (SQLite only; an Access file, or a read-only file, answers with a clear message).
    virtual Status deleteTable(const std::string& table) = 0; // no error when it is absent
    // Fails when a table of that name exists already.
    virtual Status createTable(const std::string& table, const std::vector<FieldInfo>& fields) = 0;
    // Appends all rows in one transaction: a failure leaves the table as it was.  Each row
    // holds one value per field, in field order; text is converted to the field's type as
    // the engine would (text that is no number for a numeric field is an error).
    virtual Status appendRecords(const std::string& table,
                                 const std::vector<std::vector<Value>>& rows) = 0;
    // Drops the table when it is there, creates it with `fields` and appends `rows` (as
    // appendRecords does), all in one transaction: on any failure the old table is left as it
    // was, with its old records, and no new table is left behind.
    Status replaceTable(const std::string& table, const std::vector<FieldInfo>& fields,
                        const std::vector<std::vector<Value>>& rows);
    // Replaces each of the tables as replaceTable does, all in one transaction: the file then
    // holds either every new table or every old one, never some of each, even when the program
    // is killed part way.
    Status replaceTables(const std::vector<TableContents>& tables);
    // The same, also removing each table named in `removed` (matched without regard to case;
    // one that is not there is passed over) in that transaction: an output that no longer has
    // one of its tables leaves no earlier run's table of that name beside its new ones.
    virtual Status writeTables(const std::vector<TableContents>& tables,
                               const std::vector<std::string>& removed) = 0;

protected:
    // The source's cursor over the named fields of the table, or over all of them when
    // `fieldNames` is null; a source that cannot leave fields out opens the whole table.
    virtual Result<std::unique_ptr<RecordCursor>>
    openCursor(const std::string& table, const std::vector<std::string>* fieldNames) = 0;
};

// Opens an existing database, Access or SQLite, chosen by content.
Result<std::unique_ptr<Database>> openDatabase(const std::string& path);
// Creates an empty SQLite database, or opens the SQLite database (or empty file) that is
// already there.  Any other existing file is left untouched and answered with a message.
Result<std::unique_ptr<Database>> createDatabase(const std::string& path);

} // namespace tolvane::platform::database
