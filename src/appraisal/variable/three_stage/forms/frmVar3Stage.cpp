/*
 * Collects what a three-stage run needs, starts the run and hands its outcome to the results form.
 * The form opens step by step: reaching the sample size box uncovers the input button, whose click
 * checks the counts and opens the input form, and showContinueStep uncovers the format, extent,
 * output and continue controls. Command7_Click then gathers the entries from this form, the input
 * form and, for a database, the table picker into one request. The file-chosen flags in the shared
 * program state are cleared before input is named, and Command6_Click resets the forms on the way
 * to the main menu.
 */
#include "appraisal/variable/three_stage/forms/frmVar3Stage.h"

#include "appraisal/variable/forms/variable_results_controls.h"
#include "appraisal/variable/three_stage/forms/frmOutVar3Stage.h"
#include "appraisal/variable/three_stage/forms/three_stage_run_dialogs.h"
#include "appraisal/variable/three_stage/three_stage_run.h"
#include "datasources/forms/frmAccess3Stage.h"
#include "datasources/forms/frmInputFile3Stage.h"
#include "platform/basic/leading_number.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/colors.h"
#include "platform/ui/control_events.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/key_filter.h"
#include "platform/ui/message_box.h"
#include "platform/ui/printer.h"
#include "reports/forms/output_device_choice.h"
#include "shell/forms/show_main_menu.h"
#include "state/program_state.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace tolvane::appraisal::variable::forms {

using datasources::forms::frmAccess3Stage;
using datasources::forms::frmInputFile3Stage;
using ui::placeControl;

TOLVANE_REGISTER_FORM(frmVar3Stage)
TOLVANE_REGISTER_DATA_SOURCE_CALLER(state::InputCallerCode::ThreeStage, frmVar3Stage)

namespace {

QString msg(const std::string& text) {
    return QString::fromStdString(text);
}

// The count boxes' key rule: digits, "." and Backspace, and no more characters than `most`.
void installCountFilter(QLineEdit& box, int most, const char* message) {
    // The filter keeps a reference to the box and the bare message pointer, so both must last as
    // long as the filter does.
    ui::installKeyFilter(box, ui::KeyFilterMode::Decimal, [&box, most, message](int& key) {
        // A key the decimal filter discarded counts as no Backspace either.
        if (box.text().size() > most - 1 && key != 8) {
            // The size is taken before the new character goes in, hence most - 1. With most = 5,
            // "3000" still accepts a fifth digit, but at "30000" the next key brings the message
            // and is dropped by setting it to 0. Backspace (8) must pass, or a full box could not
            // be corrected.
            ui::msgBox(QString::fromLatin1(message));
            key = 0;
        }
    });
}

} // namespace

frmVar3Stage::frmVar3Stage()
    : VariableComputingForm(QStringLiteral("frmVar3Stage"),
                            QStringLiteral("Variable - Three-Stage Unrestricted"), 9840, 7200),
      DataFormatCaller(static_cast<ui::TolvaneForm&>(*this)) {
    createAuditNameRow(6600, AuditNameKeys::Limited);
    Label3 = placeControl<QLabel>(this, "Label3", QStringLiteral(" Number of Primary Units"), 240,
                                  720, 2640, 285);
    Label5 = placeControl<QLabel>(this, "Label5", QStringLiteral("  In the universe"), 240, 1080,
                                  1680, 285);
    txtUnivSize = placeControl<QLineEdit>(this, "txtUnivSize", 1920, 1080, 1200, 315);
    txtUnivSize->setToolTip(QStringLiteral("Number of primary units in the universe"));
    Label6 = placeControl<QLabel>(this, "Label6", QStringLiteral("  In the sample"), 240, 1500,
                                  1680, 285);
    txtSampleSize = placeControl<QLineEdit>(this, "txtSampleSize", 1920, 1500, 1200, 315);
    txtSampleSize->setToolTip(QStringLiteral("Number of primary units in the sample"));
    Label2 = placeControl<QLabel>(this, "Label2", 3600, 840, 3000, 960);
    ui::setBackColor(*Label2, ui::FileStepLabelColor);
    cmdspecify = placeControl<QPushButton>(
        this, "cmdspecify", QStringLiteral("Specify Input Information"), 3720, 1080, 2760, 480);

    DataFormatFrameDesign formats;
    formats.height = 2160;
    formats.optionToolTips = false;
    // The choice receives a function rather than a value, so a call reads the Access option as it
    // stands on the input form at that moment.
    createDataFormatChoice(
        240, 2040, [] { return ui::forms::get<frmInputFile3Stage>().optAccess->isChecked(); },
        formats);

    // The frame's parts are kept in members because Form_Load, resetForMainMenu and Command7_Click
    // set or read the two options later.
    const ReportExtentFrame extent =
        createReportExtentFrame(*this, {.frameName = "Frame3",
                                        .frameToolTip = "Complete or summary output?",
                                        .left = 6960,
                                        .top = 2040,
                                        .height = 2160,
                                        .optionToolTips = false});
    Frame3 = extent.frame;
    optcomplete = extent.optcomplete;
    optsummary = extent.optsummary;

    createLeaveButtons(LeaveButtonsPlace::column(240, 4440, 840));
    createOutputTo(screenLastOutputDesign(QStringLiteral("Frame1")), {2400, 4440, 4320, 2160});
    createContinueStep({7080, 4680, 2400, 1200}, {7320, 5040});
    createOutputChoice();

    // These limits count characters, not amounts: five characters admit 99999 as well as 30000,
    // and two admit 99. The counts themselves are checked by checkThreeStageCounts in
    // cmdspecify_Click.
    installCountFilter(*txtUnivSize, 5, kUniverseAtMost30000);
    installCountFilter(*txtSampleSize, 2, kSampleAtMostFifty);
    ui::onGotFocus(*txtSampleSize, [this] { txtSampleSize_GotFocus(); });
    ui::onLostFocus(*txtSampleSize, [this] { txtSampleSize_LostFocus(); });
    connect(cmdspecify, &QPushButton::clicked, this, &frmVar3Stage::cmdspecify_Click);
}

