// A file that only the reader program reads (an .xls workbook, an Access database), chosen while
// the reader is not where the program looks for it: an installation without its reader.  Such a
// file is refused when it is chosen, with the message any later read of it would give, which
// names the reader and does not call the file damaged.
#pragma once

#include <optional>
#include <string>

namespace tolvane::platform {

// The refusal of the file at `path` when it is of a kind the reader program reads and the
// reader is missing; nothing otherwise (the reader is there, or the file is of another kind: a
// text file, an .xlsx workbook, a SQLite database, which the program reads itself).  Reads the
// file's first bytes only.
std::optional<std::string> missingReaderRefusal(const std::string& path);

} // namespace tolvane::platform
