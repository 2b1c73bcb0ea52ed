/*
 * Collects the inputs for a stratified variable sample: the number of strata, the confidence
 * levels, the output device, and either a known total size or the precisions wanted. The choice
 * between known and unknown total decides which inputs are visible and which results form appears
 * at the end. OK works in two stages around a modal dialog: startStratifiedRun examines the
 * inputs, frmStrataInfo is filled in, and completeStratifiedRun computes. Both stages receive the
 * same program state and a request freshly read from the controls. The OK button is hidden on
 * activation and appears once the user works in the form.
 */
#include "samplesize/forms/frmVarSampleSizeStrat.h"

#include "datasources/numeric_text.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/colors.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/control_events.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/key_filter.h"
#include "platform/ui/message_box.h"
#include "platform/ui/number_text.h"
#include "platform/ui/printer.h"
#include "platform/ui/wrapping_option_button.h"
#include "samplesize/forms/frmStratSampleKnown.h"
#include "samplesize/forms/frmStrataInfo.h"
#include "samplesize/forms/frmVarSampleStratOutput.h"
#include "samplesize/forms/sample_size_controls.h"
#include "shell/forms/end_program.h"
#include "shell/forms/frmTOLVANE.h"
#include "shell/forms/user_guide_help.h"
#include "state/program_state.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tolvane::samplesize::forms {

TOLVANE_REGISTER_FORM(frmVarSampleSizeStrat)

namespace {

// The default width suits the percentage boxes; the two "All" boxes pass narrower ones.
QCheckBox* placeBox(QWidget* frame, const char* name, const char* caption, double left, double top,
                    double width = 855) {
    return ui::placeControl<QCheckBox>(frame, name, QString::fromLatin1(caption), left, top, width,
                                       255);
}

} // namespace

