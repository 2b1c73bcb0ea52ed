/*
 * Shows the results of a three-stage appraisal in one window that switches between three views:
 * one secondary unit, one primary unit with its secondary units combined, and the overall
 * estimate. The position is kept in ShownPU, ShownSU, ShownKind, ShownStage and ShownView; a
 * button handler changes these first and then calls a draw function, which reads the finished
 * figures from the program state. The views share the same boxes and labels, so a draw function
 * sets the texts, places and visibility that another view may have changed. Form_Activate puts the
 * position back to the first unit.
 */
#include "appraisal/variable/three_stage/forms/frmOutVar3Stage.h"

#include "appraisal/variable/forms/variable_results_controls.h"
#include "appraisal/variable/three_stage/forms/frmVar3Stage.h"
#include "datasources/forms/frmAccess3Stage.h"
#include "datasources/forms/frmInputFile3Stage.h"
#include "platform/ui/caption_lines.h"
#include "platform/ui/colors.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/number_text.h"
#include "platform/ui/read_only_box_guard.h"
#include "platform/ui/run_date_time.h"
#include "platform/ui/twips.h"
#include "shell/forms/end_program.h"
#include "shell/forms/exit_confirmation.h"
#include "shell/forms/user_guide_help.h"
#include "state/program_state.h"
#include "stats/normal_limits.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tolvane::appraisal::variable::forms {

using datasources::forms::frmAccess3Stage;
using datasources::forms::frmInputFile3Stage;
using ui::placeControl;

TOLVANE_REGISTER_FORM(frmOutVar3Stage)

namespace {

constexpr const char* kWhole = "###,###,###,##0";
constexpr const char* kTwoDecimals = "###,###,##0.00";

// A whole-number figure followed by the two blanks of the results forms.  Every drawing of a
// view, the value-kind cycle's included, shows a figure through this one picture, rounding as
// the report prints it (halves away from zero), so a total shows one way on every view.
QString wholeWithBlanks(double value) {
    return ui::pictured(value, kWhole) + QStringLiteral("  ");
}

// Plain digits without thousands separators, unlike wholeWithBlanks; used for sample sizes and the
// counts of the first stage.
QString digits(std::int64_t value) {
    return QString::number(value);
}

const QColor kGrey(224, 224, 224);

} // namespace

