/*
 * Shows the results of a stratified appraisal one page at a time: a page per stratum, numbered
 * from 1, and an overall page held as number 0. The figures come from the shared program state and
 * are computed elsewhere, apart from the standard error of a stratum's total. Activation starts at
 * stratum 1 and value kind 1; navigation and the kind cycle then call fillStratum or fillOverall
 * with a Fill that says why the page is redrawn. The two pages share controls, so each fill must
 * undo what the other hid, moved or recaptioned.
 */
#include "appraisal/variable/stratified/forms/frmOutVarStrat.h"

#include "appraisal/variable/stratified/forms/frmVarStrat.h"
#include "datasources/forms/frmInputFileStrat.h"
#include "platform/format/thousands_separator.h"
#include "platform/ui/caption_lines.h"
#include "platform/ui/colors.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/number_text.h"
#include "platform/ui/read_only_box_guard.h"
#include "platform/ui/run_date_time.h"
#include "shell/forms/exit_confirmation.h"
#include "state/program_state.h"
#include "stats/normal_limits.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tolvane::appraisal::variable::forms {

using datasources::forms::frmInputFileStrat;
using ui::placeControl;

TOLVANE_REGISTER_FORM(frmOutVarStrat)

namespace {

constexpr const char* kStatistic = "###,###,##0.00";
constexpr const char* kWholeZero = "###,###,###,##0";
constexpr const char* kLimit = "###,###,###,###,###";
// The t and z factors with twelve decimals on every drawing of a page, the kind cycle's too, as
// the report prints them.
constexpr const char* kFactor = "#.000000000000";

// Kept as a constant because it is set twice: when the form is built, and again by fillStratum
// after the overall page has replaced it.
const QString kStdErrTotalCaption = QStringLiteral("Standard Error        (Total)");

// Overall titles: those chosen by a one-column option, and those of the kind cycle.
QString overallTitle(int kind, bool byOption) {
    // Kind 1 falls to the default branch. Within each kind the two captions differ only in the
    // blanks before "(Overall)".
    switch (kind) {
    case 2:
        return byOption ? QStringLiteral("    Summary for       Audited Values        (Overall)")
                        : QStringLiteral("    Summary for       Audited Values         (Overall)");
    case 3:
        return byOption ? QStringLiteral("    Summary for Difference Values      (Overall)")
                        : QStringLiteral("    Summary for Difference Values       (Overall)");
    default:
        return byOption ? QStringLiteral("    Summary for      Examined Values      (Overall)")
                        : QStringLiteral("    Summary for      Examined Values        (Overall)");
    }
}

QLineEdit* box(QWidget* parent, const char* name, double left, double top, double width,
               double height) {
    auto* edit = placeControl<QLineEdit>(parent, name, left, top, width, height);
    edit->setAlignment(Qt::AlignRight);
    return edit;
}

// Word wrap lets a caption wider than its label, such as "Standard Error        (Mean)", run on to
// a second line.
QLabel* label(QWidget* parent, const char* name, const QString& caption, double left, double top,
              double width, double height) {
    auto* l = placeControl<QLabel>(parent, name, caption, left, top, width, height);
    l->setWordWrap(true);
    return l;
}

// Hands out a reference to the live state, so each fill shows what the state holds at that moment.
const state::VariableResultsState& results() {
    return state::programState().variable;
}

} // namespace

