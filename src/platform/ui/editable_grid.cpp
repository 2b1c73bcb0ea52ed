/*
 * Presents a QTableWidget as a grid with heading row 0 and fixed column 0, and edits its cells
 * through a separate text box. Grid row r is table row r - 1, while the heading lives in the
 * horizontal header. Pressing another cell raises LeaveCell, on which a form can store the box's
 * text in the old cell; the click then raises Click, on which startEdit loads the new one. Column
 * fitting measures the texts present, so headings and cells must be filled first.
 */
#include "platform/ui/editable_grid.h"

#include "platform/ui/twips.h"

#include <algorithm>

#include <QFocusEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QVariant>

namespace tolvane::ui {

namespace {

constexpr double kDesignRowHeightTwips = 253;
// A heading's text as the format string gave it, blanks included.
constexpr int kDesignTextRole = Qt::UserRole + 1;

} // namespace

EditableGrid::EditableGrid(QWidget* parent) : QTableWidget(parent) {
    verticalHeader()->hide();
    setRowHeightTwips(kDesignRowHeightTwips);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false);
    // cellClicked comes on the release, when the press has already made the cell current, so
    // startEdit can rely on the current cell.
    connect(this, &QTableWidget::cellClicked, this, [this](int, int col) {
        if (col >= 1) {
            emit Click();
        }
    });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { emit Scroll(); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { emit Scroll(); });
}

int EditableGrid::rows() const {
    return rowCount() + 1;
}

void EditableGrid::setRows(int rows) {
    // The heading is not a table row: setRows(5) makes 4 table rows, and 1 or less leaves only the
    // heading.
    const int tableRows = rows < 1 ? 0 : rows - 1;
    setRowCount(tableRows);
    for (int r = 0; r < tableRows; ++r) {
        for (int c = 0; c < columnCount(); ++c) {
            ensureItem(r, c);
        }
    }
}

int EditableGrid::cols() const {
    return columnCount();
}

void EditableGrid::setCols(int cols) {
    setColumnCount(cols);
    // The row count stays the same; this call only fills the new columns with cell items.
    setRows(rows());
}

