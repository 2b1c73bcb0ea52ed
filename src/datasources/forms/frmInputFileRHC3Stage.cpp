/*
 * Lets the data and the units come from different kinds of source by adding a second format group
 * to the form it derives from. Command1_Click takes the data file and shows the unit button
 * whichever format is marked; cmdpuread_Click takes the unit file and hands back through the base
 * class. A database on either side sends the user through a table picker first.
 */
#include "datasources/forms/frmInputFileRHC3Stage.h"

#include "datasources/forms/data_file_kind.h"
#include "datasources/forms/data_source_caller.h"
#include "datasources/forms/frmAccess.h"
#include "datasources/forms/frmPUAccess3Stg.h"
#include "datasources/forms/picker_steps.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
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

TOLVANE_REGISTER_FORM(frmInputFileRHC3Stage)

frmInputFileRHC3Stage::frmInputFileRHC3Stage() {
    setObjectName(QStringLiteral("frmInputFileRHC3Stage"));
    setWindowTitle(QStringLiteral("Three-Stage RHC Appraisal File Information"));
    ui::resizeTwips(*this, 7080, 5160);

    // The format options of this form change no caption: the buttons keep theirs.
    for (QRadioButton* option : {optDisk, optAccess, optExcel}) {
        // The base constructor has already connected its lambdas with this as context, and the
        // null slot removes them all. Left in place, they would also hide the unit button at each
        // change of format.
        disconnect(option, &QRadioButton::toggled, this, nullptr);
    }
    optDisk->setText(QStringLiteral("Text File"));
    optExcel->setText(QStringLiteral("Excel File (.XLS)"));
    Command1->setText(QStringLiteral("Open Data File"));
    cmdpuread->setText(QStringLiteral("Open P.U./S.U. File"));

    // Radio buttons exclude each other within one parent, so the options in Frame2 are independent
    // of those in Frame1.
    Frame2 = placeControl<QGroupBox>(this, "Frame2", 240, 2160, 3480, 1680);
    Frame2->setTitle(QStringLiteral("P.U./S.U. File Format"));
    optpusudisk = placeControl<QRadioButton>(Frame2, "optpusudisk", QStringLiteral("Text File "),
                                             120, 360, 3240, 300);
    optpusuAccess = placeControl<QRadioButton>(
        Frame2, "optpusuAccess", QStringLiteral("Access File (.MDB)"), 120, 780, 3240, 300);
    optpusuExcel = placeControl<QRadioButton>(
        Frame2, "optpusuExcel", QStringLiteral("Excel File (.XLS)"), 120, 1200, 3240, 300);
    ui::setGeometryTwips(*cmdHELP, 720, 4200, 1680, 480);
}

// Does not call the base version, whose optDisk_Click would replace the caption of Command1.
void frmInputFileRHC3Stage::Form_Load() {
    lblpuread->setVisible(false);
    cmdpuread->setVisible(false);
    optDisk->setChecked(true);
    optpusudisk->setChecked(true);
}

// The empty override keeps the base version from recaptioning the form by InputCaller and hiding
// the unit button again.
void frmInputFileRHC3Stage::Form_Activate() {}

DataSourceCaller* frmInputFileRHC3Stage::caller() const {
    return dataSourceCaller(InputCallerCode::RhcThreeStage);
}

void frmInputFileRHC3Stage::Command1_Click() {
    auto& rhc = state::programState().rhc;
    // The earlier name stays in the dialog: Cancel keeps the file chosen before.
    setDataFileFilter(*CommonDialog1, *optDisk, *optAccess, *optExcel);
    CommonDialog1->ShowOpen();
    lblpuread->setVisible(true);
    cmdpuread->setVisible(true);
    rhc.DataFileChosen = !CommonDialog1->FileName.isEmpty();
    if (auto* computingForm = caller()) {
        computingForm->setDataFormatChoiceShown(true);
    }
    // The result is not needed: whether or not a table was chosen, the form stays open for the
    // unit file.
    if (optAccess->isChecked() && rhc.DataFileChosen) {
        dataTableStep();
    }
}

bool frmInputFileRHC3Stage::dataTableStep() {
    auto& state = state::programState();
    if (!databaseOpensForPicker(CommonDialog1->FileName)) {
        return false;
    }
    // The general picker reads the database from this form's data file dialog.
    state.InputCaller = InputCallerCode::RhcThreeStage;
    auto& picker = ui::forms::get<frmAccess>();
    ui::forms::showModal(picker);
    if (picker.closedWithoutChoice()) {
        return false;
    }
    state.rhc.DataTableName = picker.cboTblNames->currentText().toStdString();
    // Text1 to Text3 fill the places that txtexam, txtaud and txtdiff fill in the base form.
    takeDataFormatFromRoles(caller(),
                            {picker.Text1->text().toStdString(), picker.Text2->text().toStdString(),
                             picker.Text3->text().toStdString()});
    return true;
}

void frmInputFileRHC3Stage::cmdpuread_Click() {
    setDataFileFilter(*CommonDialog2, *optpusudisk, *optpusuAccess, *optpusuExcel);
    CommonDialog2->ShowOpen();
    // With the name kept in the dialog, Cancel after an earlier database choice goes through the
    // table step for that database again. With no name at all the step is skipped and the form
    // hands back.
    if (optpusuAccess->isChecked() && !CommonDialog2->FileName.isEmpty() && !unitTableStep()) {
        return;
    }
    handBack();
}

// Unlike dataTableStep it takes only the table name, and only after a choice.
bool frmInputFileRHC3Stage::unitTableStep() {
    if (!databaseOpensForPicker(CommonDialog2->FileName)) {
        return false;
    }
    auto& picker = ui::forms::get<frmPUAccess3Stg>();
    ui::forms::showModal(picker);
    if (picker.closedWithoutChoice()) {
        return false;
    }
    state::programState().rhc.UniverseTableName = picker.cboTblNames->currentText().toStdString();
    return true;
}

} // namespace tolvane::datasources::forms
