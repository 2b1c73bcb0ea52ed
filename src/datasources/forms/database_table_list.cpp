#include "datasources/forms/database_table_list.h"

#include "datasources/access_field_roles.h"
#include "platform/database/names.h"
#include "platform/ui/control_events.h"
#include "platform/ui/message_box.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>
#include <string>

namespace tolvane::datasources::forms {

namespace {

// `text` as it fits in `room` pixels: whole where it fits; else a name told with its place
// (placeToldAt) is cut before the place, and the place after its count ("(table 7 of 9…"), so that
// names alike but for their place stay apart; any other name is cut at its end.
QString fittedName(const QString& text, const QFontMetrics& metrics, int room) {
    if (metrics.horizontalAdvance(text) <= room)
        return text;
    const std::string bytes = text.toStdString();
    const std::size_t at = platform::database::placeToldAt(bytes);
    if (at == std::string::npos)
        return metrics.elidedText(text, Qt::ElideRight, room);
    const auto placeLength = static_cast<qsizetype>(bytes.size() - at); // ASCII only
    const QString name = text.left(text.size() - placeLength);
    const QString place = text.right(placeLength);
    const QString count = place.left(place.indexOf(u';')) + QChar(0x2026);
    const int placeRoom = std::min(
        room, std::max(metrics.horizontalAdvance(count), room - metrics.horizontalAdvance(name)));
    const QString shownPlace = metrics.elidedText(place, Qt::ElideRight, placeRoom);
    return metrics.elidedText(name, Qt::ElideRight, room - metrics.horizontalAdvance(shownPlace)) +
           shownPlace;
}

// Draws each name of a list as fittedName cuts it to the room its row has.
class PlaceKeepingDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem item(option);
        initStyleOption(&item, index);
        const QStyle* style = item.widget != nullptr ? item.widget->style() : QApplication::style();
        // The style draws the text within the text rectangle less a margin each side.
        const int margin =
            style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, item.widget) + 1;
        const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &item, item.widget);
        item.text = fittedName(item.text, item.fontMetrics, text.width() - 2 * margin);
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
    }

    // A row is no wider than the list shows it: a list of fields would else make its rows as
    // wide as their names and scroll, its edge cutting two long names alike before their places.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (const auto* view = qobject_cast<const QAbstractItemView*>(option.widget))
            size.setWidth(std::min(size.width(), view->viewport()->width()));
        return size;
    }
};

// Draws the names of a list or a drop-down with PlaceKeepingDelegate, once.
template <typename NameList> void keepPlacesInSight(NameList& names) {
    if (dynamic_cast<PlaceKeepingDelegate*>(names.itemDelegate()) == nullptr)
        names.setItemDelegate(new PlaceKeepingDelegate(&names));
}

// A table's name is read from its start: a long one keeps its start in sight, in the box once
// chosen and in the list, where a name another table's shows as well keeps its place in sight
// too (PlaceKeepingDelegate).
void showNamesFromTheirStart(QComboBox& tables) {
    tables.view()->setTextElideMode(Qt::ElideRight);
    keepPlacesInSight(tables);
    if (tables.property("tolvaneNamesFromStart").toBool())
        return;
    tables.setProperty("tolvaneNamesFromStart", true);
    if (tables.lineEdit() == nullptr)
        return;
    QObject::connect(&tables, &QComboBox::currentIndexChanged, &tables, [&tables] {
        if (QLineEdit* box = tables.lineEdit())
            box->setCursorPosition(0);
    });
}

std::unique_ptr<platform::database::Database>
openAndListInOne(const QString& path, QLineEdit& nameBox, QComboBox& tables) {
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
    showNamesFromTheirStart(tables);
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

} // namespace

std::unique_ptr<platform::database::Database>
openAndListTables(const QString& path, QLineEdit& nameBox, QComboBox& tables,
                  std::initializer_list<QComboBox*> alsoIn) {
    auto opened = openAndListInOne(path, nameBox, tables);
    for (QComboBox* other : alsoIn) {
        showNamesFromTheirStart(*other);
        for (int i = 0; i < tables.count(); ++i) {
            other->addItem(tables.itemText(i));
        }
        other->setCurrentIndex(-1);
        other->setEditText(QString());
    }
    return opened;
}

void listPickableFields(platform::database::Database* database, const QString& table,
                        QListWidget& list, bool (*pickable)(platform::database::FieldType)) {
    list.clear();
    appendPickableFields(database, table, list, pickable);
}

std::optional<int> appendPickableFields(platform::database::Database* database,
                                        const QString& table, QListWidget& list,
                                        bool (*pickable)(platform::database::FieldType)) {
    if (database == nullptr || table.isEmpty()) {
        return std::nullopt;
    }
    auto fields = database->fields(table.toStdString());
    if (!fields) {
        return std::nullopt; // a typed name that names no table lists no field
    }
    int added = 0;
    for (const auto& field : *fields) {
        if (pickable(field.type)) {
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

bool listFieldsOfNamedTable(platform::database::Database* database, const QComboBox& tables,
                            QListWidget& list, bool (*pickable)(platform::database::FieldType)) {
    if (tables.currentText().isEmpty()) {
        return false;
    }
    listPickableFields(database, tables.currentText(), list, pickable);
    return true;
}

void dropSelectedField(const QListWidget& list, QLineEdit& box, NoFieldSelected none) {
    const QListWidgetItem* selected = list.currentItem();
    if (selected != nullptr && selected->isSelected()) {
        box.setText(selected->text());
    } else if (none == NoFieldSelected::EmptiesBox) {
        box.setText(QString());
    }
}

void dropFieldsOnClick(const QListWidget& list, std::initializer_list<QLineEdit*> boxes,
                       NoFieldSelected none) {
    for (QLineEdit* box : boxes) {
        ui::onMouseDown(*box, [&list, box, none] {
            dropSelectedField(list, *box, none);
            return false;
        });
    }
}

void explainNoTable(platform::database::Database& database, const QString& table) {
    auto fields = database.fields(table.toStdString());
    if (!fields) {
        ui::msgBox(QString::fromStdString(fields.error()));
    }
}

void explainNoFields(const QString& table) {
    ui::msgBox(QStringLiteral("The table ") + table +
               QStringLiteral(" holds no field that can be chosen here.  Choose another table, "
                              "or close this window to go back and choose another file."));
}

} // namespace tolvane::datasources::forms
