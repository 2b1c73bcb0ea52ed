#include "platform/database/mdb_source.h"

#include "platform/database/catalog_record.h"
#include "platform/database/mdb_library.h"
#include "platform/database/messages.h"
#include "platform/database/names.h"
#include "platform/database/streamed_cursor.h"
#include "platform/database/waiting_reader.h"
#include "platform/isolation/child_stream.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace tolvane::platform::database {

namespace {

using catalog_record::textAt;
using catalog_record::wholeAt;

// A table of the catalog as the child sent it; nothing when the record is not one.
std::optional<MdbSource::Table> tableOf(const isolation::PlainRecord& record) {
    const std::string* name = textAt(record, 0);
    const std::int64_t* listed = wholeAt(record, 1);
    const std::int64_t* readable = wholeAt(record, 2);
    auto fields = catalog_record::fieldsFrom(record, 3);
    if (name == nullptr || listed == nullptr || readable == nullptr || !fields)
        return std::nullopt;
    return MdbSource::Table{*name,          shownName(*name),   *listed != 0,
                            *readable != 0, std::move(*fields), {}};
}

// The positions of the named fields among a table's, or of all of them when `names` is null.
std::vector<std::size_t> chosenColumns(const std::vector<FieldInfo>& fields,
                                       const std::vector<std::string>* names) {
    std::vector<std::string> all;
    for (const FieldInfo& field : fields)
        all.push_back(field.name);
    if (names)
        return chosenFieldPositions(all, *names);
    std::vector<std::size_t> every(all.size());
    for (std::size_t i = 0; i < every.size(); ++i)
        every[i] = i;
    return every;
}

// The longest binary value the library hands over: one page's worth at most.
constexpr std::size_t kLongestBinaryValue = 64 * 1024;

// What a child may send for one read, from the file's size: a record takes at least the two
// bytes of its place in its page's table of records, a field's definition some twenty bytes,
// and a value's text at most twice the bytes it is stored in.  No database comes near.
constexpr std::uint64_t kSmallestStoredRecord = 2;
constexpr std::uint64_t kSmallestFieldDefinition = 16;

std::uint64_t fileBytes(const isolation::WatchedFile& file) {
    return static_cast<std::uint64_t>(std::max<std::int64_t>(file.size(), 0));
}

// The most fields a table's definition can declare: the format counts them in 16 bits.  A
// table of the catalog comes as its name, two flags and three values a field.
constexpr std::uint64_t kMostFields = 65535;

isolation::ReadBudget catalogBudget(const isolation::WatchedFile& file) {
    const std::uint64_t values = 3 * (fileBytes(file) / kSmallestFieldDefinition + 1);
    return {values, 9 * values + 4 * fileBytes(file) + 4096, 3 + 3 * kMostFields};
}

isolation::ReadBudget recordsBudget(const isolation::WatchedFile& file, std::size_t fields) {
    const std::uint64_t records = fileBytes(file) / kSmallestStoredRecord + 1;
    const std::uint64_t values = records * fields;
    return {values, 5 * records + 9 * values + 4 * fileBytes(file) + kLongestBinaryValue + 4096,
            fields};
}

// The message of a reader that said what no reader of the file can say.
Error garbled(const std::string& path) {
    return messages::beyondLimit(
        path, isolation::describe({isolation::ChildOutcome::Kind::Garbled, {}}, {}));
}

// The message for the reason a child gave about `table` ("" for the catalog).
Error messageOf(const std::string& path, const std::string& table,
                const isolation::ChildReason& reason, const ReadSoFar& read) {
    using mdb_library::AccessReason;
    if (auto told = recordReasonMessage(path, table, reason, read, garbled(path)))
        return *told;
    const auto& numbers = reason.numbers;
    switch (static_cast<AccessReason>(reason.code)) {
    case AccessReason::Damaged:
        if (numbers == std::array<std::int64_t, 3>{})
            return messages::damagedAccess(path);
        break;
    case AccessReason::DamagedTable:
        if (!table.empty() && numbers[0] == read.taken && numbers[0] < numbers[1] &&
            numbers[2] == 0)
            return messages::damagedTable(table, numbers[0], numbers[1]);
        break;
    default:
        break;
    }
    return garbled(path);
}

// The longest text a record's value can be when the program asked for values of at most
// `longestValue` bytes: a binary value comes whole, up to a page's worth.
std::size_t longestText(std::size_t longestValue) {
    return std::max(longestValue, kLongestBinaryValue);
}

} // namespace

Error accessChildRefusal(const std::string& path, const std::string& table,
                         const isolation::ChildOutcome& outcome,
                         const isolation::ChildLimits& limits, const ReadSoFar& read) {
    switch (outcome.kind) {
    case isolation::ChildOutcome::Kind::Refused:
        return messageOf(path, table, outcome.reason, read);
    default:
        if (isolation::blamesTheFile(outcome))
            return messages::damagedAccess(path);
        // A large database read slowly, one needing more memory than a read may take, one
        // that cannot be read here or whose reader said what it cannot is not a damaged one:
        // the limit met or the fault is named.
        return messages::beyondLimit(path, isolation::describe(outcome, limits));
    }
}

