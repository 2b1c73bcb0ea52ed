// The request a database's reader waits for once it has sent the catalog (the Access and SQLite
// readers alike): the records of one table, named by its place in the catalog, of its fields at
// the places that follow.  So the program's first read of a table is served by the reader that
// read the catalog, over the file it holds open, and no second reader is started for it.
#pragma once

#include "platform/isolation/child_stream.h"

#include <cstddef>
#include <vector>

namespace tolvane::platform::database::table_request {

// The request for the records of the table at `table` in the catalog, of its fields at
// `columns`, in that order.
isolation::ChildRequest tableRequest(std::size_t table, const std::vector<std::size_t>& columns);

// What the program asked of a reader whose catalog holds `tables` tables.
struct Asked {
    enum class Kind {
        Nothing, // the program asked nothing: the reader ends
        Table,   // the records of `table`, of its fields at `columns`
        Refused, // a table at no place the catalog has
    };
    Kind kind = Kind::Nothing;
    std::size_t table = 0;
    std::vector<std::size_t> columns;
};

// A field's place no table has: what a place before the first is taken as.
inline constexpr std::size_t kNoField = static_cast<std::size_t>(-1);

// In the reader: says that the catalog is whole (a record of no values), then waits for the
// program's request.  A field's place the table lacks (past its fields, or kNoField for one
// before the first) is left to the reader, which alone knows them.
Asked awaitTable(isolation::RecordSink& sink, std::size_t tables);

} // namespace tolvane::platform::database::table_request
