// Rules for table and field names shared by both engines.
#pragma once

#include <string>
#include <string_view>

namespace tolvane::platform::database {

// Letter case does not count for ASCII letters (as in Access and SQLite); other bytes must
// be equal.
bool namesEqual(std::string_view a, std::string_view b);

// A system table of Access: its first four characters are "MSys", letter case counting.
bool isSystemTableName(std::string_view name);

// A name the program may create: not empty, no NUL character, not only blanks.
bool isUsableName(std::string_view name);

} // namespace tolvane::platform::database
