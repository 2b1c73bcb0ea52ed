/*
 * Builds the entry form of the two-stage appraisal and leads the user through it in steps: the
 * primary-unit counts, the choice of data files, the secondary count with the output choice, then
 * CONTINUE. Later steps stay hidden until the form's own handlers, or the overrides called from
 * outside, reveal them. CONTINUE copies the boxes into a TwoStageRequest for runTwoStageAppraisal,
 * and the error text that comes back decides which box gets the focus. Between the steps the
 * program state holds the sample count entered, the universe file sizes and the DataFileChosen
 * flag.
 */
#include "appraisal/variable/two_stage/forms/frmVar2Stage.h"

#include "appraisal/variable/forms/group_source_request.h"
#include "appraisal/variable/stratified/forms/stratified_run_dialogs.h"
#include "appraisal/variable/two_stage/forms/frmOutVar2Stage.h"
#include "appraisal/variable/two_stage/two_stage_run.h"
#include "datasources/forms/frmAccess.h"
#include "datasources/forms/frmInput2StageOK.h"
#include "datasources/forms/frmInputFile2Stage.h"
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

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tolvane::appraisal::variable::forms {

using datasources::forms::frmInputFile2Stage;
using ui::placeControl;

TOLVANE_REGISTER_FORM(frmVar2Stage)
TOLVANE_REGISTER_DATA_SOURCE_CALLER(state::InputCallerCode::TwoStage, frmVar2Stage)

namespace {

// Puts a caption and its box on one row: the label runs from 240 to 3840, so the box at 3960
// clears it. The label is named after the box, with "Label" appended.
QLineEdit* countBox(QWidget* parent, const char* name, const char* caption, const char* tip,
                    double top) {
    placeControl<QLabel>(parent, (std::string(name) + "Label").c_str(),
                         QString::fromLatin1(caption), 240, top, 3600, 285);
    auto* box = placeControl<QLineEdit>(parent, name, 3960, top, 1200, 315);
    box->setToolTip(QString::fromLatin1(tip));
    return box;
}

// Returns the summary form as its base type. Command7_Click passes this function itself to the run
// dialogs, so the form is looked up only when they call it.
datasources::forms::frmInputOK& twoStageSummary() {
    return ui::forms::get<datasources::forms::frmInput2StageOK>();
}

std::string text(const QLineEdit* box) {
    return box->text().toStdString();
}

} // namespace

frmVar2Stage::frmVar2Stage()
    : VariableComputingForm(QStringLiteral("frmVar2Stage"),
                            QStringLiteral("Variable --- Two-Stage Unrestricted"), 9840, 6960),
      DataFormatCaller(static_cast<ui::TolvaneForm&>(*this)) {
    createAuditNameRow(6600, AuditNameKeys::Limited);
    txtPUuniv = countBox(this, "txtPUuniv", "Number of Primary Units in Universe",
                         "How many primary units in the universe?", 720);
    txtPUsample = countBox(this, "txtPUsample", "Number of Primary Units in Sample",
                           "How many primary units in the sample?", 1140);
    // A coloured panel that frames the button: it spans 5520 to 8640 across, the button 5640 to
    // 8520. The two are shown and hidden together by setSpecifyVisible.
    lblspecify = placeControl<QLabel>(this, "lblspecify", 5520, 600, 3120, 840);
    ui::setBackColor(*lblspecify, ui::FileStepLabelColor);
    cmdspecify = placeControl<QPushButton>(
        this, "cmdspecify", QStringLiteral("Specify Input Information"), 5640, 780, 2880, 480);

    // The lambda fetches the file form each time it is asked. Keeping a pointer instead would
    // leave it dangling once Command6_Click unloads that form.
    createDataFormatChoice(
        240, 1680, [] { return ui::forms::get<frmInputFile2Stage>().optAccess->isChecked(); });

    frasecondary = placeControl<QGroupBox>(this, "frasecondary", 6960, 1680, 2640, 2280);
    frasecondary->setTitle(QStringLiteral("Secondary Units in Universe"));
    frasecondary->setToolTip(
        QStringLiteral("Is the number of secondary units in the universe known or unknown?"));
    optKnown = placeControl<QRadioButton>(frasecondary, "optKnown", QStringLiteral("Known"), 240,
                                          420, 2160, 300);
    optUnknown = placeControl<QRadioButton>(frasecondary, "optUnknown", QStringLiteral("Unknown"),
                                            240, 900, 2160, 300);
    lblsuuniv = placeControl<QLabel>(frasecondary, "lblsuuniv", QStringLiteral("How many?"), 240,
                                     1500, 1000, 285);
    txtSUuniv = placeControl<QLineEdit>(frasecondary, "txtSUuniv", 1200, 1470, 1320, 315);
    txtSUuniv->setToolTip(QStringLiteral("Number of secondary units in the universe"));

    createLeaveButtons(LeaveButtonsPlace::column(240, 4320, 840));
    createOutputTo(screenFirstOutputDesign(), {2400, 4320, 4320, 2160});
    createContinueStep({7080, 4560, 2400, 1200}, {7320, 4920});
    createOutputChoice();

    // With three digits in the box, further keys except Backspace (8) are refused with the
    // message. This limits the length, not the value: 999 can still be typed and is caught by
    // cmdspecify_Click.
    ui::installKeyFilter(*txtPUsample, ui::KeyFilterMode::Digits, [this](int& key) {
        // A key the digit filter discarded counts as no Backspace either.
        if (txtPUsample->text().size() > 2 && key != 8) {
            ui::msgBox(QString::fromLatin1(kPUSampleAtMost500));
            key = 0;
        }
    });
    // The digit filter sets a discarded key to 0, so only a key that was accepted reveals the next
    // step. This covers the user who fills the sample box first; txtPUsample_GotFocus covers the
    // other order.
    ui::installKeyFilter(*txtPUuniv, ui::KeyFilterMode::Digits, [this](int& key) {
        if (key != 0 && !txtPUsample->text().isEmpty()) {
            setSpecifyVisible(true);
        }
    });
    ui::installKeyFilter(*txtSUuniv, ui::KeyFilterMode::Digits);
    ui::onGotFocus(*txtPUsample, [this] { txtPUsample_GotFocus(); });
    ui::onLostFocus(*txtPUuniv, [this] { txtPUuniv_LostFocus(); });
    ui::onLostFocus(*txtSUuniv, [this] { txtSUuniv_LostFocus(); });

    // Choosing one radio button toggles both, one on and one off, so only the "on" half is acted
    // on. Setting a button that is already checked emits nothing, so Form_Load and
    // resetForMainMenu cannot count on these handlers to hide the secondary count.
    connect(optKnown, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            optKnown_Click();
        }
    });
    connect(optUnknown, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            optUnknown_Click();
        }
    });
    connect(cmdspecify, &QPushButton::clicked, this, &frmVar2Stage::cmdspecify_Click);
}

