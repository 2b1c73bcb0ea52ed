/*
 * Shows the results of a three-stage appraisal on one form, a page at a time. The current page is
 * kept in position_: a button handler asks a helper for the neighbouring position, and show stores
 * it, has the texts made from the program state and the computing form, and fills the controls.
 * The constructor places the controls as the overall page needs them, and applyLayout switches
 * between that tall layout and a shorter one without confidence limits. Activation starts again at
 * the first page, and leaving goes through the computing form.
 */
#include "appraisal/variable/rhc_three_stage/forms/frmOutVarRHC3Stage.h"

#include "appraisal/variable/forms/variable_results_controls.h"
#include "appraisal/variable/rhc_three_stage/forms/frmVarRHC3Stage.h"
#include "platform/ui/caption_lines.h"
#include "platform/ui/colors.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/read_only_box_guard.h"
#include "platform/ui/run_date_time.h"
#include "platform/ui/twips.h"
#include "shell/forms/end_program.h"
#include "shell/forms/exit_confirmation.h"
#include "shell/forms/show_main_menu.h"
#include "shell/forms/user_guide_help.h"
#include "state/program_state.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tolvane::appraisal::variable::forms {

using ui::placeControl;

TOLVANE_REGISTER_FORM(frmOutVarRHC3Stage)

namespace {

// fromStdString reads the bytes as UTF-8.
QString q(const std::string& text) {
    return QString::fromStdString(text);
}

const QColor kGrey(224, 224, 224);

// Moves the control vertically and keeps its horizontal place; the argument is in twips, while Qt
// works in pixels.
void setTop(QWidget& w, double twips) {
    w.move(w.x(), ui::twipsToPixels(twips));
}

void setLeft(QWidget& w, double twips) {
    w.move(ui::twipsToPixels(twips), w.y());
}

// Changes the height alone, so the width given at placement stays.
void setHeight(QWidget& w, double twips) {
    w.resize(w.width(), ui::twipsToPixels(twips));
}
// In twips, and the same for the tall and the short layout.
constexpr double kFormWidth = 9240;

} // namespace

