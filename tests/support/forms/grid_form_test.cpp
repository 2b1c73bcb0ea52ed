/*
 * Fills grid forms through mouse and key events: clicking a cell must bring up the floating box,
 * which is then emptied and typed into.
 */
#include "support/forms/grid_form_test.h"

#include <QFile>
#include <QTest>

namespace tolvane::testsupport {

void GridFormTest::clickCell(QObject& form, int row, int col) {
    ui::EditableGrid& g = grid(form);
    // Scrolled into view first, because the click needs a point inside the viewport. Row 1 is
    // model row 0; columns are not shifted.
    g.scrollTo(g.model()->index(row - 1, col));
    const QRect rect = g.visualItemRect(g.item(row - 1, col));
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, rect.center());
}

void GridFormTest::typeInCell(QObject& form, int row, int col, const QString& text) {
    clickCell(form, row, col);
    auto& editor = control<QLineEdit>(form, "Text1");
    ASSERT_TRUE(editor.isVisible()) << "no editor on cell " << row << "," << col;
    // Emptied by key press rather than clear(), so the editor's key handling runs.
    editor.selectAll();
    pressKey(editor, Qt::Key_Backspace);
    type(editor, text);
}

void GridFormTest::typeRows(QObject& form, const std::vector<std::array<const char*, 3>>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (int c = 0; c < 3; ++c) {
            typeInCell(form, static_cast<int>(i) + 1, c + 1,
                       QString::fromLatin1(rows[i][static_cast<std::size_t>(c)]));
        }
    }
}

// Unlike enter, this sends no focus-in event.
void GridFormTest::setBox(QObject& form, const char* name, const QString& value) {
    auto& box = control<QLineEdit>(form, QString::fromLatin1(name));
    box.clear();
    type(box, value);
    leave(box);
}

QString GridFormTest::writeFile(const QString& name, const QByteArray& content) {
    const QString path = folder.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    // Written unchanged; the QFile destructor flushes and closes it on return.
    file.write(content);
    return path;
}

} // namespace tolvane::testsupport
