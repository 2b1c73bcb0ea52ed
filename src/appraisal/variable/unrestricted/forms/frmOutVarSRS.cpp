/*
 * Shows the figures of the last unrestricted run, read from the shared program state. Each
 * activation starts at value kind 1, takes the title, audit name and file name from the recorded
 * run, and has fillKindBoxes write the statistics. When the run has two value columns, a button
 * steps ShownValueKind through the three kinds and refills the same boxes. Main Menu, and a window
 * close that ExitConfirmation answers with true, share one reset that empties this form and the
 * computing form. A run's results therefore have to be in program state before the form is
 * activated.
 */
#include "appraisal/variable/unrestricted/forms/frmOutVarSRS.h"

#include "appraisal/variable/unrestricted/forms/frmVarSRS.h"
#include "appraisal/variable/unrestricted/forms/unrestricted_results_layout.h"
#include "datasources/forms/frmAccess.h"
#include "datasources/forms/frmExcel.h"
#include "datasources/forms/frmInputFile.h"
#include "platform/format/number_picture.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/colors.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/message_box.h"
#include "platform/ui/number_text.h"
#include "platform/ui/printer.h"
#include "platform/ui/read_only_box_guard.h"
#include "platform/ui/run_date_time.h"
#include "shell/forms/end_program.h"
#include "shell/forms/exit_confirmation.h"
#include "shell/forms/user_guide_help.h"
#include "state/program_state.h"
#include "stats/normal_limits.h"

#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <optional>