// Positions and sizes are in twips and describe the overall page, 8700 high. The other pages get
// theirs from applyLayout, so a control moved here in the lower part of the form must be moved in
// the table there as well.
frmOutVarRHC3Stage::frmOutVarRHC3Stage() {
    setObjectName(QStringLiteral("frmOutVarRHC3Stage"));
    setWindowTitle(QStringLiteral("Variable - RHC Three-Stage Appraisal"));
    ui::resizeTwips(*this, kFormWidth, 8700);

    Label2 = resultLabel(*this, "Label2", QStringLiteral("Date"), 120, 120, 975, 255);
    txtdate = resultBox(*this, "txtdate", 120, 360, 1095);
    Label3 = resultLabel(*this, "Label3", QStringLiteral("Time"), 8040, 120, 975, 255);
    txttime = resultBox(*this, "txttime", 8040, 360, 975);
    Label1 = ui::placeTitle(
        this, QStringLiteral("Label1"),
        QString(20, QLatin1Char(' ')) + QStringLiteral("Windows TOLVANE") +
            QString(42, QLatin1Char(' ')) + QStringLiteral("Statistical Software") +
            QString(25, QLatin1Char(' ')) + QStringLiteral("RHC - Three-Stage Variable Appraisal "),
        2280, 120, 5175, 720, true);
    Label4 =
        resultLabel(*this, "Label4", QStringLiteral("Name of data file:"), 1200, 840, 1575, 255);
    txtFileName = resultBox(*this, "txtFileName", 2760, 840, 5415);

    lblpuid = resultLabel(*this, "lblpuid", QStringLiteral("P.U. ID"), 1200, 1320, 735, 255, true);
    txtPUid = resultBox(*this, "txtPUid", 1920, 1320, 2760);
    lblsuid = resultLabel(*this, "lblsuid", QStringLiteral("S.U. ID"), 4920, 1320, 735, 255, true);
    txtSUid = resultBox(*this, "txtSUid", 5640, 1320, 2760);
    lbluniverse = resultLabel(*this, "lbluniverse", QStringLiteral("3rd-Stage Universe"), 120, 1800,
                              1575, 255);
    txtuniv = resultBox(*this, "txtuniv", 1680, 1800, 1455);
    lblsample =
        resultLabel(*this, "lblsample", QStringLiteral("Sample Size"), 3360, 1800, 1095, 255);
    txtsample = resultBox(*this, "txtsample", 4440, 1800, 1215);
    lblnonzero =
        resultLabel(*this, "lblnonzero", QStringLiteral("Nonzero Items"), 5880, 1800, 1215, 255);
    txtNonzero = resultBox(*this, "txtNonzero", 7080, 1800, 1455);
    lblmmean = resultLabel(*this, "lblmmean", QStringLiteral("Mean "), 1080, 2280, 575, 255);
    txtMean = resultBox(*this, "txtMean", 1680, 2280, 1455);
    lbltitle =
        resultLabel(*this, "lbltitle", QStringLiteral("    Summary for         Examined Values"),
                    3360, 2280, 2295, 495, true);
    ui::setBackColor(*lbltitle, QColor(192, 255, 192));
    lblstderror =
        resultLabel(*this, "lblstderror", QStringLiteral("Standard Error"), 5880, 2280, 1215, 255);
    txtstderror = resultBox(*this, "txtstderror", 7080, 2280, 1455);
    Label15 = resultLabel(*this, "Label15", QStringLiteral("Point Estimate"), 5640, 2880, 1455, 255,
                          true);
    txtestimate = resultBox(*this, "txtestimate", 7080, 2880, 1455);

    lblpu =
        resultLabel(*this, "lblpu", QStringLiteral("Primary Unit 1"), 120, 3660, 1695, 255, true);
    lblwithin =
        resultLabel(*this, "lblwithin", QStringLiteral("Within Variance"), 1920, 3240, 2160, 375);
    txtwithin = resultBox(*this, "txtwithin", 1920, 3660, 2040);
    lblbetween =
        resultLabel(*this, "lblbetween", QStringLiteral("Between Variance"), 4200, 3240, 2160, 375);
    txtbetween = resultBox(*this, "txtbetween", 4200, 3660, 2040);
    lbltotal =
        resultLabel(*this, "lbltotal", QStringLiteral("Total Variance"), 6480, 3240, 2160, 375);
    txtTotal = resultBox(*this, "txtTotal", 6480, 3660, 2040);

    label12 = resultLabel(*this, "label12", QStringLiteral(" Confidence Intervals"), 3240, 4080,
                          2655, 315, true);
    ui::setBackColor(*label12, QColor(192, 192, 255));
    label12->setAlignment(Qt::AlignLeft | Qt::AlignVCenter); // in the middle of its band
    // The columns stand for the 80, 90 and 95 percent levels and the rows, 360 twips apart, for
    // lower limit, upper limit, precision amount, precision percent and factor, which makes
    // fifteen boxes.
    ConfidenceTableDesign table;
    table.columns = {2640, 4800, 6960};
    table.levelTop = 4440;
    table.rows = {4800, 5160, 5520, 5880, 6240};
    table.levelLabelNames = {"Label5", "Label13", "Label14"};
    table.rowLabelNames = {"Label6", "Label7", "Label8", "Label17", "Label25"};
    table.boxWidth = 2040;
    takeConfidenceBoxes(createConfidenceTable(*this, table));
    // The labels were created by the table, so they are fetched by object name. The names must
    // match those given in the design above, since findChild returns null for a name it does not
    // find.
    Label5 = findChild<QLabel*>(QStringLiteral("Label5"));
    Label13 = findChild<QLabel*>(QStringLiteral("Label13"));
    Label14 = findChild<QLabel*>(QStringLiteral("Label14"));
    Label6 = findChild<QLabel*>(QStringLiteral("Label6"));
    Label7 = findChild<QLabel*>(QStringLiteral("Label7"));
    Label8 = findChild<QLabel*>(QStringLiteral("Label8"));
    Label17 = findChild<QLabel*>(QStringLiteral("Label17"));
    Label25 = findChild<QLabel*>(QStringLiteral("Label25"));

    // This label and Label11 are coloured panels behind the navigation buttons. It spans 480 to
    // 2775 across and 6600 to 7575 down, which encloses cmdnextpu, cmdoverall and cmdpreviouspu.
    Label10 = resultLabel(*this, "Label10", QStringLiteral("          Primary Unit"), 480, 6600,
                          2295, 975, true);
    ui::setBackColor(*Label10, QColor(128, 128, 255));
    Label11 = resultLabel(*this, "Label11", QStringLiteral("        Secondary Unit"), 6360, 6600,
                          2295, 975, true);
    ui::setBackColor(*Label11, QColor(128, 128, 255));
    cmdnextpu = colouredButton(*this, "cmdnextpu", "Next", 720, 6840, 735, 255, kGrey);
    cmdoverall = colouredButton(*this, "cmdoverall", "Overall", 1800, 6960, 855, 255, kGrey);
    cmdpreviouspu = colouredButton(*this, "cmdpreviouspu", "Previous", 600, 7200, 975, 255, kGrey);
    Command5 = colouredButton(*this, "Command5", "Next", 6600, 6840, 615, 255, kGrey);
    Command8 = colouredButton(*this, "Command8", "Combined", 7560, 6960, 975, 255, kGrey);
    Command6 = colouredButton(*this, "Command6", "Previous", 6480, 7200, 975, 255, kGrey);
    lblmore = resultLabel(*this, "lblmore", QString(), 3480, 6840, 2295, 495);
    ui::setBackColor(*lblmore, QColor(128, 255, 128));
    cmdmore = placeControl<QPushButton>(this, "cmdmore", QStringLiteral("Additional Summary Info"),
                                        3600, 6960, 2055, 255);
    cmdHELP = colouredButton(*this, "cmdHELP", "HELP", 840, 7800, 855, 375, ui::HelpButtonColor);
    Command1 = colouredButton(*this, "Command1", "EXIT", 2640, 7800, 975, 375, ui::ExitButtonColor);
    Command4 = colouredButton(*this, "Command4", "Previous Screen", 4680, 7800, 1575, 375,
                              QColor(255, 255, 192));
    Command2 = colouredButton(*this, "Command2", "Main Menu", 7080, 7800, 1095, 375,
                              QColor(192, 255, 255));
    // These buttons lie within Label10, Label11 and lblmore, which are their siblings and not
    // their parents. They must be on top of the stack, or the panels would cover them and take
    // their clicks.
    for (QWidget* w : std::initializer_list<QWidget*>{cmdnextpu, cmdoverall, cmdpreviouspu,
                                                      Command5, Command8, Command6, cmdmore}) {
        w->raise();
    }

    // The list holds the fourteen boxes placed one by one and the fifteen of the confidence table,
    // so a new result box belongs here too.
    ui::guardReadOnlyBoxes({txtdate,      txttime,     txtFileName, txtPUid,      txtSUid,
                            txtuniv,      txtsample,   txtNonzero,  txtMean,      txtstderror,
                            txtestimate,  txtwithin,   txtbetween,  txtTotal,     txtlwr80,
                            txtlwr90,     txtlwr95,    txtupr80,    txtupr90,     txtupr95,
                            txt80amount,  txt90amount, txt95amount, txt80percent, txt90percent,
                            txt95percent, txtz80,      txtz90,      txtz95},
                           *Command2);

    // Two buttons read "Next" and two read "Previous": the pair on Label10 steps through primary
    // units, while Command5 and Command6 on Label11 step through secondary units.
    connect(cmdnextpu, &QPushButton::clicked, this, &frmOutVarRHC3Stage::cmdnextpu_Click);
    connect(cmdpreviouspu, &QPushButton::clicked, this, &frmOutVarRHC3Stage::cmdpreviouspu_Click);
    connect(Command5, &QPushButton::clicked, this, &frmOutVarRHC3Stage::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &frmOutVarRHC3Stage::Command6_Click);
    connect(Command8, &QPushButton::clicked, this, &frmOutVarRHC3Stage::Command8_Click);
    connect(cmdoverall, &QPushButton::clicked, this, &frmOutVarRHC3Stage::cmdoverall_Click);
    connect(cmdmore, &QPushButton::clicked, this, &frmOutVarRHC3Stage::cmdmore_Click);
    connect(Command4, &QPushButton::clicked, this, &frmOutVarRHC3Stage::Command4_Click);
    connect(Command2, &QPushButton::clicked, this, &frmOutVarRHC3Stage::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &frmOutVarRHC3Stage::Command1_Click);
    connect(cmdHELP, &QPushButton::clicked, this, &frmOutVarRHC3Stage::cmdHELP_Click);
}