// The controls are created at the places of the tall layout, the one the overall view uses;
// applyLayout moves the lower ones up for the other views. Creation has to come before the guard
// list and the connections at the end, which use the pointers set here.
frmOutVar3Stage::frmOutVar3Stage() {
    setObjectName(QStringLiteral("frmOutVar3Stage"));
    setWindowTitle(QStringLiteral("Variable - Three-Stage Appraisal"));
    ui::resizeTwips(*this, 9000, 8790);

    resultLabel(*this, "Label2", QStringLiteral("Date"), 120, 120, 975, 255);
    txtdate = resultBox(*this, "txtdate", 120, 360, 1095);
    resultLabel(*this, "Label3", QStringLiteral("Time"), 8040, 120, 855, 255);
    txttime = resultBox(*this, "txttime", 8040, 360, 855);
    Label1 = ui::placeTitle(
        this, QStringLiteral("Label1"),
        QStringLiteral("         Windows TOLVANE                Statistical Software   "
                       "         Three-Stage Variable Appraisal"),
        2400, 120, 4695, 720, true);
    resultLabel(*this, "Label4", QStringLiteral("Name of data file:"), 1320, 840, 1455, 255);
    txtFileName = resultBox(*this, "txtFileName", 2640, 840, 5055);

    lblpuid = resultLabel(*this, "lblpuid", QStringLiteral("P.U. ID"), 1200, 1320, 735, 255, true);
    txtPUid = resultBox(*this, "txtPUid", 1920, 1320, 2500);
    lblsuid = resultLabel(*this, "lblsuid", QStringLiteral("S.U. ID"), 4800, 1320, 735, 255, true);
    txtSUid = resultBox(*this, "txtSUid", 5520, 1320, 2500);
    lbluniverse =
        resultLabel(*this, "lbluniverse", QStringLiteral("Universe Size"), 480, 1800, 1095, 255);
    txtuniv = resultBox(*this, "txtuniv", 1560, 1800, 1335);
    lblsample =
        resultLabel(*this, "lblsample", QStringLiteral("Sample Size"), 3600, 1800, 975, 255);
    txtsample = resultBox(*this, "txtsample", 4560, 1800, 1095);
    lblnonzero =
        resultLabel(*this, "lblnonzero", QStringLiteral("Nonzero Items"), 6120, 1800, 1215, 255);
    txtNonzero = resultBox(*this, "txtNonzero", 7200, 1800, 1335);
    lblmmean = resultLabel(*this, "lblmmean", QStringLiteral("Mean "), 1320, 2280, 450, 255);
    txtMean = resultBox(*this, "txtMean", 1800, 2280, 1095);
    lbltitle =
        resultLabel(*this, "lbltitle", QStringLiteral("    Summary for        Difference Values"),
                    3720, 2280, 1695, 495, true);
    ui::setBackColor(*lbltitle, QColor(192, 255, 192));
    lblStdDev = resultLabel(*this, "lblStdDev", QStringLiteral("Standard Deviation"), 6000, 2280,
                            1455, 255);
    txtStdDev = resultBox(*this, "txtStdDev", 7440, 2280, 1095);
    Label5 = resultLabel(*this, "Label5", QStringLiteral("Standard Error"), 480, 2760, 1095, 255);
    txtstderror = resultBox(*this, "txtstderror", 1560, 2760, 1335);
    Label15 = resultLabel(*this, "Label15", QStringLiteral("Point Estimate"), 5640, 2760, 1575, 255,
                          true);
    txtestimate = resultBox(*this, "txtestimate", 7200, 2760, 1335);
    // A label whose caption the views change but which never shows (designed 15 twips high).
    lblMean = resultLabel(*this, "lblMean", QStringLiteral("Mean"), 1395, 1800, 495, 255);
    lblMean->setVisible(false);

    lblstage =
        resultLabel(*this, "lblstage", QStringLiteral("Stage - 1"), 720, 3240, 975, 255, true);
    resultLabel(*this, "Label7", QStringLiteral("Universe Size"), 1800, 3240, 1095, 255);
    txtstageuniv = resultBox(*this, "txtstageuniv", 2880, 3240, 975);
    resultLabel(*this, "Label8", QStringLiteral("Sample Size"), 4440, 3240, 975, 255);
    txtstagesamp = resultBox(*this, "txtstagesamp", 5400, 3240, 1215);
    Command4 = colouredButton(*this, "Command4", "NEXT STAGE", 6960, 3240, 1335, 375, kGrey);

    label12 = resultLabel(*this, "label12", QStringLiteral(" Confidence Intervals"), 3240, 3770,
                          2655, 375, true);
    ui::setBackColor(*label12, QColor(192, 192, 255));
    label12->setAlignment(Qt::AlignLeft | Qt::AlignVCenter); // in the middle of its band
    Label6 = resultLabel(*this, "Label6", QStringLiteral("80% Confidence Level"), 1200, 4200, 2415,
                         255, true);
    Label13 = resultLabel(*this, "Label13", QStringLiteral("90% Confidence Level"), 3840, 4200,
                          2415, 255, true);
    Label14 = resultLabel(*this, "Label14", QStringLiteral("95% Confidence Level"), 6360, 4200,
                          2415, 255, true);
    Label17 =
        resultLabel(*this, "Label17", QStringLiteral("Lower Limit"), 600, 4560, 1215, 255, true);
    Label25 =
        resultLabel(*this, "Label25", QStringLiteral("Upper Limit"), 600, 4920, 1215, 255, true);
    Label26 = resultLabel(*this, "Label26", QStringLiteral("Precision Amount"), 120, 5280, 1575,
                          375, true);
    Label27 = resultLabel(*this, "Label27", QStringLiteral("Precision Percent"), 120, 5640, 1575,
                          255, true);
    const double columns[3] = {1920, 4320, 6960};
    // The table holds the addresses of the member pointers, so one loop both creates the boxes and
    // sets the members. Row r lies at 4560 + 360 * r twips, which gives 4560, 4920, 5280 and 5640,
    // the tops of the four row labels. names must keep the same order as rows, or a box would
    // carry the object name of another.
    QLineEdit** rows[4][3] = {{&txtlwr80, &txtlwr90, &txtlwr95},
                              {&txtupr80, &txtupr90, &txtupr95},
                              {&txt80amount, &txt90amount, &txt95amount},
                              {&txt80percent, &txt90percent, &txt95percent}};
    const char* names[4][3] = {{"txtlwr80", "txtlwr90", "txtlwr95"},
                               {"txtupr80", "txtupr90", "txtupr95"},
                               {"txt80amount", "txt90amount", "txt95amount"},
                               {"txt80percent", "txt90percent", "txt95percent"}};
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 3; ++c) {
            *rows[r][c] = resultBox(*this, names[r][c], columns[c], 4560 + 360 * r, 1215);
        }
    }
    lblz80 =
        resultLabel(*this, "lblz80", QStringLiteral("Z-Value Used"), 360, 6000, 1215, 255, true);
    txtz80 = resultBox(*this, "txtz80", 1800, 6000, 1335);
    txtz90 = resultBox(*this, "txtz90", 4200, 6000, 1335);
    txtz95 = resultBox(*this, "txtz95", 6840, 6000, 1335);

    Label10 = resultLabel(*this, "Label10", QStringLiteral("          Primary Unit"), 480, 6600,
                          2295, 975, true);
    ui::setBackColor(*Label10, QColor(128, 128, 255));
    Label11 = resultLabel(*this, "Label11", QStringLiteral("        Secondary Unit"), 6120, 6600,
                          2295, 975, true);
    ui::setBackColor(*Label11, QColor(128, 128, 255));
    cmdnextpu = colouredButton(*this, "cmdnextpu", "Next", 720, 6840, 735, 255, kGrey);
    cmdoverall = colouredButton(*this, "cmdoverall", "Overall", 1800, 6960, 855, 255, kGrey);
    cmdpreviouspu = colouredButton(*this, "cmdpreviouspu", "Previous", 600, 7200, 975, 255, kGrey);
    Command5 = colouredButton(*this, "Command5", "Next", 6360, 6840, 615, 255, kGrey);
    Command8 = colouredButton(*this, "Command8", "Combined", 7320, 6960, 975, 255, kGrey);
    Command6 = colouredButton(*this, "Command6", "Previous", 6240, 7200, 975, 255, kGrey);
    lblmore = resultLabel(*this, "lblmore", QString(), 3360, 6840, 2175, 495);
    ui::setBackColor(*lblmore, QColor(128, 255, 128));
    cmdmore = placeControl<QPushButton>(this, "cmdmore", QStringLiteral("Additional Summary Info"),
                                        3480, 6960, 1935, 255);
    cmdHELP = colouredButton(*this, "cmdHELP", "HELP", 840, 7800, 855, 375, QColor(255, 128, 0));
    Command1 =
        colouredButton(*this, "Command1", "EXIT", 2640, 7800, 975, 375, QColor(255, 192, 192));
    Command7 = colouredButton(*this, "Command7", "Previous Screen", 4680, 7800, 1575, 375,
                              QColor(255, 255, 192));
    Command2 = colouredButton(*this, "Command2", "Main Menu", 7080, 7800, 1095, 375,
                              QColor(192, 255, 255));
    for (QPushButton* b : {cmdHELP, Command1, Command7, Command2}) {
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
    }
    // These buttons lie on top of the coloured labels Label10, Label11 and lblmore; raising them
    // keeps them visible and able to take clicks. cmdmore, for example, covers 3480 to 5415 twips
    // across, inside lblmore's 3360 to 5535.
    for (QWidget* w : std::initializer_list<QWidget*>{cmdnextpu, cmdoverall, cmdpreviouspu,
                                                      Command5, Command8, Command6, cmdmore}) {
        w->raise();
    }
    // Hidden until setTitle finds that the kind of value can be cycled.
    lblmore->setVisible(false);
    cmdmore->setVisible(false);

    // The boxes are listed one by one, so a result box added to the form has to be added here too
    // if it is to be guarded.
    ui::guardReadOnlyBoxes({txtdate,      txttime,     txtFileName,  txtPUid,      txtSUid,
                            txtuniv,      txtsample,   txtNonzero,   txtMean,      txtStdDev,
                            txtstderror,  txtestimate, txtstageuniv, txtstagesamp, txtlwr80,
                            txtlwr90,     txtlwr95,    txtupr80,     txtupr90,     txtupr95,
                            txt80amount,  txt90amount, txt95amount,  txt80percent, txt90percent,
                            txt95percent, txtz80,      txtz90,       txtz95},
                           *Command2);

    // Redraws the view in place after the kind of value has changed. ShownView has to be asked
    // before ShownSU: the combined view of a primary unit whose range starts at 1 also leaves
    // ShownSU at 0, so 0 alone does not mean the overall view. An empty ShownView leads to the
    // drawing of a single unit. The draw functions call setTitle, which settles the visibility of
    // lblmore and cmdmore once more.
    kindCycle_ = std::make_unique<ui::ValueKindCycle>(ShownKind, [this] {
        lblmore->setVisible(true);
        cmdmore->setVisible(true);
        if (ShownView == QStringLiteral("COMBINED")) {
            drawCombined();
        } else if (ShownView == QStringLiteral("OVERALL") && ShownSU == 0) {
            drawOverall();
        } else {
            drawUnit(Drawing::Redraw);
        }
    });

    connect(Command4, &QPushButton::clicked, this, &frmOutVar3Stage::Command4_Click);
    connect(cmdnextpu, &QPushButton::clicked, this, &frmOutVar3Stage::cmdnextpu_Click);
    connect(cmdpreviouspu, &QPushButton::clicked, this, &frmOutVar3Stage::cmdpreviouspu_Click);
    connect(Command8, &QPushButton::clicked, this, &frmOutVar3Stage::Command8_Click);
    connect(cmdoverall, &QPushButton::clicked, this, &frmOutVar3Stage::cmdoverall_Click);
    connect(Command5, &QPushButton::clicked, this, &frmOutVar3Stage::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &frmOutVar3Stage::Command6_Click);
    connect(cmdmore, &QPushButton::clicked, this, &frmOutVar3Stage::cmdmore_Click);
    connect(Command7, &QPushButton::clicked, this, &frmOutVar3Stage::Command7_Click);
    connect(Command2, &QPushButton::clicked, this, &frmOutVar3Stage::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &frmOutVar3Stage::Command1_Click);
    connect(cmdHELP, &QPushButton::clicked, this, &frmOutVar3Stage::cmdHELP_Click);
}

