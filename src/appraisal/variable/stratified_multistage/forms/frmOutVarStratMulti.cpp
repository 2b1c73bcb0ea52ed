/*
 * Builds the results window of a stratified multistage run once and refills it from the shared
 * program state whenever it becomes active. No figures are computed here beyond the precision
 * percentages: the computing form's CONTINUE has to store the overall results, the stratum results
 * and the run's labels in that state before this window is shown. The two ways back differ, as the
 * previous-screen button leaves the computing form as it was, while the main menu path resets it
 * first.
 */
#include "appraisal/variable/stratified_multistage/forms/frmOutVarStratMulti.h"

#include "appraisal/variable/forms/variable_results_controls.h"
#include "appraisal/variable/stratified_multistage/forms/frmVarStratMulti.h"
#include "appraisal/variable/stratified_multistage/multistage_list_line.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/number_text.h"
#include "platform/ui/read_only_box_guard.h"
#include "platform/ui/run_date_time.h"
#include "shell/forms/end_program.h"
#include "state/program_state.h"
#include "stats/normal_limits.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace tolvane::appraisal::variable::forms {

TOLVANE_REGISTER_FORM(frmOutVarStratMulti)

namespace {

// In twips, and shared by the constructor and Form_Activate, which sets the list's geometry again;
// both must use the same corner or the list would move away from its heading on the first
// activation.
constexpr double kListTop = 5640;
constexpr double kListLeft = 240;

} // namespace

frmOutVarStratMulti::frmOutVarStratMulti() {
    setObjectName(QStringLiteral("frmOutVarStratMulti"));
    setWindowTitle(QStringLiteral("Summary for Stratified Multistage Variable Appraisal"));
    ui::resizeTwips(*this, 11400, 8880);

    const ResultPlacer place{*this};

    appraisal::forms::ResultsHeadingDesign headingDesign;
    headingDesign.title =
        QStringLiteral("Windows TOLVANE\nStatistical Software\nStratified Multistage Variable "
                       "Appraisal");
    const appraisal::forms::ResultsHeading heading =
        appraisal::forms::createResultsHeading(*this, headingDesign);
    txtdate = heading.txtdate;
    txttime = heading.txttime;
    txtauditname = heading.txtauditname;
    Label16 = place.label("Label16", QStringLiteral(" Name of input file:"), 240, 1560, 2160);
    txtFileName = place.box("txtFileName", 2520, 1560, 8520);
    txtFileName->setAlignment(Qt::AlignLeft);

    place.label("Label5", QStringLiteral("Point Estimate:"), 240, 2040, 2160);
    txtptest = place.box("txtptest", 2520, 2040);
    place.label("Label6", QStringLiteral("Standard Error:"), 5160, 2040, 2160);
    txtse = place.box("txtse", 7440, 2040);

    place.label("Label7", QStringLiteral(" Confidence Intervals"), 240, 2520, 3600, 300);
    // The rows step down by 360 twips from 3240 to 4680, and the line of levels at 2880 lies one
    // step above the first row. There is one column for each of the three confidence levels that
    // Form_Activate fills.
    ConfidenceTableDesign table;
    table.columns = {2760, 5520, 8280};
    table.levelTop = 2880;
    table.rows = {3240, 3600, 3960, 4320, 4680};
    table.levelLabelNames = {"Label8", "Label9", "Label10"};
    table.rowLabelNames = {"Label11", "Label12", "Label13", "Label15", "Label17"};
    // Assigns only the ConfidenceBoxes part of this form, which sets lower, upper, amount, percent
    // and z together. It has to come before the guard at the end of the constructor, which is
    // handed these boxes.
    static_cast<ConfidenceBoxes&>(*this) = createConfidenceTable(*this, table);

    // "Input Data", then the list's heading line below it, then the list.
    place.label("Label18", QStringLiteral("Input Data"), kListLeft, 5100, 2400, 255);
    // The heading starts 270 twips above the list and is 255 high, so it ends at 5625, 15 twips
    // short of the list's top at 5640.
    Label14 = ui::placeListColumnHeading(this, "Label14", kListLeft, kListTop - 270, 6000, 255);
    lstInput = appraisal::forms::createInputList(*this, kListLeft, kListTop, 3735, 2160);
    // The columns of multistageListLine: the stratum in 3, the estimate in 16, the standard
    // error in 11.
    Label14->setColumns(*lstInput, {{0, 3, true}, {3, 16, true}, {19, 11, true}});

    appraisal::forms::ResultsButtonsDesign buttonsDesign;
    buttonsDesign.top = 8040;
    const appraisal::forms::ResultsButtons buttons = placeResultsButtons(buttonsDesign);
    cmdExit = buttons.exit;
    Command1 = buttons.previous;
    closesOnConfirmedExit_ = true; // CONTINUE loads the form afresh
    CommonDialog1 = new ui::CommonDialog(this, QStringLiteral("CommonDialog1"));

    connect(cmdExit, &QPushButton::clicked, this, &frmOutVarStratMulti::cmdExit_Click);
    connect(Command1, &QPushButton::clicked, this, &frmOutVarStratMulti::Command1_Click);

    // Comes last because it takes the finished controls themselves, so a box created after this
    // call could not be in the list.
    ui::guardReadOnlyBoxes({lstInput, txtauditname, txtdate, txttime, txtptest, txtse, lower[0],
                            lower[1], lower[2], upper[0], upper[1], upper[2]},
                           *Command2);
}

