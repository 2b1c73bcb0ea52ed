#include "platform/database/sqlite_library.h"

#include "platform/database/database.h"
#include "platform/database/sqlite_schema.h"
#include "platform/database/sqlite_source_reading.h"
#include "platform/database/sqlite_types.h"
#include "platform/database/table_request.h"
#include "platform/format/significant_digits.h"
#include "platform/out_of_memory.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <sqlite3.h>
#include <stdexcept>

namespace tolvane::platform::database::sqlite_library {

namespace {

isolation::ChildReason reason(SqliteReason why, std::int64_t first = 0, std::int64_t second = 0) {
    return {static_cast<std::uint16_t>(why), {first, second, 0}};
}

isolation::ChildReason damaged(int code) {
    return reason(SqliteReason::Damaged, code & 0xff);
}

// The reader's own limits: the program keeps the read's deadline and stops the reader at it,
// so the engine is never interrupted here; its watch tells the program that the work goes on.
isolation::ChildLimits unbounded() {
    isolation::ChildLimits limits;
    limits.time = std::chrono::hours(24 * 365);
    return limits;
}

// The connection, or nothing with `failure` set.
std::shared_ptr<sqlite3> opened(const std::string& held, std::size_t longestValue,
                                isolation::ChildReason& failure) {
    auto connection = sqlite_reading::openForReading(held, unbounded(), longestValue);
    if (!connection) {
        failure = isCannotObtainAccess(connection.error()) ? reason(SqliteReason::NoAccess)
                                                           : damaged(SQLITE_CANTOPEN);
        return nullptr;
    }
    return std::move(connection->connection);
}

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

bool keepsFractions(FieldType type) {
    return type == FieldType::Currency || type == FieldType::Single || type == FieldType::Double;
}

// Puts a value that is not a number: a text, a blob or a null; false when the engine had no memory
// left to give a text.
bool putOther(sqlite3_value* value, int type, isolation::RecordEncoder& record) {
    switch (type) {
    case SQLITE_TEXT: {
        // A text comes in UTF-8 whatever encoding the database stores.
        const unsigned char* text = sqlite3_value_text(value);
        if (text == nullptr)
            return false;
        record.putText({reinterpret_cast<const char*>(text),
                        static_cast<std::size_t>(sqlite3_value_bytes(value))});
        return true;
    }
    case SQLITE_BLOB: {
        const auto* blob = static_cast<const char*>(sqlite3_value_blob(value));
        const auto bytes = static_cast<std::size_t>(sqlite3_value_bytes(value));
        record.putBinary(blob ? std::string_view(blob, bytes) : std::string_view());
        return true;
    }
    default:
        record.putNull();
        return true;
    }
}

// Puts the values of the current record, `fractions` telling for each field whether it keeps
// fractions; false when the engine had no memory left to give a text.  Room for them all as
// numbers, the most common, is made once a record, so that a number is written without a look at
// the room; after a value of another kind the room is made again.
bool putRecord(sqlite3_stmt* statement, const std::vector<char>& fractions,
               isolation::RecordEncoder& record) {
    constexpr std::size_t kNumberBytes = isolation::RecordEncoder::kNumberBytes;
    const std::size_t count = fractions.size();
    char* at = record.roomFor(count * kNumberBytes);
    for (std::size_t i = 0; i < count; ++i) {
        sqlite3_value* value = sqlite3_column_value(statement, static_cast<int>(i));
        const int type = sqlite3_value_type(value);
        if (type == SQLITE_FLOAT) {
            at = isolation::RecordEncoder::numberAt(at, sqlite3_value_double(value));
            continue;
        }
        if (type == SQLITE_INTEGER) {
            const std::int64_t whole = sqlite3_value_int64(value);
            // A whole number no double holds exactly stays whole, for the reader to refuse rather
            // than read rounded; one that fits in four bytes travels in them.
            at = fractions[i] != 0 && platform::holdsWholeNumber(whole)
                     ? isolation::RecordEncoder::numberAt(at, static_cast<double>(whole))
                     : isolation::RecordEncoder::narrowWholeAt(at, whole);
            continue;
        }
        record.usedTo(at);
        if (!putOther(value, type, record))
            return false;
        at = record.roomFor((count - i - 1) * kNumberBytes);
    }
    record.usedTo(at);
    return true;
}

// The engine's failure `code`, its own words sent first (they may quote the schema's names).
isolation::ChildReason damagedInWords(isolation::RecordSink& sink, sqlite3* connection, int code) {
    sink.send({std::string(sqlite3_errmsg(connection))});
    return damaged(code);
}

// The catalog's records, the tables' names kept in `names`; nothing when they were all sent, else
// why not.
std::optional<isolation::ChildReason> sendTables(isolation::RecordSink& sink, sqlite3* connection,
                                                 std::vector<std::string>& names) {
    if (const int code = sqlite_schema::tableNames(connection, names); code != SQLITE_OK)
        return damagedInWords(sink, connection, code);
    isolation::PlainRecord record;
    for (const std::string& name : names) {
        bool isVirtual = false;
        if (const int code = sqlite_schema::isVirtualTable(connection, name, isVirtual);
            code != SQLITE_OK)
            return damagedInWords(sink, connection, code);
        record.assign({name, std::int64_t{isVirtual ? 1 : 0}});
        // A virtual table's fields come from code the schema names: they are not asked for.
        std::vector<FieldInfo> fields;
        if (!isVirtual) {
            if (const int code = sqlite_schema::declaredFields(connection, name, fields);
                code != SQLITE_OK)
                return damagedInWords(sink, connection, code);
        }
        for (const FieldInfo& field : fields) {
            record.emplace_back(field.name);
            record.emplace_back(std::int64_t{typeCode(field.type)});
            // A declared length past what a catalog tells (VARCHAR(100000)) says no more.
            record.emplace_back(std::int64_t{std::min(field.size, 65535)});
        }
        if (!sink.send(record))
            return damaged(SQLITE_TOOBIG);
    }
    return std::nullopt;
}

// The records of `table` over the connection `db`, as sendRecords sends them.
isolation::ChildReason sendTableRecords(isolation::RecordSink& sink, sqlite3* db,
                                        const std::string& table,
                                        const std::vector<std::size_t>& columns,
                                        std::size_t longestValue) {
    bool isVirtual = false;
    std::vector<FieldInfo> fields;
    if (const int code = sqlite_schema::isVirtualTable(db, table, isVirtual); code != SQLITE_OK)
        return damaged(code);
    if (const int code = sqlite_schema::declaredFields(db, table, fields); code != SQLITE_OK)
        return damaged(code);
    if (isVirtual || fields.empty())
        return reason(SqliteReason::MissingTable);
    std::string list;
    std::vector<char> fractions;
    for (const std::size_t column : columns) {
        // A field the catalog gave the table and the table now lacks: the file is not as its
        // catalog said, as the Access reader tells it.
        if (column >= fields.size())
            return damaged(SQLITE_CORRUPT);
        list += (list.empty() ? "" : ", ") + quoteIdentifier(fields[column].name);
        fractions.push_back(keepsFractions(fields[column].type) ? 1 : 0);
    }
    // The pages kept while the records are read are few (64 KiB): a table is read in order, each
    // page once, and a larger cache is only fresh memory for the reader to touch page by page,
    // which costs more than the reads it saves.  Set once the schema was read, which it reads.
    if (const int code = sqlite3_exec(db, "PRAGMA cache_size = -64", nullptr, nullptr, nullptr);
        code != SQLITE_OK)
        return damaged(code);
    // With none of the fields named, the records are still counted (a SELECT needs a column).
    const std::string sql =
        "SELECT " + (list.empty() ? std::string("NULL") : list) + " FROM " + quoteIdentifier(table);
    sqlite3_stmt* raw = nullptr;
    int code = SQLITE_OK;
    {
        // Its whole length, the names in it however long.
        const sqlite_schema::LongestValueBound anyName(db, INT_MAX);
        code = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &raw, nullptr);
    }
    const std::unique_ptr<sqlite3_stmt, StatementDeleter> statement(raw);
    if (code != SQLITE_OK)
        return damaged(code);
    isolation::RecordEncoder& encoder = sink.encoder();
    std::int64_t record = 0;
    while ((code = sqlite3_step(raw)) == SQLITE_ROW) {
        ++record;
        encoder.begin();
        if (!putRecord(raw, fractions, encoder)) {
            encoder.drop();
            return reason(SqliteReason::RecordNeedsMemory, record);
        }
        if (!sink.sendEncoded())
            return reason(SqliteReason::ValueTooLong, record,
                          static_cast<std::int64_t>(longestValue));
    }
    switch (code & 0xff) {
    case SQLITE_DONE:
        return reason(SqliteReason::Read);
    case SQLITE_TOOBIG:
        return reason(SqliteReason::ValueTooLong, record + 1,
                      static_cast<std::int64_t>(longestValue));
    case SQLITE_NOMEM:
        return reason(SqliteReason::RecordNeedsMemory, record + 1);
    default:
        return damaged(code);
    }
}

} // namespace