// Creates the controls first, because the navigation, the kind cycle and the connections at the
// end all refer to them. The callbacks capture `this`, so they may be called only while the form
// exists.
frmOutVarStrat::frmOutVarStrat() {
    setObjectName(QStringLiteral("frmOutVarStrat"));
    setWindowTitle(QStringLiteral("Variable - Stratified Appraisal"));
    ui::resizeTwips(*this, 9000, 8760);

    Label1 = ui::placeTitle(
        this, QStringLiteral("Label1"),
        QStringLiteral("Windows TOLVANE                Statistical Software          "
                       "Stratified Variable Appraisal"),
        2160, 120, 4815, 720, true);
    label(this, "Label2", QStringLiteral("Date"), 120, 120, 975, 255);
    txtdate = box(this, "txtdate", 120, 360, 1095, 375);
    label(this, "Label3", QStringLiteral("Time"), 8040, 120, 855, 255);
    txttime = box(this, "txttime", 8040, 360, 855, 375);
    label(this, "Label4", QStringLiteral("Audit:"), 2400, 840, 495, 255);
    txtauditname = placeControl<QLineEdit>(this, "txtauditname", 2880, 840, 3960, 285);
    placeControl<QLabel>(this, "Label6", QStringLiteral("Name of input file:"), 1200, 1200, 1635,
                         255);
    txtFileName = placeControl<QLineEdit>(this, "txtFileName", 2880, 1200, 5175, 285);
    // Its caption's lines, broken where designed, all start at the same place.
    lbltitle = ui::placeCaption(this, QStringLiteral("lbltitle"), {}, 3840, 1680, 1575, 615);
    ui::setBackColor(*lbltitle, QColor(192, 255, 192));
    label(this, "Label8", QStringLiteral("Universe Size"), 480, 1800, 1215, 375);
    txtuniv = box(this, "txtuniv", 1560, 1800, 1335, 315);
    label(this, "Label5", QStringLiteral("Sample Size"), 6240, 1800, 975, 255);
    txtsample = box(this, "txtsample", 7200, 1800, 1095, 315);
    lblMean = label(this, "lblMean", QStringLiteral("Mean"), 360, 2400, 615, 255);
    txtMean = box(this, "txtMean", 960, 2400, 1095, 315);
    lblStdDev =
        label(this, "lblStdDev", QStringLiteral("Standard Deviation"), 2400, 2400, 1575, 255);
    txtStdDev = box(this, "txtStdDev", 3840, 2400, 1095, 315);
    Label10 = label(this, "Label10", QStringLiteral("Standard Error        (Mean)"), 5760, 2320,
                    1095, 495);
    txtstderror = box(this, "txtstderror", 6960, 2400, 1455, 315);
    Label16 = label(this, "Label16", kStdErrTotalCaption, 5760, 2820, 1095, 495);
    txtstderrortot = box(this, "txtstderrortot", 6960, 2880, 1455, 315);
    lblskew = label(this, "lblskew", QStringLiteral("Skewness"), 120, 3000, 855, 255);
    txtskew = box(this, "txtskew", 960, 3000, 1095, 315);
    lblkurt = label(this, "lblkurt", QStringLiteral("Kurtosis"), 3120, 3000, 615, 255);
    txtkurt = box(this, "txtkurt", 3840, 3000, 1095, 315);
    label(this, "Label15", QStringLiteral("Point Estimate"), 5280, 3480, 1575, 255);
    txtestimate = box(this, "txtestimate", 6840, 3480, 1575, 375);
    auto* intervals =
        label(this, "Label12", QStringLiteral(" Confidence Intervals"), 3120, 3960, 2655, 375);
    ui::setBackColor(*intervals, QColor(192, 192, 255));
    label(this, "Label7", QStringLiteral("80% Confidence Level"), 1320, 4440, 2415, 255);
    label(this, "Label13", QStringLiteral("90% Confidence Level"), 3840, 4440, 2415, 255);
    label(this, "Label14", QStringLiteral("95% Confidence Level"), 6360, 4440, 2415, 255);
    label(this, "Label11", QStringLiteral("Lower Limit"), 600, 4800, 1335, 255);
    label(this, "Label17", QStringLiteral("Upper Limit"), 600, 5160, 1335, 255);
    label(this, "Label25", QStringLiteral("Precision Amount"), 120, 5520, 1815, 255);
    label(this, "Label26", QStringLiteral("Precision Percent"), 120, 5880, 1815, 255);
    txtlwr80 = box(this, "txtlwr80", 2040, 4800, 1335, 285);
    txtlwr90 = box(this, "txtlwr90", 4440, 4800, 1335, 285);
    txtlwr95 = box(this, "txtlwr95", 6840, 4800, 1335, 285);
    txtupr80 = box(this, "txtupr80", 2040, 5160, 1335, 285);
    txtupr90 = box(this, "txtupr90", 4440, 5160, 1335, 285);
    txtupr95 = box(this, "txtupr95", 6840, 5160, 1335, 285);
    txt80amount = box(this, "txt80amount", 2040, 5520, 1335, 285);
    txt90amount = box(this, "txt90amount", 4440, 5520, 1335, 285);
    txt95amount = box(this, "txt95amount", 6840, 5520, 1335, 285);
    txt80percent = box(this, "txt80percent", 2040, 5880, 1335, 285);
    txt90percent = box(this, "txt90percent", 4440, 5880, 1335, 285);
    txt95percent = box(this, "txt95percent", 6840, 5880, 1335, 285);
    lblt80 = label(this, "lblt80", QStringLiteral("t-Value Used"), 480, 6240, 1215, 255);
    txtt80 = box(this, "txtt80", 1920, 6240, 1455, 285);
    txtt90 = box(this, "txtt90", 4320, 6240, 1455, 285);
    txtt95 = box(this, "txtt95", 6720, 6240, 1455, 285);

    // An empty coloured panel behind cmdmore, reaching 120 twips past it on each side: the panel
    // runs from 1320 to 3855 across, the button from 1440 to 3735. The two are shown and hidden
    // together.
    lblmore = label(this, "lblmore", {}, 1320, 7080, 2535, 615);
    ui::setBackColor(*lblmore, QColor(128, 255, 128));
    cmdmore = placeControl<QPushButton>(this, "cmdmore", QStringLiteral("Additional Summary Info"),
                                        1440, 7200, 2295, 375);
    Frame1 = placeControl<QGroupBox>(this, "Frame1", 4440, 6720, 3255, 1245);
    ui::setBackColor(*Frame1, QColor(192, 192, 192));
    cmdnextstratum = placeControl<QPushButton>(
        this, "cmdnextstratum", QStringLiteral("Next Stratum"), 4560, 6890, 1695, 375);
    cmdpreviousstratum = placeControl<QPushButton>(
        this, "cmdpreviousstratum", QStringLiteral("Previous Stratum"), 4560, 7440, 1695, 375);
    cmdoverall = placeControl<QPushButton>(this, "cmdoverall", QStringLiteral("OVERALL"), 6480,
                                           7140, 1095, 375);
    cmdHELP =
        placeControl<QPushButton>(this, "cmdHELP", QStringLiteral("HELP"), 1080, 8160, 855, 375);
    ui::setBackColor(*cmdHELP, ui::HelpButtonColor);
    Command1 =
        placeControl<QPushButton>(this, "Command1", QStringLiteral("EXIT"), 2760, 8160, 855, 375);
    ui::setBackColor(*Command1, ui::ExitButtonColor);
    Command4 = placeControl<QPushButton>(this, "Command4", QStringLiteral("Previous Screen"), 4440,
                                         8160, 1575, 375);
    Command2 = placeControl<QPushButton>(this, "Command2", QStringLiteral("Main Menu"), 6840, 8160,
                                         1095, 375);
    ui::setBackColor(*Command2, ui::MainMenuButtonColor);
    // These buttons are children of the form, not of Frame1, although they stand inside its area.
    // Raising them keeps the frame from covering them, and Form_Activate has to move them
    // separately whenever it moves the frame.
    for (QWidget* w :
         std::initializer_list<QWidget*>{cmdnextstratum, cmdpreviousstratum, cmdoverall}) {
        w->raise();
    }

    ui::guardReadOnlyBoxes({txtdate,     txttime,      txtauditname, txtFileName,  txtsample,
                            txtuniv,     txtMean,      txtStdDev,    txtstderror,  txtskew,
                            txtkurt,     txtestimate,  txtlwr80,     txtlwr90,     txtlwr95,
                            txtupr80,    txtupr90,     txtupr95,     txt80amount,  txt90amount,
                            txt95amount, txt80percent, txt90percent, txt95percent, txtt80,
                            txtt90,      txtt95},
                           *Command2);

    ui::ResultNavigation::Pages pages;
    // The last stratum is read from the computing form's box at each call, not stored here. Commas
    // go first because toLong does not accept them: "1,200" becomes 1200, while the unstripped
    // text would give 0.
    pages.lastGroup = [] {
        return ui::forms::get<frmVarStrat>().txtstrata->text().remove(QLatin1Char(',')).toLong();
    };
    // Brings back what the overall page hides, since fillStratum does not show the mean,
    // deviation, skewness and kurtosis itself. A move to the overall page loses nothing by it:
    // fillOverall hides them again and writes its own Z-value caption.
    pages.beforeMove = [this] {
        setStatisticsVisible(true);
        lblt80->setText(QStringLiteral("t-Value Used"));
    };
    pages.showGroup = [this](long h) { fillStratum(h, Fill::Move); };
    pages.showOverall = [this] { fillOverall(Fill::Move); };
    navigation_ = std::make_unique<ui::ResultNavigation>(std::move(pages), shownStratum_);
    // Redraws the page already on display for another value kind, with shownStratum_ 0 standing
    // for the overall page. The button and its panel are shown here because setTitle leaves them
    // alone on a KindCycle fill.
    kindCycle_ = std::make_unique<ui::ValueKindCycle>(shownValueKind_, [this] {
        lblmore->setVisible(true);
        cmdmore->setVisible(true);
        if (shownStratum_ != 0) {
            fillStratum(shownStratum_, Fill::KindCycle);
        } else {
            fillOverall(Fill::KindCycle);
        }
    });

    connectCommonButtons();
    connect(Command2, &QPushButton::clicked, this, &frmOutVarStrat::Command2_Click);
    connect(Command4, &QPushButton::clicked, this, &frmOutVarStrat::Command4_Click);
}

