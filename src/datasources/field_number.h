// The number a database field's value stands for, as the field pickers and readers take it.
#pragma once

#include "datasources/numeric_text.h"
#include "platform/database/database.h"

#include <cmath>
#include <optional>

namespace tolvane::datasources {

// A value is read as its text reads (valueText, then parseNumericText), without the detour
// through text for the numbers the engine hands over as numbers: a whole number is the double
// nearest it, as its digits read (2^53 + 1 gives 2^53); a number is itself, as its shortest text
// reads back, except infinity, which no text of a number spells; text is read by
// parseNumericText ("125.50" is 125.5, "abc" none); null is none.  Inline: the database readers
// call it for every field of every record.
inline std::optional<double> fieldNumber(const platform::database::Value& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value)) {
        return static_cast<double>(*whole);
    }
    if (const auto* number = std::get_if<double>(&value)) {
        return std::isfinite(*number) ? std::optional<double>(*number) : std::nullopt;
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        return parseNumericText(*text);
    }
    return std::nullopt;
}

} // namespace tolvane::datasources
