// The database channel of the random-number runs: the table "<base>-Values" (the sequential
// rows in ascending order, the seed, date and time in the first record) and the table
// "<base>-Spares" (the spares in the order drawn), with the layout's number fields, written to
// a SQLite database that is created when missing.  Every run replaces both tables: a run
// without spares removes an earlier run's "-Spares" table.
#pragma once

#include "platform/basic/clock.h"
#include "platform/result.h"
#include "randomnumbers/random_number_run.h"
#include "randomnumbers/random_output_layout.h"

#include <optional>
#include <string>

namespace tolvane::randomnumbers {

// The prompt of the table-name input box for the database `databaseFileName`.
std::string tableNamePrompt(const std::string& databaseFileName,
                            const RandomOutputLayout& layout = singleStageLayout());

// Why a typed base name cannot name the tables, or nothing when it can.
std::optional<std::string> tableBaseNameRefusal(const std::string& baseName);

// Writes both tables (or the values and the removal of the spares) in one transaction.  Fails
// with the database layer's reason; both tables are then the old ones or the new ones, whole,
// even when the program is killed part way.
Status writeRandomNumberTables(const RandomNumberRun& run, const std::string& databaseFileName,
                               const std::string& baseName, const platform::LocalDateTime& when,
                               const RandomOutputLayout& layout = singleStageLayout());

} // namespace tolvane::randomnumbers