MdbSource::MdbSource(std::shared_ptr<const isolation::WatchedFile> file, FileProbe probe,
                     std::vector<Table> tables, isolation::ChildLimits limits,
                     std::size_t longestValue, std::unique_ptr<isolation::ChildStream> waiting)
    : file_(std::move(file)), probe_(std::move(probe)), tables_(std::move(tables)), limits_(limits),
      longestValue_(longestValue), waiting_(std::move(waiting)) {}

MdbSource::~MdbSource() = default;

Result<std::unique_ptr<Database>> MdbSource::open(const std::string& path, const FileProbe& found,
                                                  const isolation::ChildLimits& limits,
                                                  std::size_t longestValue) {
    auto opened = isolation::WatchedFile::open(path);
    if (!opened)
        return Error{opened.error()};
    auto file = std::make_shared<const isolation::WatchedFile>(std::move(*opened));
    const std::string& held = file->heldPath();
    // The file held is the one probed by name a moment ago, or it changed meanwhile.
    FileProbe probe = probeFile(held);
    if (probe.kind != FileKind::Access || probe.accessVersion != found.accessVersion)
        return Error{isolation::changedWhileReadMessage(path)};
    auto stream =
        std::make_unique<isolation::ChildStream>(mdb_library::catalogJob(probe, longestValue),
                                                 limits, catalogBudget(*file), file->descriptor());
    bool whole = false;
    auto tables = catalog_record::takeCatalog<Table>(
        *stream, *file, limits.memoryBytes, tableOf,
        [](const isolation::PlainRecord&) { return false; }, messages::needsMemory(path),
        garbled(path), &whole);
    if (!tables)
        return Error{tables.error()};
    auto waiting = waiting_reader::afterCatalog(
        std::move(stream), whole, *file, [&](const isolation::ChildOutcome& outcome) {
            return accessChildRefusal(path, "", outcome, limits).message;
        });
    if (!waiting)
        return Error{waiting.error()};
    catalog_record::showDistinctly(*tables);
    return std::unique_ptr<Database>(new MdbSource(std::move(file), std::move(probe),
                                                   std::move(*tables), limits, longestValue,
                                                   std::move(*waiting)));
}

const MdbSource::Table* MdbSource::table(const std::string& name) const {
    // A listed table first, by the name its list shows, which tells it from every other.
    for (const Table& table : tables_)
        if (table.listed && namesEqual(table.shown, name))
            return &table;
    for (const Table& table : tables_)
        if (!table.listed && namesEqual(table.shown, name))
            return &table;
    return nullptr;
}

Error MdbSource::tableNotFound(const std::string& name) const {
    std::vector<std::string> listed;
    for (const Table& table : tables_)
        if (table.listed)
            listed.push_back(table.name);
    return messages::tableNotFound(path(), name, listed);
}

Result<std::vector<std::string>> MdbSource::tableNames() {
    std::vector<std::string> names;
    for (const Table& table : tables_)
        if (table.listed)
            names.push_back(table.shown);
    return names;
}

Result<std::vector<FieldInfo>> MdbSource::fields(const std::string& name) {
    const Table* found = table(name);
    if (!found)
        return tableNotFound(name);
    if (!found->readable)
        return messages::damagedAccess(path());
    return found->fields;
}

Result<std::unique_ptr<RecordCursor>>
MdbSource::openCursor(const std::string& name, const std::vector<std::string>* fieldNames) {
    const Table* found = table(name);
    if (!found)
        return tableNotFound(name);
    if (!found->readable)
        return messages::damagedAccess(path());
    const std::vector<std::size_t> columns = chosenColumns(found->fields, fieldNames);
    std::vector<FieldInfo> fields;
    for (const std::size_t column : columns)
        fields.push_back(found->fields[column]);
    // The reader that read the catalog reads the first table asked for; any other read starts one.
    const auto place = static_cast<std::size_t>(found - tables_.data());
    std::unique_ptr<isolation::ChildStream> stream = waiting_reader::readerOfTable(
        waiting_, place, columns,
        mdb_library::recordsJob(probe_, found->name, columns, longestValue_), limits_,
        recordsBudget(*file_, columns.size()), file_->descriptor());
    stream->holdRecordsTo(columns.size(), longestText(longestValue_));
    const std::string path = file_->path();
    const std::string shown = found->shown;
    const isolation::ChildLimits limits = limits_;
    return std::unique_ptr<RecordCursor>(std::make_unique<StreamedCursor>(
        file_, found->shown, found->fieldNames, std::move(fields), std::move(stream),
        [path, shown, limits](const isolation::ChildOutcome& outcome, const ReadSoFar& read) {
            return accessChildRefusal(path, shown, outcome, limits, read);
        },
        longestValue_));
}

Status MdbSource::writeRefused() const {
    return messages::accessIsReadOnly(path());
}

} // namespace tolvane::platform::database