isolation::ChildReason sendCatalog(isolation::RecordSink& sink, const std::string& held,
                                   std::size_t longestValue) {
    // One connection for the catalog and the records: the reader opens its input once.
    isolation::ChildReason failure;
    const auto connection = opened(held, longestValue, failure);
    if (!connection)
        return failure;
    std::vector<std::string> names;
    if (const auto failed = sendTables(sink, connection.get(), names))
        return *failed;
    // The catalog is whole: the program may ask for one table's records.
    const table_request::Asked asked = table_request::awaitTable(sink, names.size());
    switch (asked.kind) {
    case table_request::Asked::Kind::Nothing:
        return reason(SqliteReason::Read);
    case table_request::Asked::Kind::Refused:
        return reason(SqliteReason::MissingTable);
    case table_request::Asked::Kind::Table:
        break;
    }
    return sendTableRecords(sink, connection.get(), names[asked.table], asked.columns,
                            longestValue);
}

isolation::ChildReason sendRecords(isolation::RecordSink& sink, const std::string& held,
                                   const std::string& table,
                                   const std::vector<std::size_t>& columns,
                                   std::size_t longestValue) {
    isolation::ChildReason failure;
    const auto connection = opened(held, longestValue, failure);
    if (!connection)
        return failure;
    return sendTableRecords(sink, connection.get(), table, columns, longestValue);
}

