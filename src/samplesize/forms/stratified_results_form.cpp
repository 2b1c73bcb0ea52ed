/*
 * Builds the controls common to the stratified results forms, fills the heading and value block of
 * a page, and handles the buttons. The constructor places and connects everything from a Design;
 * the derived form then adds its own boxes and calls startPages, which creates the navigation
 * behind the three page buttons. A page click goes to that navigation, which turns to the
 * functions in Pages, and these can call showStratumValues or showOverallValues to copy the last
 * run's figures out of the program state. The pages and the main menu return share
 * CurrentSizeStratum in that state.
 */
#include "samplesize/forms/stratified_results_form.h"

#include "platform/ui/colors.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/number_text.h"
#include "platform/ui/read_only_box_guard.h"
#include "platform/ui/wrapping_button.h"
#include "samplesize/forms/frmNOTES.h"
#include "samplesize/forms/frmVarSampleSizeStrat.h"
#include "samplesize/forms/sample_size_controls.h"
#include "shell/forms/end_program.h"
#include "shell/forms/exit_confirmation.h"
#include "shell/forms/frmTOLVANE.h"
#include "shell/forms/user_guide_help.h"
#include "state/program_state.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tolvane::samplesize::forms {

namespace {

const QColor kPageButtonColor{128, 128, 255};

// The box is not made read-only here: the constructor passes all four value boxes to
// guardReadOnlyBoxes at its end, so a value box added later has to join that list too.
QLineEdit* placeValueBox(QWidget* form, const char* name, double left, double top,
                         const QString& toolTip) {
    auto* box = ui::placeControl<QLineEdit>(form, name, left, top, 1695, 285);
    box->setToolTip(toolTip);
    return box;
}

} // namespace

// The design is copied into design_ because cmdBack_Click and Command1_Click read its two flags
// long after construction; the positions and tool tips are used only in this constructor.
StratifiedResultsForm::StratifiedResultsForm(const Design& design) : design_(design) {
    lblStratum = ui::placeCaption(this, "lblStratum", QStringLiteral(" Results for  Stratum 1"),
                                  240, 120, 1215, 495);
    ui::setBackColor(*lblStratum, QColor(255, 255, 128));

    // The value block: its labels stand left of the boxes, as far as their captions need.
    const double shift = design.valueLeft - 2040;
    const double top = design.summaryTop;
    // The label positions are written for boxes standing at 2040, where shift is 0. A valueLeft of
    // 2400 gives a shift of 360, so this heading starts at 2160 + 360 = 2520 and keeps its
    // distance from the boxes.
    lblSummary = ui::placeControl<QLabel>(this, "lblSummary", QStringLiteral("Stratum Summary"),
                                          2160 + shift, top, 1575, 255);
    ui::setBackColor(*lblSummary, QColor(192, 192, 255));
    ui::placeControl<QLabel>(this, "lblMean", QStringLiteral("Estimated Mean"), 360 + shift,
                             top + 360, 1575, 255);
    txtMean = placeValueBox(this, "txtMean", design.valueLeft, top + 360,
                            QStringLiteral("Estimated mean"));
    ui::placeControl<QLabel>(this, "lblStdDev", QStringLiteral("Estimated Std. Deviation"),
                             120 + shift, top + 720, 1815, 255);
    txtStdDev = placeValueBox(this, "txtStdDev", design.valueLeft, top + 720,
                              QStringLiteral("Estimated standard deviation"));
    ui::placeControl<QLabel>(this, "lblUnivSize", QStringLiteral("Universe Size"), 960 + shift,
                             top + 1080, 1095, 255);
    txtUnivSize =
        placeValueBox(this, "txtUnivSize", design.valueLeft, top + 1080, design.universeToolTip);
    // This row has its own top from the design instead of following the 360 steps of the rows
    // above, so a form can put other rows in between.
    lblratio = ui::placeControl<QLabel>(this, "lblratio", QStringLiteral("  Sample Size Ratio"),
                                        600 + shift, design.ratioTop, 1455, 255);
    txtratio =
        placeValueBox(this, "txtratio", design.valueLeft, design.ratioTop, design.ratioToolTip);

    // The frame has to exist before its three buttons, which take it as their parent and are
    // placed relative to its corner.
    Frame1 = ui::placeControl<QGroupBox>(this, "Frame1", QStringLiteral("Stratum"),
                                         design.pageButtonsLeft, design.pageButtonsTop, 1815, 1815);
    Command2 = ui::placeControl<QPushButton>(Frame1, "Command2", QStringLiteral("NEXT"), 480, 360,
                                             855, 315);
    Command3 = ui::placeControl<QPushButton>(Frame1, "Command3", QStringLiteral("PREVIOUS"), 240,
                                             840, 1335, 375);
    Command4 = ui::placeControl<QPushButton>(Frame1, "Command4", QStringLiteral("Total Sample"),
                                             240, 1320, 1335, 375);
    for (QPushButton* button : {Command2, Command3, Command4}) {
        ui::setBackColor(*button, kPageButtonColor);
    }
    cmdNOTE = ui::placeControl<ui::WrappingButton>(
        this, "cmdNOTE", QStringLiteral("Click here for comments regarding these sample sizes."),
        design.notesLeft, design.notesTop, 1095, 1095);
    ui::setBackColor(*cmdNOTE, QColor(128, 255, 128));
    const OutputFormButtons bottom =
        placeOutputFormButtons(this, design.bottomTop, {240, 1560, 2880, 4800});
    cmdHELP = bottom.cmdHELP;
    cmdExit = bottom.cmdExit;
    cmdBack = bottom.cmdBack;
    Command1 = bottom.Command1;
    // Command1 is dereferenced here, so this call must stay below the lines that take the bottom
    // row's buttons over from placeOutputFormButtons.
    ui::guardReadOnlyBoxes({txtMean, txtStdDev, txtUnivSize, txtratio}, *Command1);

    connect(Command2, &QPushButton::clicked, this, &StratifiedResultsForm::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &StratifiedResultsForm::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &StratifiedResultsForm::Command4_Click);
    connect(cmdNOTE, &QPushButton::clicked, this, &StratifiedResultsForm::cmdNOTE_Click);
    connect(cmdBack, &QPushButton::clicked, this, &StratifiedResultsForm::cmdBack_Click);
    connect(Command1, &QPushButton::clicked, this, &StratifiedResultsForm::Command1_Click);
    connect(cmdHELP, &QPushButton::clicked, this, &StratifiedResultsForm::cmdHELP_Click);
    connect(cmdExit, &QPushButton::clicked, this, &StratifiedResultsForm::cmdExit_Click);
}

