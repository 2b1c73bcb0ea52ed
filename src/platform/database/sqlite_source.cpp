#include "platform/database/sqlite_source.h"

#include "platform/database/field_values.h"
#include "platform/database/messages.h"
#include "platform/database/names.h"
#include "platform/database/sqlite_types.h"
#include "platform/format/significant_digits.h"
#include "platform/out_of_memory.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <new>
#include <sqlite3.h>
#include <string_view>
#include <sys/stat.h>

namespace tolvane::platform::database {

namespace {

constexpr int kBusyTimeoutMs = 5000;

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

std::shared_ptr<sqlite3> shareConnection(sqlite3* connection) {
    // close_v2 waits for the statements of cursors that outlive the database object.
    return std::shared_ptr<sqlite3>(connection, [](sqlite3* c) { sqlite3_close_v2(c); });
}

// The bytes of a text or blob value.  A text comes in UTF-8 whatever encoding the database
// stores (a UTF-16 database's stored bytes would be neither names nor numbers to the program);
// a blob comes as stored.  The engine gives no text where it ran out of memory converting one.
std::string_view valueBytes(sqlite3_value* value) {
    if (sqlite3_value_type(value) == SQLITE_TEXT) {
        const unsigned char* text = sqlite3_value_text(value);
        if (text == nullptr) {
            throw std::bad_alloc();
        }
        return {reinterpret_cast<const char*>(text),
                static_cast<std::size_t>(sqlite3_value_bytes(value))};
    }
    const auto* blob = static_cast<const char*>(sqlite3_value_blob(value));
    const auto bytes = static_cast<std::size_t>(sqlite3_value_bytes(value));
    return blob ? std::string_view(blob, bytes) : std::string_view();
}

std::string columnText(sqlite3_stmt* statement, int column) {
    return std::string(valueBytes(sqlite3_column_value(statement, column)));
}

// The engine's own words for its last failure, shown safely: they may quote a name or a value
// of the file ("no such table: ...").
std::string engineWords(sqlite3* connection) {
    return shownName(sqlite3_errmsg(connection));
}

// Why the engine failed, for a message: the system's own reason when a write or read of the
// file failed ("No space left on device", as the text and workbook outputs say it), else the
// engine's ("database or disk is full" would name neither the disk nor the cause).  The engine
// keeps no system error for a full disk, and the program sets no page limit of its own, so a
// full engine is a full disk.
std::string failureReason(sqlite3* connection) {
    const int code = sqlite3_extended_errcode(connection) & 0xff;
    const int systemError = sqlite3_system_errno(connection);
    if ((code == SQLITE_FULL || code == SQLITE_IOERR) && systemError != 0) {
        return std::strerror(systemError);
    }
    if (code == SQLITE_FULL) {
        return std::strerror(ENOSPC);
    }
    return engineWords(connection);
}

bool keepsFractions(FieldType type) {
    return type == FieldType::Currency || type == FieldType::Single || type == FieldType::Double;
}

// Holds the longest string or blob of a connection that also writes at `longest` bytes for its
// lifetime: the engine then refuses a longer value of a field read (SQLITE_TOOBIG) from its
// stored length, before reading any of it, where it would otherwise read it whole into memory.
// Only reading is bounded; the tables the program writes are not.  A connection opened to read
// has its bound set once (sqlite_reading::openForReading), and lifted only while the schema's
// names are read (kAnyName).
class LongestValueBound {
public:
    LongestValueBound(sqlite3* connection, std::size_t longest)
        : connection_(connection),
          before_(sqlite3_limit(connection, SQLITE_LIMIT_LENGTH, static_cast<int>(longest))) {}
    ~LongestValueBound() { sqlite3_limit(connection_, SQLITE_LIMIT_LENGTH, before_); }
    LongestValueBound(const LongestValueBound&) = delete;
    LongestValueBound& operator=(const LongestValueBound&) = delete;

private:
    sqlite3* connection_;
    int before_;
};

// The bound for the schema's names while they are read: none.  The engine holds every name of
// the schema in memory from the moment it opened the file, so that a name longer than the longest
// value read (a table's name of a megabyte) costs nothing more to read, and it is shown cut.
constexpr std::size_t kAnyName = INT_MAX;

// The value of a field a cursor does not have.
const Value kNoValue;

class SqliteCursor final : public RecordCursor {
public:
    // `fields` those read, `stored` the names of all the table's fields as stored.
    SqliteCursor(std::string path, std::string table, std::vector<FieldInfo> fields,
                 const std::vector<FieldInfo>& stored, std::shared_ptr<sqlite3> connection,
                 Statement statement, std::size_t longestValue, sqlite_reading::ReadGuards guards)
        : path_(std::move(path)), table_(std::move(table)), fields_(std::move(fields)),
          connection_(std::move(connection)), statement_(std::move(statement)),
          values_(fields_.size()), longestValue_(longestValue), guards_(std::move(guards)) {
        std::vector<std::string> names;
        names.reserve(stored.size());
        for (const FieldInfo& field : stored) {
            names.push_back(field.name);
        }
        setTableFieldNames(std::move(names));
    }

