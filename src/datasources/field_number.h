// The number a database field's value stands for, as the field pickers and readers take it.
#pragma once

#include "datasources/value_reading.h"
#include "datasources/written_number.h"
#include "platform/database/database.h"
#include "platform/format/significant_digits.h"
#include "platform/result.h"

#include <cmath>
#include <optional>
#include <string>

namespace tolvane::datasources {

// The number a value stands for, as readFieldValue judges it (value_reading.h), without the
// detour through text for the numbers the engine hands over as numbers: a whole number is the
// double that holds it (platform::holdsWholeNumber), and none when it has more significant digits
// than the program holds beyond 2^53 in magnitude, where it would be read rounded (2^53 + 1 as
// 2^53); a number is itself, except infinity, which no text of a number spells; text is read by
// the text readers' rules for one amount ("125.50" and "$1,250.00" are numbers, "abc",
// "318.40-" and "123456789012345678.91" none); null is none.  Inline: the database readers call
// it for every field of every record.
inline std::optional<double> fieldNumber(const platform::database::Value& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value)) {
        return platform::holdsWholeNumber(*whole)
                   ? std::optional<double>(static_cast<double>(*whole))
                   : std::nullopt;
    }
    if (const auto* number = std::get_if<double>(&value)) {
        return std::isfinite(*number) ? std::optional<double>(*number) : std::nullopt;
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        return readValueText(*text).number;
    }
    return std::nullopt;
}

// Why a value that gives no number (fieldNumber) is a number all the same, one the program
// cannot hold exactly: a whole number beyond 2^53 in magnitude of more significant digits than
// kHeldSignificantDigits, or a text of more; its refusal (TooPrecise) quotes it as stored.  Nothing
// for a value that is no number at all.
std::optional<NumberRefusal> inexactFieldNumber(const platform::database::Value& value);

// The sentence refusing `value`, of `field` in record `record` (from 1), when it is a number the
// program cannot hold exactly: "The field \"Amount\" of record 2 holds \"9007199254740993\", a
// number of more than 15 significant digits, ..."; nothing for any other value.
std::optional<std::string> inexactNumberMessage(const platform::database::Value& value,
                                                const std::string& field, long long record);
// The same for the value of the cursor's current record at `index`.
std::optional<std::string> inexactNumberMessage(const platform::database::RecordCursor& cursor,
                                                std::size_t index, long long record);

// The number of `value`, of `field` in record `record` (from 1), whose texts' currency `marks`
// holds (readFieldValue), or the message refusing it: `notNumeric`, then the sentence naming the
// field and the record, what it holds and why; a number the program cannot hold exactly is told
// by that sentence alone, whoever reads it.  A null is named as empty.
Result<double> judgedFieldNumber(const platform::database::Value& value, const std::string& field,
                                 long long record, CurrencyMarks& marks,
                                 const std::string& notNumeric);

} // namespace tolvane::datasources