// Replaces any lastGroup the caller has set, so a derived form need not supply one. The bound is a
// function and not a number: it reads RunStrata each time it is asked, and a later run with
// another number of strata is followed without building the navigation again.
void StratifiedResultsForm::startPages(ui::ResultNavigation::Pages pages) {
    // The strata of the run itself bound the pages, whatever the input form's box holds now.
    pages.lastGroup = [] { return state::programState().stratifiedSize.RunStrata; };
    navigation_ = std::make_unique<ui::ResultNavigation>(
        std::move(pages), state::programState().stratifiedSize.CurrentSizeStratum);
}

// h is used as the index as it stands, without subtracting 1, so stratum 1 reads element 1 of each
// array. Nothing checks h here: the caller must pass a stratum of the last run, from 1 up to
// RunStrata.
void StratifiedResultsForm::showStratumValues(long h) {
    const state::StratifiedSizeState& s = state::programState().stratifiedSize;
    const auto i = static_cast<std::size_t>(h);
    // showOverallValues hides the ratio row, so it has to be made visible again when the user
    // turns from the total page to a stratum. The text of txtratio is not set here.
    lblratio->setVisible(true);
    txtratio->setVisible(true);
    lblStratum->setText(QStringLiteral(" Results for  Stratum ") + QString::number(h));
    txtMean->setText(ui::pictured(s.StratumMean[i], "###,###,###,###.00"));
    txtStdDev->setText(ui::pictured(s.StratumStdDev[i], "###,###,###,###.00"));
    txtUnivSize->setText(ui::pictured(s.StratumUniverseSize[i], "###,###,###,###"));
}

void StratifiedResultsForm::showOverallValues() {
    const state::StratifiedSizeState& s = state::programState().stratifiedSize;
    lblStratum->setText(QStringLiteral("   Overall        Results"));
    lblSummary->setText(QStringLiteral(" Overall Summary"));
    txtMean->setText(ui::pictured(s.EstimatedMean, "###,###,###,###.00"));
    txtStdDev->setText(ui::pictured(s.EstimatedStdDev, "###,###,###,###.00"));
    txtUnivSize->setText(
        ui::pictured(static_cast<double>(s.SampleSizeUniverse), "###,###,###,###"));
    // Hiding the row also keeps the ratio of the stratum shown before from standing beside the
    // overall figures.
    lblratio->setVisible(false);
    txtratio->setVisible(false);
}

// The three page handlers dereference navigation_, which is empty until startPages has run, so a
// derived form must call startPages before its page buttons can be clicked.
void StratifiedResultsForm::Command2_Click() {
    navigation_->next();
}

void StratifiedResultsForm::Command3_Click() {
    navigation_->previous();
}

void StratifiedResultsForm::Command4_Click() {
    navigation_->overall();
}

void StratifiedResultsForm::cmdNOTE_Click() {
    ui::forms::showModal<frmNOTES>();
    // Back from the notes, the form starts again at stratum 1.
    Form_Activate();
}

void StratifiedResultsForm::cmdBack_Click() {
    auto& input = ui::forms::get<frmVarSampleSizeStrat>();
    // When the flag is false, the input form's OK label and button keep whatever visibility they
    // have. Unlike Command1_Click, this handler empties no boxes and leaves the page number alone.
    if (design_.hidesInputOk) {
        input.lblOK->setVisible(false);
        input.cmdOK->setVisible(false);
    }
    ui::forms::show(input);
}

// Also the path of the close box, through Form_QueryUnload. The derived form's emptyResultBoxes
// clears its own boxes first; the input form is then reset and the page number set to 1, so all
// old results are gone before the main menu appears.
void StratifiedResultsForm::Command1_Click() {
    emptyResultBoxes();
    auto& input = ui::forms::get<frmVarSampleSizeStrat>();
    input.resetFromResults(design_.emptiesTotal);
    state::programState().stratifiedSize.CurrentSizeStratum = 1;
    ui::forms::hide(input);
    ui::forms::hide(*this);
    ui::forms::show<shell::forms::frmTOLVANE>();
}

void StratifiedResultsForm::Form_QueryUnload(bool& cancel) {
    // A true answer leads to the main menu just as the button does. Nothing here assigns cancel;
    // whether the close goes on is left to ExitConfirmation.
    if (shell::forms::ExitConfirmation(cancel)) {
        Command1_Click();
    }
}

void StratifiedResultsForm::cmdHELP_Click() {
    shell::forms::UserGuideHelp();
}

void StratifiedResultsForm::cmdExit_Click() {
    shell::forms::EndProgram();
}

} // namespace tolvane::samplesize::forms