// Places the controls below the confidence table for one of two form heights. The tall layout
// leaves room for the table; the short one closes that gap by moving the listed controls up 2640
// twips, for example Label10 from 6600 to 3960. Callers pair it with setConfidenceVisible: the
// short layout with the table shown would put the buttons over its rows.
void frmOutVar3Stage::applyLayout(bool tall) {
    struct Moved {
        QWidget* widget;
        double left, width, height, shortTop, tallTop;
    };
    // A control added under the table needs a row here, with tops that differ by the same 2640
    // twips, or it would stay behind when the layout changes.
    const Moved moved[] = {
        {Label10, 480, 2295, 975, 3960, 6600},      {Label11, 6120, 2295, 975, 3960, 6600},
        {cmdnextpu, 720, 735, 255, 4200, 6840},     {Command5, 6360, 615, 255, 4200, 6840},
        {lblmore, 3360, 2175, 495, 4200, 6840},     {cmdoverall, 1800, 855, 255, 4320, 6960},
        {Command8, 7320, 975, 255, 4320, 6960},     {cmdmore, 3480, 1935, 255, 4320, 6960},
        {cmdpreviouspu, 600, 975, 255, 4560, 7200}, {Command6, 6240, 975, 255, 4560, 7200},
        {cmdHELP, 840, 855, 375, 5160, 7800},       {Command1, 2640, 975, 375, 5160, 7800},
        {Command7, 4680, 1575, 375, 5160, 7800},    {Command2, 7080, 1095, 375, 5160, 7800},
    };
    for (const Moved& m : moved) {
        ui::setGeometryTwips(*m.widget, m.left, tall ? m.tallTop : m.shortTop, m.width, m.height);
    }
    ui::resizeTwips(*this, 9000, tall ? 8790 : 6135);
}

