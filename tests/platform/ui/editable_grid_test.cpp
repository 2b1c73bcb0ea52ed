/*
 * Drives a grid whose cells are edited through one line edit floating over the current cell. A
 * click on a cell starts an edit, which lays the box over the cell with the cell's text; leaving
 * the cell or taking the focus from the grid calls the editor again, which may write the box back.
 * That write happens only during an edit and only when the box is not empty. The tests send real
 * mouse and key events to a shown form, so the signal wiring is exercised along with the grid and
 * the editor.
 */
#include "platform/ui/editable_grid.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using tolvane::ui::EditableGrid;
using tolvane::ui::GridCellEditor;

namespace {

// A form with a grid, a floating box and another control to take the focus, wired as the
// attribute forms wire them.
struct GridForm {
    // Declared first because the controls below are its children and the editor takes pointers to
    // two of them. Destruction runs the other way, so the editor goes while the grid and the box
    // still exist.
    QWidget form;
    EditableGrid* grid = new EditableGrid(&form);
    QLineEdit* box = new QLineEdit(&form);
    QLineEdit* other = new QLineEdit(&form);
    // The point is where the box rests when parked: inside the 600 by 400 form but clear of the
    // grid, which ends before x = 390.
    GridCellEditor editor{grid, box, QPoint(400, 300)};
    int clicks = 0;

    GridForm() {
        form.resize(600, 400);
        grid->setGeometry(10, 10, 380, 200);
        other->setGeometry(10, 250, 100, 25);
        box->hide();
        // Both counts include the fixed parts: row 0 holds the headings and column 0 the stratum
        // numbers, which leaves rows 1 to 3 and columns 1 to 3 for data.
        grid->setCols(4);
        grid->setRows(4);
        grid->setFormatString("^ Stratum |^ Universe Size |^ Sample Size |^Number with "
                              "Characteristic of Interest");
        for (int h = 1; h <= 3; ++h) {
            grid->setTextMatrix(h, 0, QString::number(h));
        }
        // Counted as well as handled, so that a test can tell a click that was reported from one
        // the grid ignored.
        QObject::connect(grid, &EditableGrid::Click, [this] {
            ++clicks;
            editor.startEdit();
        });
        QObject::connect(grid, &EditableGrid::LeaveCell,
                         [this](int row, int col) { editor.leaveCell(row, col); });
        QObject::connect(grid, &EditableGrid::LostFocus, [this] { editor.gridLostFocus(); });
        // The form has to be shown and active, or the box could not take the focus. The check is
        // an EXPECT because the ASSERT macros return a value-less result, which a constructor does
        // not allow.
        form.show();
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    // Rows are counted as in textMatrix, with the headings as row 0. The model holds no heading
    // row, so row 1 is model row 0, while columns are the same in both.
    void clickCell(int row, int col) {
        // Scrolling comes first because the rectangle taken next depends on the scroll position,
        // and a click has to land in the visible part.
        grid->scrollTo(grid->model()->index(row - 1, col));
        const QRect rect = grid->visualItemRect(grid->item(row - 1, col));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rect.center());
    }
};

} // namespace

TEST(EditableGrid, HeadingsFixedColumnAndCells) {
    GridForm f;
    EXPECT_EQ(f.grid->rows(), 4);
    EXPECT_EQ(f.grid->cols(), 4);
    // The "^" is taken off as a mark of the format, but the spaces around the heading are kept as
    // part of its text.
    EXPECT_EQ(f.grid->textMatrix(0, 1), " Universe Size ");
    EXPECT_EQ(f.grid->textMatrix(2, 0), "2");
    f.grid->setTextMatrix(3, 2, "150");
    EXPECT_EQ(f.grid->textMatrix(3, 2), "150");
    // Fewer rows keep the text of the rows that stay.
    f.grid->setRows(3);
    EXPECT_EQ(f.grid->textMatrix(2, 0), "2");
    // With three rows the last one is row 2; reading beyond it gives an empty text.
    EXPECT_EQ(f.grid->textMatrix(3, 2), "");
}

