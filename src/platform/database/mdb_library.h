// The reading of Access files through libmdb, done in a child process alone (MdbSource starts
// the children): libmdb crashes and loops on crafted files, and the program never calls into
// it.  Each function opens the file held at `held` (named `path` in every message), sends what
// it read as records of plain values, and returns "" when it read all of it, else the message
// for the file.
#pragma once

#include "platform/database/database.h"
#include "platform/database/file_kind.h"
#include "platform/isolation/child_stream.h"

#include <cstddef>
#include <string>
#include <vector>

namespace tolvane::platform::database::mdb_library {

// The catalog: one record for each table, in the database's order:
//   name, listed (1 for a user's table, 0 for a system table), readable (1 when its definition
//   could be read, else 0), then for each field: name, type code (typeCode()), size.
std::string sendCatalog(isolation::RecordSink& sink, const std::string& held,
                        const std::string& path, const FileProbe& probe);

// The records of `table`: one record of values for each, the values of the table's fields at
// `columns` in that order.  A record holding a value longer than `longestValue` bytes ends the
// reading with its message.
std::string sendRecords(isolation::RecordSink& sink, const std::string& held,
                        const std::string& path, const FileProbe& probe, const std::string& table,
                        const std::vector<std::size_t>& columns, std::size_t longestValue);

} // namespace tolvane::platform::database::mdb_library