// Fills the universe and sample boxes of the stage line. The counts belong to the whole appraisal,
// not to the unit on view, so moving between units leaves them the same. Stages 2 and 3 are
// matched by number and anything else shows the primary units.
void frmOutVar3Stage::showStage() {
    const auto& t = state::programState().threeStage;
    switch (ShownStage) {
    case 2:
        txtstageuniv->setText(ui::pictured(static_cast<double>(t.SUUniverseCount), kWhole));
        txtstagesamp->setText(ui::pictured(static_cast<double>(t.SUSampleCount), kWhole));
        break;
    case 3:
        txtstageuniv->setText(ui::pictured(static_cast<double>(t.TSUUniverseCount), kWhole));
        txtstagesamp->setText(ui::pictured(static_cast<double>(t.TSUSampleCount), kWhole));
        break;
    default:
        txtstageuniv->setText(digits(t.PUUniverseCount));
        txtstagesamp->setText(digits(t.PUSampleCount));
        break;
    }
}

// Chooses the caption for the kind of value and decides whether the cycle button is offered. A
// checked option on the computing form fixes the kind named in the caption; with none of the three
// checked, ShownKind names it and lblmore and cmdmore appear. Only the caption and those two
// controls change here, ShownKind does not.
void frmOutVar3Stage::setTitle(bool overall) {
    const auto& computing = ui::forms::get<frmVar3Stage>();
    int kind = ShownKind;
    bool cycle = false;
    if (computing.optaud->isChecked()) {
        kind = 2;
    } else if (computing.optdiff->isChecked()) {
        kind = 3;
    } else if (computing.optexam->isChecked()) {
        kind = 1;
    } else {
        cycle = true;
    }
    static const char* const unit[] = {"    Summary for         Examined Values",
                                       "    Summary for          Audited Values",
                                       "    Summary for        Difference Values"};
    static const char* const whole[] = {
        "    Summary for         Examined Values          (Overall)",
        "    Summary for          Audited Values           (Overall)",
        "    Summary for        Difference Values         (Overall)"};
    // Kinds count from 1 and the captions from 0, so kind 2 takes index 1, the audited values. A
    // kind outside 1 to 3 takes the first caption instead of reading past the array.
    const int k = kind >= 1 && kind <= 3 ? kind - 1 : 0;
    lbltitle->setText(QString::fromLatin1(overall ? whole[k] : unit[k]));
    lblmore->setVisible(cycle);
    cmdmore->setVisible(cycle);
}

