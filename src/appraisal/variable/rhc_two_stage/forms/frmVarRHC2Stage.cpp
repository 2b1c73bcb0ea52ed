/*
 * Builds the entry form of an RHC two-stage appraisal and leads the user through it by showing and
 * hiding controls. A change in the primary-unit count reveals cmdspecify, whose click checks the
 * count and opens the file information form. showContinueStep then uncovers the output choice and
 * Command7. Command7_Click gathers the boxes, the data format and the chosen sources into one
 * request, runs the appraisal and passes on the outcome for the results form. The flags that say a
 * source was chosen live in the shared program state, so they are cleared before the input is
 * named again.
 */
#include "appraisal/variable/rhc_two_stage/forms/frmVarRHC2Stage.h"

#include "appraisal/variable/forms/rhc_source_request.h"
#include "appraisal/variable/forms/variable_results_controls.h"
#include "appraisal/variable/rhc_two_stage/forms/frmOutVarRHC2Stage.h"
#include "appraisal/variable/rhc_two_stage/forms/rhc_run_dialogs.h"
#include "appraisal/variable/rhc_two_stage/rhc_two_stage_run.h"
#include "datasources/forms/frmAccessRHC23Stage.h"
#include "datasources/forms/frmInputFileRHC23Stage.h"
#include "datasources/forms/frmPUAccess.h"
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

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tolvane::appraisal::variable::forms {

using datasources::forms::frmAccessRHC23Stage;
using datasources::forms::frmInputFileRHC23Stage;
using state::DataFormatCode;
using ui::placeControl;

// The caller code given here is the one cmdspecify_Click stores in InputCaller before it opens the
// file information form, so the two must agree.
TOLVANE_REGISTER_FORM(frmVarRHC2Stage)
TOLVANE_REGISTER_DATA_SOURCE_CALLER(state::InputCallerCode::RhcTwoStage, frmVarRHC2Stage)

namespace {

QString msg(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

frmVarRHC2Stage::frmVarRHC2Stage()
    : VariableComputingForm(QStringLiteral("frmVarRHC2Stage"),
                            QStringLiteral("Variable - RHC Two-Stage"), 9840, 7440),
      DataFormatCaller(static_cast<ui::TolvaneForm&>(*this)) {
    createAuditNameRow(6600, AuditNameKeys::Limited);
    Label3 = placeControl<QLabel>(this, "Label3",
                                  QStringLiteral("Number of Primary Units in the Sample"), 240, 840,
                                  3840, 285);
    txtprimsamp = placeControl<QLineEdit>(this, "txtprimsamp", 4200, 840, 1200, 315);
    Label2 = placeControl<QLabel>(this, "Label2", 5880, 600, 3240, 840);
    ui::setBackColor(*Label2, ui::FileStepLabelColor);
    cmdspecify = placeControl<QPushButton>(
        this, "cmdspecify", QStringLiteral("Specify Input Information"), 6120, 780, 2760, 480);

    // The option is passed as a function, so it is read when the function is called and not fixed
    // while this form is being built.
    createDataFormatChoice(
        240, 1560, [] { return ui::forms::get<frmInputFileRHC23Stage>().optAccess->isChecked(); });

    createOutputTo({}, {240, 4080, 4320, 2160});
    createContinueStep({5040, 4320, 2400, 1200}, {5280, 4680});
    cmdread = placeControl<QPushButton>(this, "cmdread", QStringLiteral("READ FILE"), 7680, 4680,
                                        1680, 480);
    createLeaveButtons({.help = {1200, 6600}, .mainMenu = {4020, 6600}, .exit = {6840, 6600}});
    createOutputChoice();
    // Label2 is a coloured panel from 5880,600 to 9120,1440, and cmdspecify lies inside it from
    // 6120,780 to 8880,1260. Lowering the label keeps it behind the button, where it can neither
    // cover it nor take its clicks.
    Label2->lower();
    Label4->lower();

    for (QWidget* w :
         std::initializer_list<QWidget*>{cmdspecify, Label2, Frame1, Command7, Label4, cmdread}) {
        w->setVisible(false);
    }

    // Setting the key to 0 drops it. With "1234" in the box the size is 4, so a further digit is
    // refused with a message, while backspace (8) still passes.
    ui::installKeyFilter(*txtprimsamp, ui::KeyFilterMode::Digits, [this](int& key) {
        // A key the digit filter discarded (now 0) also counts: the box holds four digits.
        if (txtprimsamp->text().size() > 3 && key != 8) {
            ui::msgBox(QString::fromLatin1(kRhcCountKeyLimit));
            key = 0;
        }
    });
    // textChanged also fires when code changes the text, so the clear() calls in this class run
    // txtprimsamp_Change too if the box held something.
    connect(txtprimsamp, &QLineEdit::textChanged, this, &frmVarRHC2Stage::txtprimsamp_Change);

    connect(cmdspecify, &QPushButton::clicked, this, &frmVarRHC2Stage::cmdspecify_Click);
}

void frmVarRHC2Stage::Form_Load() {
    optexam->setChecked(true);
    outputChoice_->chooseScreenOnly();
    Label2->setVisible(false);
    cmdspecify->setVisible(false);
}

// No value is checked here: even emptying the box shows the step, and cmdspecify_Click judges the
// count.
void frmVarRHC2Stage::txtprimsamp_Change() {
    Label2->setVisible(true);
    cmdspecify->setVisible(true);
}

void frmVarRHC2Stage::showContinueStep() {
    for (QWidget* w : std::initializer_list<QWidget*>{fradata, Frame1, Label4, Command7}) {
        w->setVisible(true);
    }
}

void frmVarRHC2Stage::hideSpecifyStep() {
    Label2->setVisible(false);
    cmdspecify->setVisible(false);
}

// Both flags fall before the step returns, so the sources of the cancelled read no longer count as
// chosen.
void frmVarRHC2Stage::offerInputAgain() {
    auto& state = state::programState();
    state.rhc.DataFileChosen = false;
    state.rhc.UniverseFileChosen = false;
    showInputStepAgain({Label2, cmdspecify});
}

void frmVarRHC2Stage::cmdspecify_Click() {
    auto& state = state::programState();
    state.InputCaller = state::InputCallerCode::RhcTwoStage;
    // Every naming of the input starts with no source chosen, so that a choice cancelled in an
    // earlier run cannot pass this one.
    state.rhc.DataFileChosen = false;
    state.rhc.UniverseFileChosen = false;
    // A refused count keeps the user on this form with the focus in the box. The typed text is
    // dropped only if the failure asks for it.
    if (const auto failed = checkRhcSampleCount(txtprimsamp->text().toStdString())) {
        ui::msgBox(msg(failed->message));
        if (failed->emptyBox) {
            txtprimsamp->clear();
        }
        txtprimsamp->setFocus();
        return;
    }
    ui::forms::show(ui::forms::get<frmInputFileRHC23Stage>());
}

// Clearing a filled count box already shows Label2 and cmdspecify through textChanged, but an
// empty box sends no signal, so they are also shown explicitly.
void frmVarRHC2Stage::resetForMainMenu() {
    txtauditname->clear();
    optexam->setChecked(true);
    outputChoice_->chooseScreenOnly();
    txtprimsamp->clear();
    for (QWidget* w : std::initializer_list<QWidget*>{Label2, cmdspecify, fradata}) {
        w->setVisible(true);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{Frame1, Label4, Command7}) {
        w->setVisible(false);
    }
}

void frmVarRHC2Stage::Command6_Click() {
    resetForMainMenu();
    if (ui::forms::get<frmInputFileRHC23Stage>().optAccess->isChecked()) {
        ui::forms::get<frmAccessRHC23Stage>().resetChoices();
        datasources::forms::frmPUAccess::resetIfLoaded();
    }
    // loadedInstance yields null when the results form is not loaded, and there is then nothing to
    // hide.
    if (auto* results = ui::forms::loadedInstance(QStringLiteral("frmOutVarRHC2Stage"))) {
        ui::forms::hide(*results);
    }
    ui::forms::hide(*this);
    shell::forms::ShowMainMenu();
}

void frmVarRHC2Stage::Command7_Click() {
    auto& state = state::programState();
    auto& info = ui::forms::get<frmInputFileRHC23Stage>();

    RhcTwoStageRequest request;
    request.auditName = txtauditname->text().toStdString();
    request.sampleCountText = txtprimsamp->text().toStdString();
    // Examined stands in when no data format is chosen. The count travels as typed text, not as a
    // number.
    request.format = chosenDataFormat().value_or(DataFormatCode::Examined);
    request.device = outputChoice_->device();
    request.reportFileName = outputChoice_->reportFileName().toStdString();
    fillRhcSourceRequest(request, info, state);

    ui::setMousePointer(ui::MousePointer::Hourglass);
    RhcTwoStageRunFormDialogs dialogs;
    auto run = runRhcTwoStageAppraisal(request, dialogs, &ui::currentPrinter(), state);
    ui::setMousePointer(ui::MousePointer::Arrow);
    showRunOutcome<frmOutVarRHC2Stage>(run);
}

} // namespace tolvane::appraisal::variable::forms