void frmVar2Stage::setSpecifyVisible(bool visible) {
    lblspecify->setVisible(visible);
    cmdspecify->setVisible(visible);
}

void frmVar2Stage::setSecondaryCountVisible(bool visible) {
    lblsuuniv->setVisible(visible);
    txtSUuniv->setVisible(visible);
}

void frmVar2Stage::Form_Load() {
    setSpecifyVisible(false);
    for (QWidget* w :
         std::initializer_list<QWidget*>{fradata, frasecondary, Frame1, Label4, Command7}) {
        w->setVisible(false);
    }
    optexam->setChecked(true);
    outputChoice_->chooseScreenOnly();
    optUnknown->setChecked(true);
    // Needed although "Unknown" was just chosen: if that button was already checked,
    // optUnknown_Click did not run.
    setSecondaryCountVisible(false);
    auto& state = state::programState();
    state.variable.DataFileChosen = false;
    // The same code under which this form is registered as a data source caller at the top of the
    // file.
    state.InputCaller = state::InputCallerCode::TwoStage;
}

void frmVar2Stage::setDataFormatChoiceShown(bool shown) {
    // The qualified call is required; an unqualified one would call this override again without
    // end.
    DataFormatCaller::setDataFormatChoiceShown(shown);
    frasecondary->setVisible(shown);
}

void frmVar2Stage::showContinueStep() {
    // Both frames are shown here as well, so the result does not depend on an earlier
    // setDataFormatChoiceShown. The "How many?" pair sits inside frasecondary but keeps its own
    // hidden state, so it appears only if "Known" had opened it.
    for (QWidget* w :
         std::initializer_list<QWidget*>{Frame1, Label4, Command7, fradata, frasecondary}) {
        w->setVisible(true);
    }
}

void frmVar2Stage::offerInputAgain() {
    // Drops the flag first, so the state no longer claims a chosen file while the user is being
    // offered the choice again.
    state::programState().variable.DataFileChosen = false;
    showInputStepAgain({});
    setSpecifyVisible(true);
}

// Reveals the button even before a sample count is typed. An empty sample box passes the check in
// cmdspecify_Click as 0 and is refused only at CONTINUE.
void frmVar2Stage::txtPUsample_GotFocus() {
    if (!txtPUuniv->text().isEmpty()) {
        setSpecifyVisible(true);
    }
}

// Warns at once when, say, 40 units in the universe stand against 50 in the sample; equal counts
// are accepted. It neither changes the boxes nor moves the focus, and the run repeats the
// comparison as a real error.
void frmVar2Stage::txtPUuniv_LostFocus() {
    const auto universe = parseCountBox(text(txtPUuniv));
    const auto sample = parseCountBox(text(txtPUsample));
    // The comparison needs two numbers; an empty box is compared once it is filled.
    if (universe && sample && *universe < *sample) {
        ui::setMousePointer(ui::MousePointer::Arrow);
        ui::msgBox(QString::fromLatin1(kPUSampleAboveUniverse));
    }
}

