// The first step of the database pickers: open the file the user chose and offer its tables.
#pragma once

#include "datasources/access_field_roles.h"
#include "platform/database/database.h"
#include "platform/ui/form_controls.h"

#include <QString>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

namespace tolvane::datasources::forms {

// Opens the database at `path`, shows the path in `nameBox` and adds its tables (without the
// system tables) to `tables`, none of them chosen, and the same names to each of `alsoIn`.  A
// failure to open or to list the tables, and a database without tables, is shown in a message
// box.  Returns the open database, also when its tables could not be listed, or null when it
// did not open.
std::unique_ptr<platform::database::Database>
openAndListTables(const QString& path, QLineEdit& nameBox, QComboBox& tables,
                  std::initializer_list<QComboBox*> alsoIn = {});

// Empties table lists: no names, no text.
void clearTableLists(std::initializer_list<QComboBox*> lists);

// Lists in `list` (emptied first) the fields of `table` that a user may pick: by default as
// values or sizes (whole numbers, currency and real numbers), or those `pickable` accepts.  A
// name that names no table lists nothing.
void listPickableFields(
    platform::database::Database* database, const QString& table, QListWidget& list,
    bool (*pickable)(const platform::database::FieldInfo&) = isPickableValueField);

// Adds to `list`, after what it holds, the fields of `table` that `pickable` accepts, and says
// how many; nothing while there is no database or no table name, or the name names no table.
std::optional<int> appendPickableFields(platform::database::Database* database,
                                        const QString& table, QListWidget& list,
                                        bool (*pickable)(const platform::database::FieldInfo&));

// Adds a field's name (as the database shows it) to a list of fields.  A long name told with its
// place (distinctShownNames) is cut before the place, as in the drop-down list of tables, so that
// fields whose names show alike stay apart.
void addFieldName(QListWidget& list, const std::string& name);

// Lists the fields of the table that `tables` names as listPickableFields does; false, and
// nothing done, while it names none.
bool listFieldsOfNamedTable(
    platform::database::Database* database, const QComboBox& tables, QListWidget& list,
    bool (*pickable)(const platform::database::FieldInfo&) = isPickableValueField);

// What a click on a role box does while no field of the list is selected.
enum class NoFieldSelected { EmptiesBox, KeepsBox };

// Whether the field named may go into a box: true, or false once a message has said why not.
// An empty check lets every field in.
using FieldChoiceCheck = std::function<bool(const QString& field)>;

// A click on a role box drops the field selected in `list` into it, when `check` lets it in.
void dropSelectedField(const QListWidget& list, QLineEdit& box,
                       NoFieldSelected none = NoFieldSelected::EmptiesBox,
                       const FieldChoiceCheck& check = {});

// Makes a click on each of `boxes` drop the field selected in `list` into it, as
// dropSelectedField does.
void dropFieldsOnClick(const QListWidget& list, std::initializer_list<QLineEdit*> boxes,
                       NoFieldSelected none = NoFieldSelected::EmptiesBox,
                       FieldChoiceCheck check = {});

// The check of an amount box: a field of the table `tables` names that holds no amount in any
// record (fieldWithoutAmounts) is told so, with why, in a message, and kept out of the box.
// `database` is the form's, read when a field is chosen.
FieldChoiceCheck amountFieldCheck(const std::unique_ptr<platform::database::Database>& database,
                                  const QComboBox& tables);

// Says that `table` offers no field the picker lists, and how to go on.
void explainNoFields(const QString& table);

// Says why the name `table` finds no table of `database`, in the database's words: no table is
// so named, or the name fits several tables, whose names show alike.  Nothing when it finds one.
void explainNoTable(platform::database::Database& database, const QString& table);

} // namespace tolvane::datasources::forms
