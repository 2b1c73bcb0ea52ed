// Access databases (.mdb, .accdb), read through mdbtools' libmdb in child processes alone
// (mdb_library.h): the program receives the catalog and the chosen fields' values as plain
// values.  The files are only read: no library on this platform writes them, so every write
// answers with a message.
#pragma once

#include "platform/database/file_kind.h"
#include "platform/database/read_only_database.h"
#include "platform/database/streamed_cursor.h"
#include "platform/isolation/child_check.h"
#include "platform/isolation/watched_file.h"

#include <memory>

namespace tolvane::platform::database {

class MdbSource final : public ReadOnlyDatabase {
public:
    // Opens the Access file that probeFile found at the path: a child reads its catalog, every
    // table's name and fields, under `limits`; each cursor is a child that reads the table's
    // chosen fields and sends their values as they are read.  A file on which libmdb crashes
    // or stops making progress gives the message for a damaged database; one that meets the
    // time or memory limit is named as beyond it.  The file is held open from here on, and a
    // file that is no longer the one chosen (isolation::WatchedFile) at any read is refused as
    // changed while it was read.  A record holding a value longer than `longestValue` bytes in
    // a field read is refused.  The reader that read the catalog waits to read the first table
    // asked for: a form's read of a table starts one reader, not two.
    static Result<std::unique_ptr<Database>>
    open(const std::string& path, const FileProbe& probe,
         const isolation::ChildLimits& limits = isolation::progressLimits(),
         std::size_t longestValue = kLongestFieldValue);
    ~MdbSource() override;

    const std::string& path() const override { return file_->path(); }
    Result<std::vector<std::string>> tableNames() override;
    Result<std::vector<FieldInfo>> fields(const std::string& table) override;

    // What the catalog says of one table.
    struct Table {
        std::string name;              // as the file holds it, which the reader is asked for
        std::string shown;             // as lists and messages show it, and find it (a listed
                                       // table's distinct from the others': distinctShownNames)
        bool listed = false;           // a user's table, not a system table
        bool readable = false;         // its definition could be read
        std::vector<FieldInfo> fields; // named as lists show them, each distinct
        std::vector<std::string> fieldNames; // the same names each shown alone (shownName)
    };

private:
    Status writeRefused() const override;
    Result<std::unique_ptr<RecordCursor>>
    openCursor(const std::string& table, const std::vector<std::string>* fieldNames) override;
    // The table of that name (letter case aside), or nothing.
    const Table* table(const std::string& name) const;
    // What is told of a name no table is found by (messages::tableNotFound).
    Error tableNotFound(const std::string& name) const;

    MdbSource(std::shared_ptr<const isolation::WatchedFile> file, FileProbe probe,
              std::vector<Table> tables, isolation::ChildLimits limits, std::size_t longestValue,
              std::unique_ptr<isolation::ChildStream> waiting);

    std::shared_ptr<const isolation::WatchedFile> file_;
    FileProbe probe_;
    std::vector<Table> tables_;
    isolation::ChildLimits limits_;
    std::size_t longestValue_;
    // The reader that read the catalog, waiting for its request; none once it was asked, or
    // when it ended with the catalog.
    std::unique_ptr<isolation::ChildStream> waiting_;
};

// How a child's read of an Access database (of its `table`, "" for the catalog) that did not
// end well is told: its reason worded, the limit it met (time, memory), or the database named
// as damaged.  A reason the reader cannot have given after `read` is told as such, its numbers
// never worded.
Error accessChildRefusal(const std::string& path, const std::string& table,
                         const isolation::ChildOutcome& outcome,
                         const isolation::ChildLimits& limits, const ReadSoFar& read = {});

} // namespace tolvane::platform::database
