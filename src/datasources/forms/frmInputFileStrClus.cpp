/*
 * Takes the kind and name of one file in a single step and returns to the stratified cluster
 * appraisal. Command1_Click sets the dialog's filter by the marked option, shows the dialog,
 * records in programState().variable whether a file was named, then hides the form and brings the
 * caller forward with its continue step. The path itself stays in CommonDialog1.
 */
#include "datasources/forms/frmInputFileStrClus.h"

#include "datasources/forms/data_source_caller.h"
#include "platform/ui/colors.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/message_box.h"
#include "shell/forms/user_guide_help.h"
#include "state/program_state.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace tolvane::datasources::forms {

using ui::placeControl;

TOLVANE_REGISTER_FORM(frmInputFileStrClus)

frmInputFileStrClus::frmInputFileStrClus() {
    setObjectName(QStringLiteral("frmInputFileStrClus"));
    setWindowTitle(QStringLiteral("Data File Information"));
    ui::resizeTwips(*this, 6120, 3240);

    Frame1 = placeControl<QGroupBox>(this, "Frame1", 240, 240, 2880, 1560);
    Frame1->setTitle(QStringLiteral("Data File Format"));
    optDisk = placeControl<QRadioButton>(Frame1, "optDisk", QStringLiteral("Text File"), 120, 300,
                                         2640, 300);
    optAccess = placeControl<QRadioButton>(
        Frame1, "optAccess", QStringLiteral("Access File (.MDB)"), 120, 700, 2640, 300);
    optExcel = placeControl<QRadioButton>(Frame1, "optExcel", QStringLiteral("Excel File (.XLS)"),
                                          120, 1100, 2640, 300);
    // The class has no Form_Load of its own, so the default is set once, here.
    optDisk->setChecked(true);

    Label1 =
        placeControl<QLabel>(this, "Label1", QString(11, QLatin1Char(' ')), 3480, 240, 2400, 720);
    ui::setBackColor(*Label1, ui::FileStepLabelColor);
    Command1 = placeControl<QPushButton>(this, "Command1", QStringLiteral("Open Data File"), 3600,
                                         360, 2160, 480);
    cmdHELP =
        placeControl<QPushButton>(this, "cmdHELP", QStringLiteral("HELP"), 720, 2160, 1680, 480);
    ui::setBackColor(*cmdHELP, ui::HelpButtonColor);
    CommonDialog1 = new ui::CommonDialog(this, QStringLiteral("CommonDialog1"));

    connect(Command1, &QPushButton::clicked, this, &frmInputFileStrClus::Command1_Click);
    connect(cmdHELP, &QPushButton::clicked, this, &frmInputFileStrClus::cmdHELP_Click);
}

void frmInputFileStrClus::Command1_Click() {
    // Cleared so that Cancel leaves an empty name, which sets DataFileChosen to false below.
    CommonDialog1->FileName.clear();
    if (optDisk->isChecked()) {
        CommonDialog1->Filter = QStringLiteral("(*.txt) or (*.dat)|*.txt;*.dat|All files|*.*");
    } else if (optAccess->isChecked()) {
        CommonDialog1->Filter = QStringLiteral("Access Files (*.MDB)|*.MDB");
    } else {
        // Shown before the dialog, so the user knows the required columns before picking a
        // workbook.
        ui::msgBox(QString::fromLatin1(kClusterSpreadsheetColumns));
        CommonDialog1->Filter = QStringLiteral("Excel Files (.XLS)|*.XLS");
    }
    CommonDialog1->ShowOpen();
    state::programState().variable.DataFileChosen = !CommonDialog1->FileName.isEmpty();
    // Runs after Cancel too, so a return to the caller does not prove that a file was chosen;
    // DataFileChosen does.
    ui::forms::hide(*this);
    if (auto* caller = dataSourceCaller(state::InputCallerCode::StratifiedCluster)) {
        caller->showContinueStep();
        caller->showCallerForm();
    }
}

void frmInputFileStrClus::cmdHELP_Click() {
    shell::forms::UserGuideHelp();
}

} // namespace tolvane::datasources::forms