void EditableGrid::ensureItem(int tableRow, int col) {
    if (item(tableRow, col) != nullptr) {
        return;
    }
    auto* cell = new QTableWidgetItem();
    if (col == 0) {
        // The fixed first column cannot be chosen and looks like a heading.
        cell->setFlags(Qt::ItemIsEnabled);
        cell->setBackground(palette().button());
        cell->setTextAlignment(Qt::AlignCenter);
    } else {
        cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        const QTableWidgetItem* heading = horizontalHeaderItem(col);
        cell->setTextAlignment(heading != nullptr
                                   ? Qt::Alignment::fromInt(heading->textAlignment())
                                   : Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    }
    setItem(tableRow, col, cell);
}

void EditableGrid::setRowHeightTwips(double twips) {
    const int pixels = twipsToPixels(twips);
    // Lets rows be lower than the smallest height the style would allow.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(pixels);
    horizontalHeader()->setFixedHeight(pixels);
}

int EditableGrid::widthForColumns(int shownRows) const {
    // Rows below those shown bring a vertical scroll bar, which narrows the room.
    const bool scrollsDown = rows() > shownRows;
    return width() - 2 * frameWidth() - (scrollsDown ? verticalScrollBar()->sizeHint().width() : 0);
}

void EditableGrid::fitColumnsToWidth(int shownRows) {
    int excess = horizontalHeader()->length() - widthForColumns(shownRows);
    // The room a column has beyond its widest text, heading and cells alike.
    const auto spare = [this](int c) {
        const int needed = std::max(sizeHintForColumn(c), horizontalHeader()->sectionSizeHint(c));
        return std::max(0, columnWidth(c) - needed);
    };
    int total = 0;
    for (int c = 0; c < columnCount(); ++c) {
        total += spare(c);
    }
    // The loop ends only because of this check: with excess at most total, some column has room on
    // every turn. For an excess of 30 and spares of 25 and 10, it takes 25 from the first and 5
    // from the second.
    if (excess <= 0 || excess > total) {
        return; // fits already, or cannot without cutting a text
    }
    // Taken from the columns with the most room first.
    while (excess > 0) {
        int roomiest = 0;
        for (int c = 1; c < columnCount(); ++c) {
            if (spare(c) > spare(roomiest)) {
                roomiest = c;
            }
        }
        const int taken = std::min(excess, spare(roomiest));
        setColumnWidth(roomiest, columnWidth(roomiest) - taken);
        excess -= taken;
    }
}

int EditableGrid::rowsShownWhole() const {
    // isHidden rather than isVisible, which is also false for a heading whose form is not shown
    // yet.
    const int heading = horizontalHeader()->isHidden() ? 0 : horizontalHeader()->height();
    const int room = height() - 2 * frameWidth() - heading;
    // The leading 1 is the heading. With 178 pixels of room and rows of 20, 8 whole rows fit and
    // the result is 9.
    return 1 + std::max(0, room / std::max(1, verticalHeader()->defaultSectionSize()));
}

double EditableGrid::twipsToShowRows(int rows) const {
    const int heading = horizontalHeader()->isHidden() ? 0 : horizontalHeader()->height();
    const int tableRows = std::max(0, rows - 1);
    // Columns wider than the room bring a horizontal scroll bar, which takes a row's room.
    const bool scrollsAcross = horizontalHeader()->length() > widthForColumns(rows);
    const int scrollBar = scrollsAcross ? horizontalScrollBar()->sizeHint().height() : 0;
    return pixelsToTwips(heading + tableRows * verticalHeader()->defaultSectionSize() + scrollBar +
                         2 * frameWidth());
}

void EditableGrid::setFormatString(const QString& format) {
    const QStringList sections = format.split('|');
    // Only ever adds columns; those beyond the format's last section keep their headings and
    // widths.
    if (columnCount() < sections.size()) {
        setColumnCount(static_cast<int>(sections.size()));
    }
    const QFontMetrics metrics(horizontalHeader()->font());
    // A heading is drawn inside the style's margins and the grid line.
    const int margins = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this) + 2;
    for (int c = 0; c < sections.size(); ++c) {
        QString text = sections[c];
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
        if (text.startsWith('^')) {
            alignment = Qt::AlignCenter;
            text.remove(0, 1);
        } else if (text.startsWith('>')) {
            alignment = Qt::AlignRight | Qt::AlignVCenter;
            text.remove(0, 1);
        } else if (text.startsWith('<')) {
            text.remove(0, 1);
        }
        // The heading shows its words; the blanks around them stand for the room the design
        // gives them, and the heading's text keeps them.
        auto* heading = new QTableWidgetItem(text.trimmed());
        heading->setData(kDesignTextRole, text);
        heading->setTextAlignment(alignment);
        setHorizontalHeaderItem(c, heading);
        // The padded text sets the width unless its blanks are too few for the margins. At 50
        // pixels padded, 30 trimmed and margins of 10, the column gets 50; at 32 padded it gets
        // 40.
        setColumnWidth(c, qMax(metrics.horizontalAdvance(text),
                               metrics.horizontalAdvance(text.trimmed()) + margins));
        for (int r = 0; r < rowCount(); ++r) {
            ensureItem(r, c);
            // Cells that existed before keep their old alignment unless it is set here; column 0
            // stays centred.
            if (c > 0) {
                item(r, c)->setTextAlignment(alignment);
            }
        }
    }
}

QString EditableGrid::textMatrix(int row, int col) const {
    // row may equal rowCount(), since the heading shifts the numbering: 3 table rows give valid
    // rows 0 to 3.
    if (col < 0 || col >= columnCount() || row < 0 || row > rowCount()) {
        return {};
    }
    if (row == 0) {
        const QTableWidgetItem* heading = horizontalHeaderItem(col);
        if (heading == nullptr) {
            return {};
        }
        const QVariant design = heading->data(kDesignTextRole);
        return design.isValid() ? design.toString() : heading->text();
    }
    const QTableWidgetItem* cell = item(row - 1, col);
    return cell != nullptr ? cell->text() : QString();
}

