// The steps the File Information forms take around their database picker: a trial opening of
// the chosen database before the picker is shown, and the data format that the picker's filled
// value boxes give, passed to the computing form and the state.
#pragma once

#include "datasources/access_field_roles.h"

#include <QString>

namespace tolvane::datasources::forms {

class DataSourceCaller;

// Opens the database once to test access.  A file that cannot be opened as a database is
// named in a message (a database that may not be opened gets the read-only message); false
// when it did not open.  A read the user cancelled leaves `path` empty: the file is no longer
// the one chosen, and another can be chosen on the same form.
bool databaseOpensForPicker(QString& path);

// One or two filled value boxes give the format: the caller's option is chosen and the state's
// DataFormat set; none or all three choose no option and leave DataFormat as it was.
void takeDataFormatFromRoles(DataSourceCaller* caller, const FieldRoles& roles);

} // namespace tolvane::datasources::forms
