// The program's side of a database's reader that waits, its catalog sent, for the first table
// asked for (table_request.h): the Access and SQLite readers alike.
#pragma once

#include "platform/isolation/child_stream.h"
#include "platform/isolation/watched_file.h"
#include "platform/result.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tolvane::platform::database::waiting_reader {

// The reader of `stream` once its catalog was taken: when the catalog came whole (`whole`), the
// reader waits, and is handed back once the file is found still the one chosen (checked as after a
// read that ended); else the reader ended, how is judged (`refusal` words an end that is not a
// read), and none is handed back.
Result<std::unique_ptr<isolation::ChildStream>>
afterCatalog(std::unique_ptr<isolation::ChildStream> stream, bool whole,
             const isolation::WatchedFile& file,
             const std::function<std::string(const isolation::ChildOutcome&)>& refusal);

// The stream that reads the records of the table at `table` in the catalog, of its fields at
// `columns`, under `budget`: the reader in `waiting` (taken from it) when one waits and takes the
// request, else a new reader of `job` under `limits`, given the file `file`.
std::unique_ptr<isolation::ChildStream>
readerOfTable(std::unique_ptr<isolation::ChildStream>& waiting, std::size_t table,
              const std::vector<std::size_t>& columns, const isolation::ChildJob& job,
              const isolation::ChildLimits& limits, const isolation::ReadBudget& budget, int file);

} // namespace tolvane::platform::database::waiting_reader
