/*
 * Opens a database, offers its tables in drop-down lists, lists the pickable fields of a table and
 * drops the selected field into a box on a click. openAndListTables gives the open database to its
 * caller, who owns it and lends it to the other functions. The click handlers and the amount check
 * keep references to the form's list, table box and database pointer, so these must outlive them.
 */
#include "datasources/forms/database_table_list.h"

#include "datasources/access_field_roles.h"
#include "datasources/amount_field_check.h"
#include "datasources/forms/place_keeping_names.h"
#include "platform/database/names.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/control_events.h"
#include "platform/ui/message_box.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include <string>

namespace tolvane::datasources::forms {

namespace {

std::unique_ptr<platform::database::Database>
openAndListInOne(const QString& path, QLineEdit& nameBox, QComboBox& tables) {
    auto database = platform::database::openDatabase(path.toStdString());
    // Set before the result is tested, so the path shows even when the open fails.
    nameBox.setText(path);
    if (!database) {
        // The caller opened the same file just before; should it fail now, say so rather
        // than offer an empty list without a reason.
        ui::msgBox(QString::fromStdString(database.error()));
        return nullptr;
    }
    std::unique_ptr<platform::database::Database> opened = std::move(*database);
    auto names = opened->tableNames();
    if (!names) {
        ui::msgBox(QString::fromStdString(names.error()));
        return opened;
    }
    showNamesFromTheirStart(tables);
    for (const std::string& name : *names) {
        tables.addItem(QString::fromStdString(name));
    }
    if (names->empty()) {
        ui::msgBox(QStringLiteral("This database holds no table to choose from.  Close this "
                                  "window to go back and choose another file."));
    }
    // Qt makes the first item added to an empty combo box current; this undoes it, so that no
    // table counts as chosen.
    tables.setCurrentIndex(-1);
    tables.setEditText(QString());
    return opened;
}

} // namespace

std::unique_ptr<platform::database::Database>
openAndListTables(const QString& path, QLineEdit& nameBox, QComboBox& tables,
                  std::initializer_list<QComboBox*> alsoIn) {
    auto opened = openAndListInOne(path, nameBox, tables);
    for (QComboBox* other : alsoIn) {
        showNamesFromTheirStart(*other);
        // The names are copied from `tables`, so the database is asked only once. `tables` itself
        // must not be in `alsoIn`: its count would grow with each name added and the loop would
        // not end.
        for (int i = 0; i < tables.count(); ++i) {
            other->addItem(tables.itemText(i));
        }
        other->setCurrentIndex(-1);
        other->setEditText(QString());
    }
    return opened;
}

void listPickableFields(platform::database::Database* database, const QString& table,
                        QListWidget& list, bool (*pickable)(const platform::database::FieldInfo&)) {
    // Emptied before the table is looked up, so a name that finds nothing leaves no fields of an
    // earlier table behind.
    list.clear();
    appendPickableFields(database, table, list, pickable);
}

// Nothing and 0 differ: nothing means no fields could be read, 0 that the table was found but
// `pickable` accepted none of its fields.
std::optional<int> appendPickableFields(platform::database::Database* database,
                                        const QString& table, QListWidget& list,
                                        bool (*pickable)(const platform::database::FieldInfo&)) {
    if (database == nullptr || table.isEmpty()) {
        return std::nullopt;
    }
    auto fields = database->fields(table.toStdString());
    if (!fields) {
        return std::nullopt; // a typed name that names no table lists no field
    }
    int added = 0;
    for (const auto& field : *fields) {
        if (pickable(field)) {
            addFieldName(list, field.name);
            ++added;
        }
    }
    return added;
}

void addFieldName(QListWidget& list, const std::string& name) {
    keepPlacesInSight(list);
    list.addItem(QString::fromStdString(name));
}

void clearTableLists(std::initializer_list<QComboBox*> lists) {
    for (QComboBox* tables : lists) {
        tables->clear();
        tables->setEditText(QString());
    }
}

// True says only that a name was there, not that it found a table. On false the list keeps the
// fields it held.
bool listFieldsOfNamedTable(platform::database::Database* database, const QComboBox& tables,
                            QListWidget& list,
                            bool (*pickable)(const platform::database::FieldInfo&)) {
    if (tables.currentText().isEmpty()) {
        return false;
    }
    listPickableFields(database, tables.currentText(), list, pickable);
    return true;
}

void dropSelectedField(const QListWidget& list, QLineEdit& box, NoFieldSelected none,
                       const FieldChoiceCheck& check) {
    const QListWidgetItem* selected = list.currentItem();
    // In Qt the current item need not be selected, so both are tested. When `check` refuses the
    // field, the box keeps its text even under EmptiesBox, because the emptying belongs to the
    // outer condition.
    if (selected != nullptr && selected->isSelected()) {
        if (!check || check(selected->text())) {
            box.setText(selected->text());
        }
    } else if (none == NoFieldSelected::EmptiesBox) {
        box.setText(QString());
    }
}

void dropFieldsOnClick(const QListWidget& list, std::initializer_list<QLineEdit*> boxes,
                       NoFieldSelected none, FieldChoiceCheck check) {
    for (QLineEdit* box : boxes) {
        // The box pointer, `none` and `check` are copied into each handler, but the list is held
        // by reference and read at the moment of the click.
        ui::onMouseDown(*box, [&list, box, none, check] {
            dropSelectedField(list, *box, none, check);
            return false;
        });
    }
}

FieldChoiceCheck amountFieldCheck(const std::unique_ptr<platform::database::Database>& database,
                                  const QComboBox& tables) {
    // Captures the unique_ptr by reference, not the database it points to, so a database opened or
    // replaced after the check was made is the one examined.
    return [&database, &tables](const QString& field) {
        // Without a database or a table name there is nothing to examine, so the field is let in.
        if (database == nullptr || tables.currentText().isEmpty()) {
            return true;
        }
        const ui::BusyCursor busy;
        const auto told =
            fieldWithoutAmounts(*database, tables.currentText().toStdString(), field.toStdString());
        if (!told) {
            return true;
        }
        // `busy` lives until the lambda returns, so the arrow is set by hand before the message
        // box waits for the user.
        ui::setMousePointer(ui::MousePointer::Arrow);
        ui::msgBox(QString::fromStdString(*told));
        return false;
    };
}

void explainNoTable(platform::database::Database& database, const QString& table) {
    // The fields are read only for the error they may give; a successful result is dropped.
    auto fields = database.fields(table.toStdString());
    if (!fields) {
        ui::msgBox(QString::fromStdString(fields.error()));
    }
}

void explainNoFields(const QString& table) {
    // A typed name is shown as the lists show names; a name picked from a list is so already.
    ui::msgBox(QStringLiteral("The table ") +
               QString::fromStdString(platform::database::shownName(table.toStdString())) +
               QStringLiteral(" holds no field that can be chosen here.  Choose another table, "
                              "or close this window to go back and choose another file."));
}

} // namespace tolvane::datasources::forms
