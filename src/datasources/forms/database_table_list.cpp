#include "datasources/forms/database_table_list.h"

#include "platform/ui/message_box.h"

#include <QComboBox>
#include <QLineEdit>

namespace tolvane::datasources::forms {

std::unique_ptr<platform::database::Database>
openAndListTables(const QString& path, QLineEdit& nameBox, QComboBox& tables) {
    auto database = platform::database::openDatabase(path.toStdString());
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
    for (const std::string& name : *names) {
        tables.addItem(QString::fromStdString(name));
    }
    if (names->empty()) {
        ui::msgBox(QStringLiteral("This database holds no table to choose from.  Close this "
                                  "window to go back and choose another file."));
    }
    tables.setCurrentIndex(-1);
    tables.setEditText(QString());
    return opened;
}

void explainNoFields(const QString& table) {
    ui::msgBox(QStringLiteral("The table ") + table +
               QStringLiteral(" holds no field that can be chosen here.  Choose another table, "
                              "or close this window to go back and choose another file."));
}

} // namespace tolvane::datasources::forms
