/*
 * Gathers what an RHC three-stage run needs and starts it, in two steps. cmdspecify_Click checks
 * the primary unit count, marks this form as the caller and opens the input form; showContinueStep
 * then uncovers the second step, where Command7_Click packs the controls into a request, runs the
 * appraisal and passes on the outcome. The steps share the program state, whose two file-chosen
 * flags are cleared before input is named. returnToMainMenu puts the controls back by hand,
 * because leaving only hides the form.
 */
#include "appraisal/variable/rhc_three_stage/forms/frmVarRHC3Stage.h"

#include "appraisal/variable/forms/rhc_source_request.h"
#include "appraisal/variable/forms/text_layout_dialog.h"
#include "appraisal/variable/rhc_three_stage/forms/frmOutVarRHC3Stage.h"
#include "appraisal/variable/rhc_three_stage/rhc_three_stage_run.h"
#include "datasources/forms/frmAccessRHC23Stage.h"
#include "datasources/forms/frmExcelRHC23Stage.h"
#include "datasources/forms/frmInputFileRHC23Stage.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/colors.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/key_filter.h"
#include "platform/ui/message_box.h"
#include "platform/ui/printer.h"
#include "reports/forms/output_device_choice.h"
#include "shell/forms/show_main_menu.h"
#include "state/program_state.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tolvane::appraisal::variable::forms {

using datasources::forms::frmAccessRHC23Stage;
using datasources::forms::frmExcelRHC23Stage;
using datasources::forms::frmInputFileRHC23Stage;
using ui::placeControl;

// The caller code registered here is the one cmdspecify_Click stores in InputCaller, so the two
// must stay the same.
TOLVANE_REGISTER_FORM(frmVarRHC3Stage)
TOLVANE_REGISTER_DATA_SOURCE_CALLER(state::InputCallerCode::RhcThreeStage, frmVarRHC3Stage)

namespace {

QString msg(const std::string& text) {
    return QString::fromStdString(text);
}

std::string text(const QLineEdit* box) {
    return box->text().toStdString();
}

// The dialogs CONTINUE asks on the way: the text file's columns and the workbook's layout.
class RunDialogs : public RHCThreeStageRunDialogs {
public:
    std::optional<datasources::ColumnDataLayout> askTextLayout() override {
        return askColumnDataLayout();
    }
    std::optional<RHCThreeStageExcelLayout> askExcelLayout() override {
        // Command7_Click has set the hourglass by the time a run asks this, so the arrow is put
        // back while the user works in the dialog and the hourglass returns for the rest of the
        // run.
        ui::setMousePointer(ui::MousePointer::Arrow);
        auto& d = ui::forms::get<frmExcelRHC23Stage>();
        ui::forms::showModal(d);
        ui::setMousePointer(ui::MousePointer::Hourglass);
        // A dialog closed without acceptance gives no layout, and its boxes are not read.
        if (!d.accepted()) {
            return std::nullopt;
        }
        RHCThreeStageExcelLayout layout;
        layout.unitSheet = d.cboUnivSheet->currentText().toStdString();
        layout.unitCells = d.unitCells();
        layout.dataSheet = d.cboDataSheet->currentText().toStdString();
        layout.firstValueCell = text(d.txtTOP);
        layout.secondValueCell = text(d.txtBOTTOM);
        return layout;
    }
};

} // namespace

// Only the controls particular to this form are placed here; the shared ones come from the
// inherited create calls. What is visible and chosen at the start is left to Form_Load, which
// needs these controls to exist.
frmVarRHC3Stage::frmVarRHC3Stage()
    : VariableComputingForm(QStringLiteral("frmVarRHC3Stage"),
                            QStringLiteral("Variable - RHC Three-Stage"), 9840, 7440),
      DataFormatCaller(static_cast<ui::TolvaneForm&>(*this)) {
    createAuditNameRow(6600, AuditNameKeys::Limited);
    Label5 = placeControl<QLabel>(this, "Label5",
                                  QStringLiteral("Number of Primary Units in the Sample"), 240, 840,
                                  3480, 285);
    txtPrimary = placeControl<QLineEdit>(this, "txtPrimary", 3840, 840, 720, 315);
    txtPrimary->setToolTip(QStringLiteral("Number of primary units in the universe"));
    Label2 = placeControl<QLabel>(this, "Label2", 5040, 600, 3240, 840);
    ui::setBackColor(*Label2, ui::FileStepLabelColor);
    cmdspecify = placeControl<QPushButton>(
        this, "cmdspecify", QStringLiteral("Specify Input Information"), 5280, 780, 2760, 480);

    // The Access option is passed as a lambda, so its state is read at the time of the call and
    // not fixed when the form is built.
    createDataFormatChoice(
        240, 1560, [] { return ui::forms::get<frmInputFileRHC23Stage>().optAccess->isChecked(); });

    createLeaveButtons(LeaveButtonsPlace::column(240, 4200, 840));
    createOutputTo({}, {2400, 4200, 4320, 2160});
    createContinueStep({7080, 4440, 2400, 1200}, {7320, 4800});
    createOutputChoice();

    // Once the box holds two characters, a further key other than code 8 brings the message and is
    // set to 0 through the reference: after "12", a "3" is refused. Only the length counts here,
    // so "75" can be typed; the text as a whole goes to checkRHCPrimaryCount in cmdspecify_Click.
    ui::installKeyFilter(*txtPrimary, ui::KeyFilterMode::None, [this](int& key) {
        if (txtPrimary->text().size() > 1 && key != 8) {
            ui::msgBox(QString::fromLatin1(kRHCPrimaryCountAtMost50));
            key = 0;
        }
    });

    connect(cmdspecify, &QPushButton::clicked, this, &frmVarRHC3Stage::cmdspecify_Click);
}

