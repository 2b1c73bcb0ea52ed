/*
 * Opens a SQLite database by having a separate reader process send its catalog, and answers later
 * questions about tables and fields from that kept list. Opening checks the file and what lies
 * beside it, takes the catalog, and keeps the reader waiting for a first table. Both the field
 * list and the cursor find their table through the same lookup, so they agree on which table a
 * name means. A cursor then streams records from the waiting reader or from a new one, under a
 * budget reckoned from the file's size. However a reader fails, one function words it for the
 * user.
 */
#include "platform/database/sqlite_reader.h"

#include "platform/database/catalog_record.h"
#include "platform/database/messages.h"
#include "platform/database/names.h"
#include "platform/database/sqlite_library.h"
#include "platform/database/sqlite_schema.h"
#include "platform/database/sqlite_source_reading.h"
#include "platform/database/sqlite_types.h"
#include "platform/database/waiting_reader.h"

#include <algorithm>
#include <array>
#include <optional>
#include <sqlite3.h>
#include <utility>

namespace tolvane::platform::database {

namespace {

using sqlite_library::SqliteReason;

// A table of the catalog as the reader sent it; nothing when the record is not one.
std::optional<SqliteReader::Table> tableOf(const isolation::PlainRecord& record) {
    // The places follow the order sendCatalog writes: name, virtual flag, then the fields from
    // place 2 on. What the reader sent is not assumed to have that form, so each part is checked
    // before it is used.
    const std::string* name = catalog_record::textAt(record, 0);
    const std::int64_t* isVirtual = catalog_record::wholeAt(record, 1);
    auto fields = catalog_record::fieldsFrom(record, 2);
    if (name == nullptr || isVirtual == nullptr || !fields)
        return std::nullopt;
    for (FieldInfo& field : *fields)
        field.valuesOfAnyKind = valuesOfAnyKind(field.type);
    // Both spellings are kept: the first goes back to the reader, which must find the table in the
    // database, and the shown one is what names are compared with and what the user sees.
    return SqliteReader::Table{
        *name,           shownName(*name),   sqlite_schema::isListedTable(*name),
        *isVirtual != 0, std::move(*fields), {}};
}

// A negative size counts as 0; cast as it is, it would become an enormous number and the budgets
// would bound nothing.
std::uint64_t fileBytes(const isolation::WatchedFile& file) {
    return static_cast<std::uint64_t>(std::max<std::int64_t>(file.size(), 0));
}

// What a reader may send for one read, from the file's size: a record takes at least the two
// bytes of its place in its page's list of cells, a field's definition some ten bytes of the
// schema's text, and a value's text at most twice the bytes it is stored in (UTF-16 stored).  No
// database comes near.
constexpr std::uint64_t kSmallestStoredRecord = 2;
constexpr std::uint64_t kSmallestFieldDefinition = 4;

// Three values for each field are its name, type code and size. A file of 8192 bytes gives 3 *
// (2048 + 1) = 6147 values and 9 * 6147 + 4 * 8192 + 4096 = 92187 bytes. The 1 added keeps the
// budget above zero for an empty file.
isolation::ReadBudget catalogBudget(const isolation::WatchedFile& file) {
    const std::uint64_t values = 3 * (fileBytes(file) / kSmallestFieldDefinition + 1);
    return {values, 9 * values + 4 * fileBytes(file) + 4096, values};
}

// For 8192 bytes and 3 fields: 4097 records, 12291 values and 20485 + 110619 + 32768 + 4096 =
// 167968 bytes. A read of no fields is reckoned as one field, so its records still have a budget.
isolation::ReadBudget recordsBudget(const isolation::WatchedFile& file, std::size_t fields) {
    const std::uint64_t records = fileBytes(file) / kSmallestStoredRecord + 1;
    const std::uint64_t values = records * std::max<std::size_t>(fields, 1);
    return {values, 5 * records + 9 * values + 4 * fileBytes(file) + 4096,
            std::max<std::size_t>(fields, 1)};
}

// Gives a reason that makes no sense the same words as a stream that ended garbled.
Error garbled(const std::string& path) {
    return messages::damagedSqlite(
        path, isolation::describe({isolation::ChildOutcome::Kind::Garbled, {}}, {}));
}

// Reasons about records and tables are worded first; what remains must be Damaged with an engine
// code from 1 to 255 and two zeros, or the answer counts as garbled. So 11, 0, 0 without engine
// words gives SQLite's own text for code 11, while 0 (no error) or 522 (an extended code) is
// garbled. The range also keeps the cast to int exact.
Error messageOf(const std::string& path, const std::string& table,
                const isolation::ChildReason& reason, const ReadSoFar& read,
                const std::string& engineWords) {
    if (auto told = recordReasonMessage(path, table, reason, read, garbled(path)))
        return *told;
    const auto& numbers = reason.numbers;
    if (static_cast<SqliteReason>(reason.code) != SqliteReason::Damaged || numbers[0] <= 0 ||
        numbers[0] >= 256 || numbers[1] != 0 || numbers[2] != 0)
        return garbled(path);
    return messages::damagedSqlite(
        path, !engineWords.empty() ? engineWords : sqlite3_errstr(static_cast<int>(numbers[0])));
}

Error virtualTableRefusal(const std::string& path, const std::string& table) {
    return Error{"The table \"" + shownName(table) + "\" of the database \"" + path +
                 "\" is a virtual table, whose records come from code the database names; the "
                 "program reads only tables that hold their records, so it was not read."};
}

} // namespace

// Only a refusal carries a reason from the reader; any other end, such as a limit reached, is
// described from the outcome and the limits it ran under.
Error sqliteChildRefusal(const std::string& path, const std::string& table,
                         const isolation::ChildOutcome& outcome,
                         const isolation::ChildLimits& limits, const ReadSoFar& read,
                         const std::string& engineWords) {
    if (outcome.kind == isolation::ChildOutcome::Kind::Refused)
        return messageOf(path, table, outcome.reason, read, engineWords);
    return messages::damagedSqlite(path, isolation::describe(outcome, limits));
}

SqliteReader::SqliteReader(std::shared_ptr<const isolation::WatchedFile> file,
                           std::vector<Table> tables, isolation::ChildLimits limits,
                           std::size_t longestValue,
                           std::unique_ptr<isolation::ChildStream> waiting)
    : file_(std::move(file)), tables_(std::move(tables)), limits_(limits),
      longestValue_(longestValue), waiting_(std::move(waiting)) {}

SqliteReader::~SqliteReader() = default;

Result<std::unique_ptr<Database>> SqliteReader::open(const std::string& path,
                                                     const isolation::ChildLimits& limits,
                                                     std::size_t longestValue) {
    auto opened = isolation::WatchedFile::open(path);
    if (!opened)
        return Error{opened.error()};
    // The reader's file layer tells the engine that nothing lies beside the database, so a journal
    // or log would be passed over in silence. It has to be found here, before a reader is started.
    if (auto beside = sqlite_reading::unfinishedChanges(path))
        return sqlite_reading::unfinishedChangesMessage(path, *beside);
    auto file = std::make_shared<const isolation::WatchedFile>(std::move(*opened));
    auto stream = std::make_unique<isolation::ChildStream>(
        sqlite_library::catalogJob(longestValue), limits, catalogBudget(*file), file->descriptor());
    std::string engineWords; // shown safely, and cut: they may quote the schema's names
    bool whole = false;
    auto tables = catalog_record::takeCatalog<Table>(
        *stream, *file, limits.memoryBytes, tableOf,
        [&](const isolation::PlainRecord& record) {
            // A record of one text cannot be mistaken for a table, which has at least a name and a
            // flag. The words are kept for the refusal that follows them.
            if (record.size() != 1 || !std::holds_alternative<std::string>(record[0]))
                return false;
            engineWords = shownName(std::get<std::string>(record[0]));
            return true;
        },
        messages::needsMemory(path), garbled(path), &whole);
    if (!tables)
        return Error{tables.error()};
    auto waiting = waiting_reader::afterCatalog(
        std::move(stream), whole, *file, [&](const isolation::ChildOutcome& outcome) {
            return sqliteChildRefusal(path, "", outcome, limits, {}, engineWords).message;
        });
    if (!waiting)
        return Error{waiting.error()};
    // Needs the complete list, and comes before the reader object exists, since lookups compare
    // shown names.
    catalog_record::showDistinctly(*tables);
    return std::unique_ptr<Database>(new SqliteReader(std::move(file), std::move(*tables), limits,
                                                      longestValue, std::move(*waiting)));
}

Result<std::vector<std::string>> SqliteReader::tableNames() {
    std::vector<std::string> names;
    for (const Table& table : tables_)
        if (table.listed)
            names.push_back(table.shown);
    return names;
}

Result<const SqliteReader::Table*> SqliteReader::tableToRead(const std::string& name) const {
    // Listed tables are searched first, so an unlisted one is found only when no listed table
    // answers to the name. Within each pass the first match wins.
    const Table* found = nullptr;
    const std::string wanted = shownName(name);
    for (const Table& table : tables_)
        if (found == nullptr && table.listed && namesEqual(table.shown, wanted))
            found = &table;
    for (const Table& table : tables_)
        if (found == nullptr && !table.listed && namesEqual(table.shown, wanted))
            found = &table;
    if (found == nullptr) {
        std::vector<std::string> listed;
        for (const Table& table : tables_)
            if (table.listed)
                listed.push_back(table.name);
        return messages::tableNotFound(path(), name, listed);
    }
    if (found->isVirtual)
        return virtualTableRefusal(path(), name);
    // Points into tables_ itself, not at a copy: openCursor works out the table's place from this
    // address.
    return found;
}

Result<std::vector<FieldInfo>> SqliteReader::fields(const std::string& name) {
    auto found = tableToRead(name);
    if (!found)
        return Error{found.error()};
    return (*found)->fields;
}

Result<std::unique_ptr<RecordCursor>>
SqliteReader::openCursor(const std::string& name, const std::vector<std::string>* fieldNames) {
    auto found = tableToRead(name);
    if (!found)
        return Error{found.error()};
    const Table& table = **found;
    std::vector<std::size_t> columns;
    if (fieldNames) {
        std::vector<std::string> shown;
        for (const FieldInfo& field : table.fields)
            shown.push_back(field.name);
        std::vector<std::string> wanted;
        for (const std::string& field : *fieldNames)
            wanted.push_back(shownName(field));
        columns = chosenFieldPositions(shown, wanted);
    } else {
        for (std::size_t i = 0; i < table.fields.size(); ++i)
            columns.push_back(i);
    }
    // Kept in the order of the columns sent to the reader, so value i of a record belongs to field
    // i here.
    std::vector<FieldInfo> fields;
    for (const std::size_t column : columns)
        fields.push_back(table.fields[column]);
    // The reader that read the catalog reads the first table asked for; any other read starts one.
    const isolation::ReadBudget budget = recordsBudget(*file_, columns.size());
    // The table's index in the catalog, 2 for the third table.
    const auto place = static_cast<std::size_t>(&table - tables_.data());
    std::unique_ptr<isolation::ChildStream> stream = waiting_reader::readerOfTable(
        waiting_, place, columns, sqlite_library::recordsJob(table.name, columns, longestValue_),
        limits_, budget, file_->descriptor());
    stream->holdRecordsTo(columns.size(), longestValue_);
    // Copied for the function below, which may be called after this reader is gone; the cursor
    // shares the file for the same reason.
    const std::string path = file_->path();
    const std::string shown = table.shown;
    const isolation::ChildLimits limits = limits_;
    return std::unique_ptr<RecordCursor>(std::make_unique<StreamedCursor>(
        file_, table.shown, table.fieldNames, std::move(fields), std::move(stream),
        [path, shown, limits](const isolation::ChildOutcome& outcome, const ReadSoFar& read) {
            return sqliteChildRefusal(path, shown, outcome, limits, read);
        },
        longestValue_));
}

Status SqliteReader::writeRefused() const {
    return messages::cannotObtainAccess();
}

} // namespace tolvane::platform::database
