#include "datasources/field_number.h"

#include "platform/database/names.h"

namespace tolvane::datasources {

std::optional<NumberRefusal> inexactFieldNumber(const platform::database::Value& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value)) {
        if (!platform::holdsWholeNumber(*whole)) {
            return NumberRefusal{NumberFault::TooPrecise, std::to_string(*whole)};
        }
        return std::nullopt;
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        std::string_view trimmed = *text;
        while (!trimmed.empty() && (trimmed.front() == ' ' || trimmed.front() == '\t')) {
            trimmed.remove_prefix(1);
        }
        while (!trimmed.empty() && (trimmed.back() == ' ' || trimmed.back() == '\t')) {
            trimmed.remove_suffix(1);
        }
        const TokenReading reading = readToken(trimmed, CommaUse::Thousands);
        if (reading.kind == TokenKind::Refused && reading.fault == NumberFault::TooPrecise) {
            return NumberRefusal{NumberFault::TooPrecise, std::string(trimmed)};
        }
    }
    return std::nullopt;
}

std::optional<std::string> inexactNumberMessage(const platform::database::Value& value,
                                                const std::string& field, long long record) {
    const auto inexact = inexactFieldNumber(value);
    if (!inexact) {
        return std::nullopt;
    }
    return "The field \"" + platform::database::shownName(field) + "\" of record " +
           std::to_string(record) + " " + numberRefusalReason(*inexact);
}

std::optional<std::string> inexactNumberMessage(const platform::database::RecordCursor& cursor,
                                                std::size_t index, long long record) {
    return inexactNumberMessage(cursor.value(index), cursor.fields().at(index).name, record);
}

} // namespace tolvane::datasources
