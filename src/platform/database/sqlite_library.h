// The reading of SQLite files the user chose, done in the reader program alone (SqliteReader
// starts it): a crafted database can keep the engine busy for minutes inside one step, where no
// progress is told, and the program never waits on the engine itself.  The engine runs with the
// settings of a read as evidence (sqlite_source_reading.h) on the file held at `held`; each job
// sends what it read as records of plain values and returns code 0 when it read all of it, else
// its reason (SqliteReason), which the program words.
#pragma once

#include "platform/isolation/child_stream.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tolvane::platform::database::sqlite_library {

enum class SqliteReason : std::uint16_t {
    Read = 0,
    Damaged = 1,           // numbers: the engine's code
    NoAccess = 2,          // the engine could not open the file
    MissingTable = 3,      // the table asked for is not in the database
    ValueTooLong = 5,      // numbers: the record (from 1), the longest value allowed
    RecordNeedsMemory = 6, // numbers: the record (from 1)
};

// The catalog: one record for each table, in the database's order: its name as the database
// spells it, 1 when it is a virtual table (its fields not read) else 0, then for each field its
// name, its type code (typeCode()) and its size.  A failure of the engine is preceded by a record
// of one text: the engine's own words for it.  The catalog whole, a record of no values says so,
// and the reader waits for the program's request (table_request.h), whose records it sends as
// sendRecords sends them.  A reader asked nothing ends there.  The program's first read of a
// table is so served by the reader that read the catalog, which is not started twice.
isolation::ChildReason sendCatalog(isolation::RecordSink& sink, const std::string& held,
                                   std::size_t longestValue);

// The records of `table` (spelled as the database spells it): one record of values for each,
// the values of the table's fields at `columns` in that order, a whole number of a field whose
// type keeps fractions sent as a number where a double holds it exactly, any other whole number
// in four bytes where it fits in them (ValueTag::NarrowWhole).  A record holding a
// value longer than `longestValue` bytes ends the reading with its reason.
isolation::ChildReason sendRecords(isolation::RecordSink& sink, const std::string& held,
                                   const std::string& table,
                                   const std::vector<std::size_t>& columns,
                                   std::size_t longestValue);

// The two as the reader program's jobs "sqlite catalog" and "sqlite records", the catalog's
// parameter the longest value, the records' the table, the longest value and the columns.
extern const isolation::JobKind kCatalogJob;
extern const isolation::JobKind kRecordsJob;
isolation::ChildJob catalogJob(std::size_t longestValue);
isolation::ChildJob recordsJob(const std::string& table, const std::vector<std::size_t>& columns,
                               std::size_t longestValue);

} // namespace tolvane::platform::database::sqlite_library