    const std::string& tableName() const override { return table_; }
    const std::vector<FieldInfo>& fields() const override { return fields_; }

    Result<bool> next() override {
        if (done_) {
            return false;
        }
        int code = SQLITE_OK;
        if (guards_.watch != nullptr) {
            if (record_ == 0) {
                guards_.begin(); // the deadline counts from the first record asked for
            }
            code = sqlite3_step(statement_.get());
        } else {
            const LongestValueBound bound(connection_.get(), longestValue_);
            code = sqlite3_step(statement_.get());
        }
        ++record_;
        if (code == SQLITE_ROW) {
            // The values are copied here, where running out of memory can still be told.
            return refuseWhenMemoryRunsOut(
                [&]() -> Result<bool> {
                    for (std::size_t i = 0; i < values_.size(); ++i) {
                        takeColumn(i);
                    }
                    return true;
                },
                [&]() -> Result<bool> {
                    finish();
                    return messages::recordNeedsMemory(table_, record_);
                });
        }
        finish();
        if (code == SQLITE_DONE) {
            if (Status unchanged = guards_.finished(); !unchanged) {
                return Error{unchanged.error()};
            }
            return false;
        }
        return guards_.failure(path_, failure(code));
    }

    const Value& value(std::size_t fieldIndex) const override {
        return fieldIndex < values_.size() ? values_[fieldIndex] : kNoValue;
    }

private:
    Error failure(int code) const {
        switch (code & 0xff) {
        case SQLITE_TOOBIG:
            return messages::valueTooLong(table_, record_, longestValue_);
        case SQLITE_NOMEM:
            return messages::recordNeedsMemory(table_, record_);
        default:
            return messages::damagedSqlite(path_, engineWords(connection_.get()));
        }
    }

    // Puts the current record's value of a field in its place, reusing what the place held
    // (a text's memory; no new variant for a number).  The engine's value is read once, as
    // sqlite3_column_value gives it: the connection is used by one thread at a time, so the
    // value needs no protection, and its type and contents cost one call of the interface
    // instead of two.
    void takeColumn(std::size_t fieldIndex) {
        sqlite3_value* column =
            sqlite3_column_value(statement_.get(), static_cast<int>(fieldIndex));
        Value& place = values_[fieldIndex];
        switch (sqlite3_value_type(column)) {
        case SQLITE_INTEGER: {
            const std::int64_t whole = sqlite3_value_int64(column);
            // A whole number no double holds exactly stays whole, for the reader to refuse
            // rather than read rounded.
            if (keepsFractions(fields_[fieldIndex].type) && platform::holdsWholeNumber(whole)) {
                put(place, static_cast<double>(whole));
            } else {
                put(place, whole);
            }
            break;
        }
        case SQLITE_FLOAT:
            put(place, sqlite3_value_double(column));
            break;
        case SQLITE_BLOB:
            place = BinaryData{std::string(valueBytes(column))};
            break;
        case SQLITE_TEXT: {
            const std::string_view text = valueBytes(column);
            if (auto* held = std::get_if<std::string>(&place)) {
                held->assign(text);
            } else {
                place.emplace<std::string>(text);
            }
            break;
        }
        default:
            place.emplace<std::monostate>();
        }
    }