// Covers the four statistics that have no overall figure on this form, with their labels.
// fillOverall hides them and writes nothing to them, so any path back to a stratum has to show
// them again.
void frmOutVarStrat::setStatisticsVisible(bool visible) {
    for (QWidget* w : std::initializer_list<QWidget*>{lblMean, lblStdDev, lblskew, lblkurt, txtMean,
                                                      txtStdDev, txtskew, txtkurt}) {
        w->setVisible(visible);
    }
}

void frmOutVarStrat::setTitle(long g, Fill fill) {
    const auto& computing = ui::forms::get<frmVarStrat>();
    // A one-column option names the kind; with two columns the kind shown does, and the kinds
    // can be stepped.
    int kind = shownValueKind_;
    bool byOption = false;
    // With a one-column option only the title follows the option. The figures are still read under
    // shownValueKind_, which activation sets to 1, because a single column is held as the first
    // kind whatever it contains. Audited-only data thus get the audited title over kind 1 figures,
    // and `kind` must stay a local copy. Stepping is hidden in that case, as there are no other
    // kinds to show.
    if (fill != Fill::KindCycle) {
        if (computing.optaud->isChecked()) {
            kind = 2;
            byOption = true;
        } else if (computing.optdiff->isChecked()) {
            kind = 3;
            byOption = true;
        } else if (computing.optexam->isChecked()) {
            kind = 1;
            byOption = true;
        }
        lblmore->setVisible(!byOption);
        cmdmore->setVisible(!byOption);
    }
    // Group 0 is the overall page; any other number is passed on as the stratum's own.
    if (g == 0) {
        lbltitle->setText(overallTitle(kind, byOption));
    } else {
        lbltitle->setText(stratumTitle(kind, g));
    }
}

