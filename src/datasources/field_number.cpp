/*
 * Turns what readFieldValue reports into a double or a sentence refusing the value. The fault
 * TooPrecise decides the wording: such a value is a number, so its sentence stands alone, while
 * other refusals follow the caller's `notNumeric` text. The cursor overload passes its value and
 * field name to the value overload, which asks inexactFieldNumber first.
 */
#include "datasources/field_number.h"

#include "platform/database/names.h"

namespace tolvane::datasources {

std::optional<NumberRefusal> inexactFieldNumber(const platform::database::Value& value) {
    ValueReading reading = readFieldValue(value);
    // Only the fault is tested, so a value refused for another reason gives nothing here.
    if (reading.refusal.fault == NumberFault::TooPrecise) {
        return std::move(reading.refusal);
    }
    return std::nullopt;
}

std::optional<std::string> inexactNumberMessage(const platform::database::Value& value,
                                                const std::string& field, long long record) {
    const auto inexact = inexactFieldNumber(value);
    if (!inexact) {
        return std::nullopt;
    }
    return fieldRefusalSentence(field, record, *inexact);
}

std::optional<std::string> inexactNumberMessage(const platform::database::RecordCursor& cursor,
                                                std::size_t index, long long record) {
    return inexactNumberMessage(cursor.value(index), cursor.fields().at(index).name, record);
}

Result<double> judgedFieldNumber(const platform::database::Value& value, const std::string& field,
                                 long long record, CurrencyMarks& marks,
                                 const std::string& notNumeric) {
    // Null is answered before the reading, so it never reaches `marks`.
    if (std::holds_alternative<std::monostate>(value)) {
        return Error{notNumeric + "  The field " + platform::database::quotedName(field) +
                     " of record " + std::to_string(record) + " is empty."};
    }
    const ValueReading reading = readFieldValue(value, marks);
    if (reading.number) {
        return *reading.number;
    }
    const std::string told = fieldRefusalSentence(field, record, reading.refusal);
    if (reading.refusal.fault == NumberFault::TooPrecise) {
        return Error{told};
    }
    return Error{notNumeric + "  " + told};
}

} // namespace tolvane::datasources