    template <typename Number> static void put(Value& place, Number number) {
        if (auto* held = std::get_if<Number>(&place)) {
            *held = number;
        } else {
            place.emplace<Number>(number);
        }
    }

    void finish() {
        done_ = true;
        values_.assign(fields_.size(), Value());
    }

    std::string path_;
    std::string table_;
    std::vector<FieldInfo> fields_;
    std::shared_ptr<sqlite3> connection_;
    Statement statement_;
    std::vector<Value> values_; // the current record's
    std::size_t longestValue_;
    sqlite_reading::ReadGuards guards_;
    long long record_ = 0; // the number of the record last stepped to, from 1
    bool done_ = false;
};

// The fields with their names as lists and messages show them, each distinct.
std::vector<FieldInfo> shownFields(std::vector<FieldInfo> fields) {
    std::vector<std::string> names;
    names.reserve(fields.size());
    for (const FieldInfo& field : fields) {
        names.push_back(field.name);
    }
    std::vector<std::string> shown = distinctShownNames(names, "field");
    for (std::size_t i = 0; i < fields.size(); ++i) {
        fields[i].name = std::move(shown[i]);
    }
    return fields;
}

// A table of the engine's own ("sqlite_sequence"; LIKE's letter case aside) or a system table,
// which lists do not show.
bool isListedTable(std::string_view name) {
    constexpr std::string_view kEngines = "sqlite_";
    return !(name.size() >= kEngines.size() &&
             namesEqual(name.substr(0, kEngines.size()), kEngines)) &&
           !isSystemTableName(name);
}

std::string joinedNames(const std::vector<FieldInfo>& fields) {
    std::string list;
    for (const FieldInfo& field : fields) {
        list += (list.empty() ? "" : ", ") + quoteIdentifier(field.name);
    }
    return list;
}

} // namespace

SqliteSource::SqliteSource(std::string path, std::shared_ptr<sqlite3> connection, bool writable,
                           std::size_t longestValue, sqlite_reading::ReadGuards guards)
    : path_(std::move(path)), connection_(std::move(connection)), writable_(writable),
      longestValue_(longestValue), guards_(std::move(guards)) {}

Result<std::unique_ptr<Database>> SqliteSource::create(const std::string& path) {
    // Opened to be written, the engine would roll back a journal left beside the file (and remove
    // whatever file its last bytes name) or apply a log's frames: a file chosen for the results
    // with such a file beside it is left as it is, with all beside it.
    if (auto beside = sqlite_reading::unfinishedChanges(path)) {
        return sqlite_reading::unfinishedChangesMessage(path, *beside,
                                                        sqlite_reading::Purpose::Write);
    }
    sqlite3* raw = nullptr;
    const int code =
        sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto connection = shareConnection(raw);
    if (code != SQLITE_OK) {
        const int systemError = raw ? sqlite3_system_errno(raw) : 0;
        if (systemError == EACCES || systemError == EPERM || systemError == EROFS) {
            return messages::cannotObtainAccess();
        }
        return messages::writeFailed(path, raw ? failureReason(raw) : sqlite3_errstr(code));
    }
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    if (sqlite3_db_readonly(raw, "main") != 0) {
        return messages::cannotObtainAccess(); // an existing file marked read-only
    }
    std::unique_ptr<SqliteSource> source(new SqliteSource(path, std::move(connection), true));
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0 && status.st_size == 0) {
        // Writes the database header now, so that the new file is a database at once.
        if (Status written = source->execute("PRAGMA user_version = 0"); !written) {
            return Error{written.error()};
        }
    }
    auto names = source->tableNames();
    if (!names) {
        return Error{names.error()};
    }
    return std::unique_ptr<Database>(std::move(source));
}