namespace tolvane::appraisal::variable::forms {

using datasources::forms::frmAccess;
using datasources::forms::frmExcel;
using datasources::forms::frmInputFile;
using state::DataFormatCode;
using ui::placeControl;

TOLVANE_REGISTER_FORM(frmOutVarSRS)

namespace {

const QString kExaminedTitle = QStringLiteral("    Summary for      Examined Values");
const QString kAuditedTitle = QStringLiteral("    Summary for       Audited Values");
const QString kDifferenceTitle = QStringLiteral("    Summary for Difference Values");

} // namespace

// Builds the controls in code and stores their pointers in the members that the other methods
// write to. Members such as txtMean have no initialiser in the class, so each must be assigned
// here before Form_Activate uses it. The signals are connected last, once the buttons exist.
// Positions are in twips, 1440 to the inch.
frmOutVarSRS::frmOutVarSRS() {
    setObjectName(QStringLiteral("frmOutVarSRS"));
    setWindowTitle(QStringLiteral("Variable - Unrestricted (SRS)"));
    ui::resizeTwips(*this, 11400, 8400);

    const UnrestrictedPlacer place{*this};

    // The helper creates the heading controls and hands back their pointers. They are copied into
    // members because Form_Activate, setTitleForKind and mainMenuReset reach them through those.
    const UnrestrictedHeading heading = createUnrestrictedHeading(
        *this,
        {QStringLiteral("                      Windows TOLVANE                                   "
                        "         Statistical Software                                  "
                        "Unrestricted Variable Appraisal "),
         "txtauditname", 2040, QColor(192, 255, 192)});
    txtdate = heading.txtdate;
    txttime = heading.txttime;
    txtauditname = heading.auditName;
    txtuniv = heading.txtuniv;
    txtsample = heading.txtsample;
    lbltitle = heading.lbltitle;
    place.label("Label26", "Name of input file:", 240, 1560, 1800);
    txtFileName = place.box("txtFileName", 2160, 1560, 8880);

    place.label("Label6", "Mean", 240, 2880, 1440);
    txtMean = place.box("txtMean", 1680, 2880, 1800);
    place.label("Label17", "Standard Deviation", 3720, 2880, 1800);
    txtStdDev = place.box("txtStdDev", 5520, 2880, 1800);
    // The caption takes two lines, so this label is 480 high and starts at 2820, 60 twips above
    // the box at 2880 it belongs to. The "(Total)" label below follows the same pattern.
    place.label("Label10", "Standard Error        (Mean)", 7560, 2820, 1440, 480);
    txtstderror = place.box("txtstderror", 9120, 2880, 1920);

    place.label("Label11", "Skewness", 240, 3480, 1440);
    txtskew = place.box("txtskew", 1680, 3480, 1800);
    place.label("Label7", "Kurtosis", 3720, 3480, 1800);
    txtkurt = place.box("txtkurt", 5520, 3480, 1800);
    place.label("Label16", "Standard Error        (Total)", 7560, 3420, 1440, 480);
    txtstderrortot = place.box("txtstderrortot", 9120, 3480, 1920);
    place.label("Label15", "Point Estimate", 7560, 3960, 1440);
    txtestimate = place.box("txtestimate", 9120, 3960, 1920);

    auto* intervals = place.label("Label12", " Confidence Intervals", 240, 4440, 3600, 360);
    QFont big = intervals->font();
    big.setBold(true);
    big.setPointSize(12);
    intervals->setFont(big);
    place.label("Label28", "80% Confidence Level", 2520, 4860, 2400);
    place.label("Label13", "90% Confidence Level", 5280, 4860, 2400);
    place.label("Label14", "95% Confidence Level", 8040, 4860, 2400);
    // The limits form a grid: one column per confidence level (80, 90, 95) and one row per figure.
    // Columns are 2760 apart and boxes 2400 wide, which leaves a gap of 360; rows are 420 apart.
    // The 95% precision amount, for example, sits at columns[2], rows[2], that is 8040, 6060.
    // Moving a row here moves its label and its three boxes together.
    const double columns[] = {2520, 5280, 8040};
    const double rows[] = {5220, 5640, 6060, 6480, 6900};
    place.label("Label29", "Lower Limit", 240, rows[0], 2160);
    place.label("Label30", "Upper Limit", 240, rows[1], 2160);
    place.label("Label31", "Precision Amount", 240, rows[2], 2160);
    place.label("Label32", "Precision Percent", 240, rows[3], 2160);
    place.label("Label33", "t-Value Used", 240, rows[4], 2160);
    txtlwr80 = place.box("txtlwr80", columns[0], rows[0], 2400);
    txtlwr90 = place.box("txtlwr90", columns[1], rows[0], 2400);
    txtlwr95 = place.box("txtlwr95", columns[2], rows[0], 2400);
    txtupr80 = place.box("txtupr80", columns[0], rows[1], 2400);
    txtupr90 = place.box("txtupr90", columns[1], rows[1], 2400);
    txtupr95 = place.box("txtupr95", columns[2], rows[1], 2400);
    txt80amount = place.box("txt80amount", columns[0], rows[2], 2400);
    txt90amount = place.box("txt90amount", columns[1], rows[2], 2400);
    txt95amount = place.box("txt95amount", columns[2], rows[2], 2400);
    txt80percent = place.box("txt80percent", columns[0], rows[3], 2400);
    txt90percent = place.box("txt90percent", columns[1], rows[3], 2400);
    txt95percent = place.box("txt95percent", columns[2], rows[3], 2400);
    txtt80 = place.box("txtt80", columns[0], rows[4], 2400);
    txtt90 = place.box("txtt90", columns[1], rows[4], 2400);
    txtt95 = place.box("txtt95", columns[2], rows[4], 2400);

    // This empty label is the green border of the button placed next: it starts 120 twips further
    // left and higher and is 240 wider and taller. It has to be created first, because later
    // siblings are stacked on top and the label would otherwise cover the button. Form_Activate
    // shows or hides the two together.
    lblmore = place.label("lblmore", "", 240, 7380, 3120, 720);
    ui::setBackColor(*lblmore, QColor(0, 192, 0));
    cmdmore = placeControl<QPushButton>(this, "cmdmore", QStringLiteral("Additional Summary Info"),
                                        360, 7500, 2880, 480);
    cmdHELP =
        placeControl<QPushButton>(this, "cmdHELP", QStringLiteral("HELP"), 3720, 7500, 1560, 480);
    ui::setBackColor(*cmdHELP, ui::HelpButtonColor);
    Command4 = placeControl<QPushButton>(this, "Command4", QStringLiteral("Previous Screen"), 5520,
                                         7500, 1800, 480);
    ui::setBackColor(*Command4, ui::PreviousButtonColor);
    Command2 = placeControl<QPushButton>(this, "Command2", QStringLiteral("Main Menu"), 7560, 7500,
                                         1560, 480);
    ui::setBackColor(*Command2, ui::MainMenuButtonColor);
    Command1 =
        placeControl<QPushButton>(this, "Command1", QStringLiteral("EXIT"), 9360, 7500, 1560, 480);
    ui::setBackColor(*Command1, ui::ExitButtonColor);
    CommonDialog1 = new ui::CommonDialog(this, QStringLiteral("CommonDialog1"));

    connect(cmdmore, &QPushButton::clicked, this, &frmOutVarSRS::cmdmore_Click);
    connect(Command2, &QPushButton::clicked, this, &frmOutVarSRS::Command2_Click);
    connect(Command4, &QPushButton::clicked, this, &frmOutVarSRS::Command4_Click);
    connect(Command1, &QPushButton::clicked, this, &frmOutVarSRS::Command1_Click);
    connect(cmdHELP, &QPushButton::clicked, this, &frmOutVarSRS::cmdHELP_Click);

    // Every result box but the standard error of the total answers a click as read-only.
    ui::guardReadOnlyBoxes(
        {txtauditname, txtdate,      txttime,  txtFileName, txtuniv,      txtsample,   txtMean,
         txtStdDev,    txtstderror,  txtskew,  txtkurt,     txtestimate,  txtlwr80,    txtupr80,
         txt80amount,  txt80percent, txtt80,   txtlwr90,    txtupr90,     txt90amount, txt90percent,
         txtt90,       txtlwr95,     txtupr95, txt95amount, txt95percent, txtt95},
        *Command2);
}

// Serves the stepping button, where ShownValueKind alone decides the title. Form_Activate does not
// use it, because there the title depends on the run's format. A value other than 2 or 3 gives the
// examined title.
void frmOutVarSRS::setTitleForKind() {
    lbltitle->setText(ShownValueKind == 2   ? kAuditedTitle
                      : ShownValueKind == 3 ? kDifferenceTitle
                                            : kExaminedTitle);
}

// Rewrites the boxes that depend on the value kind, using ShownValueKind as the second index into
// the result arrays. The first index is 1 throughout, as an unrestricted run is read here as a
// single group. Set ShownValueKind before calling; the title is the caller's task.
void frmOutVarSRS::fillKindBoxes() {
    const auto& r = state::programState().variable;
    const auto k = static_cast<std::size_t>(ShownValueKind);
    const double universe = static_cast<double>(r.GroupUniverseSize.get(1));
    txtsample->setText(QStringLiteral("  ") + QString::number(r.GroupSampleSize.get(1)));
    txtuniv->setText(ui::pictured(universe, "###,###,###,##0"));
    txtMean->setText(ui::pictured(r.GroupMean.get(1, k), "###,###,##0.00"));
    txtStdDev->setText(ui::pictured(r.GroupStdDev.get(1, k), "###,###,##0.00"));
    txtestimate->setText(ui::pictured(r.PointEstimate.get(1, k), "###,###,###,##0"));
    txtstderror->setText(ui::pictured(r.GroupStdErr.get(1, k), "###,###,##0.00"));
    // The standard error of the total is not read from state but derived: the standard error of
    // the mean times the universe size. With 0.25 and a universe of 10,000 it is 2,500.
    txtstderrortot->setText(ui::pictured(r.GroupStdErr.get(1, k) * universe, "###,###,###,##0"));
    txtskew->setText(ui::pictured(r.GroupSkewness.get(1, k), "###,###,##0.00"));
    txtkurt->setText(ui::pictured(r.GroupKurtosis.get(1, k), "###,###,##0.00"));
    showLimits(r, 1, k, "###,###,###,###,###", "###,###,###,###");
}

void frmOutVarSRS::Form_Load() {
    ShownValueKind = 1;
}

// Runs on each activation, not just the first, so a new run's figures replace the old ones and the
// view returns to kind 1 even if the user had stepped further.
void frmOutVarSRS::Form_Activate() {
    auto& state = state::programState();
    // frmVarSRS::Command6_Click reads this flag and hides this form only if it has been shown;
    // frmVarSRS::Form_Load clears it.
    state.variable.SrsOutputShown = true;
    // A successful run leaves frmVarSRS::Command7_Click with the hourglass still set, so the arrow
    // is restored here.
    ui::setMousePointer(ui::MousePointer::Arrow);
    ShownValueKind = 1;
    ui::showDateAndTime(*txtdate, *txttime);
    // The t-values have no kind index, so they are written once per activation and not by
    // fillKindBoxes.
    txtt80->setText(ui::pictured(state.variable.TValue80, "#.000000000000"));
    txtt90->setText(ui::pictured(state.variable.TValue90, "#.000000000000"));
    txtt95->setText(ui::pictured(state.variable.TValue95, "#.000000000000"));

    // The labels of the run whose figures are shown, not what the computing form holds now.
    const auto& run = state.variable.LastUnrestrictedRun;
    txtauditname->setText(QString::fromStdString(run.auditName));
    const bool twoColumns = state::valueColumnCount(run.format) == 2;
    // A run with only audited or only difference values is still read at kind 1, so the title must
    // come from the format; setTitleForKind would call those figures examined. Two-column formats
    // start with the examined title, which matches kind 1.
    lbltitle->setText(run.format == DataFormatCode::Audited      ? kAuditedTitle
                      : run.format == DataFormatCode::Difference ? kDifferenceTitle
                                                                 : kExaminedTitle);
    // With one value column there is nothing to step through. Hiding the button also keeps
    // ShownValueKind at 1.
    lblmore->setVisible(twoColumns);
    cmdmore->setVisible(twoColumns);
    fillKindBoxes();
    txtFileName->setText(QString::fromStdString(run.dataFileName));
}

void frmOutVarSRS::cmdmore_Click() {
    // Cycles through the kinds: 1 gives 2, 2 gives 3, and 3 % 3 + 1 wraps round to 1.
    ShownValueKind = ShownValueKind % 3 + 1;
    setTitleForKind();
    fillKindBoxes();
}

// Prepares both forms for a fresh start and then leaves for the main menu. Only the boxes and
// choices are reset; the results in program state are not touched here.
void frmOutVarSRS::mainMenuReset() {
    for (QLineEdit* b :
         {txtauditname, txtdate,      txttime,      txtFileName,  txtuniv,  txtsample,
          txtMean,      txtStdDev,    txtstderror,  txtskew,      txtkurt,  txtestimate,
          txtlwr80,     txtupr80,     txt80amount,  txt80percent, txtt80,   txtlwr90,
          txtupr90,     txt90amount,  txt90percent, txtt90,       txtlwr95, txtupr95,
          txt95amount,  txt95percent, txtt95}) {
        b->clear();
    }
    ui::forms::get<frmExcel>().txtSampleSize->clear();
    auto& computing = ui::forms::get<frmVarSRS>();
    computing.resetForMainMenu();
    // frmVarSRS::cmdOK_Click hides this button and resetForMainMenu does not bring it back, so it
    // is shown again here.
    computing.cmdOK->setVisible(true);
    // The table and field choices matter only when the data came from Access, so that form is left
    // alone for other sources.
    if (ui::forms::get<frmInputFile>().optAccess->isChecked()) {
        ui::forms::get<frmAccess>().clearChoices();
    }
    returnToMainMenu(computing, *this);
}

void frmOutVarSRS::Command2_Click() {
    mainMenuReset();
}

// Goes back without resetting anything, so the inputs on the computing form are still there for
// another run.
void frmOutVarSRS::Command4_Click() {
    ui::forms::show(ui::forms::get<frmVarSRS>());
}

void frmOutVarSRS::Command1_Click() {
    shell::forms::EndProgram();
}

void frmOutVarSRS::cmdHELP_Click() {
    shell::forms::UserGuideHelp();
}

// Closing the window is treated like Main Menu: when ExitConfirmation returns true, the same reset
// runs. Otherwise the boxes keep their contents.
void frmOutVarSRS::Form_QueryUnload(bool& cancel) {
    if (shell::forms::ExitConfirmation(cancel)) {
        mainMenuReset();
    }
}

} // namespace tolvane::appraisal::variable::forms