// Draws one stratum's page. `h` is used directly as an index into the result arrays, whose entry 0
// belongs to the overall page, so strata start at 1. Kinds are likewise indexed from 1. The caller
// must have made the statistics visible beforehand.
void frmOutVarStrat::fillStratum(long h, Fill fill) {
    const auto& r = results();
    const auto hi = static_cast<std::size_t>(h);
    const auto k = static_cast<std::size_t>(shownValueKind_);
    const auto& t = state::programState().stratified.StratumT;
    // The positions 0, 1 and 2 are the factors for the 80, 90 and 95 percent levels. A stratum
    // beyond the end of the table shows 0 instead of reading out of bounds.
    const auto tOf = [&](int l) {
        return hi < t.size() ? t[hi][static_cast<std::size_t>(l)] : 0.0;
    };
    // A change of kind stays on the same page, so the date, time and audit name already there are
    // kept.
    if (fill != Fill::KindCycle) {
        ui::showDateAndTime(*txtdate, *txttime);
        txtauditname->setText(ui::forms::get<frmVarStrat>().txtauditname->text());
    }
    lblt80->setText(QStringLiteral("t-Value Used"));
    txtt80->setText(ui::pictured(tOf(0), kFactor));
    txtt90->setText(ui::pictured(tOf(1), kFactor));
    txtt95->setText(ui::pictured(tOf(2), kFactor));
    setTitle(h, fill);
    const long n = r.GroupSampleSize.get(hi);
    const long N = r.GroupUniverseSize.get(hi);
    // The sizes are written differently on the first drawing and after a move. A sample of 1234
    // goes through a grouping picture on activation, but after a move or a kind change it is plain
    // "1234" followed by two blanks.
    if (fill == Fill::Activation) {
        txtsample->setText(ui::pictured(static_cast<double>(n), "###,###,##0"));
        txtuniv->setText(ui::pictured(static_cast<double>(N), "###,###,###,###,##0"));
    } else {
        txtsample->setText(QString::number(n) + QStringLiteral("  "));
        txtuniv->setText(QString::fromStdString(platform::ThousandsSeparatorFormat(N)) +
                         QStringLiteral("  "));
    }
    txtMean->setText(ui::pictured(r.GroupMean.get(hi, k), kStatistic));
    txtStdDev->setText(ui::pictured(r.GroupStdDev.get(hi, k), kStatistic));
    txtestimate->setText(ui::pictured(r.PointEstimate.get(hi, k), kWholeZero));
    txtstderror->setText(ui::pictured(r.GroupStdErr.get(hi, k), kStatistic));
    // Undoes fillOverall's changes to the standard error area. The caption with "(Total)" needs
    // two lines, so its label starts at 2820, 60 twips above the box beside it. A kind change
    // cannot come from the other page and skips this.
    if (fill != Fill::KindCycle) {
        Label10->setVisible(true);
        txtstderror->setVisible(true);
        Label16->setText(kStdErrTotalCaption);
        ui::setGeometryTwips(*Label16, 5760, 2820, 1095, 495);
    }
    // Scales the standard error of the mean up to the stratum's total by its universe size: 2,000
    // items with a standard error of 1.25 give 2,500.
    txtstderrortot->setText(
        ui::pictured(static_cast<double>(N) * r.GroupStdErr.get(hi, k), kWholeZero));
    txtskew->setText(ui::pictured(r.GroupSkewness.get(hi, k), kStatistic));
    txtkurt->setText(ui::pictured(r.GroupKurtosis.get(hi, k), kStatistic));
    showLimits(r, hi, k, kLimit, kWholeZero);
}