Error SqliteSource::engineError(int code, bool writing) const {
    Error error = engineMessage(code, writing);
    return writing ? error : guards_.failure(path_, std::move(error));
}

Error SqliteSource::engineMessage(int code, bool writing) const {
    const std::string reason = failureReason(connection_.get());
    switch (code & 0xff) {
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
        return messages::cannotObtainAccess();
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return messages::writeFailed(path_, "it is in use (" + reason + ")");
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return messages::damagedSqlite(path_, reason);
    default:
        return writing ? messages::writeFailed(path_, reason)
                       : messages::damagedSqlite(path_, reason);
    }
}

Status SqliteSource::execute(const std::string& sql) {
    const int code = sqlite3_exec(connection_.get(), sql.c_str(), nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) {
        return engineError(code, true);
    }
    return Status::success();
}

Result<std::vector<std::string>> SqliteSource::tableNames() {
    guards_.begin();
    auto tables = tablesInOrder();
    if (!tables) {
        return Error{tables.error()};
    }
    return std::move(tables->shown);
}

Result<SqliteSource::Tables> SqliteSource::tablesInOrder() {
    const LongestValueBound anyName(connection_.get(), kAnyName);
    sqlite3_stmt* raw = nullptr;
    const int code = sqlite3_prepare_v2(
        connection_.get(), "SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY rowid", -1,
        &raw, nullptr);
    Statement statement(raw);
    if (code != SQLITE_OK) {
        return engineError(code, false);
    }
    Tables tables;
    int step = SQLITE_OK;
    while ((step = sqlite3_step(raw)) == SQLITE_ROW) {
        std::string name = columnText(raw, 0);
        (isListedTable(name) ? tables.listed : tables.others).push_back(std::move(name));
    }
    if (step != SQLITE_DONE) {
        return engineError(step, false);
    }
    tables.shown = distinctShownNames(tables.listed, "table");
    return tables;
}

Result<std::optional<std::string>> SqliteSource::storedTableName(const std::string& table) {
    if (!isUsableName(table)) {
        return std::optional<std::string>();
    }
    sqlite3_stmt* raw = nullptr;
    const int code = sqlite3_prepare_v2(
        connection_.get(),
        "SELECT name FROM sqlite_schema WHERE type = 'table' AND name = ?1 COLLATE NOCASE", -1,
        &raw, nullptr);
    Statement statement(raw);
    if (code != SQLITE_OK) {
        return engineError(code, false);
    }
    sqlite3_bind_text(raw, 1, table.data(), static_cast<int>(table.size()), SQLITE_TRANSIENT);
    const int step = sqlite3_step(raw);
    if (step == SQLITE_ROW) {
        return std::optional<std::string>(columnText(raw, 0));
    }
    if (step != SQLITE_DONE) {
        return engineError(step, false);
    }
    return std::optional<std::string>();
}

Result<SqliteSource::NamedTable> SqliteSource::tableShownAs(const std::string& table) {
    auto tables = tablesInOrder();
    if (!tables) {
        return Error{tables.error()};
    }
    const std::string wanted = shownName(table);
    for (std::size_t i = 0; i < tables->listed.size(); ++i) {
        if (namesEqual(tables->shown[i], wanted)) {
            return NamedTable{std::move(tables->listed[i]), std::move(tables->shown[i])};
        }
    }
    for (std::string& name : tables->others) {
        if (namesEqual(shownName(name), wanted)) {
            return NamedTable{std::move(name), wanted};
        }
    }
    return messages::tableNotFound(path_, table, tables->listed);
}

