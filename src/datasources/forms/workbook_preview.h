// The parts of the workbook-input dialogs: the file name and a frame showing the first three
// rows of the workbook's sheet, and the frames that say whether row 1 holds labels and column A
// line numbers.
#pragma once

#include "platform/ui/form_controls.h"

#include <QString>

namespace tolvane::datasources::forms {

struct WorkbookPreview {
    QLineEdit* txtFileName; // read-only
    QListWidget* lstRows;   // inside "Frame3"
};

// Makes the "File Name" label (named `labelName`), the file name box and the frame titled
// `frameTitle` with the list of rows.
WorkbookPreview placeWorkbookPreview(QWidget* form, const char* labelName,
                                     const QString& frameTitle);

// The frame "Row 1" (optNoLabels, optLabels) and the frame "Column A" (optNoLineNumbers,
// optLineNumbers), each 3240 x 1100 twips with its top left corner at (left, top).
struct RowOneOptions {
    QRadioButton* optNoLabels;
    QRadioButton* optLabels;
};
struct ColumnAOptions {
    QRadioButton* optNoLineNumbers;
    QRadioButton* optLineNumbers;
};
RowOneOptions placeRowOneFrame(QWidget* form, double left, double top);
ColumnAOptions placeColumnAFrame(QWidget* form, double left, double top);

// Shows the preview rows of the state (rows 1 to 3 of the sheet) in `rows`, emptied first.
void showPreviewRows(QListWidget& rows);

} // namespace tolvane::datasources::forms
