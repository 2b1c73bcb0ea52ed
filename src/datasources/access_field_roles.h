// The value fields a user places in the examined, audited and difference boxes of the
// database field picker, and the data format they stand for.
#pragma once

#include "platform/database/database.h"
#include "platform/result.h"
#include "state/codes.h"

#include <optional>
#include <string>
#include <vector>

namespace tolvane::datasources {

struct FieldRoles {
    std::string examined; // empty when the kind is not used
    std::string audited;
    std::string difference;
};

// The data format that the filled boxes give (a box of blanks counts as filled): one box gives
// a one-column format, two boxes a two-column format.  None or all three filled is refused,
// so that the format can never stay behind from an earlier choice; a field named twice is
// refused with "Two of your field names are the same.".
Result<state::DataFormatCode> dataFormatFromRoles(const FieldRoles& roles);

// The first and, for a two-column format, the second value field that the reader takes.
struct ValueFields {
    std::string first;
    std::optional<std::string> second;
};
ValueFields valueFieldsFor(state::DataFormatCode format, const FieldRoles& roles);

// Fields a user may pick as values: whole numbers, currency and real numbers; not Yes/No,
// Byte, dates, texts or memos.  A field whose values may be of any kind (valuesOfAnyKind: a
// SQLite field declared as text or without a type) is picked too: its values are read one by
// one, a text by the text readers' rules.
bool isPickableValueField(const platform::database::FieldInfo& field);

// Fields a user may pick on the three-stage picker, whose unit tables hold identifiers, and on
// the RHC and probe-sample pickers (type codes 3 to 10): whole numbers, currency, real numbers,
// dates, binary and text, and a field whose values may be of any kind; not Yes/No, Byte, memos
// or objects.
bool isPickableUnitField(const platform::database::FieldInfo& field);

} // namespace tolvane::datasources
