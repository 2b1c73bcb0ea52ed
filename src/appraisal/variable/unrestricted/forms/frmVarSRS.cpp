/*
 * Collects the inputs of an unrestricted appraisal, starts the run and passes its outcome to
 * frmOutVarSRS. cmdOK_Click opens the shared input file form, showContinueStep reveals the output
 * choice and CONTINUE, and Command7_Click builds the request, checks it and runs it. The steps are
 * linked through flags in program state: DataFileChosen goes into the request, and SrsOutputShown
 * tells BACK whether the results form has to be hidden. The frames and the remaining buttons come
 * from the base classes' helpers.
 */
#include "appraisal/variable/unrestricted/forms/frmVarSRS.h"

#include "appraisal/variable/unrestricted/forms/frmOutVarSRS.h"
#include "appraisal/variable/unrestricted/forms/unrestricted_run_dialogs.h"
#include "appraisal/variable/unrestricted/unrestricted_run.h"
#include "datasources/forms/frmAccess.h"
#include "datasources/forms/frmExcel.h"
#include "datasources/forms/frmInputFile.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/colors.h"
#include "platform/ui/control_events.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/key_filter.h"
#include "platform/ui/message_box.h"
#include "platform/ui/number_text.h"
#include "platform/ui/printer.h"
#include "reports/forms/output_device_choice.h"
#include "shell/forms/show_main_menu.h"
#include "state/program_state.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tolvane::appraisal::variable::forms {

using datasources::forms::frmAccess;
using datasources::forms::frmExcel;
using datasources::forms::frmInputFile;
using ui::placeControl;

TOLVANE_REGISTER_FORM(frmVarSRS)
TOLVANE_REGISTER_DATA_SOURCE_CALLER(state::InputCallerCode::Unrestricted, frmVarSRS)

frmVarSRS::frmVarSRS()
    : VariableComputingForm(QStringLiteral("frmVarSRS"),
                            QStringLiteral("Variable - Unrestricted (SRS)"), 9600, 7800),
      DataFormatCaller(static_cast<ui::TolvaneForm&>(*this)) {
    createAuditNameRow(6360, AuditNameKeys::Limited);
    placeControl<QLabel>(this, "Label3", QStringLiteral("Universe Size"), 240, 720, 2400, 285);
    txtsize = placeControl<QLineEdit>(this, "txtsize", 2760, 720, 2160, 315);
    txtsize->setToolTip(QStringLiteral("Enter the size of the universe"));
    cmdOK = placeControl<QPushButton>(this, "cmdOK", QStringLiteral("Specify Input File"), 5400,
                                      660, 2400, 480);
    ui::setBackColor(*cmdOK, ui::FileStepLabelColor);

    // Measures of the format frame in twips. The right column starts at 4800 and is 4080 wide, so
    // it ends at 8880, inside the frame's 9120. Rows start at 300 and are 400 apart, so a third
    // one would be at 1100 of 1560.
    const DataFormatFrameDesign formats{.width = 9120,
                                        .height = 1560,
                                        .leftWidth = 3600,
                                        .rightLeft = 4800,
                                        .rightWidth = 4080,
                                        .firstTop = 300,
                                        .rowStep = 400};
    // The source is passed as a function, not a value, because the user picks it on frmInputFile
    // after this form has been built. Each call reads the current choice.
    createDataFormatChoice(
        240, 1320, [] { return ui::forms::get<frmInputFile>().optAccess->isChecked(); }, formats);

    createLeaveButtons(LeaveButtonsPlace::column(240, 3120, 720));
    createOutputTo({}, {2400, 3120, 4200, 1920});
    createContinueStep({6960, 3120, 2400, 1200}, {7200, 3480},
                       QStringLiteral("Continuing processing"));
    Label4->setVisible(false);
    Command7->setVisible(false);
    cmdread = placeControl<QPushButton>(this, "cmdread", QStringLiteral("READ FILE"), 7200, 4560,
                                        1920, 480);
    cmdread->setVisible(false);
    createOutputChoice();

    // Limits the size to nine characters, so 999,999,999 typed without separators is the largest
    // entry. With nine in the box, a further key brings up the message and is set to 0; key 8,
    // backspace, is let through so that the entry can still be corrected.
    ui::installKeyFilter(*txtsize, ui::KeyFilterMode::Digits, [this](int& key) {
        if (txtsize->text().size() > 8 && key != 8) {
            ui::msgBox(QStringLiteral("The universe size must be less than one billion."));
            key = 0;
        }
    });
    ui::onLostFocus(*txtsize, [this] { txtsize_LostFocus(); });
    connect(cmdOK, &QPushButton::clicked, this, &frmVarSRS::cmdOK_Click);
}

