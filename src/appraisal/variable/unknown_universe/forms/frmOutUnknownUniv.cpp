/*
 * Shows the last stored run in read-only boxes. The constructor lays out the boxes once, and each
 * activation refills them from the unknown-universe record in the program state, so the appraisal
 * form must store a run before it shows this form. The input figures come from the texts saved
 * with that run, not from the input boxes, so later edits there cannot put foreign figures beside
 * these results. The one thing worked out here is the precision as a percentage of the estimate.
 */
#include "appraisal/variable/unknown_universe/forms/frmOutUnknownUniv.h"

#include "appraisal/variable/forms/variable_results_controls.h"
#include "appraisal/variable/unknown_universe/forms/frmUnknownUniv.h"
#include "platform/ui/colors.h"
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
#include <QPushButton>

namespace tolvane::appraisal::variable::forms {

TOLVANE_REGISTER_FORM(frmOutUnknownUniv)

namespace {

const QColor kBlockGreen(128, 255, 128);
const QColor kIntervalBlue(192, 192, 255);

} // namespace

frmOutUnknownUniv::frmOutUnknownUniv() {
    setObjectName(QStringLiteral("frmOutUnknownUniv"));
    setWindowTitle(QStringLiteral("Variable - Unknown Universe Size"));
    ui::resizeTwips(*this, 11400, 7800);

    const ResultPlacer place{*this};

    appraisal::forms::ResultsHeadingDesign headingDesign;
    headingDesign.dateLabel = "Label1";
    headingDesign.titleLabel = "Label2";
    headingDesign.title = QStringLiteral(
        "Windows TOLVANE\nStatistical Software\nVariable Appraisal With Unknown Universe Size");
    const appraisal::forms::ResultsHeading heading =
        appraisal::forms::createResultsHeading(*this, headingDesign);
    txtdate = heading.txtdate;
    txttime = heading.txttime;
    txtauditname = heading.txtauditname;

    // The input block: two columns of figures as the input screen holds them.
    ui::setBackColor(*place.label("Label5", QStringLiteral("  INPUT"), 240, 1680, 6000, 300),
                     kBlockGreen);
    place.label("Label6", QStringLiteral("Sample to Estimate      Universe Size"), 2520, 2040, 1800,
                480);
    place.label("Label7", QStringLiteral("Sample for Variable         Estimation"), 4440, 2040,
                1800, 480);
    // Both input columns use these heights, which keeps the figures of the two samples level with
    // each other and with their captions.
    const double inputRows[] = {2640, 3060, 3480, 3900};
    place.label("Label8", QStringLiteral("Universe Size"), 240, inputRows[0], 2160);
    place.label("Label9", QStringLiteral("Sample Size"), 240, inputRows[1], 2160);
    place.label("Label10", QStringLiteral("Mean"), 240, inputRows[2], 2160);
    place.label("Label11", QStringLiteral("Standard Deviation"), 240, inputRows[3], 2160);
    txtpopuniv = place.box("txtpopuniv", 2520, inputRows[0], 1800);
    txtpopsmpl = place.box("txtpopsmpl", 2520, inputRows[1], 1800);
    txtpopmean = place.box("txtpopmean", 2520, inputRows[2], 1800);
    txtpopstddev = place.box("txtpopstddev", 2520, inputRows[3], 1800);
    // The second column starts at the second row because the sample for the variable estimation
    // has no universe size of its own.
    txtvarsmpl = place.box("txtvarsmpl", 4440, inputRows[1], 1800);
    txtvarmean = place.box("txtvarmean", 4440, inputRows[2], 1800);
    txtvarstddev = place.box("txtvarstddev", 4440, inputRows[3], 1800);

    ui::setBackColor(
        *place.label("Label12", QStringLiteral("               ESTIMATION"), 6600, 1680, 4440, 300),
        kBlockGreen);
    place.label("Label13", QStringLiteral("Point Estimate"), 6600, 2640, 2160);
    txtestimate = place.box("txtestimate", 8880, 2640, 2160);
    place.label("Label14", QStringLiteral("Standard Error"), 6600, 3060, 2160);
    txtstderror = place.box("txtstderror", 8880, 3060, 2160);

    ui::setBackColor(
        *place.label("Label15", QStringLiteral(" CONFIDENCE INTERVALS"), 240, 4440, 10800, 300),
        kIntervalBlue);
    ConfidenceTableDesign table;
    // One column for each confidence level, in the order in which Form_Activate walks levels 0 to
    // 2.
    table.columns = {2760, 5520, 8280};
    table.levelTop = 4800;
    table.rows = {5160, 5520, 5880, 6240, 6600};
    table.levelLabelNames = {"Label16", "Label17", "Label18"};
    table.rowLabelNames = {"Label19", "Label20", "Label21", "Label22", "Label23"};
    // The cast picks out the ConfidenceBoxes base of this form, so one assignment fills lower,
    // upper, amount, percent and z. It has to run before anything uses those boxes, as the guard
    // loop at the end of the constructor does.
    static_cast<ConfidenceBoxes&>(*this) = createConfidenceTable(*this, table);

    appraisal::forms::ResultsButtonsDesign buttonsDesign;
    buttonsDesign.exitName = "Command1";
    buttonsDesign.previousName = "Command4";
    buttonsDesign.top = 7080;
    const appraisal::forms::ResultsButtons buttons = placeResultsButtons(buttonsDesign);
    Command1 = buttons.exit;
    Command4 = buttons.previous;
    CommonDialog1 = new ui::CommonDialog(this, QStringLiteral("CommonDialog1"));

    connect(Command1, &QPushButton::clicked, this, &frmOutUnknownUniv::Command1_Click);
    connect(Command4, &QPushButton::clicked, this, &frmOutUnknownUniv::Command4_Click);

    // Command2 is not assigned in this class, so inherited code must have set it by now: the call
    // dereferences it, as it does the listed boxes. Keep this after the buttons and the confidence
    // table have been placed.
    ui::guardReadOnlyBoxes({txtdate, txttime, txtauditname, txtpopuniv, txtpopsmpl, txtpopmean,
                            txtpopstddev, txtvarsmpl, txtvarmean, txtvarstddev, txtestimate,
                            txtstderror},
                           *Command2);
    for (const auto* row : {&lower, &upper, &amount, &percent, &z}) {
        for (QLineEdit* b : *row) {
            ui::guardReadOnlyBox(*b, *Command2);
        }
    }
}

// Everything is written again on each activation, so a second run replaces the figures of the
// first without the form being rebuilt.
void frmOutUnknownUniv::Form_Activate() {
    const state::UnknownUniverseResultsState& r = state::programState().unknownUniverse;
    ui::showDateAndTime(*txtdate, *txttime);
    // The labels and figures of the run whose results these are.
    txtauditname->setText(QString::fromStdString(r.RunAuditName));
    // The order must match the one in which the appraisal form saves RunFigureTexts: universe
    // size, sample size, mean and standard deviation of the first sample, then the last three for
    // the second. Index 4, for example, is the second sample size and belongs in txtvarsmpl.
    QLineEdit* figures[] = {txtpopuniv, txtpopsmpl, txtpopmean,  txtpopstddev,
                            txtvarsmpl, txtvarmean, txtvarstddev};
    // The saved texts set the length of the loop, so there must never be more of them than the
    // seven boxes above. They are shown as they were entered, without being formatted again.
    for (std::size_t i = 0; i < r.RunFigureTexts.size(); ++i) {
        figures[i]->setText(QString::fromStdString(r.RunFigureTexts[i]));
    }
    for (std::size_t level = 0; level < 3; ++level) {
        // The z values are constants, not part of the run, and share the level index with the
        // limits and precision amounts below.
        z[level]->setText(ui::pictured(stats::kNormalZ[level], "##.000000000000"));
    }
    txtestimate->setText(ui::pictured(r.UnknownUnivEstimate, "###,###,###,##0"));
    for (std::size_t level = 0; level < 3; ++level) {
        lower[level]->setText(ui::pictured(r.UnknownUnivLower[level], "###,###,###,##0"));
        upper[level]->setText(ui::pictured(r.UnknownUnivUpper[level], "###,###,###,##0"));
    }
    txtstderror->setText(ui::pictured(r.UnknownUnivStdError, "###,###,##0.00"));
    for (std::size_t level = 0; level < 3; ++level) {
        amount[level]->setText(ui::pictured(r.UnknownUnivPrecision[level], "###,###,###,###"));
        // There may be no percentage to give. The box is then emptied rather than skipped, since
        // it could still show the percentage of an earlier run.
        const std::optional<double> share =
            stats::PrecisionPercent(r.UnknownUnivPrecision[level], r.UnknownUnivEstimate);
        percent[level]->setText(share ? ui::pictured(*share, "###,###,##0.00%") : QString());
    }
}

// The parameter is unused, so the close box and the button lead to the same result. The reset
// clears the audit name and the input figures and puts the output choice back to the screen before
// the main menu is opened.
void frmOutUnknownUniv::backToMainMenu(bool /*fromCloseBox*/) {
    ui::forms::get<frmUnknownUniv>().resetForMainMenu();
    returnToMainMenu(ui::forms::get<frmUnknownUniv>(), *this);
}

// Goes back without a reset, so the audit name and the input figures are still there for another
// run.
void frmOutUnknownUniv::Command4_Click() {
    ui::forms::show(ui::forms::get<frmUnknownUniv>());
}

void frmOutUnknownUniv::Command1_Click() {
    shell::forms::EndProgram();
}

} // namespace tolvane::appraisal::variable::forms
