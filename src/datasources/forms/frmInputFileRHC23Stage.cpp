/*
 * Asks for the data and unit sources of an RHC appraisal and passes control back to the computing
 * form that InputCaller names. Each format option resets the form to its first button.
 * Command1_Click then either finishes the job, for a database or workbook that holds everything,
 * or reveals cmdpuread for a separate text file of units. Paths stay in the two dialogs, while
 * chosen flags and table names go to programState().rhc. InputCaller must be set before the form
 * is activated, since the captions and caller() depend on it.
 */
#include "datasources/forms/frmInputFileRHC23Stage.h"

#include "datasources/forms/data_file_kind.h"
#include "datasources/forms/data_source_caller.h"
#include "datasources/forms/frmAccessRHC23Stage.h"
#include "datasources/forms/picker_steps.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/colors.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/message_box.h"
#include "shell/forms/user_guide_help.h"
#include "state/program_state.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tolvane::datasources::forms {

using state::InputCallerCode;
using ui::placeControl;

TOLVANE_REGISTER_FORM(frmInputFileRHC23Stage)

frmInputFileRHC23Stage::frmInputFileRHC23Stage() {
    setObjectName(QStringLiteral("frmInputFileRHC23Stage"));
    setWindowTitle(QStringLiteral("Two-Stage RHC Appraisal File Information"));
    ui::resizeTwips(*this, 7080, 3840);

    Frame1 = placeControl<QGroupBox>(this, "Frame1", 240, 240, 3480, 1680);
    Frame1->setTitle(QStringLiteral("Data File Format"));
    optDisk = placeControl<QRadioButton>(Frame1, "optDisk", QStringLiteral("Text Files"), 120, 360,
                                         3240, 300);
    optAccess = placeControl<QRadioButton>(
        Frame1, "optAccess", QStringLiteral("Access File (.MDB)"), 120, 780, 3240, 300);
    optExcel = placeControl<QRadioButton>(Frame1, "optExcel", QStringLiteral("Excel File (.XLS) "),
                                          120, 1200, 3240, 300);

    Label1 =
        placeControl<QLabel>(this, "Label1", QString(11, QLatin1Char(' ')), 3960, 360, 2880, 735);
    ui::setBackColor(*Label1, ui::FileStepLabelColor);
    Command1 = placeControl<QPushButton>(this, "Command1", QStringLiteral("Open Data File"), 4080,
                                         480, 2640, 480);
    lblpuread = placeControl<QLabel>(this, "lblpuread", QString(), 3960, 1200, 2880, 735);
    ui::setBackColor(*lblpuread, ui::FileStepLabelColor);
    cmdpuread = placeControl<QPushButton>(
        this, "cmdpuread", QStringLiteral("Open Primary Unit File"), 4080, 1320, 2640, 480);
    cmdHELP =
        placeControl<QPushButton>(this, "cmdHELP", QStringLiteral("HELP"), 720, 2760, 1680, 480);
    ui::setBackColor(*cmdHELP, ui::HelpButtonColor);
    CommonDialog1 = new ui::CommonDialog(this, QStringLiteral("CommonDialog1"));
    CommonDialog2 = new ui::CommonDialog(this, QStringLiteral("CommonDialog2"));
    Label1->lower();
    lblpuread->lower();

    // toggled fires both for the option that gains the mark and for the one that loses it, so the
    // test keeps only the gain. Unlike clicked, it also fires on setChecked.
    connect(optDisk, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            optDisk_Click();
        }
    });
    connect(optAccess, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            optAccess_Click();
        }
    });
    connect(optExcel, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            optExcel_Click();
        }
    });
    // Command1_Click and cmdpuread_Click are virtual, so these connections reach the overrides of
    // a derived form without being made again.
    connect(Command1, &QPushButton::clicked, this, &frmInputFileRHC23Stage::Command1_Click);
    connect(cmdpuread, &QPushButton::clicked, this, &frmInputFileRHC23Stage::cmdpuread_Click);
    connect(cmdHELP, &QPushButton::clicked, this, &frmInputFileRHC23Stage::cmdHELP_Click);
}

void frmInputFileRHC23Stage::Form_Load() {
    lblpuread->setVisible(false);
    cmdpuread->setVisible(false);
    optDisk->setChecked(true);
    // setChecked emits nothing if the option is already marked, so the handler is called outright
    // to reset the buttons. When the mark does change it runs twice, with the same result.
    optDisk_Click();
}

void frmInputFileRHC23Stage::Form_Activate() {
    switch (state::programState().InputCaller) {
    case InputCallerCode::RhcTwoStage:
        setWindowTitle(QStringLiteral("Two-Stage RHC Appraisal File Information"));
        Frame1->setTitle(QStringLiteral("Format of Data File and P.U. File"));
        cmdpuread->setText(QStringLiteral("Open Primary Unit File"));
        break;
    case InputCallerCode::RhcThreeStage:
        setWindowTitle(QStringLiteral("Three-Stage RHC Appraisal File Information"));
        Frame1->setTitle(QStringLiteral("Format of Data File and P.U. / S.U. File"));
        cmdpuread->setText(QStringLiteral("Open P.U./S.U. File"));
        break;
    default:
        break;
    }
    // Each activation takes the unit step away again; Command1_Click brings it back for text
    // files.
    lblpuread->setVisible(false);
    cmdpuread->setVisible(false);
}

