// SQLite databases the program writes its results to, read and written through libsqlite3 in the
// program (the user's databases are read by the reader program: SqliteReader).
#pragma once

#include "platform/database/database.h"
#include "platform/database/sqlite_source_reading.h"
#include "platform/isolation/child_check.h"

#include <memory>
#include <optional>

struct sqlite3;

namespace tolvane::platform::database {

class SqliteSource final : public Database {
public:
    // Opens the SQLite file at the path for writing, creating it when there is none.  A file with
    // changes not yet in it beside it (sqlite_reading::unfinishedChanges) is refused, and nothing
    // of it or beside it is changed.
    static Result<std::unique_ptr<Database>> create(const std::string& path);

    const std::string& path() const override { return path_; }
    bool writable() const override { return writable_; }
    // The names as lists and messages show them, each distinct (distinctShownNames); a shown
    // name finds its own table and its fields, whatever bytes the database spells them with.
    Result<std::vector<std::string>> tableNames() override;
    Result<std::vector<FieldInfo>> fields(const std::string& table) override;
    Status deleteTable(const std::string& table) override;
    Status createTable(const std::string& table, const std::vector<FieldInfo>& fields) override;
    Status appendRecords(const std::string& table,
                         const std::vector<std::vector<Value>>& rows) override;
    Status writeTables(const std::vector<TableContents>& tables,
                       const std::vector<std::string>& removed) override;

private:
    SqliteSource(std::string path, std::shared_ptr<sqlite3> connection, bool writable,
                 std::size_t longestValue = kLongestFieldValue,
                 sqlite_reading::ReadGuards guards = {});
    // The table's name as the database spells it, or nothing when there is no such table: the
    // engine's own match, which a table written must not meet.
    Result<std::optional<std::string>> storedTableName(const std::string& table);
    // The database's tables in its order, named as it spells them: `listed` those its lists
    // show, `shown` their names as the lists show them (distinctShownNames), `others` the
    // engine's own and the system tables.
    struct Tables {
        std::vector<std::string> listed;
        std::vector<std::string> shown;
        std::vector<std::string> others;
    };
    Result<Tables> tablesInOrder();
    struct NamedTable {
        std::string stored; // as the database spells it
        std::string shown;  // as lists and messages show it
    };
    // The table a name picked from a list stands for: the listed table whose name is shown so
    // (letter case aside), or else the first other table whose name is shown as `table` is
    // (shownName).  When there is none, the message that says so (messages::tableNotFound).
    Result<NamedTable> tableShownAs(const std::string& table);
    Result<std::vector<FieldInfo>> storedFields(const std::string& storedName);
    struct StoredTable {
        std::string name;              // as the database spells it
        std::vector<FieldInfo> fields; // named as the database spells them
    };
    // The table with its fields, or the missing-table message when there is none.
    Result<StoredTable> existingTable(const std::string& table);
    // The fields of the `stored` table, or the missing-table message naming `table`.
    Result<StoredTable> withFields(const std::string& table, std::optional<std::string> stored);
    // The same for a read, the table found by the name its lists show (tableShownAs), which
    // starts the read's deadline; a database opened to be read refuses a virtual table.  Its
    // name as shown comes with it.
    Result<std::pair<StoredTable, std::string>> tableToRead(const std::string& table);
    Result<bool> isVirtualTable(const std::string& table);
    Result<std::unique_ptr<RecordCursor>>
    openCursor(const std::string& table, const std::vector<std::string>* fieldNames) override;
    // The message for the engine's failure `code`; a failed read names the user's Cancel, a file
    // changed meanwhile or the deadline first (sqlite_reading::ReadGuards::failure).
    Error engineError(int code, bool writing) const;
    Error engineMessage(int code, bool writing) const;
    Status execute(const std::string& sql);
    // Drops the table of that name (matched without regard to case) when there is one.
    Status dropWhenPresent(const std::string& table);
    // The CREATE TABLE statement for `table`, or why its name or fields cannot be used.
    Result<std::string> createStatement(const std::string& table,
                                        const std::vector<FieldInfo>& fields) const;
    // Inserts `rows` into the stored table; the caller holds the transaction.  A failure names
    // the record and ends with `outcome` (what became of the table).
    Status insertRows(const std::string& storedName, const std::vector<FieldInfo>& fields,
                      const std::vector<std::vector<Value>>& rows, const std::string& outcome);
    // Runs `work` in one write transaction: committed when it succeeds, rolled back otherwise.
    template <typename Work> Status inTransaction(Work&& work);

    std::string path_;
    std::shared_ptr<sqlite3> connection_;
    bool writable_ = false;
    std::size_t longestValue_;
    sqlite_reading::ReadGuards guards_;
};

} // namespace tolvane::platform::database
