/*
 * Lays out the parts that workbook-input dialogs share and fills the list of preview rows. The
 * place functions create the controls on the caller's form and return pointers to those the caller
 * needs later; the label and the frames are not returned. showPreviewRows reads the rows from the
 * program state, so these must be stored there before it is called.
 */
#include "datasources/forms/workbook_preview.h"

#include "platform/ui/control_placement.h"
#include "platform/ui/wrapping_option_button.h"
#include "state/program_state.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace tolvane::datasources::forms {

using ui::placeControl;

WorkbookPreview placeWorkbookPreview(QWidget* form, const char* labelName,
                                     const QString& frameTitle) {
    WorkbookPreview preview{};
    placeControl<QLabel>(form, QString::fromLatin1(labelName), QStringLiteral("File Name"), 240,
                         240, 1200, 285);
    preview.txtFileName = placeControl<QLineEdit>(form, "txtFileName", 1440, 240, 5400, 285);
    // The user cannot type here, but the program can still set the text.
    preview.txtFileName->setReadOnly(true);
    auto* frame = placeControl<QGroupBox>(form, "Frame3", 240, 660, 6600, 1200);
    frame->setTitle(frameTitle);
    // Placed relative to the frame: 120 + 6360 leaves 120 of its 6600 twips at the right, and 300
    // + 780 leaves 120 of its 1200 below.
    preview.lstRows = placeControl<QListWidget>(frame, "lstRows", 120, 300, 6360, 780);
    return preview;
}

// Qt makes radio buttons with the same parent exclude each other, so giving this pair its own
// frame keeps it independent of the "Column A" pair. Neither button is checked here.
RowOneOptions placeRowOneFrame(QWidget* form, double left, double top) {
    auto* frame = placeControl<QGroupBox>(form, "Frame1", left, top, 3240, 1100);
    frame->setTitle(QStringLiteral("Row 1"));
    return {placeControl<QRadioButton>(frame, "optNoLabels",
                                       QStringLiteral("Row 1 contains sample data."), 120, 300,
                                       3000, 300),
            placeControl<QRadioButton>(frame, "optLabels", QStringLiteral("Row 1 contains labels."),
                                       120, 660, 3000, 300)};
}

// The second button starts at 600, right where the first ends (300 + 300), and its 450 twips end
// at 1050, inside the frame's 1100.
ColumnAOptions placeColumnAFrame(QWidget* form, double left, double top) {
    auto* frame = placeControl<QGroupBox>(form, "Frame2", left, top, 3240, 1100);
    frame->setTitle(QStringLiteral("Column A"));
    return {placeControl<QRadioButton>(frame, "optNoLineNumbers",
                                       QStringLiteral("Column A contains sample data."), 120, 300,
                                       3000, 300),
            // The longer caption takes two lines.
            placeControl<ui::WrappingOptionButton>(
                frame, "optLineNumbers",
                QStringLiteral("Column A contains line numbers (e.g., 1, 2, 3, ...)."), 120, 600,
                3000, 450)};
}

// The list holds copies, so it must be shown again after the state's rows change.
void showPreviewRows(QListWidget& rows) {
    rows.clear();
    for (const std::string& row : state::programState().variable.ExcelPreviewRow) {
        rows.addItem(QString::fromStdString(row));
    }
}

} // namespace tolvane::datasources::forms
