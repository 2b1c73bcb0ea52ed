// The reading of Access files through libmdb, done in a child process alone (MdbSource starts
// the children): libmdb crashes and loops on crafted files, and the program never calls into
// it.  Each function opens the file held at `held`, sends what it read as records of plain
// values, and returns code 0 when it read all of it, else its reason (AccessReason), which the
// program words.
#pragma once

#include "platform/database/database.h"
#include "platform/database/file_kind.h"
#include "platform/isolation/child_stream.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tolvane::platform::database::mdb_library {

enum class AccessReason : std::uint16_t {
    Read = 0,
    Damaged = 1,
    NoAccess = 2,          // the file cannot be opened for reading
    MissingTable = 3,      // the table asked for is not in the catalog
    DamagedTable = 4,      // numbers: the records read, the records the table counts
    ValueTooLong = 5,      // numbers: the record (from 1), the longest value allowed
    RecordNeedsMemory = 6, // numbers: the record (from 1)
};

// A Currency value as the reader sends it, from its stored count of ten-thousandths.  A count
// below 10^15 has at most 15 significant digits, which a double holds exactly: the division
// gives the double nearest the decimal, as its text would read.  A larger one goes as its exact
// decimal text ("922337203685477.5807"), which the program reads as written or refuses by its
// digits, never rounded.
Value currencyValue(std::int64_t count);

// The catalog: one record for each table, in the database's order:
//   name, listed (1 for a user's table, 0 for a system table), readable (1 when its definition
//   could be read, else 0), then for each field: name, type code (typeCode()), size.
// The catalog whole, a record of no values says so, and the reader waits for the program's
// request (table_request.h), whose records it sends as sendRecords sends them.  A reader asked
// nothing ends there.  The program's first read of a table is so served by the reader that read
// the catalog, which is not started twice.
isolation::ChildReason sendCatalog(isolation::RecordSink& sink, const std::string& held,
                                   const FileProbe& probe, std::size_t longestValue);

// The records of `table`: one record of values for each, the values of the table's fields at
// `columns` in that order.  A record holding a value longer than `longestValue` bytes ends the
// reading with its message.
isolation::ChildReason sendRecords(isolation::RecordSink& sink, const std::string& held,
                                   const FileProbe& probe, const std::string& table,
                                   const std::vector<std::size_t>& columns,
                                   std::size_t longestValue);

// The two as the reader program's jobs "access catalog" and "access records", their parameters
// the probe's size and version, then for the catalog the longest value, for the records the
// table, the longest value and the columns.
extern const isolation::JobKind kCatalogJob;
extern const isolation::JobKind kRecordsJob;
isolation::ChildJob catalogJob(const FileProbe& probe, std::size_t longestValue);
isolation::ChildJob recordsJob(const FileProbe& probe, const std::string& table,
                               const std::vector<std::size_t>& columns, std::size_t longestValue);

} // namespace tolvane::platform::database::mdb_library
