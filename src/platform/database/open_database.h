// Opening a database with chosen limits on the child process that reads an Access file first
// (openDatabase of database.h uses the defaults).
#pragma once

#include "platform/database/database.h"
#include "platform/isolation/child_check.h"

namespace tolvane::platform::database {

Result<std::unique_ptr<Database>> openDatabase(const std::string& path,
                                               const isolation::ChildLimits& limits);

} // namespace tolvane::platform::database