namespace {

std::int64_t wholeAt(const isolation::PlainRecord& parameters, std::size_t index) {
    if (index >= parameters.size())
        throw std::invalid_argument("a job's parameter is missing");
    return std::get<std::int64_t>(parameters[index]);
}

isolation::ChildReason runCatalogJob(isolation::RecordSink& sink, const std::string& held,
                                     const isolation::PlainRecord& parameters) {
    return sendCatalog(sink, held, static_cast<std::size_t>(wholeAt(parameters, 0)));
}

isolation::ChildReason runRecordsJob(isolation::RecordSink& sink, const std::string& held,
                                     const isolation::PlainRecord& parameters) {
    if (parameters.size() < 2)
        throw std::invalid_argument("a table's records are asked for by name");
    const std::string& table = std::get<std::string>(parameters[0]);
    const auto longest = static_cast<std::size_t>(wholeAt(parameters, 1));
    std::vector<std::size_t> columns;
    for (std::size_t i = 2; i < parameters.size(); ++i)
        columns.push_back(static_cast<std::size_t>(wholeAt(parameters, i)));
    return sendRecords(sink, held, table, columns, longest);
}

// The engine reads nothing lazily from other files: it opens its input once.
constexpr isolation::EarlyNeeds kNeeds{nullptr, 1};

} // namespace

const isolation::JobKind kCatalogJob{"sqlite catalog", runCatalogJob, kNeeds};
const isolation::JobKind kRecordsJob{"sqlite records", runRecordsJob, kNeeds};

isolation::ChildJob catalogJob(std::size_t longestValue) {
    return {&kCatalogJob, {static_cast<std::int64_t>(longestValue)}};
}

isolation::ChildJob recordsJob(const std::string& table, const std::vector<std::size_t>& columns,
                               std::size_t longestValue) {
    isolation::ChildJob job{&kRecordsJob, {table, static_cast<std::int64_t>(longestValue)}};
    for (const std::size_t column : columns)
        job.parameters.emplace_back(static_cast<std::int64_t>(column));
    return job;
}

} // namespace tolvane::platform::database::sqlite_library
