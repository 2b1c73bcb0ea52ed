/*
 * Walks the user through naming the sources of a three-stage appraisal, revealing buttons as the
 * steps are done. The marked format sets the path: text files go through Command3, Command1 and
 * Command2 in that order, while a database or workbook needs only Command1. Each step leaves its
 * path in a CommonDialog and a chosen flag in programState().threeStage; for a database,
 * accessStep adds the table names. The last step calls handBack, which hides the form and brings
 * its caller forward.
 */
#include "datasources/forms/frmInputFile3Stage.h"

#include "datasources/access_field_roles.h"
#include "datasources/forms/data_source_caller.h"
#include "datasources/forms/frmAccess3Stage.h"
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

using ui::placeControl;

TOLVANE_REGISTER_FORM(frmInputFile3Stage)

namespace {

const QString kTextFilter = QStringLiteral("(*.txt) or (*.dat)|*.txt;*.dat|All files|*.*");

// Looks the caller up by a fixed code, whatever InputCaller holds at the moment. Calls made on the
// result are guarded by a null test.
DataSourceCaller* caller() {
    return dataSourceCaller(state::InputCallerCode::ThreeStage);
}

} // namespace

frmInputFile3Stage::frmInputFile3Stage() {
    setObjectName(QStringLiteral("frmInputFile3Stage"));
    setWindowTitle(QStringLiteral("Data File Information"));
    ui::resizeTwips(*this, 6360, 3720);

    Frame1 = placeControl<QGroupBox>(this, "Frame1", 240, 240, 2880, 1680);
    Frame1->setTitle(QStringLiteral("File Format"));
    optDisk = placeControl<QRadioButton>(Frame1, "optDisk", QStringLiteral("Text Files"), 120, 360,
                                         2640, 300);
    optAccess = placeControl<QRadioButton>(
        Frame1, "optAccess", QStringLiteral("Access File (.MDB)"), 120, 780, 2640, 300);
    optExcel = placeControl<QRadioButton>(Frame1, "optExcel", QStringLiteral("Excel File (.XLS)"),
                                          120, 1200, 2640, 300);

    // A coloured panel behind the buttons, its text only blanks. From 360 with height 1905 it
    // reaches 2265, past the lowest button, which ends at 1680 + 480 = 2160.
    Label1 =
        placeControl<QLabel>(this, "Label1", QString(11, QLatin1Char(' ')), 3360, 360, 2760, 1905);
    ui::setBackColor(*Label1, ui::FileStepLabelColor);
    Command3 = placeControl<QPushButton>(this, "Command3", QStringLiteral("Open Data File"), 3480,
                                         480, 2520, 480);
    Command1 = placeControl<QPushButton>(this, "Command1", QStringLiteral("Open Primary Unit File"),
                                         3480, 1080, 2520, 480);
    Command2 = placeControl<QPushButton>(
        this, "Command2", QStringLiteral("Open Secondary Unit File"), 3480, 1680, 2520, 480);
    cmdHELP =
        placeControl<QPushButton>(this, "cmdHELP", QStringLiteral("HELP"), 720, 2640, 1680, 480);
    ui::setBackColor(*cmdHELP, ui::HelpButtonColor);
    CommonDialog1 = new ui::CommonDialog(this, QStringLiteral("CommonDialog1"));
    CommonDialog2 = new ui::CommonDialog(this, QStringLiteral("CommonDialog2"));
    CommonDialog3 = new ui::CommonDialog(this, QStringLiteral("CommonDialog3"));
    Label1->lower();

    // clicked comes only from the user, not from setChecked, so clearSourceOptions runs no
    // handler. It also comes when the marked option is clicked again, which brings back buttons
    // that Form_Activate hid.
    connect(optDisk, &QRadioButton::clicked, this, &frmInputFile3Stage::optDisk_Click);
    connect(optAccess, &QRadioButton::clicked, this, &frmInputFile3Stage::optAccess_Click);
    connect(optExcel, &QRadioButton::clicked, this, &frmInputFile3Stage::optExcel_Click);
    connect(Command1, &QPushButton::clicked, this, &frmInputFile3Stage::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmInputFile3Stage::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frmInputFile3Stage::Command3_Click);
    connect(cmdHELP, &QPushButton::clicked, this, &frmInputFile3Stage::cmdHELP_Click);
}

void frmInputFile3Stage::hideButtons() {
    for (QWidget* w : std::initializer_list<QWidget*>{Command1, Command2, Command3, Label1}) {
        w->setVisible(false);
    }
}