// Returns the form to its first step. Clearing DataFileChosen makes a request carry "no file"
// until one is chosen, and clearing SrsOutputShown keeps BACK from reaching for a results form
// that has not been activated yet.
void frmVarSRS::Form_Load() {
    ui::setMousePointer(ui::MousePointer::Arrow);
    cmdOK->setVisible(true);
    fradata->setVisible(false);
    Frame1->setVisible(false);
    optexam->setChecked(true);
    outputChoice_->chooseScreenOnly();
    auto& state = state::programState().variable;
    state.DataFileChosen = false;
    state.SrsOutputShown = false;
}

void frmVarSRS::txtsize_LostFocus() {
    ui::regroupWholeNumber(*txtsize);
}

void frmVarSRS::showContinueStep() {
    Frame1->setVisible(true);
    Label4->setVisible(true);
    Command7->setVisible(true);
}

// Withdraws the chosen file before the input step is offered again, so a request built in between
// does not count the old file as chosen.
void frmVarSRS::offerInputAgain() {
    state::programState().variable.DataFileChosen = false;
    showInputStepAgain({cmdOK});
}

void frmVarSRS::cmdOK_Click() {
    // Stored before the input form is shown, so the code is in place when that form opens. It is
    // the same code under which this form is registered as a data source caller.
    state::programState().variable.InputFileCaller = state::InputCallerCode::Unrestricted;
    ui::forms::show(ui::forms::get<frmInputFile>());
    cmdOK->setVisible(false);
}

// Clears the entries and hides what showContinueStep revealed, along with the format frame. It
// leaves cmdOK and the flags in program state alone; frmOutVarSRS::mainMenuReset, which also calls
// it, shows cmdOK itself.
void frmVarSRS::resetForMainMenu() {
    txtauditname->clear();
    txtsize->clear();
    optexam->setChecked(true);
    outputChoice_->chooseScreenOnly();
    fradata->setVisible(false);
    Frame1->setVisible(false);
    Label4->setVisible(false);
    Command7->setVisible(false);
}

void frmVarSRS::Command6_Click() {
    // The text data file is read whole inside CONTINUE, so no input file stays open here.
    resetForMainMenu();
    cmdOK_Click();
    ui::forms::get<frmExcel>().resetLayoutChoices();
    ui::forms::hide(*this);
    // The results form is fetched only if it has been activated since this form was loaded.
    if (state::programState().variable.SrsOutputShown) {
        ui::forms::hide(ui::forms::get<frmOutVarSRS>());
    }
    shell::forms::ShowMainMenu();
}

void frmVarSRS::Command7_Click() {
    auto& state = state::programState();
    auto& inputFile = ui::forms::get<frmInputFile>();

    UnrestrictedRequest request;
    request.inputs.dataFileChosen = state.variable.DataFileChosen;
    request.inputs.universeSizeText = txtsize->text().toStdString();
    request.inputs.device = outputChoice_->device();
    request.inputs.reportFileName = outputChoice_->reportFileName().toStdString();
    request.auditName = txtauditname->text().toStdString();
    // When chosenDataFormat has no value, the format already held in program state is used.
    request.format = chosenDataFormat().value_or(state.DataFormat);
    request.dataPath = inputFile.CommonDialog1->FileName.toStdString();
    if (inputFile.optDisk->isChecked()) {
        request.source = SampleSourceKind::TextFile;
    } else if (inputFile.optExcel->isChecked()) {
        request.source = SampleSourceKind::Workbook;
    } else if (inputFile.optAccess->isChecked()) {
        // Only a database source needs a table and field roles, so these parts of the request are
        // filled in this branch alone. The roles keep the order of the three boxes.
        request.source = SampleSourceKind::Database;
        const auto& picker = ui::forms::get<frmAccess>();
        request.databaseTable = state.variable.AccessTableName;
        request.roles = {picker.Text1->text().toStdString(), picker.Text2->text().toStdString(),
                         picker.Text3->text().toStdString()};
    }

    // Checked before the input form is hidden and the hourglass is set, so after a message the
    // user is back at an unchanged screen.
    if (auto check = checkUnrestrictedInputs(request.inputs); !check) {
        ui::msgBox(QString::fromStdString(check.error()));
        return;
    }
    ui::forms::hide(inputFile);
    ui::setMousePointer(ui::MousePointer::Hourglass);

    UnrestrictedRunFormDialogs dialogs(request.format);
    auto run = runUnrestrictedAppraisal(request, dialogs, &ui::currentPrinter(), state);
    // Only failure needs the pointer restored here, since frmOutVarSRS::Form_Activate does it
    // after a success. There is no return in this branch: showRunOutcome below receives both
    // outcomes.
    if (!run) {
        ui::setMousePointer(ui::MousePointer::Arrow);
        // The layout choices belong to the Excel form, so they are reset only when the failed run
        // read a workbook.
        if (request.source == SampleSourceKind::Workbook) {
            ui::forms::get<frmExcel>().resetLayoutChoices();
        }
    }
    showRunOutcome<frmOutVarSRS>(run);
}

} // namespace tolvane::appraisal::variable::forms
