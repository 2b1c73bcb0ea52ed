// Rules for table and field names shared by both engines.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane::platform::database {

// Letter case does not count for ASCII letters (as in Access and SQLite); other bytes must
// be equal.
bool namesEqual(std::string_view a, std::string_view b);

// A system table of Access: its first four characters are "MSys", letter case counting.
bool isSystemTableName(std::string_view name);

// A name the program may create: not empty, no NUL character, not only blanks.
bool isUsableName(std::string_view name);

// The positions in `fieldNames` (a table's fields in order) of the fields named in `wanted`,
// in the table's order, each once; names the table lacks are left out.
std::vector<std::size_t> chosenFieldPositions(const std::vector<std::string>& fieldNames,
                                              const std::vector<std::string>& wanted);

} // namespace tolvane::platform::database
