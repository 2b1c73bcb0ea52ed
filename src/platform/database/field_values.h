// Converts a value handed to appendRecords into what a field of a given type keeps, as the
// database engine does with values assigned to a record's fields.
#pragma once

#include "platform/database/database.h"

namespace tolvane::platform::database {

// Text for a numeric or Yes/No field is read as a number (blanks around it allowed; empty
// text is null); whole-number fields round to the nearest whole number (ties to even) and
// refuse values beyond their range; Text fields refuse values longer than their size.
// The error says why, naming the field (for example: the field "Value" needs a number, not
// "abc").
Result<Value> convertForField(const Value& value, const FieldInfo& field);

// The number of characters of UTF-8 text.
std::size_t characterCount(const std::string& text);

} // namespace tolvane::platform::database
