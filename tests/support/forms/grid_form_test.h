// Form tests of the forms that take their data in a grid (MSFlexGrid1, edited through the
// floating box Text1) and read or write data files: the cells clicked and typed as the user does,
// the boxes read by name, and a folder for the files a test writes.
#pragma once

#include "platform/ui/editable_grid.h"
#include "support/forms/form_test.h"

#include <QByteArray>
#include <QLineEdit>
#include <QString>
#include <QTemporaryDir>

#include <array>
#include <vector>

namespace tolvane::testsupport {

class GridFormTest : public FormTest {
protected:
    ui::EditableGrid& grid(QObject& form) { return control<ui::EditableGrid>(form, "MSFlexGrid1"); }

    // Clicks a cell of the grid (row 1 is the first under the headings).
    void clickCell(QObject& form, int row, int col);
    // Clicks a cell and types into the floating editor, over what it held.
    void typeInCell(QObject& form, int row, int col, const QString& text);
    // Types rows of three cells (columns 1 to 3) from the first row on.
    void typeRows(QObject& form, const std::vector<std::array<const char*, 3>>& rows);

    // Fills a box by name: the old text cleared, the keys typed, the focus taken away.
    void setBox(QObject& form, const char* name, const QString& value);
    QString text(QObject& form, const char* name) {
        return control<QLineEdit>(form, QString::fromLatin1(name)).text();
    }
    bool shown(QObject& form, const char* name) {
        return control<QWidget>(form, QString::fromLatin1(name)).isVisible();
    }

    // A file of the test's own in `folder`.
    QString writeFile(const QString& name, const QByteArray& content);

    QTemporaryDir folder;
};

} // namespace tolvane::testsupport