Result<std::vector<FieldInfo>> SqliteSource::storedFields(const std::string& storedName) {
    const LongestValueBound anyName(connection_.get(), kAnyName);
    sqlite3_stmt* raw = nullptr;
    const int code = sqlite3_prepare_v2(connection_.get(),
                                        "SELECT name, type FROM pragma_table_info(?1) ORDER BY cid",
                                        -1, &raw, nullptr);
    Statement statement(raw);
    if (code != SQLITE_OK) {
        return engineError(code, false);
    }
    sqlite3_bind_text(raw, 1, storedName.data(), static_cast<int>(storedName.size()),
                      SQLITE_TRANSIENT);
    std::vector<FieldInfo> fields;
    int step = SQLITE_OK;
    while ((step = sqlite3_step(raw)) == SQLITE_ROW) {
        fields.push_back(fieldFromDeclaredType(columnText(raw, 0), columnText(raw, 1)));
    }
    if (step != SQLITE_DONE) {
        return engineError(step, false);
    }
    return fields;
}

Result<SqliteSource::StoredTable> SqliteSource::existingTable(const std::string& table) {
    auto stored = storedTableName(table);
    if (!stored) {
        return Error{stored.error()};
    }
    return withFields(table, std::move(*stored));
}

Result<SqliteSource::StoredTable> SqliteSource::withFields(const std::string& table,
                                                           std::optional<std::string> stored) {
    if (!stored.has_value()) {
        return messages::missingTable(path_, table);
    }
    auto fields = storedFields(*stored);
    if (!fields) {
        return Error{fields.error()};
    }
    return StoredTable{std::move(*stored), std::move(*fields)};
}

Result<std::pair<SqliteSource::StoredTable, std::string>>
SqliteSource::tableToRead(const std::string& table) {
    guards_.begin();
    auto named = tableShownAs(table);
    if (!named) {
        return Error{named.error()};
    }
    const std::string& shown = named->shown;
    if (guards_.watch != nullptr) {
        // A virtual table's fields and records come from code the schema names (a module of the
        // engine over tables of its own), which no setting holds to what a stored table does:
        // the schema of a file opened to be read chooses no code to run.
        auto virtualTable = isVirtualTable(named->stored);
        if (!virtualTable) {
            return Error{virtualTable.error()};
        }
        if (*virtualTable) {
            return Error{"The table \"" + shownName(table) + "\" of the database \"" + path_ +
                         "\" is a virtual table, whose records come from code the database "
                         "names; the program reads only tables that hold their records, so it "
                         "was not read."};
        }
    }
    auto found = withFields(shown, std::move(named->stored));
    if (!found) {
        return Error{found.error()};
    }
    return std::pair<StoredTable, std::string>(std::move(*found), shown);
}

Result<bool> SqliteSource::isVirtualTable(const std::string& table) {
    const LongestValueBound anyName(connection_.get(), kAnyName);
    sqlite3_stmt* raw = nullptr;
    const int code = sqlite3_prepare_v2(
        connection_.get(),
        // The engine's own reading of the schema, whatever words its text spells the table with.
        "SELECT 1 FROM pragma_table_list WHERE schema = 'main' AND type = 'virtual' AND "
        "name = ?1 COLLATE NOCASE",
        -1, &raw, nullptr);
    Statement statement(raw);
    if (code != SQLITE_OK) {
        return engineError(code, false);
    }
    sqlite3_bind_text(raw, 1, table.data(), static_cast<int>(table.size()), SQLITE_TRANSIENT);
    const int step = sqlite3_step(raw);
    if (step != SQLITE_ROW && step != SQLITE_DONE) {
        return engineError(step, false);
    }
    return step == SQLITE_ROW;
}

Result<std::vector<FieldInfo>> SqliteSource::fields(const std::string& table) {
    auto found = tableToRead(table);
    if (!found) {
        return Error{found.error()};
    }
    return shownFields(found->first.fields);
}

