/*
 * Leads the user through naming the files of a stratified sample, then returns to the form that
 * asked for them. The kind of data file decides the path: a workbook returns at once, a database
 * first goes through the modal table picker, and a text file reveals the universe step, which
 * returns after a successful reading. Results travel through the shared program state: the
 * file-chosen flags, the stratum sizes, the table names and the shown stratum. Later steps stay
 * hidden until an earlier one reveals them.
 */
#include "datasources/forms/frmInputFileStrat.h"

#include "datasources/access_field_roles.h"
#include "datasources/forms/data_file_kind.h"
#include "datasources/forms/data_source_caller.h"
#include "datasources/forms/frmAccessStrat.h"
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

TOLVANE_REGISTER_FORM(frmInputFileStrat)

namespace {

// Makes the coloured backing that frames a step's button. At 2400 by 720 it leaves 120 twips on
// every side of a 2160 by 480 button set 120 in and 120 down: the patch at 3480, 240 takes its
// button at 3600, 360. It has to be created before the button, because Qt stacks later siblings on
// top.
QLabel* patch(QWidget* parent, const char* name, const QColor& color, double left, double top) {
    auto* label =
        placeControl<QLabel>(parent, name, QString(11, QLatin1Char(' ')), left, top, 2400, 720);
    ui::setBackColor(*label, color);
    return label;
}

// The number of groups the caller's form holds in its count box (the state keeps it).
long groupCount() {
    return state::programState().stratified.StrataCount;
}

} // namespace

frmInputFileStrat::frmInputFileStrat()
    : frmInputFileStrat(state::InputCallerCode::Stratified, UniverseRules::strata()) {}

frmInputFileStrat::frmInputFileStrat(state::InputCallerCode caller, UniverseRules rules)
    : caller_(caller), rules_(std::move(rules)) {
    setObjectName(QStringLiteral("frmInputFileStrat"));
    setWindowTitle(QStringLiteral("Stratified Appraisal File Information"));
    ui::resizeTwips(*this, 6120, 4680);

    auto* frame = placeControl<QGroupBox>(this, "Frame1", 240, 240, 2880, 1560);
    frame->setTitle(QStringLiteral("Data File Format"));
    optDisk = placeControl<QRadioButton>(frame, "optDisk", QStringLiteral("Text Files"), 120, 300,
                                         2640, 300);
    optAccess = placeControl<QRadioButton>(frame, "optAccess", QStringLiteral("Access File (.MDB)"),
                                           120, 700, 2640, 300);
    optExcel = placeControl<QRadioButton>(frame, "optExcel", QStringLiteral("Excel File (.XLS)"),
                                          120, 1100, 2640, 300);
    // The three options share the frame as their parent, so Qt keeps them exclusive. Checking one
    // here means the later isChecked tests find a choice.
    optDisk->setChecked(true);

    Label1 = patch(this, "Label1", ui::FileStepLabelColor, 3480, 240);
    Command1 = placeControl<QPushButton>(this, "Command1", QStringLiteral("Open Data File"), 3600,
                                         360, 2160, 480);
    lblunivread = patch(this, "lblunivread", ui::FileStepLabelColor, 3480, 1200);
    cmdunivread = placeControl<QPushButton>(
        this, "cmdunivread", QStringLiteral("Open/Read Universe File"), 3600, 1320, 2160, 480);
    lblOK = patch(this, "lblOK", QColor(255, 192, 255), 3480, 2160);
    cmdOK = placeControl<QPushButton>(this, "cmdOK", QStringLiteral("OK"), 3600, 2280, 2160, 480);
    cmdHELP =
        placeControl<QPushButton>(this, "cmdHELP", QStringLiteral("HELP"), 720, 3480, 1680, 480);
    ui::setBackColor(*cmdHELP, ui::HelpButtonColor);
    CommonDialog1 = new ui::CommonDialog(this, QStringLiteral("CommonDialog1"));
    CommonDialog2 = new ui::CommonDialog(this, QStringLiteral("CommonDialog2"));
    // The universe file is a text file, offered as the text data file is.
    CommonDialog2->Filter = textFileFilter();

    // The first three slots are virtual, so these connections reach a variant's override without
    // being made again.
    connect(Command1, &QPushButton::clicked, this, &frmInputFileStrat::Command1_Click);
    connect(cmdunivread, &QPushButton::clicked, this, &frmInputFileStrat::cmdunivread_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmInputFileStrat::cmdOK_Click);
    connect(cmdHELP, &QPushButton::clicked, this, &frmInputFileStrat::cmdHELP_Click);
}

void frmInputFileStrat::setUniverseStepVisible(bool visible) {
    lblunivread->setVisible(visible);
    cmdunivread->setVisible(visible);
}