void EditableGrid::setTextMatrix(int row, int col, const QString& text) {
    if (col < 0 || col >= columnCount() || row < 0 || row > rowCount()) {
        return;
    }
    if (row == 0) {
        if (horizontalHeaderItem(col) == nullptr) {
            setHorizontalHeaderItem(col, new QTableWidgetItem());
        }
        // Without clearing the design text, textMatrix would go on returning the old heading.
        horizontalHeaderItem(col)->setData(kDesignTextRole, QVariant());
        horizontalHeaderItem(col)->setText(text);
        return;
    }
    ensureItem(row - 1, col);
    item(row - 1, col)->setText(text);
}

// With no current cell this gives 0 and col() gives -1, so currentText() reads as empty and
// setCurrentText() writes nothing.
int EditableGrid::row() const {
    return currentRow() + 1;
}

int EditableGrid::col() const {
    return currentColumn();
}

void EditableGrid::setCurrentCellAt(int row, int col) {
    if (row >= 1 && row <= rowCount() && col >= 1 && col < columnCount()) {
        setCurrentCell(row - 1, col);
    }
}

QRect EditableGrid::currentCellRectInParent() const {
    const QTableWidgetItem* cell = currentItem();
    if (cell == nullptr) {
        return {};
    }
    const QRect inViewport = visualItemRect(cell);
    // The item's rectangle is relative to the viewport, which lies inside the frame and below the
    // heading. The grid must have a parent widget.
    const QPoint topLeft = viewport()->mapTo(parentWidget(), inViewport.topLeft());
    return {topLeft, inViewport.size()};
}

// The selection model already holds the new cell here, so row() and col() no longer name the old
// one; handlers must use the signal's arguments. The first cell chosen raises no LeaveCell, as
// nothing was current before it.
void EditableGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    // Raised before the handlers of the new cell run, naming the cell that is left.
    if (previous.isValid() && previous != current) {
        emit LeaveCell(previous.row() + 1, previous.column());
    }
    QTableWidget::currentChanged(current, previous);
}

void EditableGrid::mousePressEvent(QMouseEvent* event) {
    // The fixed first column never becomes the current cell.
    const QModelIndex index = indexAt(event->position().toPoint());
    // Skipping the base class leaves the current cell and the selection as they were, so no
    // LeaveCell is raised either.
    if (index.isValid() && index.column() == 0) {
        setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    QTableWidget::mousePressEvent(event);
}

void EditableGrid::focusOutEvent(QFocusEvent* event) {
    QTableWidget::focusOutEvent(event);
    emit LostFocus();
}

// Neither widget is owned here; both must outlive the editor.
GridCellEditor::GridCellEditor(EditableGrid* grid, QLineEdit* box, QPoint parking)
    : grid_(grid), box_(box), parking_(parking) {}

void GridCellEditor::startEdit() {
    editing_ = true;
    // Loaded before the focus moves: hide() and setFocus() can take the focus from the grid, and
    // gridLostFocus then writes the box's text to the current cell. A text left from the previous
    // cell would overwrite the new one.
    box_->setText(grid_->currentText());
    box_->hide();
    box_->setFont(grid_->font());
    // The rectangle is in the coordinates of the grid's parent, so the box must be a child of that
    // same parent.
    box_->setGeometry(grid_->currentCellRectInParent());
    box_->setText(grid_->currentText());
    box_->show();
    box_->raise();
    box_->setFocus();
}

void GridCellEditor::leaveCell(int row, int col) {
    // Takes the position from the signal, because the grid's current cell is already the next one.
    if (editing_ && !box_->text().isEmpty()) {
        grid_->setTextMatrix(row, col, box_->text());
    }
}

void GridCellEditor::gridLostFocus() {
    // An empty box text is written too, unlike in leaveCell and commitToCurrentCell.
    if (editing_) {
        grid_->setCurrentText(box_->text());
    }
}

void GridCellEditor::park() {
    // Only moves the box: it stays visible, and the edit goes on with its text.
    box_->move(parking_);
}

void GridCellEditor::commitToCurrentCell() {
    if (editing_ && !box_->text().isEmpty()) {
        grid_->setCurrentText(box_->text());
    }
}

void GridCellEditor::endEdit() {
    // Cleared before hiding, so that a focus change caused by hide() finds no edit running and
    // writes nothing.
    editing_ = false;
    box_->hide();
}

} // namespace tolvane::ui