// Shows or hides the confidence table together with the standard error and the Z-value row, since
// these are filled for the overall view only. The point estimate is not in the list because the
// three views all show it.
void frmOutVar3Stage::setConfidenceVisible(bool visible) {
    for (QWidget* w : std::initializer_list<QWidget*>{
             Label5,       label12,     Label6,       Label13,     Label14,      Label17,
             Label25,      Label26,     Label27,      txtlwr80,    txtupr80,     txt80amount,
             txt80percent, txtlwr90,    txtupr90,     txt90amount, txt90percent, txtlwr95,
             txtupr95,     txt95amount, txt95percent, txtstderror, lblz80,       txtz80,
             txtz90,       txtz95}) {
        w->setVisible(visible);
    }
}

// The standard deviation shows only when both arguments are true. The combined view passes true
// and false, which keeps the mean and counts but hides the deviation; the overall view passes
// false twice and hides the whole group.
void frmOutVar3Stage::setUnitFiguresVisible(bool visible, bool withStdDev) {
    for (QWidget* w : std::initializer_list<QWidget*>{lblsample, lbluniverse, lblmmean, lblnonzero,
                                                      txtsample, txtuniv, txtMean, txtNonzero}) {
        w->setVisible(visible);
    }
    lblStdDev->setVisible(visible && withStdDev);
    txtStdDev->setVisible(visible && withStdDev);
}

// Draws one secondary unit. ShownSU is a running number over the whole sample, not a number within
// the primary unit, so it indexes the group figures directly, while ShownPU serves only to look up
// the primary unit's identifier. The caller must have set both to a matching pair.
void frmOutVar3Stage::drawUnit(Drawing how) {
    const bool redraw = how == Drawing::Redraw;
    const auto& state = state::programState();
    const auto& v = state.variable;
    const auto& t = state.threeStage;
    const auto su = static_cast<std::size_t>(ShownSU);
    const auto pu = static_cast<std::size_t>(ShownPU);
    const auto k = static_cast<std::size_t>(ShownKind);
    applyLayout(false);
    setConfidenceVisible(false);
    setUnitFiguresVisible(true, true);
    lblsuid->setVisible(true);
    txtSUid->setVisible(true);
    // Captions and places are set on each drawing because drawCombined and drawOverall give these
    // same controls other captions, positions and widths; leaving one out would let the last view
    // show through.
    lblpuid->setText(QStringLiteral("P.U. ID"));
    ui::setGeometryTwips(*lblpuid, 1200, 1320, 735, 255);
    ui::setGeometryTwips(*txtPUid, 1920, 1320, 2500, 315);
    ui::setGeometryTwips(*lbltitle, 3720, 2280, 1695, 495);
    lblMean->setText(QStringLiteral("Mean"));
    ui::setGeometryTwips(*lblMean, 1200, 1800, 495, 255);
    lblmmean->setText(QStringLiteral("Mean"));
    ui::setGeometryTwips(*lblmmean, 1320, 2280, 470, 255);
    lbluniverse->setText(QStringLiteral("Universe Size"));
    ui::setGeometryTwips(*lbluniverse, 480, 1800, 1095, 255);
    lblnonzero->setText(QStringLiteral("Nonzero Items"));
    lblStdDev->setText(QStringLiteral("Standard Deviation"));
    setTitle(false);
    // An index beyond the list of identifiers gives an empty box instead of a read outside the
    // vector.
    txtPUid->setText(pu < t.PrimaryUnitId.size() ? QString::fromStdString(t.PrimaryUnitId[pu])
                                                 : QString());
    txtSUid->setText(su < t.SecondaryUnitId.size() ? QString::fromStdString(t.SecondaryUnitId[su])
                                                   : QString());
    txtstderror->clear();
    txtsample->setText(digits(v.GroupSampleSize.get(su)) + QStringLiteral("  "));
    txtuniv->setText(wholeWithBlanks(static_cast<double>(v.GroupUniverseSize.get(su))));
    txtMean->setText(ui::pictured(v.GroupMean.get(su, k), kTwoDecimals));
    txtStdDev->setText(ui::pictured(v.GroupStdDev.get(su, k), kTwoDecimals));
    txtestimate->setText(wholeWithBlanks(v.PointEstimate.get(su, k)));
    txtNonzero->setText(wholeWithBlanks(v.GroupNonzeroCount.get(su, k)));
    for (QLineEdit* b : {txtlwr90, txtupr90, txt90amount, txt90percent, txtlwr95, txtupr95,
                         txt95amount, txt95percent}) {
        b->clear();
    }
    if (redraw) { // the redraw empties the 80 percent boxes too
        for (QLineEdit* b : {txtlwr80, txtupr80, txt80amount, txt80percent}) {
            b->clear();
        }
    }
    showStage();
}

