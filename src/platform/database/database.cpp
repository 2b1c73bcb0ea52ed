/*
 * Holds what the database kinds share: value and message texts, field lookup, and the choice of a
 * reader or writer by probing the file. Opening leads to the Access or SQLite reader, and creating
 * leads only to SQLite. The public table calls pass through to openCursor and writeTables, with
 * the opening calls turning a lack of memory into an ordinary error.
 */
#include "platform/database/database.h"

#include "platform/database/file_kind.h"
#include "platform/database/mdb_source.h"
#include "platform/database/messages.h"
#include "platform/database/names.h"
#include "platform/database/open_database.h"
#include "platform/database/sqlite_reader.h"
#include "platform/database/sqlite_source.h"
#include "platform/files/whole_file.h"
#include "platform/out_of_memory.h"

#include <charconv>

namespace tolvane::platform::database {

namespace files = platform::files;

bool isNumericType(FieldType type) {
    switch (type) {
    case FieldType::Byte:
    case FieldType::Integer:
    case FieldType::Long:
    case FieldType::Currency:
    case FieldType::Single:
    case FieldType::Double:
        return true;
    // A type without a case here counts as not numeric, so a new numeric type must be added above.
    default:
        return false;
    }
}

std::string valueText(const Value& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value)) {
        return std::to_string(*whole);
    }
    if (const auto* number = std::get_if<double>(&value)) {
        char buffer[64];
        // Without a format or precision, to_chars writes the shortest text that reads back as the
        // same double, whatever the locale: 0.1 gives "0.1". Such a text fits well within the 64
        // bytes.
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, *number);
        return std::string(buffer, result.ptr);
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        return *text;
    }
    if (const auto* binary = std::get_if<BinaryData>(&value)) {
        return binary->bytes;
    }
    // A value of no kind tested above, such as a null, becomes the empty text, so a caller cannot
    // tell it from an empty string here.
    return "";
}

bool isCannotObtainAccess(const std::string& message) {
    // The whole message must match, so one that cannotObtainAccessMessage has given an owner is
    // not recognized.
    return message == kCannotObtainAccessMessage;
}

std::string cannotObtainAccessMessage(std::string_view whose) {
    constexpr std::string_view kBefore = "The program cannot obtain access to your ";
    std::string message(kCannotObtainAccessMessage);
    // Only the length of kBefore is used, as the place to insert. The shared message must begin
    // with those same words; if its wording changes, kBefore has to change with it.
    message.insert(kBefore.size(), whose);
    return message;
}

const std::string& RecordCursor::tableName() const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string unnamed;
    return unnamed;
}

Result<std::size_t> RecordCursor::fieldIndex(const std::string& name) const {
    const std::vector<FieldInfo>& all = fields();
    for (std::size_t i = 0; i < all.size(); ++i) {
        // The first match wins, and its position in fields() is the index returned. Names are
        // compared by namesEqual, not byte by byte.
        if (namesEqual(all[i].name, name)) {
            return i;
        }
    }
    return messages::fieldNotFound(tableName(), name, tableFieldNames_);
}

Result<std::unique_ptr<RecordCursor>> Database::openTable(const std::string& table) {
    return refuseWhenMemoryRunsOut(
        [&] { return openCursor(table, nullptr); },
        [&]() -> Result<std::unique_ptr<RecordCursor>> { return messages::needsMemory(path()); });
}

Result<std::unique_ptr<RecordCursor>>
Database::openFields(const std::string& table, const std::vector<std::string>& fieldNames) {
    return refuseWhenMemoryRunsOut(
        [&] { return openCursor(table, &fieldNames); },
        [&]() -> Result<std::unique_ptr<RecordCursor>> { return messages::needsMemory(path()); });
}

Status Database::replaceTable(const std::string& table, const std::vector<FieldInfo>& fields,
                              const std::vector<std::vector<Value>>& rows) {
    // A single table goes the same way as several, so both calls end in the same writeTables.
    return replaceTables({TableContents{table, fields, rows}});
}

Status Database::replaceTables(const std::vector<TableContents>& tables) {
    return writeTables(tables, {});
}

Result<std::unique_ptr<Database>> openDatabase(const std::string& path) {
    return openDatabase(path, isolation::progressLimits());
}

Result<std::unique_ptr<Database>> openDatabase(const std::string& path,
                                               const isolation::ChildLimits& limits,
                                               std::size_t longestValue) {
    return refuseWhenMemoryRunsOut(
        [&]() -> Result<std::unique_ptr<Database>> {
            // The file is probed once; the kind found picks the reader, and the Access reader is
            // handed the same probe. Any kind but these two ends in an error built from the probe.
            const FileProbe probe = probeFile(path);
            switch (probe.kind) {
            case FileKind::Access:
                return MdbSource::open(path, probe, limits, longestValue);
            case FileKind::Sqlite:
                return SqliteReader::open(path, limits, longestValue);
            default:
                return messages::notReadable(path, probe);
            }
        },
        [&]() -> Result<std::unique_ptr<Database>> { return messages::needsMemory(path); });
}

Result<std::unique_ptr<Database>> createDatabase(const std::string& path) {
    // Tables go only where the user named them: not through a link the user was not shown,
    // not into a file the program reads.
    switch (const files::Obstacle obstacle = files::obstacleTo(path)) {
    case files::Obstacle::DanglingLink:
    case files::Obstacle::LinkNotAgreed:
    case files::Obstacle::FileRead:
        return Error{files::describe(obstacle, path)};
    // Any other result lets the call go on, and the probe below then decides by the file's kind.
    default:
        break;
    }
    const FileProbe probe = probeFile(path);
    switch (probe.kind) {
    // A missing or empty file holds nothing to lose, so it is treated like an existing SQLite
    // database; all three go to SqliteSource::create.
    case FileKind::Missing:
    case FileKind::Empty:
    case FileKind::Sqlite:
        return SqliteSource::create(path);
    case FileKind::Access:
        return messages::accessIsReadOnly(path);
    case FileKind::Other:
        return Error{"The file \"" + path +
                     "\" is not a SQLite database, and the program does not replace it."};
    // The kinds left over are reported with the same message as on opening, and nothing is
    // created.
    default:
        return messages::notReadable(path, probe);
    }
}

} // namespace tolvane::platform::database