// Every box is set anew and the list is emptied first, since activation can happen many times and
// addItem would otherwise append the strata again below the old ones.
void frmOutVarStratMulti::Form_Activate() {
    const state::ProgramState& program = state::programState();
    const state::AttributeResultsState& overall = program.attribute;
    const state::MultistageResultsState& run = program.multistage;
    lstInput->clear();
    ui::showDateAndTime(*txtdate, *txttime);
    txtauditname->setText(QString::fromStdString(run.RunAuditName));

    // The labels are those of the run whose figures are shown.
    const int strata = run.RunStrataCount;
    // Four strata keep the width of 3735 twips given by the constructor, five or more widen the
    // list to 4100. The width is set both ways because a later run may have fewer strata.
    ui::setGeometryTwips(*lstInput, kListLeft, kListTop, strata > 4 ? 4100 : 3735, 2160);
    Label14->setText(QString::fromStdString(multistageListHeading(strata)));

    const double projected = static_cast<double>(overall.ProjectedQuantity);
    txtptest->setText(ui::pictured(projected, "###,###,### "));
    txtse->setText(ui::pictured(overall.OverallStdError, "###,###,###"));
    lower[0]->setText(ui::pictured(overall.LowerRateLimit[0], "###,###,### "));
    lower[1]->setText(ui::pictured(overall.LowerRateLimit[1], "###,###,### "));
    lower[2]->setText(ui::pictured(overall.LowerRateLimit[2], "###,###,###"));
    for (std::size_t level = 0; level < 3; ++level) {
        upper[level]->setText(ui::pictured(overall.UpperRateLimit[level], "###,###,###"));
        // The percentage below is this precision over the estimate: 50 against an estimate of 1000
        // hands the ratio 0.05 to the picture. An estimate of zero or less leaves the percent box
        // empty, which also avoids a division by zero.
        amount[level]->setText(ui::pictured(run.MultiPrecision[level], "###,###,###"));
        // Divided by the whole-number estimate, as the box above shows it.
        percent[level]->setText(
            projected > 0 ? ui::pictured(run.MultiPrecision[level] / projected, "###,###,##0.00%")
                          : QString());
        z[level]->setText(ui::pictured(stats::kNormalZ[level], "#.000000000000"));
    }
    // Strata count from 1, so element 0 is passed over. The loop stops at the run's count or at
    // the end of the estimates, whichever comes first; the standard errors are read with the same
    // index and must be at least as long.
    for (int h = 1; h <= strata && h < static_cast<int>(run.MultiStratumEstimate.size()); ++h) {
        const auto i = static_cast<std::size_t>(h);
        lstInput->addItem(QString::fromStdString(
            multistageListLine(h, {run.MultiStratumEstimate[i], run.MultiStratumStdError[i]})));
    }
    // A run typed on the screen has no file name, so the box and its label are hidden together.
    const bool fromFile = !run.RunDataFileName.empty();
    txtFileName->setText(fromFile ? QString::fromStdString(run.RunDataFileName) : QString());
    txtFileName->setVisible(fromFile);
    Label16->setVisible(fromFile);
    cmdExit->setDefault(true);
    cmdExit->setFocus();
}

// The computing form is reset before control goes to the menu, so the next appraisal starts
// without the old audit name and count. The close box and the button take the same path, as the
// argument is not used.
void frmOutVarStratMulti::backToMainMenu(bool /*fromCloseBox*/) {
    auto& computing = ui::forms::get<frmVarStratMulti>();
    computing.resetForMainMenu();
    lstInput->clear();
    returnToMainMenu(computing, *this);
}

// Nothing is reset, so the strata entered for this run are still held by the computing form and
// can be changed and run again.
void frmOutVarStratMulti::Command1_Click() {
    ui::forms::show(ui::forms::get<frmVarStratMulti>());
}

void frmOutVarStratMulti::cmdExit_Click() {
    shell::forms::EndProgram();
}

} // namespace tolvane::appraisal::variable::forms