void frmInputFileStrat::setOkStepVisible(bool visible) {
    lblOK->setVisible(visible);
    cmdOK->setVisible(visible);
}

void frmInputFileStrat::Form_Load() {
    setUniverseStepVisible(false);
    state::programState().stratified.ShownStratum = 1;
}

void frmInputFileStrat::Form_Activate() {
    setUniverseStepVisible(false);
    // Form_Load leaves the OK step alone; hiding it here makes each activation start again from
    // the data file, even after an earlier universe reading revealed it.
    setOkStepVisible(false);
    state::programState().stratified.ShownStratum = 1;
}

void frmInputFileStrat::openDataFile() {
    setDataFileFilter(*CommonDialog1, *optDisk, *optAccess, *optExcel);
    // Emptied first, so that an empty name after the dialog means no file was chosen.
    CommonDialog1->FileName.clear();
    CommonDialog1->ShowOpen();
    state::programState().variable.DataFileChosen = !CommonDialog1->FileName.isEmpty();
}

bool frmInputFileStrat::readUniverseSizes(long count, std::vector<state::StratumSizes>& sizes) {
    sizes.clear();
    auto read = readUniverseFileAt(CommonDialog2->FileName.toStdString(), count, rules_,
                                   kCannotOpenUniverseFile);
    if (!read) {
        // The arrow is restored before the message, since the user has to answer it.
        ui::setMousePointer(ui::MousePointer::Arrow);
        ui::msgBox(QString::fromStdString(read.error()));
        return false;
    }
    for (const auto& s : *read) {
        sizes.push_back({s.universeSize, s.sampleSize});
    }
    return true;
}

void frmInputFileStrat::Command1_Click() {
    openDataFile();
    // Only a text file needs a separate universe file. For the other kinds the step is withdrawn,
    // in case an earlier text choice had revealed it.
    setUniverseStepVisible(optDisk->isChecked());
    setOkStepVisible(false);
    if (optAccess->isChecked() && !accessStep()) {
        // The database did not open: the form stays up, so another file can be chosen.
        return;
    }
    // A workbook or a database is complete at this point. A text file waits here until
    // cmdunivread_Click has read the universe sizes.
    if (!optDisk->isChecked()) {
        handBack();
    }
    ui::setMousePointer(ui::MousePointer::Arrow);
}

void frmInputFileStrat::cmdunivread_Click() {
    auto& state = state::programState();
    // Withdrawn before the reading, so that a failure cannot leave OK showing from an earlier
    // success.
    setOkStepVisible(false);
    CommonDialog2->FileName.clear();
    CommonDialog2->ShowOpen();
    state.stratified.UniverseFileChosen = !CommonDialog2->FileName.isEmpty();
    // A failed reading keeps nothing: the sizes of an earlier reading are dropped as well.
    if (!readUniverseSizes(groupCount(), state.stratified.UniverseFileSizes)) {
        return;
    }
    setOkStepVisible(true);
    state.stratified.ShownStratum = 1;
    handBack();
}

void frmInputFileStrat::cmdOK_Click() {
    // For a database this shows the table picker again, and its choices replace those stored by
    // Command1_Click.
    if (optAccess->isChecked() && !accessStep()) {
        return;
    }
    handBack();
    ui::setMousePointer(ui::MousePointer::Arrow);
}

bool frmInputFileStrat::accessStep() {
    auto& state = state::programState();
    if (!databaseOpensForPicker(CommonDialog1->FileName)) {
        return false;
    }
    // The caller code must be in the state before the picker is shown. The picker's boxes are read
    // only after showModal returns, when they hold the user's choices, and the three role texts
    // then give the caller its data format.
    state.InputCaller = caller_;
    auto& picker = ui::forms::get<frmAccessStrat>();
    ui::forms::showModal(picker);
    state.stratified.UniverseTableName = picker.cboUnivTblNames->currentText().toStdString();
    state.stratified.DataTableName = picker.cboTblNames->currentText().toStdString();
    takeDataFormatFromRoles(dataSourceCaller(caller_),
                            {picker.Text1->text().toStdString(), picker.Text2->text().toStdString(),
                             picker.Text3->text().toStdString()});
    return true;
}

void frmInputFileStrat::handBack() {
    // This form goes first, so that it is not left in front of the caller. When the code has no
    // caller form, hiding is all that happens.
    ui::forms::hide(*this);
    if (auto* caller = dataSourceCaller(caller_)) {
        caller->showContinueStep();
        caller->showCallerForm();
    }
}

void frmInputFileStrat::cmdHELP_Click() {
    shell::forms::UserGuideHelp();
}

} // namespace tolvane::datasources::forms
