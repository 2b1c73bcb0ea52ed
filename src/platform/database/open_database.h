// Opening a database with chosen limits on the child process that reads an Access file first,
// and on the longest value read from a field (openDatabase of database.h uses the defaults).
#pragma once

#include "platform/database/database.h"
#include "platform/isolation/child_check.h"

namespace tolvane::platform::database {

Result<std::unique_ptr<Database>> openDatabase(const std::string& path,
                                               const isolation::ChildLimits& limits,
                                               std::size_t longestValue = kLongestFieldValue);

} // namespace tolvane::platform::database
