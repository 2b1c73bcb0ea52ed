#include "datasources/field_number.h"

namespace tolvane::datasources {

std::optional<NumberRefusal> inexactFieldNumber(const platform::database::Value& value) {
    ValueReading reading = readFieldValue(value);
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

} // namespace tolvane::datasources
