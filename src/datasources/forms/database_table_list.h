// The first step of the database pickers: open the file the user chose and offer its tables.
#pragma once

#include "platform/database/database.h"

#include <QString>

#include <memory>

class QComboBox;
class QLineEdit;

namespace tolvane::datasources::forms {

// Opens the database at `path`, shows the path in `nameBox` and adds its tables (without the
// system tables) to `tables`, none of them chosen.  A failure to open or to list the tables, and
// a database without tables, is shown in a message box.  Returns the open database, also when
// its tables could not be listed, or null when it did not open.
std::unique_ptr<platform::database::Database>
openAndListTables(const QString& path, QLineEdit& nameBox, QComboBox& tables);

// Says that `table` offers no field the picker lists, and how to go on.
void explainNoFields(const QString& table);

} // namespace tolvane::datasources::forms