frmVarSampleSizeStrat::frmVarSampleSizeStrat() {
    setWindowTitle(QStringLiteral("Stratified Variable Sample Size Determination"));
    ui::resizeTwips(*this, 6330, 6060);

    Label3 = ui::placeControl<QLabel>(this, "Label3", QStringLiteral("Number of strata"), 120, 360,
                                      1815, 255);
    txtstrata = ui::placeControl<QLineEdit>(this, "txtstrata", 1920, 360, 615, 285);
    txtstrata->setToolTip(QStringLiteral("Number of strata"));

    Frame1 = ui::placeControl<QGroupBox>(this, "Frame1", 120, 960, 3255, 1575);
    Frame1->setToolTip(QStringLiteral("Specify whether the sample size is known or unknown"));
    // Both options have Frame1 as parent, so Qt lets only one of them be chosen at a time.
    optKnown = ui::placeControl<ui::WrappingOptionButton>(
        Frame1, "optKnown",
        QStringLiteral("Total sample size is known: Determine the optimum allocation"), 240, 240,
        2775, 615);
    optKnown->setToolTip(QStringLiteral("The sample size is known"));
    optUnknown = ui::placeControl<ui::WrappingOptionButton>(
        Frame1, "optUnknown", QStringLiteral("Total sample size is unknown"), 240, 840, 2415, 495);
    optUnknown->setToolTip(QStringLiteral("The sample size is unknown"));
    lblSampleSize = ui::placeControl<QLabel>(
        this, "lblSampleSize", QStringLiteral("Total sample size"), 120, 2640, 1335, 255);
    txtSampleSize = ui::placeControl<QLineEdit>(this, "txtSampleSize", 1440, 2640, 1455, 285);
    txtSampleSize->setToolTip(QStringLiteral("The total sample size (if known)"));

    Frame2 = ui::placeControl<QGroupBox>(this, "Frame2", QStringLiteral("Confidence Level"), 3720,
                                         120, 2295, 1575);
    Frame2->setToolTip(QStringLiteral("Confidence level for the intervals"));
    chk80 = placeBox(Frame2, "chk80", "80%", 360, 360);
    chk90 = placeBox(Frame2, "chk90", "90%", 360, 840);
    chk95 = placeBox(Frame2, "chk95", "95%", 1320, 360);
    chk99 = placeBox(Frame2, "chk99", "99%", 1320, 840);
    chkAll1 = placeBox(Frame2, "chkAll1", "All", 960, 1200, 615);

    Frame3 = ui::placeControl<QGroupBox>(this, "Frame3", QStringLiteral("Precision"), 3720, 1920,
                                         2295, 1815);
    Frame3->setToolTip(QStringLiteral("Sampling precision"));
    chk1 = placeBox(Frame3, "chk1", "1%", 240, 360);
    chk2 = placeBox(Frame3, "chk2", "2%", 240, 720);
    chk5 = placeBox(Frame3, "chk5", "5%", 240, 1080);
    chk10 = placeBox(Frame3, "chk10", "10%", 1320, 360);
    chk15 = placeBox(Frame3, "chk15", "15%", 1320, 720);
    chkOther = placeBox(Frame3, "chkOther", "Other", 1320, 1080);
    chkAll2 = placeBox(Frame3, "chkAll2", "All", 840, 1440, 735);

    const reports::forms::OutputToFrame output = createSampleSizeOutputFrame(
        *this, QStringLiteral("Select one or more output options"),
        QStringLiteral("Output to a text file"), QStringLiteral("Output to text file and printer"));
    Frame4 = output.frame;
    // The shared helper builds the output frame; its size and button positions are then replaced
    // to suit this form's narrower layout.
    ui::setGeometryTwips(*Frame4, 1440, 3960, 2775, 1815);
    optOutDisk = output.optDisk;
    optOutPrinter = output.optPrinter;
    optOutAll = output.optAll;
    optOutScreen = output.optScreen;
    ui::setGeometryTwips(*optOutDisk, 240, 240, 2055, 375);
    ui::setGeometryTwips(*optOutPrinter, 240, 600, 1935, 375);
    ui::setGeometryTwips(*optOutAll, 240, 1060, 2415, 255);
    ui::setGeometryTwips(*optOutScreen, 240, 1460, 1695, 255);

    cmdHELP = ui::placeControl<QPushButton>(this, "cmdHELP", QStringLiteral("HELP"), 120, 4080,
                                            1095, 375);
    ui::setBackColor(*cmdHELP, ui::HelpButtonColor);
    Command6 = ui::placeControl<QPushButton>(this, "Command6", QStringLiteral("Main Menu"), 120,
                                             4680, 1095, 375);
    ui::setBackColor(*Command6, ui::MainMenuButtonColor);
    cmdExit = ui::placeControl<QPushButton>(this, "cmdExit", QStringLiteral("EXIT"), 120, 5280,
                                            1095, 375);
    ui::setBackColor(*cmdExit, ui::ExitButtonColor);
    // Coloured surround of the OK button, 120 twips wider on every side: the label starts at 4680
    // and the button at 4800, the label ends at 5775 and the button at 5655. Move or resize the
    // two together.
    lblOK = ui::placeControl<QLabel>(this, "lblOK", 4680, 4560, 1095, 615);
    ui::setBackColor(*lblOK, QColor(255, 128, 255));
    cmdOK =
        ui::placeControl<QPushButton>(this, "cmdOK", QStringLiteral("OK"), 4800, 4680, 855, 375);

    // Frame3 does not stay hidden for long: Form_Load chooses optUnknown, whose handler shows it.
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{Frame3, lblSampleSize, txtSampleSize, cmdOK, lblOK}) {
        hidden->setVisible(false);
    }

    // Here CommonDialog1 is the save dialog of the text report and CommonDialog2 the printer
    // dialog; on frmVarSampleSize the text report belongs to CommonDialog2.
    CommonDialog1 = new ui::CommonDialog(this, QStringLiteral("CommonDialog1"));
    CommonDialog1->DialogTitle = QStringLiteral("Text Output File");
    CommonDialog2 = new ui::CommonDialog(this, QStringLiteral("CommonDialog2"));
    CommonDialog2->DialogTitle = QStringLiteral("Printer Select");
    outputChoice_ = new reports::forms::OutputDeviceChoice(output, *CommonDialog1, *CommonDialog2);

    connectAllBox({chk80, chk90, chk95, chk99}, *chkAll1, true);
    // "Other" is not among the members, so this "All" box stands for the five fixed precisions;
    // the next call connects chkOther to it separately.
    connectAllBox({chk1, chk2, chk5, chk10, chk15}, *chkAll2, true);
    connectOtherPrecision(*chkOther, *chkAll2, true);

    // Acts only on the option being chosen, not the one being left. Since toggled also fires on
    // changes made by code, Form_Load and the resets reach these handlers through setChecked.
    connect(optKnown, &QRadioButton::toggled, this, [this](bool chosen) {
        if (chosen) {
            optKnown_Click();
        }
    });
    connect(optUnknown, &QRadioButton::toggled, this, [this](bool chosen) {
        if (chosen) {
            optUnknown_Click();
        }
    });
    ui::installKeyFilter(*txtstrata, ui::KeyFilterMode::Digits);
    // Form_Activate hides OK, so a press in this box or a key in the total size box brings it
    // back.
    ui::onMouseDown(*txtstrata, [this] {
        showOk(true);
        return false;
    });
    ui::installKeyFilter(*txtSampleSize, ui::KeyFilterMode::Digits, [this](int&) { showOk(true); });
    ui::onLostFocus(*txtSampleSize, [this] { txtSampleSize_LostFocus(); });
    connect(cmdOK, &QPushButton::clicked, this, &frmVarSampleSizeStrat::cmdOK_Click);
    connect(Command6, &QPushButton::clicked, this, &frmVarSampleSizeStrat::Command6_Click);
    connect(cmdHELP, &QPushButton::clicked, this, &frmVarSampleSizeStrat::cmdHELP_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmVarSampleSizeStrat::cmdExit_Click);
}