// Returns the form to its first step. Because the unit button is hidden here, a change of format
// means going through Command1 again before a unit file can be opened.
void frmInputFileRHC23Stage::showSourceButton(const QString& caption) {
    Command1->setText(caption);
    Command1->setVisible(true);
    Label1->setVisible(true);
    lblpuread->setVisible(false);
    cmdpuread->setVisible(false);
}

void frmInputFileRHC23Stage::optDisk_Click() {
    showSourceButton(QStringLiteral("Open data file"));
}

void frmInputFileRHC23Stage::optAccess_Click() {
    showSourceButton(QStringLiteral("Open Access database"));
}

void frmInputFileRHC23Stage::optExcel_Click() {
    showSourceButton(QStringLiteral("Open Excel spreadsheet"));
}

// Any other code gives nullptr instead of a form that did not open this one. InputCaller is read
// afresh at each call.
DataSourceCaller* frmInputFileRHC23Stage::caller() const {
    const auto code = state::programState().InputCaller;
    if (code != InputCallerCode::RhcTwoStage && code != InputCallerCode::RhcThreeStage) {
        return nullptr;
    }
    return dataSourceCaller(code);
}

void frmInputFileRHC23Stage::Command1_Click() {
    auto& rhc = state::programState().rhc;
    setDataFileFilter(*CommonDialog1, *optDisk, *optAccess, *optExcel);
    CommonDialog1->FileName.clear();
    CommonDialog1->ShowOpen();
    // Text is the only format with a second file. The button appears even after Cancel;
    // cmdpuread_Click then refuses, as DataFileChosen is false.
    if (optDisk->isChecked()) {
        lblpuread->setVisible(true);
        cmdpuread->setVisible(true);
    }
    rhc.DataFileChosen = !CommonDialog1->FileName.isEmpty();
    DataSourceCaller* computingForm = caller();
    if (computingForm != nullptr) {
        computingForm->setDataFormatChoiceShown(true);
    }
    // The order of the tests matters. Access with Cancel: DataFileChosen is false, accessStep is
    // skipped and the form hands back with no file. Access with a file but a closed picker:
    // accessStep returns false and the form stays open for another try.
    if (optAccess->isChecked() && rhc.DataFileChosen && !accessStep()) {
        return;
    }
    if (computingForm != nullptr) {
        computingForm->showContinueStep();
    }
    if (!optDisk->isChecked()) {
        handBack();
    }
}

void frmInputFileRHC23Stage::cmdpuread_Click() {
    auto& rhc = state::programState().rhc;
    setDataFileFilter(*CommonDialog2, *optDisk, *optAccess, *optExcel);
    // Cleared before the check below, so leaving early cannot keep a unit file of an earlier round
    // marked as chosen.
    rhc.UniverseFileChosen = false;
    CommonDialog2->FileName.clear();
    if (!rhc.DataFileChosen) {
        if (optDisk->isChecked()) {
            ui::msgBox(QStringLiteral("You did not specify a data file."));
        }
        return;
    }
    CommonDialog2->ShowOpen();
    rhc.UniverseFileChosen = !CommonDialog2->FileName.isEmpty();
    handBack();
}

// One database supplies both tables. Their names are stored only after a choice, so a closed
// picker changes neither. The role texts go by position: exam, aud, diff.
bool frmInputFileRHC23Stage::accessStep() {
    auto& state = state::programState();
    if (!databaseOpensForPicker(CommonDialog1->FileName)) {
        return false;
    }
    auto& picker = ui::forms::get<frmAccessRHC23Stage>();
    ui::forms::showModal(picker);
    if (picker.closedWithoutChoice()) {
        return false;
    }
    state.rhc.UniverseTableName = picker.cboUnivTblNames->currentText().toStdString();
    state.rhc.DataTableName = picker.cboTblNames->currentText().toStdString();
    takeDataFormatFromRoles(caller(), {picker.txtexam->text().toStdString(),
                                       picker.txtaud->text().toStdString(),
                                       picker.txtdiff->text().toStdString()});
    return true;
}

// Calls showContinueStep although Command1_Click has done so: the Command1_Click of the derived
// form does not, and depends on this call.
void frmInputFileRHC23Stage::handBack() {
    ui::setMousePointer(ui::MousePointer::Arrow);
    ui::forms::hide(*this);
    if (auto* computingForm = caller()) {
        computingForm->showContinueStep();
        computingForm->showCallerForm();
    }
}

void frmInputFileRHC23Stage::cmdHELP_Click() {
    shell::forms::UserGuideHelp();
}

} // namespace tolvane::datasources::forms
