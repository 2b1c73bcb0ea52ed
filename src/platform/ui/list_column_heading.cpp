/*
 * Draws the word groups of a caption over the columns of a list. setColumns() stores the list and
 * its columns and asks for a repaint whenever the list scrolls sideways. paintEvent() takes the
 * words from pieces() and their places from pieceRects(), which measures the columns in the list's
 * font and the words in the label's own. Places are worked out afresh at each paint, so nothing
 * has to be invalidated when the caption or a font changes.
 */
#include "platform/ui/list_column_heading.h"

#include "platform/ui/twips.h"

#include <QFontMetricsF>
#include <QListWidget>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace tolvane::ui {

ListColumnHeading::ListColumnHeading(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
}

void ListColumnHeading::setColumns(QListWidget& list, std::vector<ListColumn> columns) {
    list_ = &list;
    columns_ = std::move(columns);
    // The headings follow the list when it scrolls sideways.
    connect(list.horizontalScrollBar(), &QScrollBar::valueChanged, this,
            qOverload<>(&QWidget::update));
    update();
}

QStringList ListColumnHeading::pieces() const {
    QStringList result;
    // A single blank stays inside its piece: "Book Value   Audit" gives "Book Value" and "Audit".
    for (const QString& piece :
         text().split(QRegularExpression(QStringLiteral(" {2,}")), Qt::SkipEmptyParts)) {
        if (!piece.trimmed().isEmpty()) {
            result << piece.trimmed();
        }
    }
    return result;
}

std::vector<QRect> ListColumnHeading::pieceRects() const {
    std::vector<QRect> rects;
    const QStringList words = pieces();
    // Also covers a list already deleted, since list_ is a QPointer; paintEvent() then draws no
    // words.
    if (list_ == nullptr || columns_.empty()) {
        return rects;
    }
    // Where the list's first character stands, in this label's coordinates: the item's place
    // in the viewport, then the margin the item view keeps before its text.
    QWidget* viewport = list_->viewport();
    // The label and the list must lie in the same window, as the position is mapped up to it and
    // down again.
    const QWidget* top = window();
    // Stands in for the item's place while the list is empty; visualItemRect() already includes
    // the scroll offset.
    int itemLeft = list_->spacing() - list_->horizontalScrollBar()->value();
    if (list_->count() > 0) {
        itemLeft = list_->visualItemRect(list_->item(0)).left();
    }
    const int textMargin =
        list_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list_) + 1;
    const double origin = mapFrom(top, viewport->mapTo(top, QPoint(itemLeft + textMargin, 0))).x();
    const QFontMetricsF listMetrics(list_->font());
    const auto at = [&](int characters) {
        return origin + listMetrics.horizontalAdvance(QString(characters, QLatin1Char('0')));
    };

    const QFontMetrics metrics(font());
    const std::size_t count =
        std::min<std::size_t>(static_cast<std::size_t>(words.size()), columns_.size());
    // Pairs from the right: two words over five columns take columns 3 and 4, counted from 0. With
    // more words than columns the leading words are left out.
    const std::size_t firstColumn = columns_.size() - count;
    // A heading wider than its column moves right, two blanks clear of the heading before it,
    // and so still stands over its column's figures; the first never starts before the list's
    // text.
    const int separation = metrics.horizontalAdvance(QStringLiteral("  "));
    int earliest = static_cast<int>(std::lround(origin));
    for (std::size_t i = 0; i < count; ++i) {
        const QString& word = words[static_cast<qsizetype>(words.size() - count + i)];
        const ListColumn& column = columns_[firstColumn + i];
        const int width = metrics.horizontalAdvance(word);
        // With characters 8 pixels wide and origin 5, a right-aligned column with first 10 and
        // width 8 ends at 5 + 18 * 8 = 149, so a heading 30 wide starts at 119. If the one before
        // it ends at 140 and two blanks take 8, it starts at 148 instead.
        const int aligned =
            column.rightAligned
                ? static_cast<int>(std::lround(at(column.first + column.width))) - width
                : static_cast<int>(std::lround(at(column.first)));
        const int left = std::max(aligned, earliest);
        rects.emplace_back(left, 0, width, height());
        earliest = left + width + separation;
    }
    return rects;
}

// Leaves out QLabel's own painting, which would draw the caption with its designed spacing
// underneath.
void ListColumnHeading::paintEvent(QPaintEvent* event) {
    (void)event;
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    const QStringList words = pieces();
    const std::vector<QRect> rects = pieceRects();
    const qsizetype skipped = words.size() - static_cast<qsizetype>(rects.size());
    for (std::size_t i = 0; i < rects.size(); ++i) {
        painter.drawText(rects[i], Qt::AlignLeft | Qt::AlignVCenter,
                         words[skipped + static_cast<qsizetype>(i)]);
    }
}

// The parent owns the label, which draws no words until setColumns() is called.
ListColumnHeading* placeListColumnHeading(QWidget* parent, const QString& name, double left,
                                          double top, double width, double height) {
    auto* heading = new ListColumnHeading(parent);
    heading->setObjectName(name);
    setGeometryTwips(*heading, left, top, width, height);
    return heading;
}

} // namespace tolvane::ui
