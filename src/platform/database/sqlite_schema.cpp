#include "platform/database/sqlite_schema.h"

#include "platform/database/names.h"
#include "platform/database/sqlite_types.h"

#include <climits>
#include <memory>
#include <sqlite3.h>
#include <string_view>

namespace tolvane::platform::database::sqlite_schema {

namespace {

// The bound for the schema's names while they are read: none.  The engine holds every name of
// the schema in memory from the moment it opened the file, so that a name longer than the longest
// value read (a table's name of a megabyte) costs nothing more to read, and it is shown cut.
constexpr std::size_t kAnyName = INT_MAX;

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

std::string textOf(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text,
                              static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                : std::string();
}

// Prepares `sql` with `bound` as its one parameter when there is one.
int prepared(sqlite3* connection, const char* sql, const std::string* bound, Statement& statement) {
    sqlite3_stmt* raw = nullptr;
    const int code = sqlite3_prepare_v2(connection, sql, -1, &raw, nullptr);
    statement.reset(raw);
    if (code == SQLITE_OK && bound != nullptr)
        sqlite3_bind_text(raw, 1, bound->data(), static_cast<int>(bound->size()), SQLITE_TRANSIENT);
    return code;
}

} // namespace

LongestValueBound::LongestValueBound(sqlite3* connection, std::size_t longest)
    : connection_(connection),
      before_(sqlite3_limit(connection, SQLITE_LIMIT_LENGTH,
                            static_cast<int>(std::min<std::size_t>(longest, INT_MAX)))) {}

LongestValueBound::~LongestValueBound() {
    sqlite3_limit(connection_, SQLITE_LIMIT_LENGTH, before_);
}

bool isListedTable(std::string_view name) {
    constexpr std::string_view kEngines = "sqlite_";
    return !(name.size() >= kEngines.size() &&
             namesEqual(name.substr(0, kEngines.size()), kEngines)) &&
           !isSystemTableName(name);
}

int tableNames(sqlite3* connection, std::vector<std::string>& names) {
    const LongestValueBound anyName(connection, kAnyName);
    Statement statement;
    int code =
        prepared(connection, "SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY rowid",
                 nullptr, statement);
    while (code == SQLITE_OK && (code = sqlite3_step(statement.get())) == SQLITE_ROW) {
        names.push_back(textOf(statement.get(), 0));
        code = SQLITE_OK;
    }
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

int declaredFields(sqlite3* connection, const std::string& table, std::vector<FieldInfo>& fields) {
    const LongestValueBound anyName(connection, kAnyName);
    Statement statement;
    int code = prepared(connection, "SELECT name, type FROM pragma_table_info(?1) ORDER BY cid",
                        &table, statement);
    while (code == SQLITE_OK && (code = sqlite3_step(statement.get())) == SQLITE_ROW) {
        fields.push_back(
            fieldFromDeclaredType(textOf(statement.get(), 0), textOf(statement.get(), 1)));
        code = SQLITE_OK;
    }
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

int isVirtualTable(sqlite3* connection, const std::string& table, bool& isVirtual) {
    const LongestValueBound anyName(connection, kAnyName);
    Statement statement;
    // The engine's own reading of the schema, whatever words its text spells the table with.
    int code = prepared(connection,
                        "SELECT 1 FROM pragma_table_list WHERE schema = 'main' AND "
                        "type = 'virtual' AND name = ?1 COLLATE NOCASE",
                        &table, statement);
    if (code == SQLITE_OK)
        code = sqlite3_step(statement.get());
    isVirtual = code == SQLITE_ROW;
    return code == SQLITE_ROW || code == SQLITE_DONE ? SQLITE_OK : code;
}

} // namespace tolvane::platform::database::sqlite_schema