// Button and backing label are switched together, and raise keeps the button above the label it
// overlaps.
void frmVarSampleSizeStrat::showOk(bool shown) {
    lblOK->setVisible(shown);
    cmdOK->setVisible(shown);
    if (shown) {
        cmdOK->raise();
    }
}

void frmVarSampleSizeStrat::Form_Load() {
    outputChoice_->chooseScreenOnly();
    // Choosing the option by code runs optUnknown_Click, which sets up the precision frame and
    // hides the total size.
    optUnknown->setChecked(true);
}

void frmVarSampleSizeStrat::Form_Activate() {
    // The output device falls back to the screen whenever the form is activated, so a device
    // chosen for an earlier run does not carry over.
    outputChoice_->chooseScreenOnly();
    ui::setMousePointer(ui::MousePointer::Arrow);
    // Written on activation because the caller code is shared program state.
    state::programState().InputCaller = state::InputCallerCode::StratifiedSampleSize;
    // Keeps OK out of sight until an option, the strata box or the total size box is used.
    showOk(false);
}

void frmVarSampleSizeStrat::Form_QueryUnload(bool& cancel) {
    // The close box is refused; Main Menu and EXIT are the ways out.
    cancel = true;
}

// With the total given, precision is not an input, so its frame makes room for the size box. The
// box is shown before it takes the focus.
void frmVarSampleSizeStrat::optKnown_Click() {
    Frame3->setVisible(false);
    lblSampleSize->setVisible(true);
    txtSampleSize->setVisible(true);
    showOk(true);
    txtSampleSize->setFocus();
}

// The reverse of optKnown_Click. A total typed earlier is only hidden, not emptied; runRequest
// still copies it, with knownTotal false.
void frmVarSampleSizeStrat::optUnknown_Click() {
    Frame3->setVisible(true);
    lblSampleSize->setVisible(false);
    txtSampleSize->setVisible(false);
    showOk(true);
}

// Groups the digits when the user leaves the box, so 12500 becomes 12,500. An empty box or text
// that does not parse is left alone.
void frmVarSampleSizeStrat::txtSampleSize_LostFocus() {
    if (txtSampleSize->text().isEmpty()) {
        return;
    }
    if (const auto value = datasources::parseNumericText(txtSampleSize->text().toStdString())) {
        txtSampleSize->setText(ui::pictured(*value, "###,###"));
    }
}

// Shared by Command6_Click and resetFromResults; it leaves the strata count, the total size and
// the option buttons to them.
void frmVarSampleSizeStrat::clearLevelsAndPrecisions() {
    for (QCheckBox* box : {chk80, chk90, chk95, chk99, chkAll1}) {
        box->setChecked(false);
    }
    outputChoice_->chooseScreenOnly();
    for (QCheckBox* box : {chk1, chk2, chk5, chk10, chk15, chkOther, chkAll2}) {
        box->setChecked(false);
    }
}

void frmVarSampleSizeStrat::Command6_Click() {
    clearLevelsAndPrecisions();
    // Shows Frame3 even when optUnknown is already chosen, a case in which setChecked below
    // changes nothing and its handler does not run.
    for (QWidget* frame : std::initializer_list<QWidget*>{Frame1, Frame2, Frame3, Frame4}) {
        frame->setVisible(true);
    }
    txtstrata->clear();
    optUnknown->setChecked(true);
    // The strata figures belong to the inputs being abandoned, so their dialog is emptied as well.
    ui::forms::get<frmStrataInfo>().emptyBoxes();
    ui::forms::hide<frmVarSampleStratOutput>();
    ui::forms::hide(*this);
    ui::forms::show<shell::forms::frmTOLVANE>();
}

// Reset for the results forms. It neither hides this form nor shows another, so the caller handles
// navigation; emptyTotal tells whether the typed total is dropped or kept.
void frmVarSampleSizeStrat::resetFromResults(bool emptyTotal) {
    clearLevelsAndPrecisions();
    showOk(false);
    for (QWidget* frame : std::initializer_list<QWidget*>{Frame1, Frame2, Frame3, Frame4}) {
        frame->setVisible(true);
    }
    txtstrata->clear();
    if (emptyTotal) {
        txtSampleSize->clear();
    }
    // If the known option was chosen, this runs optUnknown_Click, which hides the total size and
    // shows OK again; Form_Activate hides OK at the next activation.
    optUnknown->setChecked(true);
    ui::forms::get<frmStrataInfo>().emptyBoxes();
}