// Starts with the later steps hidden and the defaults chosen. resetForMainMenu restores the same
// state, so a control added to one list normally belongs in the other.
void frmVar3Stage::Form_Load() {
    for (QWidget* w : std::initializer_list<QWidget*>{Label2, cmdspecify, fradata, Frame3, Frame1,
                                                      Label4, Command7}) {
        w->setVisible(false);
    }
    optexam->setChecked(true);
    optcomplete->setChecked(true);
    outputChoice_->chooseScreenOnly();
}

// The input button appears once the user reaches the sample size box, before anything is typed
// there.
void frmVar3Stage::txtSampleSize_GotFocus() {
    Label2->setVisible(true);
    cmdspecify->setVisible(true);
}

// Warns early when the sample exceeds the universe. The values are compared as numbers, so "9"
// against "10" is caught although "9" sorts later as text, and equal counts pass. An empty
// universe box is skipped. Neither box is changed; the focus goes to the universe box.
void frmVar3Stage::txtSampleSize_LostFocus() {
    const std::string universe = txtUnivSize->text().toStdString();
    if (!universe.empty() && platform::leadingNumber(universe) <
                                 platform::leadingNumber(txtSampleSize->text().toStdString())) {
        ui::msgBox(QString::fromLatin1(kSampleAboveUniverse));
        txtUnivSize->setFocus();
    }
}

// The input button and its label are left as they are, so the input can still be named again from
// here.
void frmVar3Stage::showContinueStep() {
    for (QWidget* w : std::initializer_list<QWidget*>{fradata, Frame3, Frame1, Label4, Command7}) {
        w->setVisible(true);
    }
}

// Only the continue controls are hidden. The format, extent and output frames keep their
// visibility and their choices.
void frmVar3Stage::showSpecifyStep() {
    Label2->setVisible(true);
    cmdspecify->setVisible(true);
    Label4->setVisible(false);
    Command7->setVisible(false);
}

// Clears the three file flags so that files named earlier do not count for the next attempt; the
// typed counts stay.
void frmVar3Stage::offerInputAgain() {
    auto& flags = state::programState().threeStage;
    flags.PrimaryFileChosen = flags.SecondaryFileChosen = flags.ThreeStageDataFileChosen = false;
    showSpecifyStep();
}

void frmVar3Stage::cmdspecify_Click() {
    // Every naming of the input starts with no file chosen, so that a choice cancelled in an
    // earlier run cannot refuse (or pass) this one.
    auto& flags = state::programState().threeStage;
    flags.PrimaryFileChosen = flags.SecondaryFileChosen = flags.ThreeStageDataFileChosen = false;
    // A returned failure carries its message and says which of the two boxes is at fault. The
    // input form then stays closed, and the flags have already been cleared.
    if (const auto failed = checkThreeStageCounts(txtUnivSize->text().toStdString(),
                                                  txtSampleSize->text().toStdString())) {
        ui::msgBox(msg(failed->message));
        (failed->universeBox ? txtUnivSize : txtSampleSize)->setFocus();
        return;
    }
    ui::forms::show(ui::forms::get<frmInputFile3Stage>());
}