// Starts at the input step: the controls of the continue step stay hidden until showContinueStep.
// Examined values and screen output are the defaults, and returnToMainMenu sets the same ones.
void frmVarRHC3Stage::Form_Load() {
    // The list type is spelled out because the controls are pointers to different widget classes,
    // from which a plain braced list could not deduce one type.
    for (QWidget* w : std::initializer_list<QWidget*>{Frame1, Label4, Command7}) {
        w->setVisible(false);
    }
    optexam->setChecked(true);
    outputChoice_->chooseScreenOnly();
}

void frmVarRHC3Stage::showContinueStep() {
    for (QWidget* w : std::initializer_list<QWidget*>{fradata, Frame1, Label4, Command7}) {
        w->setVisible(true);
    }
}

// With none of the three one-column options checked the format has two columns and there is no
// single kind. After Form_Load or a reset the answer is Examined, since optexam is checked there.
std::optional<state::ValueKind> frmVarRHC3Stage::singleColumnKind() const {
    if (optaud->isChecked()) {
        return state::ValueKind::Audited;
    }
    if (optdiff->isChecked()) {
        return state::ValueKind::Difference;
    }
    if (optexam->isChecked()) {
        return state::ValueKind::Examined;
    }
    return std::nullopt;
}

// Hides just the two controls of the input step; returnToMainMenu and offerInputAgain are the ways
// back to them.
void frmVarRHC3Stage::showContinueOnly() {
    Label2->setVisible(false);
    cmdspecify->setVisible(false);
}

// Both flags are cleared first, so that the files of the cancelled read do not count as chosen
// when the input step is offered again.
void frmVarRHC3Stage::offerInputAgain() {
    auto& state = state::programState();
    state.rhc.DataFileChosen = false;
    state.rhc.UniverseFileChosen = false;
    showInputStepAgain({Label2, cmdspecify});
}

void frmVarRHC3Stage::cmdspecify_Click() {
    // A refused count returns before the program state is touched, so an earlier choice of files
    // stays as it was. The box is emptied only when the check asks for it; otherwise the text
    // stays for correction.
    if (const auto failed = checkRHCPrimaryCount(text(txtPrimary))) {
        ui::msgBox(msg(failed->message));
        if (failed->emptyBox) {
            txtPrimary->clear();
        }
        txtPrimary->setFocus();
        return;
    }
    auto& state = state::programState();
    // Set before the input form is shown, so that the form finds the right caller in the state
    // from the start.
    state.InputCaller = state::InputCallerCode::RhcThreeStage;
    // Every naming of the input starts with no file chosen, so that a choice made for an earlier
    // run cannot pass this one.
    state.rhc.DataFileChosen = false;
    state.rhc.UniverseFileChosen = false;
    ui::forms::show(ui::forms::get<frmInputFileRHC23Stage>());
}

void frmVarRHC3Stage::returnToMainMenu(bool clearPicker) {
    txtauditname->clear();
    txtPrimary->clear();
    optexam->setChecked(true);
    outputChoice_->chooseScreenOnly();
    // Brings back Label2 and cmdspecify, which showContinueOnly may have hidden, so the next
    // appraisal begins with the input step.
    for (QWidget* w : std::initializer_list<QWidget*>{Label2, cmdspecify, fradata}) {
        w->setVisible(true);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{Frame1, Label4, Command7}) {
        w->setVisible(false);
    }
    if (clearPicker) {
        ui::forms::get<frmInputFileRHC23Stage>().optAccess->setChecked(false);
        // The picker is looked up among the loaded forms, so one that was not opened is skipped
        // and not created just to be emptied. The cast relies on the name matching the class.
        if (auto* picker = ui::forms::loadedInstance(QStringLiteral("frmAccessRHC23Stage"))) {
            auto& p = static_cast<frmAccessRHC23Stage&>(*picker);
            for (QLineEdit* box : {p.txtexam, p.txtaud, p.txtdiff}) {
                box->clear();
            }
        }
    }
    if (auto* results = ui::forms::loadedInstance(QStringLiteral("frmOutVarRHC3Stage"))) {
        ui::forms::hide(*results);
    }
    ui::forms::hide(*this);
    shell::forms::ShowMainMenu();
}

void frmVarRHC3Stage::Command6_Click() {
    returnToMainMenu(true);
}

// Builds the request from the controls as they stand at this moment, then runs it. The count is
// sent as text read anew from the box, not as the value cmdspecify_Click checked.
void frmVarRHC3Stage::Command7_Click() {
    auto& state = state::programState();
    auto& info = ui::forms::get<frmInputFileRHC23Stage>();

    RHCThreeStageRequest request;
    request.auditName = text(txtauditname);
    request.primaryCountText = text(txtPrimary);
    // When no format option gives a value, the format already in the program state is used.
    request.format = chosenDataFormat().value_or(state.DataFormat);
    request.device = outputChoice_->device();
    request.reportFileName = outputChoice_->reportFileName().toStdString();
    fillRhcSourceRequest(request, info, state);

    ui::setMousePointer(ui::MousePointer::Hourglass);
    RunDialogs dialogs;
    auto run = runRHCThreeStageAppraisal(request, dialogs, &ui::currentPrinter(), state);
    // The arrow is restored before the outcome is shown, whether the run succeeded or not.
    ui::setMousePointer(ui::MousePointer::Arrow);
    showRunOutcome<frmOutVarRHC3Stage>(run);
}

} // namespace tolvane::appraisal::variable::forms