// Draws one primary unit with its secondary units taken together. It uses the short layout like
// drawUnit, but hides the secondary unit's identifier and the standard deviation, and takes its
// figures from the per-primary-unit summary instead of the group figures.
void frmOutVar3Stage::drawCombined() {
    const auto& t = state::programState().threeStage;
    const auto pu = static_cast<std::size_t>(ShownPU);
    const auto k = static_cast<std::size_t>(ShownKind);
    applyLayout(false);
    setConfidenceVisible(false);
    setUnitFiguresVisible(true, false);
    lblsuid->setVisible(false);
    txtSUid->setVisible(false);
    lblpuid->setText(QStringLiteral("P.U. ID"));
    ui::setGeometryTwips(*lblpuid, 2700, 1320, 735, 255);
    ui::setGeometryTwips(*txtPUid, 3450, 1320, 2500, 315);
    ui::setGeometryTwips(*lbltitle, 3720, 2280, 1695, 495);
    lblmmean->setText(QStringLiteral("Mean of Estimated Values"));
    ui::setGeometryTwips(*lblmmean, 450, 2180, 1290, 375);
    lbluniverse->setText(QStringLiteral("S.U.'s in Universe"));
    ui::setGeometryTwips(*lbluniverse, 250, 1800, 1335, 255);
    lblnonzero->setText(QStringLiteral("Nonzero Items"));
    setTitle(false);
    txtPUid->setText(pu < t.PrimaryUnitId.size() ? QString::fromStdString(t.PrimaryUnitId[pu])
                                                 : QString());
    txtstderror->clear();
    if (pu < t.ThreeStagePUSummary.size()) {
        // The first index of the row picks the figure and the second the kind of value: 1 is the
        // sample size, 2 the nonzero items, 4 the universe size and 5 the point estimate. The mean
        // comes from ThreeStagePUValue instead.
        const auto& row = t.ThreeStagePUSummary[pu];
        txtsample->setText(digits(static_cast<std::int64_t>(row[1][k])) + QStringLiteral("  "));
        txtuniv->setText(wholeWithBlanks(row[4][k]));
        txtMean->setText(ui::pictured(t.ThreeStagePUValue[pu][k], kTwoDecimals));
        txtestimate->setText(wholeWithBlanks(row[5][k]));
        txtNonzero->setText(wholeWithBlanks(row[2][k]));
    }
    txtStdDev->clear();
    for (QLineEdit* b : {txtlwr90, txtupr90, txt90amount, txt90percent, txtlwr95, txtupr95,
                         txt95amount, txt95percent}) {
        b->clear();
    }
    if (pu < t.PUSecondaryRange.size()) {
        // Parks ShownSU one before the first secondary unit, so that Next moves onto that unit.
        // With a range of 4 to 6 it becomes 3, and Command5_Click then shows unit 4.
        // Command6_Click recognises the same value as the mark of the combined view.
        ShownSU = static_cast<long>(t.PUSecondaryRange[pu][0]) - 1;
    }
    showStage();
}