// Switches between the two layouts. The confidence table takes up the middle of the overall page;
// on the other pages it is hidden and what stands below it moves up into the gap, by 2400 twips
// for most controls, as with Label10 from 6600 to 4200. The form shrinks by the same 2400, from
// 8700 to 6300.
void frmOutVarRHC3Stage::applyLayout(bool overall) {
    struct Moved {
        QWidget* widget;
        double unitTop, overallTop;
    };
    // Each entry gives the top on a unit page, then the top on the overall page. Buttons must keep
    // to their panel in both: cmdnextpu at 4480 lies on Label10, which then starts at 4200.
    const Moved moved[] = {
        {Label10, 4200, 6600},    {Label11, 4200, 6600},       {cmdnextpu, 4480, 6840},
        {Command5, 4480, 6840},   {cmdpreviouspu, 4800, 7200}, {Command6, 4800, 7200},
        {cmdoverall, 4560, 6960}, {Command8, 4560, 6960},      {cmdmore, 4560, 6960},
        {lblmore, 4440, 6840},    {cmdHELP, 5400, 7800},       {Command1, 5400, 7800},
        {Command2, 5400, 7800},   {Command4, 5400, 7800},
    };
    for (const Moved& m : moved) {
        setTop(*m.widget, overall ? m.overallTop : m.unitTop);
    }
    ui::resizeTwips(*this, kFormWidth, overall ? 8700 : 6300);
    // The standard error goes with the confidence table, although it stands higher up, because it
    // too is given for the overall page alone.
    for (QWidget* w : std::initializer_list<QWidget*>{
             label12,      Label5,       Label13,      Label14,     Label6,      Label7,
             Label8,       Label17,      Label25,      txtlwr80,    txtlwr90,    txtlwr95,
             txtupr80,     txtupr90,     txtupr95,     txt80amount, txt90amount, txt95amount,
             txt80percent, txt90percent, txt95percent, txtz80,      txtz90,      txtz95,
             lblstderror,  txtstderror}) {
        w->setVisible(overall);
    }
}

