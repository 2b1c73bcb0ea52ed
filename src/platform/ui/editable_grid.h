// The flexible grid of the attribute input forms: rows and columns addressed as the forms have
// always addressed them (row 0 the fixed heading row, column 0 the fixed first column), cells
// that hold text, a heading format string, and the events Click, LeaveCell, LostFocus and
// Scroll.  The grid is never typed into: GridCellEditor floats a text box over the current cell.
#pragma once

#include <QString>
#include <QTableWidget>

class QLineEdit;

namespace tolvane::ui {

class EditableGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit EditableGrid(QWidget* parent = nullptr);

    // Number of rows, the heading row included (at least 1).
    int rows() const;
    void setRows(int rows);
    int cols() const;
    void setCols(int cols);

    // "|"-separated headings; a leading "^" centres a column, "<" aligns it left, ">" right.
    // Each column is made as wide as its heading text, and never narrower than the heading
    // needs to be read in full.
    void setFormatString(const QString& format);

    // The height of every row, the heading row included, in twips (253 unless a design says
    // otherwise: one line of the forms' font with the grid lines).
    void setRowHeightTwips(double twips);
    // The height, in twips, at which the first `rows` rows (the heading row included) show
    // whole inside the grid's frame at its present width, the scroll bars that rows below them
    // or columns beyond its width bring included.
    double twipsToShowRows(int rows) const;
    // Narrows the columns that are wider than their texts (headings and cells), so that the
    // columns fit the grid's present width while its first `shownRows` rows show: headings
    // padded a little wider in this font than in the form's design bring no horizontal scroll
    // bar.  Nothing changes when the columns could only fit by cutting a text.
    void fitColumnsToWidth(int shownRows);
    // How many rows, the heading row included, show whole in the grid's present height when no
    // horizontal scroll bar takes a row's room.
    int rowsShownWhole() const;

    // Text of any cell; row 0 is the heading row.  Out-of-range cells read as empty and are
    // not written.
    QString textMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);

    // The current cell (row >= 1, col >= 1 once a cell has been chosen).
    int row() const;
    int col() const;
    void setCurrentCellAt(int row, int col);
    QString currentText() const { return textMatrix(row(), col()); }
    void setCurrentText(const QString& text) { setTextMatrix(row(), col(), text); }

    // The current cell's rectangle in the coordinates of the grid's parent (the form).
    QRect currentCellRectInParent() const;

signals:
    // A mouse click on a data cell, after it has become the current cell.
    void Click();
    // The current cell is about to move away from (row, col).
    void LeaveCell(int row, int col);
    void LostFocus();
    void Scroll();

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // The room for the columns at the present width while the first `shownRows` rows show.
    int widthForColumns(int shownRows) const;

    void ensureItem(int tableRow, int col);
};

// The data entry through a text box floating over the current cell, shared by every attribute
// grid form.  The form connects the grid's events to its own handlers, which call these.
// An edit runs from a click on a cell to its end (a complete DONE check, a file read, a reset);
// outside an edit the box's leftover text never reaches a cell.
class GridCellEditor {
public:
    // box floats over the grid; parking is where it waits (in the form's coordinates).
    GridCellEditor(EditableGrid* grid, QLineEdit* box, QPoint parking);

    // Click: starts or goes on with the edit; the current cell's text goes into the box, which
    // takes the grid's font and the cell's place and size, is shown and takes the focus.
    void startEdit();
    // LeaveCell: during an edit, a non-empty box text becomes the text of the cell being left
    // (so a cell cannot be emptied through the box).
    void leaveCell(int row, int col);
    // LostFocus of the grid: during an edit, the box text becomes the current cell's text.
    void gridLostFocus();
    // Scroll (and DONE): the box goes to its parking place; the caller hides it when it must.
    void park();
    // DONE: during an edit, a non-empty box text becomes the current cell's text.
    void commitToCurrentCell();
    // Ends the edit and hides the box; its text stays.
    void endEdit();
    bool isEditing() const { return editing_; }

    QLineEdit* box() const { return box_; }

private:
    EditableGrid* grid_;
    QLineEdit* box_;
    QPoint parking_;
    bool editing_ = false;
};

} // namespace tolvane::ui