Result<std::unique_ptr<RecordCursor>>
SqliteSource::openCursor(const std::string& table, const std::vector<std::string>* fieldNames) {
    auto found = tableToRead(table);
    if (!found) {
        return Error{found.error()};
    }
    const StoredTable& stored = found->first;
    // The fields are chosen by the names the lists show, and asked of the engine by their own.
    std::vector<FieldInfo> shownAll = shownFields(stored.fields);
    std::vector<FieldInfo> fields;
    std::vector<FieldInfo> shown;
    if (fieldNames) {
        std::vector<std::string> names;
        for (const FieldInfo& field : shownAll) {
            names.push_back(field.name);
        }
        std::vector<std::string> wanted;
        for (const std::string& name : *fieldNames) {
            wanted.push_back(shownName(name));
        }
        for (const std::size_t position : chosenFieldPositions(names, wanted)) {
            fields.push_back(stored.fields[position]);
            shown.push_back(shownAll[position]);
        }
    } else {
        fields = stored.fields;
        shown = std::move(shownAll);
    }
    // With none of the fields named, the records are still counted (a SELECT needs a column).
    const std::string sql = "SELECT " + (fields.empty() ? "NULL" : joinedNames(fields)) + " FROM " +
                            quoteIdentifier(stored.name);
    sqlite3_stmt* raw = nullptr;
    // Its whole length, the names in it however long.
    const LongestValueBound anyName(connection_.get(), kAnyName);
    const int code = sqlite3_prepare_v2(connection_.get(), sql.data(), static_cast<int>(sql.size()),
                                        &raw, nullptr);
    Statement statement(raw);
    if (code != SQLITE_OK) {
        return engineError(code, false);
    }
    return std::unique_ptr<RecordCursor>(
        std::make_unique<SqliteCursor>(path_, found->second, std::move(shown), stored.fields,
                                       connection_, std::move(statement), longestValue_, guards_));
}

Status SqliteSource::deleteTable(const std::string& table) {
    if (!writable_) {
        return messages::cannotObtainAccess();
    }
    return dropWhenPresent(table);
}

Status SqliteSource::dropWhenPresent(const std::string& table) {
    auto stored = storedTableName(table);
    if (!stored) {
        return Error{stored.error()};
    }
    if (!stored->has_value()) {
        return Status::success();
    }
    return execute("DROP TABLE " + quoteIdentifier(**stored));
}

Result<std::string> SqliteSource::createStatement(const std::string& table,
                                                  const std::vector<FieldInfo>& fields) const {
    if (!isUsableName(table)) {
        return messages::invalidName("table", table);
    }
    if (fields.empty()) {
        return Error{"The table \"" + table + "\" needs at least one field."};
    }
    std::string columns;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (!isUsableName(fields[i].name)) {
            return messages::invalidName("field", fields[i].name);
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (namesEqual(fields[i].name, fields[j].name)) {
                return Error{"The table \"" + table + "\" cannot have two fields named \"" +
                             fields[i].name + "\"."};
            }
        }
        const std::string type = declaredType(fields[i]);
        columns += (i == 0 ? "" : ", ") + quoteIdentifier(fields[i].name) +
                   (type.empty() ? "" : " " + type);
    }
    return "CREATE TABLE " + quoteIdentifier(table) + " (" + columns + ")";
}

Status SqliteSource::createTable(const std::string& table, const std::vector<FieldInfo>& fields) {
    if (!writable_) {
        return messages::cannotObtainAccess();
    }
    auto statement = createStatement(table, fields);
    if (!statement) {
        return Error{statement.error()};
    }
    auto stored = storedTableName(table);
    if (!stored) {
        return Error{stored.error()};
    }
    if (stored->has_value()) {
        return messages::tableExists(path_, **stored);
    }
    return execute(*statement);
}

