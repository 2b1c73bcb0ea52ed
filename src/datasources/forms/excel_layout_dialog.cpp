/*
 * Lays out the "Excel Input" dialogs and fills them when they load or become active. The base
 * constructor places the shared controls from a Design; each derived constructor then adds its
 * own, the row-1 options or the notes. OK only hides the dialog, so the choices remain in its
 * public radio buttons for other code to read. The file name comes from the dialog of an input
 * form, through callerFileName.
 */
#include "datasources/forms/excel_layout_dialog.h"

#include "datasources/forms/caller_file_name.h"
#include "datasources/forms/workbook_preview.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/designed_caption.h"
#include "platform/ui/form_registry.h"
#include "shell/forms/end_program.h"
#include "state/program_state.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace tolvane::datasources::forms {

using state::InputCallerCode;
using ui::placeControl;

TOLVANE_REGISTER_FORM(frmExcelStrat)
TOLVANE_REGISTER_FORM(frmExcel3Stage)

ExcelLayoutDialog::ExcelLayoutDialog(const Design& design) {
    setObjectName(QString::fromLatin1(design.objectName));
    setWindowTitle(QStringLiteral("Excel Input"));
    ui::resizeTwips(*this, design.width, design.height);
    const WorkbookPreview preview = placeWorkbookPreview(this, design.previewLabelName,
                                                         QString::fromLatin1(design.previewTitle));
    txtFileName = preview.txtFileName;
    lstRows = preview.lstRows;
    const ColumnAOptions columnA = placeColumnAFrame(this, design.columnALeft, design.columnATop);
    optNoLineNumbers = columnA.optNoLineNumbers;
    optLineNumbers = columnA.optLineNumbers;
    Command1 = placeControl<QPushButton>(this, "Command1", QStringLiteral("OK"), 1560,
                                         design.buttonsTop, 1800, 480);
    Command2 = placeControl<QPushButton>(this, "Command2", QStringLiteral("EXIT"), 3840,
                                         design.buttonsTop, 1800, 480);
    connect(Command1, &QPushButton::clicked, this, &ExcelLayoutDialog::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &ExcelLayoutDialog::Command2_Click);
}

void ExcelLayoutDialog::Command1_Click() {
    // The hourglass is left on when this handler returns, and neither Form_Activate here sets it
    // back.
    ui::setMousePointer(ui::MousePointer::Hourglass);
    ui::forms::hide(*this);
}

void ExcelLayoutDialog::Command2_Click() {
    shell::forms::EndProgram();
}

// The braces fill Design by position, so its fields and these values must keep the same order. The
// column A frame at 3600, 1980 stands level with the row 1 frame at 240, 1980.
frmExcelStrat::frmExcelStrat()
    : ExcelLayoutDialog({"frmExcelStrat", 7200, 4320, "Label3", "First 3 Rows of Your Excel File",
                         3600, 1980, 3360}) {
    const RowOneOptions rowOne = placeRowOneFrame(this, 240, 1980);
    optNoLabels = rowOne.optNoLabels;
    optLabels = rowOne.optLabels;
}

// Runs on load and on every activation, so an earlier choice of the user is set back to labels and
// line numbers each time.
void frmExcelStrat::showLayoutDefaults() {
    optLabels->setChecked(true);
    optLineNumbers->setChecked(true);
    showPreviewRows(*lstRows);
}

void frmExcelStrat::Form_Load() {
    showLayoutDefaults();
    // Load takes the stratified form's name whoever the caller is; Form_Activate replaces it for
    // the callers it lists.
    txtFileName->setText(callerFileName("frmInputFileStrat"));
}

void frmExcelStrat::Form_Activate() {
    showLayoutDefaults();
    // Other callers leave the name as it was.
    for (const auto& [caller, form] :
         {std::pair{InputCallerCode::Stratified, "frmInputFileStrat"},
          std::pair{InputCallerCode::TwoStage, "frmInputFile2Stage"},
          std::pair{InputCallerCode::RhcTwoStage, "frmInputFileRHC23Stage"},
          std::pair{InputCallerCode::RhcThreeStage, "frmInputFileRHC3Stage"}}) {
        // The callerFileName overload that takes such a list would not do here: it returns an
        // empty name for an unlisted caller, and setting that would wipe the name to be kept.
        if (state::programState().InputCaller == caller) {
            txtFileName->setText(callerFileName(form));
        }
    }
}

frmExcel3Stage::frmExcel3Stage()
    : ExcelLayoutDialog({"frmExcel3Stage", 7200, 4680, "Label2", "Rows 3 - 5 of Your Excel File",
                         240, 1980, 3720}) {
    // The notes fill the right side, where frmExcelStrat has its column A frame, and end at 1980 +
    // 1560 = 3540, above the buttons at 3720. The text has runs of spaces instead of line breaks,
    // so new wording shifts its layout.
    placeControl<ui::DesignedCaption>(
        this, "Label1",
        QStringLiteral("  NOTES: (1)The data file must begin on the first"
                       "                           row in column A of your spreadsheet."
                       "                  (2) There should be no empty rows in"
                       "                             your spreadsheet."
                       "                                                 (3) The cells in"
                       " the row immediately                                following your"
                       " data values must be                           empty."),
        3600, 1980, 3360, 1560);
}

// Unlike frmExcelStrat, this sets no default choice, so the column A option stays as it was.
void frmExcel3Stage::Form_Activate() {
    showPreviewRows(*lstRows);
    txtFileName->setText(callerFileName("frmInputFile3Stage"));
}

} // namespace tolvane::datasources::forms
