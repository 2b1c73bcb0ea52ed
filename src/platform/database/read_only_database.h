// A database the program only reads: every write is refused with the source's message.
#pragma once

#include "platform/database/database.h"

namespace tolvane::platform::database {

class ReadOnlyDatabase : public Database {
public:
    bool writable() const final { return false; }
    Status deleteTable(const std::string&) final { return writeRefused(); }
    Status createTable(const std::string&, const std::vector<FieldInfo>&) final {
        return writeRefused();
    }
    Status appendRecords(const std::string&, const std::vector<std::vector<Value>>&) final {
        return writeRefused();
    }
    Status writeTables(const std::vector<TableContents>&, const std::vector<std::string>&) final {
        return writeRefused();
    }

protected:
    // Why the source cannot be written, naming it.
    virtual Status writeRefused() const = 0;
};

} // namespace tolvane::platform::database
