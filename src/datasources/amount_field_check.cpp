/*
 * Reads one field of a table record by record until a value reads as a number, which ends the
 * check with nothing to tell. Failures to open, find or read the field also return nothing, so a
 * message comes only from a table read to its end. The first refusal met on the way is kept for
 * that message.
 */
#include "datasources/amount_field_check.h"

#include "datasources/value_reading.h"
#include "platform/database/names.h"

#include <variant>

namespace tolvane::datasources {

std::optional<std::string> fieldWithoutAmounts(platform::database::Database& database,
                                               const std::string& table, const std::string& field) {
    auto cursor = database.openFields(table, {field});
    if (!cursor) {
        return std::nullopt;
    }
    const auto index = (*cursor)->fieldIndex(field);
    if (!index) {
        return std::nullopt;
    }
    std::optional<std::string> firstRefused;
    long long record = 0;
    for (;;) {
        const auto more = (*cursor)->next();
        if (!more) {
            return std::nullopt; // a read that fails is the run's to tell, as it fails there
        }
        if (!*more) {
            break;
        }
        // Empty records are counted too, so the number in the message is the record's place as the
        // cursor delivers it.
        ++record;
        const platform::database::Value& value = (*cursor)->value(*index);
        if (std::holds_alternative<std::monostate>(value)) {
            continue;
        }
        const ValueReading reading = readFieldValue(value);
        if (reading.number) {
            return std::nullopt;
        }
        // Later refusals are dropped, but reading goes on, since one amount further down clears
        // the field.
        if (!firstRefused) {
            firstRefused =
                fieldRefusalSentence((*cursor)->fields().at(*index).name, record, reading.refusal);
        }
    }
    if (record == 0) {
        return std::nullopt;
    }
    const std::string told = "The field " + platform::database::quotedName(field) +
                             " holds no amount in any record of the table " +
                             platform::database::quotedName(table);
    // With at least one record read and no refusal kept, each value was empty.
    if (!firstRefused) {
        return told + ": every record leaves it empty.  Choose the field that holds the amounts.";
    }
    return told + ".  " + *firstRefused + "  Choose the field that holds the amounts.";
}

} // namespace tolvane::datasources
