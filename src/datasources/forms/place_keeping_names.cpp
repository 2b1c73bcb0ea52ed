#include "datasources/forms/place_keeping_names.h"

#include "platform/database/names.h"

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
template <typename NameList> void drawWithPlaceKeepingDelegate(NameList& names) {
    if (dynamic_cast<PlaceKeepingDelegate*>(names.itemDelegate()) == nullptr)
        names.setItemDelegate(new PlaceKeepingDelegate(&names));
}

} // namespace

void keepPlacesInSight(QListWidget& names) {
    drawWithPlaceKeepingDelegate(names);
}

// A name is read from its start: a long one keeps its start in sight, in the box once chosen and
// in the list, where a name another's shows as well keeps its place in sight too
// (PlaceKeepingDelegate).
void showNamesFromTheirStart(QComboBox& names) {
    names.view()->setTextElideMode(Qt::ElideRight);
    drawWithPlaceKeepingDelegate(names);
    if (names.property("tolvaneNamesFromStart").toBool())
        return;
    names.setProperty("tolvaneNamesFromStart", true);
    if (names.lineEdit() == nullptr)
        return;
    QObject::connect(&names, &QComboBox::currentIndexChanged, &names, [&names] {
        if (QLineEdit* box = names.lineEdit())
            box->setCursorPosition(0);
    });
}

} // namespace tolvane::datasources::forms