// Command6_Click hides this form rather than unloading it, so the entries and choices have to be
// put back by hand. Unlike Form_Load, this also empties the audit name and both counts.
void frmVar3Stage::resetForMainMenu() {
    txtauditname->clear();
    txtUnivSize->clear();
    txtSampleSize->clear();
    optexam->setChecked(true);
    outputChoice_->chooseScreenOnly();
    for (QWidget* w : std::initializer_list<QWidget*>{Label2, cmdspecify, fradata, Frame3, Frame1,
                                                      Label4, Command7}) {
        w->setVisible(false);
    }
    optcomplete->setChecked(true);
}

void frmVar3Stage::Command6_Click() {
    resetForMainMenu();
    auto& info = ui::forms::get<frmInputFile3Stage>();
    // The Access option has to be read before the input form is unloaded further down. The picker
    // is emptied only when a database was the chosen source.
    if (info.optAccess->isChecked()) {
        auto& picker = ui::forms::get<frmAccess3Stage>();
        picker.txtDBName->clear();
        for (QLineEdit* box : {picker.txtexam, picker.txtaud, picker.txtdiff}) {
            box->clear();
        }
        picker.cboTblNames->clear();
        picker.List1->clear();
        picker.lblInstruct->setVisible(false);
    }
    // The files are read whole inside CONTINUE, so no input file stays open here.
    ui::forms::unload(info);
    // The layout and results forms may not be loaded at this point, so they are looked up by name
    // and skipped when there is none.
    if (auto* layout = ui::forms::loadedInstance(QStringLiteral("frmDataTextFile"))) {
        ui::forms::unload(*layout);
    }
    if (auto* results = ui::forms::loadedInstance(QStringLiteral("frmOutVar3Stage"))) {
        ui::forms::hide(*results);
    }
    ui::forms::hide(*this);
    shell::forms::ShowMainMenu();
}

// Takes the entries as they stand now, as text, and passes them to the run in one request. The
// file paths come from the input form's dialogs, so that form must still hold them.
void frmVar3Stage::Command7_Click() {
    auto& state = state::programState();
    auto& info = ui::forms::get<frmInputFile3Stage>();

    ThreeStageRequest request;
    request.auditName = txtauditname->text().toStdString();
    request.universeText = txtUnivSize->text().toStdString();
    request.sampleText = txtSampleSize->text().toStdString();
    // Falls back on the format in the program state when this form has no format chosen.
    request.format = chosenDataFormat().value_or(state.DataFormat);
    request.extent = optcomplete->isChecked() ? ReportExtent::Complete : ReportExtent::Summary;
    request.device = outputChoice_->device();
    request.reportFileName = outputChoice_->reportFileName().toStdString();
    request.primaryPath = info.CommonDialog1->FileName.toStdString();
    request.secondaryPath = info.CommonDialog2->FileName.toStdString();
    request.dataPath = info.CommonDialog3->FileName.toStdString();
    if (info.optDisk->isChecked()) {
        request.source = SampleSourceKind::TextFile;
    } else if (info.optExcel->isChecked()) {
        request.source = SampleSourceKind::Workbook;
    } else if (info.optAccess->isChecked()) {
        request.source = SampleSourceKind::Database;
        const auto& p = ui::forms::get<frmAccess3Stage>();
        const auto text = [](const QLineEdit* box) { return box->text().toStdString(); };
        // The entries are matched by position: table, ID, universe and sample columns for the
        // primary units, then the same four for the secondary units. They are all strings, so a
        // swapped pair would still compile and read the wrong column.
        request.tables = {state.threeStage.AccessTableName,
                          text(p.txtprimID),
                          text(p.txtsecuniv),
                          text(p.txtsecsamp),
                          state.threeStage.SecondaryTableName,
                          text(p.txtsecid),
                          text(p.txt3univ),
                          text(p.txt3samp)};
        request.dataTable = state.threeStage.DataTableName;
        // The order is examined, audited, difference, and it matters for the same reason.
        request.roles = {text(p.txtexam), text(p.txtaud), text(p.txtdiff)};
    }

    ui::setMousePointer(ui::MousePointer::Hourglass);
    ThreeStageRunFormDialogs dialogs;
    auto run = runThreeStageAppraisal(request, dialogs, &ui::currentPrinter(), state);
    // The arrow is restored before the outcome is shown, so the user does not meet the results
    // under an hourglass.
    ui::setMousePointer(ui::MousePointer::Arrow);
    showRunOutcome<frmOutVar3Stage>(run);
}

} // namespace tolvane::appraisal::variable::forms