// Makes the given position the current page and refills the form from it. The arrival says which
// way the user came and is passed on to the making of the texts. Controls are reused from page to
// page, so whatever differs between pages has to be set or hidden on every call.
void frmOutVarRHC3Stage::show(const RHCResultsPosition& at, RHCArrival how) {
    // Stored first, so that the next button pressed steps from the page now on show.
    position_ = at;
    const auto& computing = ui::forms::get<frmVarRHC3Stage>();
    // The audit name and the kind of a single value column are asked of the computing form at each
    // page and not kept here, so that form must still hold what the run was made with.
    const RHCResultsTexts t =
        rhcResultsTexts(at, how, state::programState(), computing.singleColumnKind(),
                        computing.txtauditname->text().toStdString());
    // Three cases follow from these two flags. When both are false the page is for a primary unit
    // as a whole, which shows neither a secondary identifier nor a mean.
    const bool overall = at.page == RHCResultsPage::Overall;
    const bool unit = at.page == RHCResultsPage::Unit;
    applyLayout(overall);
    lbltitle->setText(q(t.title));
    setHeight(*lbltitle, overall ? 615 : 495);
    lblmore->setVisible(t.moreShown);
    cmdmore->setVisible(t.moreShown);
    lblpuid->setText(q(t.idLabel));
    // A unit page has two identifiers side by side. On the other pages the second pair is hidden,
    // and the first moves right to stand nearer the middle.
    setLeft(*lblpuid, unit ? 1200 : (overall ? 2400 : 2700));
    setLeft(*txtPUid, unit ? 1920 : (overall ? 2950 : 3450));
    // The overall page shows the audit name there, whole; the other pages a unit's identifier.
    txtPUid->resize(ui::twipsToPixels(overall ? 3960 : 2760), txtPUid->height());
    txtPUid->setText(q(t.primaryId));
    lblsuid->setVisible(unit);
    txtSUid->setVisible(unit);
    // Elsewhere the box is hidden and simply keeps its last text.
    if (unit) {
        txtSUid->setText(q(t.secondaryId));
    }
    lblmmean->setVisible(unit);
    txtMean->setVisible(unit);
    txtMean->setText(q(t.mean));
    lbluniverse->setText(q(t.universeLabel));
    lblpu->setText(q(t.varianceHeading));
    lblwithin->setText(q(t.withinLabel));
    // The blanks that broke the caption into two lines in the design's narrow font would only
    // stand as a gap on one line here.
    lblbetween->setText(q(t.betweenLabel).simplified());
    txtwithin->setText(q(t.within));
    txtbetween->setText(q(t.between));
    txtTotal->setText(q(t.total));
    txtsample->setText(q(t.sample));
    txtuniv->setText(q(t.universe));
    txtestimate->setText(q(t.estimate));
    txtNonzero->setText(q(t.nonzero));
    if (overall) {
        txtstderror->setText(q(t.stdErr));
        // Rows and texts must be listed in the same order, as they are matched by index: row 3,
        // level 1 puts t.percent[1] into txt90percent.
        const std::array<std::array<QLineEdit*, 3>, 5> rows = {{
            {txtlwr80, txtlwr90, txtlwr95},
            {txtupr80, txtupr90, txtupr95},
            {txt80amount, txt90amount, txt95amount},
            {txt80percent, txt90percent, txt95percent},
            {txtz80, txtz90, txtz95},
        }};
        // Pointers into t avoid copying the strings, and t lives until the end of this method.
        const std::array<const std::array<std::string, 3>*, 5> texts = {
            &t.lower, &t.upper, &t.amount, &t.percent, &t.z};
        for (std::size_t r = 0; r < 5; ++r) {
            for (std::size_t l = 0; l < 3; ++l) {
                rows[r][l]->setText(q((*texts[r])[l]));
            }
        }
    } else {
        // A unit or a primary unit has no standard error or limits of its own.
        for (QLineEdit* b :
             {txtstderror, txtlwr80, txtlwr90, txtlwr95, txtupr80, txtupr90, txtupr95, txt80amount,
              txt90amount, txt95amount, txt80percent, txt90percent, txt95percent}) {
            // applyLayout has already hidden these boxes; the word replaces the figures that a
            // visit to the overall page would have left in them. The factor boxes are not in the
            // list and keep their text.
            b->setText(QStringLiteral("Omitted"));
        }
    }
}