// Draws the overall page from entry 0 of the same arrays that hold the strata. It takes the fixed
// normal factors in place of a stratum's t factors, and leaves a single standard error on view.
void frmOutVarStrat::fillOverall(Fill fill) {
    const auto& r = results();
    const auto k = static_cast<std::size_t>(shownValueKind_);
    if (fill != Fill::KindCycle) {
        setStatisticsVisible(false);
        ui::showDateAndTime(*txtdate, *txttime);
        txtauditname->setText(ui::forms::get<frmVarStrat>().txtauditname->text());
        Label10->setVisible(false);
        txtstderror->setVisible(false);
        // The shorter caption fits on one line, so the label moves down to 2880, level with the
        // txtstderrortot box.
        Label16->setText(QStringLiteral("Standard Error"));
        ui::setGeometryTwips(*Label16, 5760, 2880, 1095, 495);
    }
    // Written on every fill, because the caption and the three factor boxes are the same controls
    // that hold the t values on a stratum page.
    lblt80->setText(QStringLiteral("Z-Value Used"));
    txtt80->setText(ui::pictured(stats::NormalZConstants::z80, kFactor));
    txtt90->setText(ui::pictured(stats::NormalZConstants::z90, kFactor));
    txtt95->setText(ui::pictured(stats::NormalZConstants::z95, kFactor));
    setTitle(0, fill);
    txtsample->setText(QString::number(r.GroupSampleSize.get(0)) + QStringLiteral("  "));
    txtuniv->setText(
        QString::fromStdString(platform::ThousandsSeparatorFormat(r.GroupUniverseSize.get(0))) +
        QStringLiteral("  "));
    txtestimate->setText(ui::pictured(r.PointEstimate.get(0, k), kWholeZero));
    // Entry 0 is shown as held, with two decimals; it is not multiplied by the universe size as a
    // stratum's figure is.
    txtstderrortot->setText(ui::pictured(r.GroupStdErr.get(0, k), kStatistic));
    showLimits(r, 0, k, kLimit, kWholeZero);
}