// Draws the estimate for the whole universe, the one view with the tall layout and the confidence
// table. Its figures sit at index 0 of the same arrays that hold the secondary units from 1 on,
// which is why cmdoverall_Click sets ShownSU to 0.
void frmOutVar3Stage::drawOverall() {
    const auto& state = state::programState();
    const auto& v = state.variable;
    const auto k = static_cast<std::size_t>(ShownKind);
    applyLayout(true);
    setConfidenceVisible(true);
    setUnitFiguresVisible(false, false);
    lblsuid->setVisible(false);
    txtSUid->setVisible(false);
    QLineEdit* zBoxes[3] = {txtz80, txtz90, txtz95};
    for (std::size_t l = 0; l < 3; ++l) {
        zBoxes[l]->setText(ui::pictured(stats::kNormalZ[l], "##.000000000000"));
    }
    ui::showDateAndTime(*txtdate, *txttime);
    lblpuid->setText(QStringLiteral("Audit: "));
    ui::setGeometryTwips(*lblpuid, 2400, 1320, 735, 255);
    // The audit name the computing form took, whole (wider than a unit's identifier).
    ui::setGeometryTwips(*txtPUid, 2950, 1320, 3960, 315);
    // The name is read from the computing form's box at the moment of drawing, in the box that
    // otherwise holds the primary unit's identifier; drawUnit and drawCombined put that box back
    // to its narrower size.
    txtPUid->setText(ui::forms::get<frmVar3Stage>().txtauditname->text());
    ui::setGeometryTwips(*lbltitle, 3480, 1880, 1695, 615);
    ui::setGeometryTwips(*lblMean, 1200, 1800, 495, 255);
    setTitle(true);
    const double estimate = v.PointEstimate.get(0, k);
    txtstderror->setText(wholeWithBlanks(v.GroupStdErr.get(0, k)));
    txtestimate->setText(wholeWithBlanks(estimate));
    showLimits(v, 0, k, kWhole, "###,###,###,###");
    showStage();
}

// Starts the display afresh: kind 1, stage 1 and the first secondary unit of the first primary
// unit. The state has to be set before drawUnit, which reads it, so whatever view was open earlier
// is not kept when this runs again.
void frmOutVar3Stage::Form_Activate() {
    ShownKind = 1;
    ShownSU = 1;
    ShownPU = 1;
    ShownStage = 1;
    ShownView.clear();
    lblstage->setText(QStringLiteral("Stage - 1"));
    ui::showDateAndTime(*txtdate, *txttime);
    auto& info = ui::forms::get<frmInputFile3Stage>();
    // A disk file was chosen through CommonDialog3, an Excel or Access file through CommonDialog1.
    // With none of these options checked the box keeps its text.
    if (info.optDisk->isChecked()) {
        txtFileName->setText(info.CommonDialog3->FileName);
    } else if (info.optExcel->isChecked() || info.optAccess->isChecked()) {
        txtFileName->setText(info.CommonDialog1->FileName);
    }
    const auto& t = state::programState().threeStage;
    // Primary units are numbered from 1, so the first one's range is at index 1 and the vector
    // needs at least two elements. Without it ShownSU keeps the 1 set above.
    if (t.PUSecondaryRange.size() > 1) {
        ShownSU = static_cast<long>(t.PUSecondaryRange[1][0]);
    }
    drawUnit();
}

void frmOutVar3Stage::Command4_Click() {
    // Runs 1, 2, 3 and back to 1: 3 % 3 + 1 is 1. The stage then stays as it is while the user
    // moves between units, since the draw functions only show it.
    ShownStage = ShownStage % 3 + 1;
    // The number written as text with the blank reserved for its sign.
    lblstage->setText(QStringLiteral("Stage -  ") + QString::number(ShownStage));
    showStage();
}

// Moves to the first secondary unit of the next primary unit and stops at the last one. From the
// overall view, where ShownPU is 0, it leads to primary unit 1. Clearing ShownView ends a combined
// or overall view, so that a later change of kind redraws the single unit.
void frmOutVar3Stage::cmdnextpu_Click() {
    const auto& t = state::programState().threeStage;
    if (ShownPU >= t.PUSampleCount) {
        return;
    }
    ++ShownPU;
    ShownSU = static_cast<long>(t.PUSecondaryRange[static_cast<std::size_t>(ShownPU)][0]);
    ShownView.clear();
    drawUnit();
}