// An empty position means there is no page in that direction, and the form then stays as it is.
void frmOutVarRHC3Stage::go(const std::optional<RHCResultsPosition>& to, RHCArrival how) {
    if (to) {
        show(*to, how);
    }
}

// Each activation refreshes the date, time and data file name and returns to the default position,
// so a page reached earlier is not kept when the user comes back to the form.
void frmOutVarRHC3Stage::Form_Activate() {
    ui::showDateAndTime(*txtdate, *txttime);
    txtFileName->setText(q(state::programState().rhcThreeStage.DataFileName));
    show(RHCResultsPosition{}, RHCArrival::FirstPage);
}

// The helper looks for the next primary unit in the stored results and gives nothing when there is
// none, which go then ignores.
void frmOutVarRHC3Stage::cmdnextpu_Click() {
    go(nextPrimary(position_, state::programState().rhcThreeStage), RHCArrival::PrimaryButton);
}

void frmOutVarRHC3Stage::cmdpreviouspu_Click() {
    go(previousPrimary(position_, state::programState().rhcThreeStage), RHCArrival::PrimaryButton);
}

// Steps like the primary buttons, but the arrival differs so that the texts can take account of
// it.
void frmOutVarRHC3Stage::Command5_Click() {
    go(nextSecondary(position_, state::programState().rhcThreeStage), RHCArrival::SecondaryButton);
}

void frmOutVarRHC3Stage::Command6_Click() {
    go(previousSecondary(position_, state::programState().rhcThreeStage),
       RHCArrival::SecondaryButton);
}

// The combined page comes back as a plain position, not an optional one, so it is shown without
// the test in go.
void frmOutVarRHC3Stage::Command8_Click() {
    show(combinedPage(position_), RHCArrival::CombinedButton);
}

// Unlike the other page buttons, this one also brings the date and time up to date.
void frmOutVarRHC3Stage::cmdoverall_Click() {
    ui::showDateAndTime(*txtdate, *txttime);
    show(overallPage(position_), RHCArrival::OverallButton);
}

// Moves on to the next value kind from the current position. The button is visible on pages whose
// texts set moreShown.
void frmOutVarRHC3Stage::cmdmore_Click() {
    show(nextKind(position_), RHCArrival::KindCycle);
}

// The computing form is prepared before it is shown, so it appears already in its changed state.
void frmOutVarRHC3Stage::Command4_Click() {
    ui::forms::get<frmVarRHC3Stage>().showContinueOnly();
    ui::forms::show(ui::forms::get<frmVarRHC3Stage>());
}

// Passes true where closing the window passes false; the computing form does the resetting for
// both ways out.
void frmOutVarRHC3Stage::Command2_Click() {
    ui::forms::get<frmVarRHC3Stage>().returnToMainMenu(true);
}

void frmOutVarRHC3Stage::Command1_Click() {
    shell::forms::EndProgram();
}

void frmOutVarRHC3Stage::cmdHELP_Click() {
    shell::forms::UserGuideHelp();
}

// The confirmation receives cancel by reference and can thereby stop the closing. The way back to
// the main menu is taken only when it returns true.
void frmOutVarRHC3Stage::Form_QueryUnload(bool& cancel) {
    if (shell::forms::ExitConfirmation(cancel)) {
        ui::forms::get<frmVarRHC3Stage>().returnToMainMenu(false);
    }
}

} // namespace tolvane::appraisal::variable::forms