void frmVarSampleSizeStrat::cmdHELP_Click() {
    shell::forms::UserGuideHelp();
}

void frmVarSampleSizeStrat::cmdExit_Click() {
    shell::forms::EndProgram();
}

// Takes a snapshot of the controls without changing anything, so it can be called once for each
// stage of the run. Numbers are passed as typed text, and checking them is left to the run.
StratifiedRunRequest frmVarSampleSizeStrat::runRequest() const {
    const state::SampleSizeState& sizes = state::programState().sampleSize;
    StratifiedRunRequest request;
    request.strataText = txtstrata->text().toStdString();
    request.knownTotal = optKnown->isChecked();
    request.totalText = txtSampleSize->text().toStdString();
    const auto levels = levelBoxes();
    // Column c of the request is the box at position c in levelBoxes(), and the rows follow
    // precisionBoxes() in the same way, so the order of those lists determines what each flag
    // means.
    for (std::size_t c = 0; c < levels.size(); ++c) {
        request.columns[c] = levels[c]->isChecked();
    }
    request.allColumns = chkAll1->isChecked();
    const auto precisions = precisionBoxes();
    for (std::size_t r = 0; r < precisions.size(); ++r) {
        request.rows[r] = precisions[r]->isChecked();
    }
    request.allRows = chkAll2->isChecked();
    // The "Other" precision comes from the program state, not from a box on this form, and is
    // copied whether or not chkOther is ticked.
    request.otherPercent = sizes.OtherPrecision;
    request.otherText = sizes.OtherPrecisionText;
    request.device = outputChoice_->device();
    request.textFilePath = CommonDialog1->FileName.toStdString();
    return request;
}

// Each step can end the method early: a problem in the inputs, an unfinished strata dialog, or a
// computation that fails. In all three cases this form stays open with its inputs for another try.
void frmVarSampleSizeStrat::cmdOK_Click() {
    auto& unknownResults = ui::forms::get<frmVarSampleStratOutput>();
    // Results of an earlier run are put away first, so they do not stand beside the new inputs.
    if (unknownResults.isVisible()) {
        ui::forms::hide(unknownResults);
    }
    state::ProgramState& state = state::programState();
    if (const auto problem = startStratifiedRun(runRequest(), state)) {
        ui::msgBox(QString::fromStdString(problem->message));
        // Any problem not about the total is shown at the strata box. Clearing and focusing are
        // separate flags, so a problem can keep the text and still move the focus.
        QLineEdit* box = problem->box == StratifiedBox::Total ? txtSampleSize : txtstrata;
        if (problem->clearBox) {
            box->clear();
        }
        if (problem->focusBox) {
            box->setFocus();
        }
        return;
    }

    auto& strata = ui::forms::get<frmStrataInfo>();
    // Blocks until the dialog is closed; completed() then tells whether to go on.
    ui::forms::showModal(strata);
    if (!strata.completed()) {
        // The hourglass has not been set yet, so there is no pointer to restore on this path.
        return;
    }
    ui::setMousePointer(ui::MousePointer::Hourglass);
    // The request is read from the controls again instead of being kept from the first stage.
    const StratifiedRunOutcome outcome =
        completeStratifiedRun(runRequest(), &ui::currentPrinter(), state);
    // Ticking an "All" box ticks its members through its handler.
    if (outcome.allColumnsTaken && !chkAll1->isChecked()) {
        // Shows on the form that the run took all levels; a box already ticked is skipped.
        chkAll1->setChecked(true);
    }
    if (outcome.allRowsTaken && !chkAll2->isChecked()) {
        chkAll2->setChecked(true);
    }
    if (outcome.totalText) {
        // The box changes only when the run supplies a text for the total; otherwise the user's
        // entry stays.
        txtSampleSize->setText(QString::fromStdString(*outcome.totalText));
    }
    // Restored before the test below, so the message box and the results form both appear with the
    // normal pointer.
    ui::setMousePointer(ui::MousePointer::Arrow);
    if (!outcome.computed) {
        ui::msgBox(QString::fromStdString(outcome.message));
        return;
    }
    ui::forms::hide(*this);
    // The form is hidden but not reset, so the option still tells which results form fits: the
    // allocation of a known total or the sizes found for an unknown one.
    if (optKnown->isChecked()) {
        ui::forms::show<frmStratSampleKnown>();
    } else {
        ui::forms::show(unknownResults);
    }
}

} // namespace tolvane::samplesize::forms