void frmOutVar3Stage::cmdpreviouspu_Click() {
    const auto& t = state::programState().threeStage;
    // From the overall view the first primary unit, as on the other results forms.
    if (ShownPU == 1 || t.PUSampleCount < 1) {
        return;
    }
    ShownPU = ShownPU == 0 ? 1 : ShownPU - 1;
    ShownSU = static_cast<long>(t.PUSecondaryRange[static_cast<std::size_t>(ShownPU)][0]);
    ShownView.clear();
    drawUnit();
}

// Shows the primary unit on view as a whole. In the overall view no primary unit is chosen, so the
// button does nothing there.
void frmOutVar3Stage::Command8_Click() {
    if (ShownPU == 0) {
        return;
    }
    ShownView = QStringLiteral("COMBINED");
    drawCombined();
}

// ShownPU 0 marks the overall view; Command5, Command6 and Command8 test for it and do nothing
// until a primary unit has been chosen again.
void frmOutVar3Stage::cmdoverall_Click() {
    ShownSU = 0;
    ShownPU = 0;
    ShownView = QStringLiteral("OVERALL");
    drawOverall();
}

// Steps to the next secondary unit within the same primary unit. range holds the running numbers
// of its first and last unit, so with 4 to 6 the button stops at 6 and does not go on to the next
// primary unit. From the combined view ShownSU is 3 and the step leads to 4.
void frmOutVar3Stage::Command5_Click() {
    if (ShownPU == 0) {
        return;
    }
    const auto& range =
        state::programState().threeStage.PUSecondaryRange[static_cast<std::size_t>(ShownPU)];
    if (ShownSU >= range[1]) {
        return;
    }
    ++ShownSU;
    ShownView.clear();
    drawUnit();
}

void frmOutVar3Stage::Command6_Click() {
    if (ShownPU == 0) {
        return;
    }
    const auto& range =
        state::programState().threeStage.PUSecondaryRange[static_cast<std::size_t>(ShownPU)];
    // The combined view left ShownSU one before the range. With a range of 4 to 6 it is 3, is
    // raised to 5 here, passes the test below and is lowered to 4, the first unit. On 4 itself the
    // test below returns. Without this step the button would do nothing in the combined view.
    if (ShownSU == range[0] - 1) {
        ShownSU = static_cast<long>(range[0]) + 1; // from the combined view: the first unit
    }
    if (ShownSU <= range[0]) {
        return;
    }
    --ShownSU;
    ShownView.clear();
    drawUnit();
}

// The redrawing is not done here but in the callback given to kindCycle_ in the constructor, which
// picks the draw function for the view on show.
void frmOutVar3Stage::cmdmore_Click() {
    kindCycle_->step();
}

// Goes back one screen without the reset that the way to the main menu does. The computing form is
// put to its specify step and the source options are cleared before it is shown, so it appears
// already in that state.
void frmOutVar3Stage::Command7_Click() {
    auto& computing = ui::forms::get<frmVar3Stage>();
    computing.showSpecifyStep();
    ui::forms::get<frmInputFile3Stage>().clearSourceOptions();
    ui::forms::show(computing);
}

// Shared by the Main Menu button and the closing of the window, so both leave the appraisal in the
// same state. The computing form is reset first, the Access choices are cleared only when Access
// is the checked source, and the change to the main menu comes last because it takes over from
// this form.
void frmOutVar3Stage::resetForMainMenu() {
    auto& computing = ui::forms::get<frmVar3Stage>();
    computing.resetForMainMenu();
    if (ui::forms::get<frmInputFile3Stage>().optAccess->isChecked()) {
        ui::forms::get<frmAccess3Stage>().clearChoices();
    }
    returnToMainMenu(computing, *this);
}

void frmOutVar3Stage::Command2_Click() {
    resetForMainMenu();
}

// cancel is handed on by reference, so ExitConfirmation can set it for the caller. When it returns
// true, closing the window has the effect of the Main Menu button; otherwise the appraisal is not
// reset.
void frmOutVar3Stage::Form_QueryUnload(bool& cancel) {
    if (shell::forms::ExitConfirmation(cancel)) {
        resetForMainMenu();
    }
}

void frmOutVar3Stage::Command1_Click() {
    shell::forms::EndProgram();
}

void frmOutVar3Stage::cmdHELP_Click() {
    shell::forms::UserGuideHelp();
}

} // namespace tolvane::appraisal::variable::forms