TEST(EditableGrid, TheBoxFloatsOverTheClickedCell) {
    GridForm f;
    f.grid->setTextMatrix(1, 1, "1,000");
    f.clickCell(1, 1);
    EXPECT_EQ(f.clicks, 1);
    EXPECT_TRUE(f.box->isVisible());
    EXPECT_EQ(f.box->text(), "1,000");
    // The box is a child of the form, not of the grid, so the cell's rectangle has to be in the
    // form's coordinates.
    EXPECT_EQ(f.box->geometry(), f.grid->currentCellRectInParent());
    EXPECT_TRUE(f.box->hasFocus());
    EXPECT_TRUE(f.editor.isEditing());
}

TEST(EditableGrid, TypedTextReachesTheCellLeft) {
    GridForm f;
    f.clickCell(1, 1);
    QTest::keyClicks(f.box, "40");
    // Clicking another cell is what stores "40": the cell being left gets the text before the box
    // takes over the new cell, which is empty.
    f.clickCell(2, 2);
    EXPECT_EQ(f.grid->textMatrix(1, 1), "40");
    EXPECT_EQ(f.grid->row(), 2);
    EXPECT_EQ(f.grid->col(), 2);
    EXPECT_EQ(f.box->text(), "");
}

TEST(EditableGrid, AnEmptiedBoxDoesNotEmptyTheCell) {
    GridForm f;
    f.grid->setTextMatrix(1, 1, "500");
    f.clickCell(1, 1);
    f.box->clear();
    f.clickCell(1, 2);
    EXPECT_EQ(f.grid->textMatrix(1, 1), "500");
}

TEST(EditableGrid, OutsideAnEditLeftoverTextNeverReachesACell) {
    GridForm f;
    f.grid->setTextMatrix(1, 1, "500");
    f.grid->setTextMatrix(2, 1, "700");
    f.clickCell(1, 1);
    QTest::keyClicks(f.box, "9");
    // Committing writes "500" with the typed "9" after it, "5009", and endEdit then closes the
    // edit without emptying the box.
    f.editor.commitToCurrentCell();
    f.editor.endEdit();
    EXPECT_EQ(f.grid->textMatrix(1, 1), "5009");
    // The box keeps "5009"; the grid moving and losing the focus must not copy it anywhere.
    f.grid->setFocus();
    // Moves the current cell and then the focus, the two events wired to the editor. With no edit
    // open neither may write, so row 2 keeps "700".
    f.grid->setCurrentCellAt(2, 1);
    f.other->setFocus();
    EXPECT_EQ(f.grid->textMatrix(1, 1), "5009");
    EXPECT_EQ(f.grid->textMatrix(2, 1), "700");
}

TEST(EditableGrid, TheFixedColumnIsNeverTheCurrentCell) {
    GridForm f;
    f.clickCell(2, 1);
    // Model row 0, column 0 is the first stratum number. The click on it must neither move the
    // current cell from row 2, column 1 nor count as a second click.
    const QRect fixed = f.grid->visualItemRect(f.grid->item(0, 0));
    QTest::mouseClick(f.grid->viewport(), Qt::LeftButton, {}, fixed.center());
    EXPECT_EQ(f.grid->row(), 2);
    EXPECT_EQ(f.grid->col(), 1);
    EXPECT_EQ(f.clicks, 1);
}

TEST(EditableGrid, ScrollingIsReported) {
    GridForm f;
    // Sixty rows do not fit in a grid 200 pixels high, so going to the bottom really scrolls.
    f.grid->setRows(60);
    int scrolls = 0;
    QObject::connect(f.grid, &EditableGrid::Scroll, [&scrolls] { ++scrolls; });
    f.grid->scrollToBottom();
    EXPECT_GT(scrolls, 0);
    f.editor.park();
    EXPECT_EQ(f.box->pos(), QPoint(400, 300));
}
