// The head of the workbook-input dialogs: the file name and a frame showing the first three
// rows of the workbook's sheet.
#pragma once

#include <QString>

class QLineEdit;
class QListWidget;
class QWidget;

namespace tolvane::datasources::forms {

struct WorkbookPreview {
    QLineEdit* txtFileName; // read-only
    QListWidget* lstRows;   // inside "Frame3"
};

// Makes the "File Name" label (named `labelName`), the file name box and the frame titled
// `frameTitle` with the list of rows.
WorkbookPreview placeWorkbookPreview(QWidget* form, const char* labelName,
                                     const QString& frameTitle);

// Shows the preview rows of the state (rows 1 to 3 of the sheet) in `rows`, emptied first.
void showPreviewRows(QListWidget& rows);

} // namespace tolvane::datasources::forms
