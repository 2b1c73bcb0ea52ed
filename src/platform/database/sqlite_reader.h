// SQLite databases the user chose to read, read through the engine in the reader program alone
// (sqlite_library.h): the program receives the tables, their fields and the chosen fields'
// values as plain values.  A crafted file that keeps the engine busy inside one of its steps
// keeps only the reader busy: the wait window, its Cancel and the read's deadline hold, and the
// reader is killed at them.  The program's own output database is written in the program
// (SqliteSource::create).
#pragma once

#include "platform/database/read_only_database.h"
#include "platform/database/streamed_cursor.h"
#include "platform/isolation/child_check.h"
#include "platform/isolation/watched_file.h"

#include <memory>

namespace tolvane::platform::database {

class SqliteReader final : public ReadOnlyDatabase {
public:
    // Opens the SQLite file at `path` to read it as evidence: nothing of it or beside it is
    // changed; a database with changes not yet in it beside it is refused with a message that
    // says what to do (sqlite_reading::unfinishedChanges).  A reader reads the catalog, every
    // table's name and fields, under `limits`; each cursor is a reader that reads the table's
    // chosen fields and sends their values as they are read.  The file is held open from here on,
    // and a file that is no longer the one chosen at any read is refused as changed while it was
    // read.  A record holding a value longer than `longestValue` bytes in a field read is
    // refused.  The reader that read the catalog waits to read the first table asked for: a
    // form's read of a table starts one reader, not two.
    static Result<std::unique_ptr<Database>>
    open(const std::string& path,
         const isolation::ChildLimits& limits = isolation::progressLimits(),
         std::size_t longestValue = kLongestFieldValue);
    ~SqliteReader() override;

    const std::string& path() const override { return file_->path(); }
    // The names as lists and messages show them, each distinct (distinctShownNames); a shown
    // name finds its own table and its fields, whatever bytes the database spells them with.
    Result<std::vector<std::string>> tableNames() override;
    Result<std::vector<FieldInfo>> fields(const std::string& table) override;

    // What the catalog says of one table.
    struct Table {
        std::string name;              // as the database spells it, which the reader is asked for
        std::string shown;             // as lists and messages show it
        bool listed = false;           // a user's table, not one of the engine's or a system table
        bool isVirtual = false;        // its records come from code the schema names
        std::vector<FieldInfo> fields; // named as lists show them, each distinct
        std::vector<std::string> fieldNames; // the same names each shown alone (shownName)
    };

private:
    SqliteReader(std::shared_ptr<const isolation::WatchedFile> file, std::vector<Table> tables,
                 isolation::ChildLimits limits, std::size_t longestValue,
                 std::unique_ptr<isolation::ChildStream> waiting);
    Status writeRefused() const override;
    Result<std::unique_ptr<RecordCursor>>
    openCursor(const std::string& table, const std::vector<std::string>* fieldNames) override;
    // The table a name picked from a list stands for: the listed table whose name is shown so
    // (letter case aside), or else the first other table whose name is shown as `table` is; a
    // virtual table is refused.  When there is none, the message that says so.
    Result<const Table*> tableToRead(const std::string& table) const;

    std::shared_ptr<const isolation::WatchedFile> file_;
    std::vector<Table> tables_;
    isolation::ChildLimits limits_;
    std::size_t longestValue_;
    // The reader that read the catalog, waiting for its request; none once it was asked, or
    // when it ended with the catalog.
    std::unique_ptr<isolation::ChildStream> waiting_;
};

// How a reader's read of a SQLite database (of its `table`, "" for the catalog) that did not end
// well is told: its reason worded, or the limit it met (time, memory), or what became of the
// reader, the engine's failure in `engineWords` where it sent them (shown safely).  A reason the
// reader cannot have given after `read` is told as such.
Error sqliteChildRefusal(const std::string& path, const std::string& table,
                         const isolation::ChildOutcome& outcome,
                         const isolation::ChildLimits& limits, const ReadSoFar& read = {},
                         const std::string& engineWords = {});

} // namespace tolvane::platform::database
