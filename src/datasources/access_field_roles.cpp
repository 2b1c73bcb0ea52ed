/*
 * Translates between the field names placed in the three value boxes and the data format code, in
 * both directions, and decides which database fields the pickers offer. A format made from the
 * boxes can be passed back with the same boxes to get the fields in reading order.
 */
#include "datasources/access_field_roles.h"

namespace tolvane::datasources {

using platform::database::FieldType;
using state::DataFormatCode;

Result<DataFormatCode> dataFormatFromRoles(const FieldRoles& roles) {
    const bool e = !roles.examined.empty();
    const bool a = !roles.audited.empty();
    const bool d = !roles.difference.empty();
    const int filled = int(e) + int(a) + int(d);
    if (filled == 0 || filled == 3) {
        return Error{"Place a field name in one value box, or in two of them, before you click "
                     "on OK."};
    }
    // Each pair is compared only when both boxes are filled; otherwise two unused boxes, both
    // empty, would count as the same name. The comparison is exact, so "Amount" and "AMOUNT" pass
    // as different.
    if ((e && a && roles.examined == roles.audited) ||
        (e && d && roles.examined == roles.difference) ||
        (a && d && roles.audited == roles.difference)) {
        return Error{"Two of your field names are the same."};
    }
    if (filled == 1) {
        return e   ? DataFormatCode::Examined
               : a ? DataFormatCode::Audited
                   : DataFormatCode::Difference;
    }
    if (e && a) {
        return DataFormatCode::ExaminedAudited;
    }
    // Two boxes are filled and they are not examined and audited, so the difference box is one of
    // them and only its partner is open.
    return e ? DataFormatCode::ExaminedDifference : DataFormatCode::AuditedDifference;
}

ValueFields valueFieldsFor(DataFormatCode format, const FieldRoles& roles) {
    switch (format) {
    case DataFormatCode::Audited:
        return {roles.audited, std::nullopt};
    case DataFormatCode::Difference:
        return {roles.difference, std::nullopt};
    case DataFormatCode::ExaminedAudited:
        return {roles.examined, roles.audited};
    case DataFormatCode::ExaminedDifference:
        return {roles.examined, roles.difference};
    case DataFormatCode::AuditedDifference:
        return {roles.audited, roles.difference};
    // Covers the examined format and also any code not listed above.
    default:
        return {roles.examined, std::nullopt};
    }
}

bool isPickableValueField(const platform::database::FieldInfo& field) {
    // The database layer's numeric types, less Byte, which the value pickers leave out.
    return field.valuesOfAnyKind ||
           (field.type != FieldType::Byte && platform::database::isNumericType(field.type));
}

bool isPickableUnitField(const platform::database::FieldInfo& field) {
    // Depends on the numeric order of FieldType: codes 3 to 10 pass, so renumbering the types
    // would change what is offered.
    const int code = static_cast<int>(field.type);
    return field.valuesOfAnyKind || (code > 2 && code < 11);
}

} // namespace tolvane::datasources
