// Access databases (.mdb, .accdb), read through mdbtools' libmdb.  The files are only read:
// no library on this platform writes them, so every write answers with a message.
#pragma once

#include "platform/database/file_kind.h"
#include "platform/database/read_only_database.h"
#include "platform/isolation/child_check.h"
#include "platform/isolation/file_snapshot.h"

#include <memory>

namespace tolvane::platform::database {

class MdbSource final : public ReadOnlyDatabase {
public:
    // Opens the Access file that probeFile found at the path.  libmdb first reads the file's
    // catalog and table definitions in a child process under `limits`, and each table in one
    // before it is read here: a file on which it crashes, hangs or runs out of memory gives the
    // message for a damaged database, naming the file.  The children and the program read one
    // private copy of the file (isolation::FileSnapshot), taken as it opens; a file that changes
    // while it is read is refused.  A record holding a value longer than `longestValue` bytes in
    // a field read is refused.
    static Result<std::unique_ptr<Database>>
    open(const std::string& path, const FileProbe& probe,
         const isolation::ChildLimits& limits = isolation::progressLimits(),
         std::size_t longestValue = kLongestFieldValue);
    ~MdbSource() override;

    const std::string& path() const override { return path_; }
    Result<std::vector<std::string>> tableNames() override;
    Result<std::vector<FieldInfo>> fields(const std::string& table) override;

    struct Handle; // an open libmdb handle with its catalog

private:
    Status writeRefused() const override;
    Result<std::unique_ptr<RecordCursor>>
    openCursor(const std::string& table, const std::vector<std::string>* fieldNames) override;

    MdbSource(isolation::FileSnapshot snapshot, FileProbe probe, std::unique_ptr<Handle> handle,
              isolation::ChildLimits limits, std::size_t longestValue);

    isolation::FileSnapshot snapshot_;
    std::string path_;
    FileProbe probe_;
    std::unique_ptr<Handle> handle_;
    isolation::ChildLimits limits_;
    std::size_t longestValue_;
};

} // namespace tolvane::platform::database
