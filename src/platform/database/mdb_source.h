// Access databases (.mdb, .accdb), read through mdbtools' libmdb.  The files are only read:
// no library on this platform writes them, so every write answers with a message.
#pragma once

#include "platform/database/database.h"
#include "platform/database/file_kind.h"

#include <memory>

namespace tolvane::platform::database {

class MdbSource final : public Database {
public:
    // Opens the Access file that probeFile found at the path.
    static Result<std::unique_ptr<Database>> open(const std::string& path, const FileProbe& probe);
    ~MdbSource() override;

    const std::string& path() const override { return path_; }
    bool writable() const override { return false; }
    Result<std::vector<std::string>> tableNames() override;
    Result<std::vector<FieldInfo>> fields(const std::string& table) override;
    Result<std::unique_ptr<RecordCursor>> openTable(const std::string& table) override;
    Status deleteTable(const std::string& table) override;
    Status createTable(const std::string& table, const std::vector<FieldInfo>& fields) override;
    Status appendRecords(const std::string& table,
                         const std::vector<std::vector<Value>>& rows) override;
    Status replaceTable(const std::string& table, const std::vector<FieldInfo>& fields,
                        const std::vector<std::vector<Value>>& rows) override;

    struct Handle; // an open libmdb handle with its catalog

private:
    MdbSource(std::string path, FileProbe probe, std::unique_ptr<Handle> handle);

    std::string path_;
    FileProbe probe_;
    std::unique_ptr<Handle> handle_;
};

} // namespace tolvane::platform::database