// Qt will not uncheck the marked button of an auto-exclusive group, so exclusivity is lifted
// around each change and then restored.
void frmInputFile3Stage::clearSourceOptions() {
    for (QRadioButton* option : {optDisk, optAccess, optExcel}) {
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
}

void frmInputFile3Stage::Form_Load() {
    hideButtons();
    ui::setGeometryTwips(*Label1, 3360, 360, 2760, 615);
    clearSourceOptions();
}

void frmInputFile3Stage::Form_Activate() {
    hideButtons();
}

void frmInputFile3Stage::optDisk_Click() {
    Command3->setVisible(true);
    Label1->setVisible(true);
    Command1->setText(QStringLiteral("Open Primary Unit File"));
    Command1->setVisible(false);
    Command2->setVisible(false);
    ui::setGeometryTwips(*Label1, 3360, 360, 2760, 1905);
}

// One file holds everything here, so Command1 becomes the only button. The panel shrinks to fit
// it: 960 to 1575 encloses the button at 1080 to 1560. optDisk_Click has to undo both the caption
// and the size.
void frmInputFile3Stage::optAccess_Click() {
    Command1->setVisible(true);
    Label1->setVisible(true);
    Command1->setText(QStringLiteral("Open File"));
    Command2->setVisible(false);
    Command3->setVisible(false);
    ui::setGeometryTwips(*Label1, 3360, 960, 2760, 615);
}

// Workbook and database share the layout; Command1_Click tells them apart by the marked option.
void frmInputFile3Stage::optExcel_Click() {
    optAccess_Click();
}

void frmInputFile3Stage::Command3_Click() {
    CommonDialog3->Filter = kTextFilter;
    // Cancel leaves the name in the dialog as it was, so without this an earlier name would pass
    // for a new choice. An empty name afterwards means that nothing was chosen.
    CommonDialog3->FileName.clear();
    CommonDialog3->ShowOpen();
    state::programState().threeStage.ThreeStageDataFileChosen = !CommonDialog3->FileName.isEmpty();
    if (optExcel->isChecked() || optAccess->isChecked()) {
        handBack();
        return;
    }
    Command1->setVisible(true);
}

void frmInputFile3Stage::Command1_Click() {
    auto& state = state::programState();
    if (optDisk->isChecked()) {
        CommonDialog1->Filter = kTextFilter;
    } else if (optAccess->isChecked()) {
        CommonDialog1->Filter = QStringLiteral("Access Files (*.MDB)|*.MDB");
    } else {
        CommonDialog1->Filter = QStringLiteral("Excel Files (.XLS)|*.XLS");
    }
    CommonDialog1->FileName.clear();
    CommonDialog1->ShowOpen();
    state.threeStage.PrimaryFileChosen = !CommonDialog1->FileName.isEmpty();
    if (auto* c = caller()) {
        c->setDataFormatChoiceShown(true);
    }
    // accessStep runs for a database only. When it fails the form stays open, without the continue
    // step and without handing back, so the user can try again.
    if (optAccess->isChecked() && !accessStep()) {
        return;
    }
    if (auto* c = caller()) {
        c->showContinueStep();
    }
    // Text files still lack the secondary units, so the form waits for Command2; the other formats
    // are complete here.
    if (optDisk->isChecked()) {
        Command2->setVisible(true);
        return;
    }
    handBack();
}

void frmInputFile3Stage::Command2_Click() {
    CommonDialog2->Filter = kTextFilter;
    CommonDialog2->FileName.clear();
    CommonDialog2->ShowOpen();
    state::programState().threeStage.SecondaryFileChosen = !CommonDialog2->FileName.isEmpty();
    handBack();
}

// Runs the table picker modally and reads its controls after showModal returns. Table names are
// stored only once a choice was made, so closing the picker leaves the earlier names in place. The
// three role texts go by position: exam, aud, diff.
bool frmInputFile3Stage::accessStep() {
    auto& state = state::programState();
    if (!databaseOpensForPicker(CommonDialog1->FileName)) {
        return false;
    }
    state.InputCaller = state::InputCallerCode::ThreeStage;
    auto& picker = ui::forms::get<frmAccess3Stage>();
    ui::forms::showModal(picker);
    if (picker.closedWithoutChoice()) {
        return false;
    }
    state.threeStage.AccessTableName = picker.cboPrimTblNames->currentText().toStdString();
    state.threeStage.SecondaryTableName = picker.cboSecTblNames->currentText().toStdString();
    state.threeStage.DataTableName = picker.cboTblNames->currentText().toStdString();
    takeDataFormatFromRoles(caller(), {picker.txtexam->text().toStdString(),
                                       picker.txtaud->text().toStdString(),
                                       picker.txtdiff->text().toStdString()});
    return true;
}

// Does not call showContinueStep itself; Command1_Click does that. The form is hidden, not
// destroyed, so the dialogs still hold the chosen paths.
void frmInputFile3Stage::handBack() {
    ui::setMousePointer(ui::MousePointer::Arrow);
    ui::forms::hide(*this);
    if (auto* c = caller()) {
        c->showCallerForm();
    }
}

void frmInputFile3Stage::cmdHELP_Click() {
    shell::forms::UserGuideHelp();
}

} // namespace tolvane::datasources::forms
