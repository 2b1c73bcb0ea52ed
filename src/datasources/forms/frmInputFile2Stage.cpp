/*
 * Adapts the stratified file form to the two-stage appraisal, with primary units in place of
 * strata. A text file leads through three clicks: the data file, then the file of universe sizes,
 * then OK, each step being revealed by the one before. Database and workbook sources skip the
 * universe file and go on to the computing form. The sizes read and the number of the primary unit
 * on show are kept in the two-stage part of the program state.
 */
#include "datasources/forms/frmInputFile2Stage.h"

#include "datasources/forms/data_file_kind.h"
#include "datasources/forms/data_source_caller.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/message_box.h"
#include "state/program_state.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace tolvane::datasources::forms {

TOLVANE_REGISTER_FORM(frmInputFile2Stage)

namespace {

// May return null, so users of the result test it first.
DataSourceCaller* twoStageForm() {
    return dataSourceCaller(state::InputCallerCode::TwoStage);
}

} // namespace

frmInputFile2Stage::frmInputFile2Stage()
    : frmInputFileStrat(state::InputCallerCode::TwoStage, UniverseRules::primaryUnits()) {
    setObjectName(QStringLiteral("frmInputFile2Stage"));
    setWindowTitle(QStringLiteral("Two-Stage Appraisal File Information"));
    optDisk->setToolTip(QStringLiteral("Data file is a text file."));
    optAccess->setToolTip(QStringLiteral("Data file is in an Access database."));
    optExcel->setToolTip(QStringLiteral("Data file is in an Excel spreadsheet."));
    // None of the three sources is chosen until the user chooses one.
    for (QRadioButton* option : {optDisk, optAccess, optExcel}) {
        // Qt does not let the checked button of an exclusive set be unchecked, so exclusiveness is
        // lifted for the change. It must be restored, or several sources could be chosen at once.
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
}

void frmInputFile2Stage::Form_Load() {
    setUniverseStepVisible(false);
    setOkStepVisible(false);
    CommonDialog1->FileName.clear();
    CommonDialog2->FileName.clear();
}

// Returns to the first step but, unlike Form_Load, keeps both file names.
void frmInputFile2Stage::Form_Activate() {
    setUniverseStepVisible(false);
    setOkStepVisible(false);
    state::programState().twoStage.ShownPrimaryUnit = 1;
}

void frmInputFile2Stage::Command1_Click() {
    openDataFile();
    const bool text = optDisk->isChecked();
    // The two steps are opposites here: text still needs its universe sizes, so OK waits until
    // cmdunivread_Click has read them.
    setUniverseStepVisible(text);
    setOkStepVisible(!text);
    DataSourceCaller* caller = twoStageForm();
    // The data-format choice comes with the secondary-units frame on the two-stage form.
    if (caller != nullptr) {
        caller->setDataFormatChoiceShown(true);
    }
    // For a database, a false result from accessStep ends the click before the computing form is
    // told to continue.
    if (optAccess->isChecked() && !accessStep()) {
        return;
    }
    if (!text && caller != nullptr) {
        caller->showContinueStep();
        ui::setMousePointer(ui::MousePointer::Arrow);
        caller->showCallerForm();
    }
    if (optExcel->isChecked()) {
        ui::forms::hide(*this);
    }
}

void frmInputFile2Stage::cmdunivread_Click() {
    auto& state = state::programState();
    const long units = state.twoStage.PUSampleEntered;
    // Hidden before the reading starts, so after a failed reading OK stays out of reach even if an
    // earlier one had succeeded.
    setOkStepVisible(false);
    CommonDialog2->Filter = QStringLiteral("(*.txt)|*.txt;|(*.dat)|*.dat|All files|*.*");
    CommonDialog2->FileName.clear();
    CommonDialog2->ShowOpen();
    // A failed reading keeps nothing: the sizes of an earlier reading are dropped as well.
    if (!readUniverseSizes(units, state.twoStage.UniverseFileSizes)) {
        return;
    }
    setOkStepVisible(true);
    // The sizes have just been replaced, so display starts again from the first primary unit.
    state.twoStage.ShownPrimaryUnit = 1;
}

void frmInputFile2Stage::cmdOK_Click() {
    handBack();
}

} // namespace tolvane::datasources::forms