// Starts again at stratum 1 each time the form is activated, whatever page was showing before. The
// statistics are made visible first because that page may have been the overall one.
void frmOutVarStrat::Form_Activate() {
    setStatisticsVisible(true);
    // Format codes below 4 are treated as one-column. The frame then moves to 2880, close to the
    // middle of the 9000 wide form: (9000 - 3255) / 2 is about 2872. There it overlaps cmdmore,
    // which reaches 3735, so this layout relies on setTitle hiding that button for a one-column
    // option.
    const bool oneColumn = static_cast<int>(state::programState().DataFormat) < 4;
    ui::setGeometryTwips(*Frame1, oneColumn ? 2880 : 4800, 6720, 3255, 1245);
    ui::setGeometryTwips(*cmdnextstratum, oneColumn ? 3120 : 4920, 6890, 1695, 375);
    ui::setGeometryTwips(*cmdpreviousstratum, oneColumn ? 3120 : 4920, 7440, 1695, 375);
    ui::setGeometryTwips(*cmdoverall, oneColumn ? 4920 : 6840, 7140, 1095, 375);
    // Both must be set before the fill: fillStratum and setTitle read the kind from the member,
    // and the kind cycle later uses shownStratum_ to decide which page to redraw.
    shownValueKind_ = 1;
    shownStratum_ = 1;
    fillStratum(1, Fill::Activation);
    const auto& info = ui::forms::get<frmInputFileStrat>();
    // With none of the three sources chosen, the box keeps the text it already had.
    if (info.optDisk->isChecked() || info.optExcel->isChecked() || info.optAccess->isChecked()) {
        txtFileName->setText(info.CommonDialog1->FileName);
    }
}

// The common way out to the main menu, used by the Main Menu button and by closing the window. It
// empties boxes on this page, selects optDisk on the file form again and resets the computing form
// before both forms are handed to returnToMainMenu.
void frmOutVarStrat::resetForMainMenu() {
    for (QLineEdit* b :
         {txtauditname, txtdate,      txttime,     txtFileName,  txtuniv,     txtsample,
          txtMean,      txtStdDev,    txtstderror, txtskew,      txtkurt,     txtestimate,
          txtlwr80,     txtupr80,     txt80amount, txt80percent, txtlwr90,    txtupr90,
          txt90amount,  txt90percent, txtlwr95,    txtupr95,     txt95amount, txt95percent}) {
        b->clear();
    }
    ui::forms::get<frmInputFileStrat>().optDisk->setChecked(true);
    auto& computing = ui::forms::get<frmVarStrat>();
    computing.resetForMainMenu();
    returnToMainMenu(computing, *this);
}

void frmOutVarStrat::Command2_Click() {
    resetForMainMenu();
}

// `cancel` is passed straight to the confirmation and not altered afterwards. Only a true answer
// leads to the same clearing and return as the Main Menu button.
void frmOutVarStrat::Form_QueryUnload(bool& cancel) {
    if (shell::forms::ExitConfirmation(cancel)) {
        resetForMainMenu();
    }
}

// Goes back to the computing form without the clearing that resetForMainMenu does. That form's
// Command1 is hidden and its output choice set to the screen before it is shown, so the user does
// not see the earlier state.
void frmOutVarStrat::Command4_Click() {
    auto& computing = ui::forms::get<frmVarStrat>();
    computing.Command1->setVisible(false);
    computing.chooseScreenOnly();
    ui::forms::show(computing);
}

} // namespace tolvane::appraisal::variable::forms