template <typename Work> Status SqliteSource::inTransaction(Work&& work) {
    if (Status begun = execute("BEGIN IMMEDIATE"); !begun) {
        return begun;
    }
    Status done = work();
    if (done) {
        done = execute("COMMIT");
    }
    if (!done) {
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
    return done;
}

Status SqliteSource::insertRows(const std::string& storedName, const std::vector<FieldInfo>& fields,
                                const std::vector<std::vector<Value>>& rows,
                                const std::string& outcome) {
    if (rows.empty()) {
        return Status::success();
    }
    std::string placeholders;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        placeholders += i == 0 ? "?" : ", ?";
    }
    const std::string sql = "INSERT INTO " + quoteIdentifier(storedName) + " (" +
                            joinedNames(fields) + ") VALUES (" + placeholders + ")";
    sqlite3_stmt* raw = nullptr;
    const int prepared = sqlite3_prepare_v2(connection_.get(), sql.c_str(), -1, &raw, nullptr);
    Statement statement(raw);
    if (prepared != SQLITE_OK) {
        return engineError(prepared, true);
    }
    auto fail = [&](std::size_t record, const std::string& reason) -> Status {
        return Error{"Record " + std::to_string(record) + " could not be added to the table \"" +
                     storedName + "\": " + reason + ".  " + outcome};
    };
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::vector<Value>& row = rows[r];
        if (row.size() != fields.size()) {
            return fail(r + 1, "it has " + std::to_string(row.size()) + " values for " +
                                   std::to_string(fields.size()) + " fields");
        }
        sqlite3_reset(raw);
        for (std::size_t f = 0; f < row.size(); ++f) {
            auto converted = convertForField(row[f], fields[f]);
            if (!converted) {
                return fail(r + 1, converted.error());
            }
            const int slot = static_cast<int>(f + 1);
            const Value& value = *converted;
            if (const auto* whole = std::get_if<std::int64_t>(&value)) {
                sqlite3_bind_int64(raw, slot, *whole);
            } else if (const auto* number = std::get_if<double>(&value)) {
                sqlite3_bind_double(raw, slot, *number);
            } else if (const auto* text = std::get_if<std::string>(&value)) {
                sqlite3_bind_text64(raw, slot, text->data(), text->size(), SQLITE_TRANSIENT,
                                    SQLITE_UTF8);
            } else if (const auto* binary = std::get_if<BinaryData>(&value)) {
                sqlite3_bind_blob64(raw, slot, binary->bytes.data(), binary->bytes.size(),
                                    SQLITE_TRANSIENT);
            } else {
                sqlite3_bind_null(raw, slot);
            }
        }
        const int step = sqlite3_step(raw);
        if (step != SQLITE_DONE) {
            return fail(r + 1, failureReason(connection_.get()));
        }
    }
    return Status::success();
}

Status SqliteSource::appendRecords(const std::string& table,
                                   const std::vector<std::vector<Value>>& rows) {
    if (!writable_) {
        return messages::cannotObtainAccess();
    }
    auto found = existingTable(table);
    if (!found) {
        return Error{found.error()};
    }
    if (rows.empty()) {
        return Status::success();
    }
    return inTransaction(
        [&] { return insertRows(found->name, found->fields, rows, "No records were added."); });
}

Status SqliteSource::writeTables(const std::vector<TableContents>& tables,
                                 const std::vector<std::string>& removed) {
    if (!writable_) {
        return messages::cannotObtainAccess();
    }
    std::vector<std::string> statements;
    for (const TableContents& table : tables) {
        auto statement = createStatement(table.name, table.fields);
        if (!statement) {
            return Error{statement.error()};
        }
        statements.push_back(std::move(*statement));
    }
    const std::string outcome = tables.size() + removed.size() == 1
                                    ? "The table was left as it was."
                                    : "The tables were left as they were.";
    return inTransaction([&]() -> Status {
        for (std::size_t t = 0; t < tables.size(); ++t) {
            const std::string& table = tables[t].name;
            if (Status dropped = dropWhenPresent(table); !dropped) {
                return dropped;
            }
            if (Status created = execute(statements[t]); !created) {
                return created;
            }
            // The fields as stored, so values are converted exactly as appendRecords converts
            // them.
            auto storedFieldList = storedFields(table);
            if (!storedFieldList) {
                return Error{storedFieldList.error()};
            }
            if (Status inserted = insertRows(table, *storedFieldList, tables[t].rows, outcome);
                !inserted) {
                return inserted;
            }
        }
        for (const std::string& table : removed) {
            if (Status dropped = dropWhenPresent(table); !dropped) {
                return dropped;
            }
        }
        return Status::success();
    });
}

} // namespace tolvane::platform::database
