// How the program's field types are written into and read from SQLite's declared column
// types, and how names are quoted in SQL text.
#pragma once

#include "platform/database/database.h"

#include <string>

namespace tolvane::platform::database {

// The declared type the program writes for a field ("INTEGER", "DOUBLE", "VARCHAR(40)" ...).
std::string declaredType(const FieldInfo& field);

// The field type of a declared type: the program's own names first, the names other tools
// commonly write next, then SQLite's affinity rules; no declared type gives Other.  Its
// valuesOfAnyKind is set as valuesOfAnyKind(type) says.
FieldInfo fieldFromDeclaredType(const std::string& name, const std::string& declared);

// Whether a SQLite field of `type`, as fieldFromDeclaredType gives it, may hold numbers and
// texts alike: a declared text, none, or one no rule names (FieldInfo::valuesOfAnyKind).
bool valuesOfAnyKind(FieldType type);

// A name as a quoted SQL identifier ("a""b" for a"b), safe for any text without NUL.
std::string quoteIdentifier(const std::string& name);

} // namespace tolvane::platform::database
