#include "datasources/forms/workbook_preview.h"

#include "platform/ui/control_placement.h"
#include "state/program_state.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace tolvane::datasources::forms {

using ui::placeControl;

WorkbookPreview placeWorkbookPreview(QWidget* form, const char* labelName,
                                     const QString& frameTitle) {
    WorkbookPreview preview{};
    placeControl<QLabel>(form, QString::fromLatin1(labelName), QStringLiteral("File Name"), 240,
                         240, 1200, 285);
    preview.txtFileName = placeControl<QLineEdit>(form, "txtFileName", 1440, 240, 5400, 285);
    preview.txtFileName->setReadOnly(true);
    auto* frame = placeControl<QGroupBox>(form, "Frame3", 240, 660, 6600, 1200);
    frame->setTitle(frameTitle);
    preview.lstRows = placeControl<QListWidget>(frame, "lstRows", 120, 300, 6360, 780);
    return preview;
}

void showPreviewRows(QListWidget& rows) {
    rows.clear();
    for (const std::string& row : state::programState().variable.ExcelPreviewRow) {
        rows.addItem(QString::fromStdString(row));
    }
}

} // namespace tolvane::datasources::forms
