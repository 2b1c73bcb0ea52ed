/*
 * Asks how an Excel sheet is laid out (labels in row one, line numbers in column A) and how large
 * the sample is, next to a preview of its first rows. Each activation restores the default choices
 * and refreshes the preview, so answers do not carry over between showings. OK checks the sample
 * size, marks the form as accepted and hides it; the choices stay in the controls for the caller.
 */
#include "datasources/forms/frmExcel.h"

#include "datasources/forms/caller_file_name.h"
#include "datasources/forms/workbook_preview.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/designed_caption.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/key_filter.h"
#include "platform/ui/message_box.h"
#include "shell/forms/end_program.h"
#include "state/program_state.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace tolvane::datasources::forms {

using ui::placeControl;

TOLVANE_REGISTER_FORM(frmExcel)

frmExcel::frmExcel() {
    setObjectName(QStringLiteral("frmExcel"));
    setWindowTitle(QStringLiteral("Excel Input"));
    ui::resizeTwips(*this, 7200, 6300);

    // The placing helpers build the controls and return pointers to them; the form keeps those it
    // reads or resets later.
    const WorkbookPreview preview =
        placeWorkbookPreview(this, "Label3", QStringLiteral("First 3 Rows of Your Excel File"));
    txtFileName = preview.txtFileName;
    lstRows = preview.lstRows;

    const RowOneOptions rowOne = placeRowOneFrame(this, 240, 1980);
    optNoLabels = rowOne.optNoLabels;
    optLabels = rowOne.optLabels;
    const ColumnAOptions columnA = placeColumnAFrame(this, 3600, 1980);
    optNoLineNumbers = columnA.optNoLineNumbers;
    optLineNumbers = columnA.optLineNumbers;

    placeControl<QLabel>(this, "Label2", QStringLiteral("Sample Size"), 240, 3240, 1200, 285);
    txtSampleSize = placeControl<QLineEdit>(this, "txtSampleSize", 1440, 3240, 1440, 285);
    // Command1_Click counts on this filter when it treats a number that cannot be converted as
    // merely too large.
    ui::installKeyFilter(*txtSampleSize, ui::KeyFilterMode::Digits);

    placeControl<ui::DesignedCaption>(
        this, "Label1",
        QStringLiteral("  NOTES: 1. The data file must begin on the first                        "
                       "   row in column A of your spreadsheet.                  2. There should "
                       "be no blank rows in                               your spreadsheet."),
        240, 3720, 4200, 1200);

    Command1 =
        placeControl<QPushButton>(this, "Command1", QStringLiteral("OK"), 4800, 3720, 1800, 480);
    Command2 =
        placeControl<QPushButton>(this, "Command2", QStringLiteral("EXIT"), 4800, 4440, 1800, 480);
    connect(Command1, &QPushButton::clicked, this, &frmExcel::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmExcel::Command2_Click);
}

void frmExcel::fillDefaults() {
    resetLayoutChoices();
    showPreviewRows(*lstRows);
}

// Labels and line numbers both count as present until the user says otherwise. The sample size has
// no default and must be typed.
void frmExcel::resetLayoutChoices() {
    optLabels->setChecked(true);
    optLineNumbers->setChecked(true);
    txtSampleSize->clear();
}

void frmExcel::Form_Load() {
    fillDefaults();
}

// Clears accepted_ for the new showing, so a result from an earlier OK does not count.
void frmExcel::Form_Activate() {
    fillDefaults();
    accepted_ = false;
    // The workbook its caller named; other callers leave the name shown before.  Only the
    // caller's form is looked at, so no other form is loaded for it.
    const auto caller = state::programState().InputCaller;
    if (caller == state::InputCallerCode::Unrestricted ||
        caller == state::InputCallerCode::VariableSampleSize) {
        txtFileName->setText(
            callerFileName({{state::InputCallerCode::Unrestricted, "frmInputFile"},
                            {state::InputCallerCode::VariableSampleSize, "frmVarSampleSize"}}));
    }
    txtSampleSize->setFocus();
}

void frmExcel::Command1_Click() {
    // Must come before the conversion: an empty text fails to convert too, and would pass below as
    // a very large size.
    if (txtSampleSize->text().isEmpty()) {
        ui::msgBox(QStringLiteral("Specify a sample size."));
        return;
    }
    bool ok = false;
    const qlonglong size = txtSampleSize->text().toLongLong(&ok);
    // Digits only reach the box, so a text that does not convert is a very large size.
    if (ok && size <= 0) {
        // "0" converts to 0 and is refused. A 20-digit "99999999999999999999" is beyond the 64-bit
        // range, so ok is false and the size is accepted.
        ui::msgBox(QStringLiteral("The sample size must be positive."));
        txtSampleSize->clear();
        txtSampleSize->setFocus();
        return;
    }
    accepted_ = true;
    // The hourglass is left on when the form hides, and this form does not set it back.
    ui::setMousePointer(ui::MousePointer::Hourglass);
    ui::forms::hide(*this);
}

void frmExcel::Command2_Click() {
    shell::forms::EndProgram();
}

} // namespace tolvane::datasources::forms