// Rewrites 1250000 as 1,250,000. Leaving the box again does no harm, because parseCountBox drops
// the commas before it reads the number. Text that is no count stays as typed.
void frmVar2Stage::txtSUuniv_LostFocus() {
    if (const auto count = parseCountBox(text(txtSUuniv))) {
        txtSUuniv->setText(ui::pictured(static_cast<double>(*count), "###,###,##0"));
    }
}

void frmVar2Stage::optKnown_Click() {
    setSecondaryCountVisible(true);
    txtSUuniv->setFocus();
}

void frmVar2Stage::optUnknown_Click() {
    // The text kept is still sent with the request, but the run takes it as the secondary count
    // only while "Known" is chosen.
    setSecondaryCountVisible(false); // the box keeps its text
}

void frmVar2Stage::cmdspecify_Click() {
    auto& state = state::programState();
    // Universe sizes of an earlier reading are not carried into a new choice of files.
    state.twoStage.UniverseFileSizes.clear();
    if (auto counts = checkSpecifyCounts(text(txtPUsample), text(txtPUuniv)); !counts) {
        // The check has just two errors, so one that is not about the sample belongs to the
        // universe box.
        ui::msgBox(QString::fromStdString(counts.error()));
        (counts.error() == kPUSampleAtMost500 ? txtPUsample : txtPUuniv)->setFocus();
        return;
    }
    // The universe file is read for this many primary units; CONTINUE compares it again.
    state.twoStage.PUSampleEntered = static_cast<long>(leadingCount(text(txtPUsample)));
    ui::forms::show(ui::forms::get<frmInputFile2Stage>());
}

void frmVar2Stage::resetForMainMenu() {
    txtauditname->clear();
    txtPUsample->clear();
    txtPUuniv->clear();
    txtSUuniv->clear();
    optexam->setChecked(true);
    outputChoice_->chooseScreenOnly();
    setSpecifyVisible(false);
    // The secondary label and box are listed by name because choosing "Unknown" below hides them
    // only if "Known" was checked before.
    for (QWidget* w : std::initializer_list<QWidget*>{fradata, frasecondary, Frame1, Label4,
                                                      Command7, lblsuuniv, txtSUuniv}) {
        w->setVisible(false);
    }
    optUnknown->setChecked(true);
}

void frmVar2Stage::Command6_Click() {
    // The data files are read whole inside CONTINUE, so no input file stays open here.
    resetForMainMenu();
    if (auto* info = ui::forms::loadedInstance(QStringLiteral("frmInputFile2Stage"))) {
        // The source choice must be read before the form is unloaded, since it lives in that
        // form's own button.
        if (static_cast<frmInputFile2Stage*>(info)->optAccess->isChecked()) {
            ui::forms::get<datasources::forms::frmAccess>().clearChoices();
        }
        ui::forms::unload(*info);
    }
    // The results form is only hidden, unlike the file form, which is unloaded and so loses its
    // choices.
    if (auto* results = ui::forms::loadedInstance(QStringLiteral("frmOutVar2Stage"))) {
        ui::forms::hide(*results);
    }
    ui::forms::hide(*this);
    shell::forms::ShowMainMenu();
}

// Gathers the boxes as raw text and leaves checking to runTwoStageAppraisal, which also writes its
// results into the program state passed to it.
void frmVar2Stage::Command7_Click() {
    auto& state = state::programState();
    auto& info = ui::forms::get<frmInputFile2Stage>();

    TwoStageRequest request;
    request.puSampleText = text(txtPUsample);
    request.puUniverseText = text(txtPUuniv);
    request.suUniverseText = text(txtSUuniv);
    request.secondaryKnown = optKnown->isChecked();
    request.auditName = text(txtauditname);
    request.device = outputChoice_->device();
    request.reportFileName = outputChoice_->reportFileName().toStdString();
    request.universeFileName = info.CommonDialog2->FileName.toStdString();
    // When no data format is chosen on this form, the one already in the program state is used.
    request.source = groupSourceRequest(info, chosenDataFormat().value_or(state.DataFormat));
    setSecondaryCountVisible(request.secondaryKnown);

    ui::setMousePointer(ui::MousePointer::Hourglass);
    StratifiedRunFormDialogs dialogs(&twoStageSummary);
    auto run = runTwoStageAppraisal(request, dialogs, &ui::currentPrinter(), state);
    ui::setMousePointer(ui::MousePointer::Arrow);
    if (!showRunOutcome<frmOutVar2Stage>(run)) {
        // Errors are told apart by their text, so the run and this form must use the same
        // constants. An error tied to no box, such as a missing data file, moves no focus here; a
        // new count error needs its own entry.
        const std::string& error = run.error();
        if (error == kEnterPUSample || error == kPUSampleAtMost500 ||
            error == kPUSampleAtLeastTwo) {
            txtPUsample->setFocus();
        } else if (error == kEnterPUUniverse || error == kPUUniverseBelowMillion ||
                   error == kPUSampleAboveUniverse) {
            txtPUuniv->setFocus();
        } else if (error == kSUBelowBillion || error == kEnterSUUniverse) {
            txtSUuniv->setFocus();
        }
    }
}

} // namespace tolvane::appraisal::variable::forms
