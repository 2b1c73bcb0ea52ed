/*
 * Turns the tail of a catalog record into field descriptions, three values at a time. One bad
 * value refuses the whole list, so a caller never gets part of a table's fields.
 */
#include "platform/database/catalog_record.h"

namespace tolvane::platform::database::catalog_record {

namespace {

FieldType fieldTypeOfCode(std::int64_t code) {
    switch (code) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 12:
        return static_cast<FieldType>(code);
    // Codes without a case, 11 and negative ones among them, become Other instead of being cast to
    // an unlisted value.
    default:
        return FieldType::Other;
    }
}

} // namespace

std::optional<std::vector<FieldInfo>> fieldsFrom(const isolation::PlainRecord& record,
                                                 std::size_t first) {
    // The size test comes first because the unsigned subtraction would wrap. With first 2, a
    // record of 8 values holds two fields; one of 9 is refused.
    if (record.size() < first || (record.size() - first) % 3 != 0)
        return std::nullopt;
    std::vector<FieldInfo> fields;
    for (std::size_t i = first; i < record.size(); i += 3) {
        const std::string* field = textAt(record, i);
        const std::int64_t* type = wholeAt(record, i + 1);
        const std::int64_t* size = wholeAt(record, i + 2);
        // A null pointer means a value of the wrong kind. The size bounds also make the later cast
        // to int lossless.
        if (field == nullptr || type == nullptr || size == nullptr || *size < 0 || *size > 65535)
            return std::nullopt;
        // The reader is asked for fields by their places: their names are only shown.
        fields.push_back({shownName(*field), fieldTypeOfCode(*type), static_cast<int>(*size)});
    }
    return fields;
}

} // namespace tolvane::platform::database::catalog_record
