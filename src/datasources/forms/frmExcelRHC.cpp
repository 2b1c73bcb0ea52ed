/*
 * Shows a short preview of a workbook and asks whether its first row holds labels or data. Loading
 * and activation both go through fillRows, which resets the answer and refills the list;
 * activation also names the file chosen on the input form. OK merely hides the form, so the answer
 * is left in the radio buttons for whoever showed it, while EXIT ends the program.
 */
#include "datasources/forms/frmExcelRHC.h"

#include "datasources/forms/frmRHCinput.h"
#include "datasources/forms/workbook_preview.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "shell/forms/end_program.h"
#include "state/program_state.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace tolvane::datasources::forms {

using ui::placeControl;

TOLVANE_REGISTER_FORM(frmExcelRHC)

frmExcelRHC::frmExcelRHC() {
    setObjectName(QStringLiteral("frmExcelRHC"));
    setWindowTitle(QStringLiteral("Excel Input for RHC Sample Selection"));
    // Without a close button the user is led to OK or EXIT, the two ways out that have handlers
    // here.
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    ui::resizeTwips(*this, 7200, 5400);

    const WorkbookPreview preview = placeWorkbookPreview(
        this, "Label2", QStringLiteral("First 3 Rows of the Excel Spreadsheet"));
    txtFileName = preview.txtFileName;
    lstRows = preview.lstRows;
    // Both options have this frame as parent; Qt makes radio buttons exclusive among siblings, so
    // moving one elsewhere would let both be checked.
    auto* frame1 = placeControl<QGroupBox>(this, "Frame1", 240, 1980, 3960, 1100);
    frame1->setTitle(QStringLiteral("Row 1 in the Excel Spreadsheet"));
    optLabels = placeControl<QRadioButton>(
        frame1, "optLabels", QStringLiteral("Row 1 contains labels."), 120, 300, 3600, 300);
    optNoLabels = placeControl<QRadioButton>(
        frame1, "optNoLabels", QStringLiteral("Row 1 contains data."), 120, 660, 3600, 300);
    auto* notes = placeControl<QLabel>(
        this, "Label1",
        QStringLiteral("NOTES: 1. The input file must begin on the first\nrow in column A of your "
                       "spreadsheet.\n2. There should be no blank rows in\nyour spreadsheet."),
        240, 3240, 4560, 1200);
    notes->setWordWrap(true);
    Command1 =
        placeControl<QPushButton>(this, "Command1", QStringLiteral("OK"), 5040, 3240, 1800, 480);
    Command2 =
        placeControl<QPushButton>(this, "Command2", QStringLiteral("EXIT"), 5040, 3960, 1800, 480);
    connect(Command1, &QPushButton::clicked, this, &frmExcelRHC::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmExcelRHC::Command2_Click);
}

// Needs the controls made by the constructor. Labels are preselected each time, so an earlier "Row
// 1 contains data." does not survive the next activation and must be read before then.
void frmExcelRHC::fillRows() {
    optLabels->setChecked(true);
    showPreviewRows(*lstRows);
}

void frmExcelRHC::Form_Load() {
    fillRows();
}

void frmExcelRHC::Form_Activate() {
    ui::setMousePointer(ui::MousePointer::Arrow);
    fillRows();
    setWindowTitle(QStringLiteral("Excel Input for RHC Sample Selection"));
    if (state::programState().InputCaller == state::InputCallerCode::RhcSampleSelection) {
        txtFileName->setText(ui::forms::get<frmRHCinput>().CommonDialog1->FileName);
    }
}

// The hourglass stays on after the form is hidden; the next Form_Activate sets the arrow again.
void frmExcelRHC::Command1_Click() {
    ui::setMousePointer(ui::MousePointer::Hourglass);
    ui::forms::hide(*this);
}

void frmExcelRHC::Command2_Click() {
    shell::forms::EndProgram();
}

} // namespace tolvane::datasources::forms
