/*
 * Shows the figures of a finished poststratified run, one page at a time, reading them from the
 * arrays in the program state. Two indices pick the page: shownStratum_, where 0 means the overall
 * page, and shownValueKind_, which counts from 1. Activation and the stratum buttons fill the page
 * through fillPage, which starts again at kind 1, while the kind cycle refreshes just the parts
 * that depend on the kind. The audit name, the format option and the reset for the main menu come
 * from the computing form frmVarPostStrat, and the file name from the input-file form.
 */
#include "appraisal/variable/poststratified/forms/frmOutVarPostStrat.h"

#include "appraisal/variable/poststratified/forms/frmVarPostStrat.h"
#include "datasources/forms/frmAccess.h"
#include "datasources/forms/frmInputFilePostStrat.h"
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

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tolvane::appraisal::variable::forms {

using datasources::forms::frmInputFilePostStrat;
using ui::placeControl;

TOLVANE_REGISTER_FORM(frmOutVarPostStrat)

namespace {

constexpr const char* kStatistic = "###,###,##0.00";
constexpr const char* kEstimate = "###,###,###,##0";
constexpr const char* kLimit = "###,###,###,###,###";

// The overall titles: those "OVERALL" writes, and those of the kind cycle.
QString overallTitle(int kind, bool byCycle) {
    // The audited and difference titles differ between the two writers only in their runs of
    // blanks, so a change of wording has to be made in both. The examined title is the same for
    // both and also serves for any other kind.
    switch (kind) {
    case 2:
        return byCycle ? QStringLiteral("    Summary for       Audited Values         (Overall)")
                       : QStringLiteral("    Summary for      Audited Values         (Overall)");
    case 3:
        return byCycle ? QStringLiteral("    Summary for Difference Values       (Overall)")
                       : QStringLiteral("    Summary for Difference Values        (Overall)");
    default:
        return QStringLiteral("    Summary for      Examined Values        (Overall)");
    }
}

QLineEdit* box(QWidget* parent, const char* name, double left, double top, double width) {
    auto* edit = placeControl<QLineEdit>(parent, name, left, top, width, 315);
    edit->setAlignment(Qt::AlignRight);
    return edit;
}

QLabel* label(QWidget* parent, const char* name, const QString& caption, double left, double top,
              double width, double height = 255) {
    auto* l = placeControl<QLabel>(parent, name, caption, left, top, width, height);
    l->setWordWrap(true);
    return l;
}

// The results form keeps no copy of what the user entered: the audit name and the format option
// are read from this form at each page fill, and leaving for the main menu resets it.
frmVarPostStrat& computing() {
    return ui::forms::get<frmVarPostStrat>();
}

} // namespace

// The controls are built first, because the read-only guard, the callbacks and the signal
// connections further down use the member pointers set here.
frmOutVarPostStrat::frmOutVarPostStrat() {
    setObjectName(QStringLiteral("frmOutVarPostStrat"));
    setWindowTitle(QStringLiteral("Variable - Poststratified Appraisal"));
    // Sizes and positions are in twips, 1440 to the inch, so the window is designed 6.25 inches
    // wide.
    ui::resizeTwips(*this, 9000, 8760);

    QLabel* heading =
        ui::placeTitle(this, QStringLiteral("Label1"),
                       QStringLiteral("Windows TOLVANE                Statistical Software      "
                                      "    Poststratified Variable Appraisal"),
                       2160, 120, 4815, 720, true);
    // Taken from the heading so that lbltitle, placed further down, gets the same bold font.
    const QFont bold = heading->font();
    label(this, "Label2", QStringLiteral("Date"), 120, 120, 975);
    txtdate = box(this, "txtdate", 120, 360, 1095);
    label(this, "Label3", QStringLiteral("Time"), 7800, 120, 855);
    txttime = box(this, "txttime", 7800, 360, 1095);
    label(this, "Label4", QStringLiteral("Audit:"), 2400, 840, 495);
    txtauditname = placeControl<QLineEdit>(this, "txtauditname", 2880, 840, 3960, 285);
    label(this, "Label6", QStringLiteral("Name of input file:"), 1200, 1200, 1635);
    txtFileName = placeControl<QLineEdit>(this, "txtFileName", 2880, 1200, 5175, 285);
    // Its caption's lines, broken where designed, all start at the same place.
    lbltitle = ui::placeCaption(this, QStringLiteral("lbltitle"), {}, 3840, 1680, 1575, 615);
    lbltitle->setFont(bold);
    ui::setBackColor(*lbltitle, QColor(192, 255, 192));
    label(this, "Label8", QStringLiteral("Universe Size"), 360, 1800, 1215);
    txtuniv = box(this, "txtuniv", 1560, 1800, 1575);
    label(this, "Label5", QStringLiteral("Sample Size"), 6120, 1800, 1095);
    txtsample = box(this, "txtsample", 7200, 1800, 1335);
    lblstderror = label(this, "lblstderror", QStringLiteral("Standard Error"), 5520, 2400, 1335);
    txtstderror = box(this, "txtstderror", 6960, 2400, 1575);
    lblMean = label(this, "lblMean", QStringLiteral("Mean"), 360, 2400, 615);
    txtMean = box(this, "txtMean", 960, 2400, 1335);
    lblStdDev = label(this, "lblStdDev", QStringLiteral("Standard Deviation"), 360, 2880, 1575);
    txtStdDev = box(this, "txtStdDev", 1920, 2880, 1335);
    label(this, "Label15", QStringLiteral("Point Estimate"), 5520, 2880, 1335);
    txtestimate = box(this, "txtestimate", 6960, 2880, 1575);
    auto* intervals =
        label(this, "Label12", QStringLiteral(" CONFIDENCE INTERVALS"), 3120, 3480, 2655, 375);
    ui::setBackColor(*intervals, QColor(192, 192, 255));
    // From here the controls form a grid with one column per confidence level, starting at 2040,
    // 4440 and 6840. The rows lie 360 twips apart, from the lower limits at 4320 down to the z
    // values at 5760.
    label(this, "Label7", QStringLiteral("80% Confidence Level"), 2040, 3960, 1935);
    label(this, "Label13", QStringLiteral("90% Confidence Level"), 4440, 3960, 1935);
    label(this, "Label14", QStringLiteral("95% Confidence Level"), 6840, 3960, 1935);
    label(this, "Label11", QStringLiteral("Lower Limit"), 240, 4320, 1695);
    label(this, "Label17", QStringLiteral("Upper Limit"), 240, 4680, 1695);
    label(this, "Label25", QStringLiteral("Precision Amount"), 240, 5040, 1695);
    label(this, "Label26", QStringLiteral("Precision Percent"), 240, 5400, 1695);
    label(this, "Label9", QStringLiteral("Z-Value Used"), 240, 5760, 1695);
    txtlwr80 = box(this, "txtlwr80", 2040, 4320, 1815);
    txtlwr90 = box(this, "txtlwr90", 4440, 4320, 1815);
    txtlwr95 = box(this, "txtlwr95", 6840, 4320, 1815);
    txtupr80 = box(this, "txtupr80", 2040, 4680, 1815);
    txtupr90 = box(this, "txtupr90", 4440, 4680, 1815);
    txtupr95 = box(this, "txtupr95", 6840, 4680, 1815);
    txt80amount = box(this, "txt80amount", 2040, 5040, 1815);
    txt90amount = box(this, "txt90amount", 4440, 5040, 1815);
    txt95amount = box(this, "txt95amount", 6840, 5040, 1815);
    txt80percent = box(this, "txt80percent", 2040, 5400, 1815);
    txt90percent = box(this, "txt90percent", 4440, 5400, 1815);
    txt95percent = box(this, "txt95percent", 6840, 5400, 1815);
    txtt80 = box(this, "txtt80", 2040, 5760, 1815);
    txtt90 = box(this, "txtt90", 4440, 5760, 1815);
    txtt95 = box(this, "txtt95", 6840, 5760, 1815);

    // An uncaptioned coloured panel that frames cmdmore with 120 twips on every side. The two
    // belong together, so they are shown and hidden as a pair.
    lblmore = label(this, "lblmore", {}, 1320, 6600, 2535, 615);
    ui::setBackColor(*lblmore, QColor(128, 255, 128));
    cmdmore = placeControl<QPushButton>(this, "cmdmore", QStringLiteral("Additional Summary Info"),
                                        1440, 6720, 2295, 375);
    // The grey panel behind the three stratum buttons. fillPage moves the panel and the buttons
    // for one-column data, so a change of position here has to be made there too.
    Label10 = label(this, "Label10", {}, 4650, 6360, 3255, 1245);
    ui::setBackColor(*Label10, QColor(192, 192, 192));
    cmdnextstratum = placeControl<QPushButton>(
        this, "cmdnextstratum", QStringLiteral("Next Stratum"), 4920, 6480, 1695, 375);
    cmdpreviousstratum = placeControl<QPushButton>(
        this, "cmdpreviousstratum", QStringLiteral("Previous Stratum"), 4920, 7080, 1695, 375);
    cmdoverall = placeControl<QPushButton>(this, "cmdoverall", QStringLiteral("OVERALL"), 6840,
                                           6780, 975, 375);
    cmdHELP =
        placeControl<QPushButton>(this, "cmdHELP", QStringLiteral("HELP"), 720, 8040, 1335, 375);
    ui::setBackColor(*cmdHELP, ui::HelpButtonColor);
    Command1 =
        placeControl<QPushButton>(this, "Command1", QStringLiteral("EXIT"), 2640, 8040, 1335, 375);
    ui::setBackColor(*Command1, ui::ExitButtonColor);
    Command4 = placeControl<QPushButton>(this, "Command4", QStringLiteral("Previous Screen"), 4560,
                                         8040, 1815, 375);
    ui::setBackColor(*Command4, QColor(255, 255, 192));
    Command5 = placeControl<QPushButton>(this, "Command5", QStringLiteral("Main Menu"), 6960, 8040,
                                         1335, 375);
    ui::setBackColor(*Command5, ui::MainMenuButtonColor);
    // A second "Main Menu", designed below the visible part of the window: never seen.
    Command2 = placeControl<QPushButton>(this, "Command2", QStringLiteral("Main Menu"), 6960, 8040,
                                         1335, 375);
    ui::setBackColor(*Command2, ui::MainMenuButtonColor);
    Command2->setVisible(false);
    // The buttons lie inside the rectangle of Label10 and must stay above it in the stacking order
    // to be seen and clicked.
    for (QWidget* w :
         std::initializer_list<QWidget*>{cmdnextstratum, cmdpreviousstratum, cmdoverall}) {
        w->raise();
    }

    ui::guardReadOnlyBoxes({txtdate,      txttime,     txtauditname, txtsample,    txtuniv,
                            txtMean,      txtStdDev,   txtestimate,  txtstderror,  txtlwr80,
                            txtlwr90,     txtlwr95,    txtupr80,     txtupr90,     txtupr95,
                            txt80amount,  txt90amount, txt95amount,  txt80percent, txt90percent,
                            txt95percent, txtt80,      txtt90,       txtt95},
                           *Command5);

    ui::ResultNavigation::Pages pages;
    // The strata of the run whose figures are shown, whatever the strata box holds by now.
    pages.lastGroup = [] {
        // Element 0 of the results arrays belongs to the overall page, so the count is one more
        // than the number of strata: 6 groups make stratum 5 the last. With no groups the answer
        // stays 0 instead of becoming -1.
        const auto groups = state::programState().variable.GroupSampleSize.groups();
        return groups > 0 ? static_cast<long>(groups) - 1 : 0L;
    };
    // The index passed in is ignored, since fillPage reads shownStratum_. The navigation therefore
    // has to have moved shownStratum_ before it calls either of these callbacks.
    pages.showGroup = [this](long) { fillPage(Fill::Move); };
    pages.showOverall = [this] { fillPage(Fill::Move); };
    navigation_ = std::make_unique<ui::ResultNavigation>(std::move(pages), shownStratum_);
    // A step to another kind stays on the same stratum and must not go through fillPage, which
    // would set the kind back to 1. The mean and standard deviation boxes need no change here,
    // because their visibility depends on the stratum alone.
    kindCycle_ = std::make_unique<ui::ValueKindCycle>(shownValueKind_, [this] {
        lblmore->setVisible(true);
        cmdmore->setVisible(true);
        lblstderror->setVisible(true);
        txtstderror->setVisible(true);
        setTitle(Fill::KindCycle);
        fillValues();
        fillFileName();
    });

    connectCommonButtons();
    connect(Command2, &QPushButton::clicked, this, &frmOutVarPostStrat::Command2_Click);
    connect(Command4, &QPushButton::clicked, this, &frmOutVarPostStrat::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &frmOutVarPostStrat::Command5_Click);
}

// These are start values only: Form_Activate sets the stratum, and fillPage the kind, to 1 again
// before a page is filled. Without a strata count both stay as they are.
void frmOutVarPostStrat::Form_Load() {
    if (state::programState().stratified.StrataCount != 0) {
        shownValueKind_ = 1;
        shownStratum_ = 1;
    }
}

// The kind in the title can differ from the index of the figures. With optaud checked and a move
// to stratum 3, the title is built for kind 2 while fillValues reads stratum 3 at kind 1. In a
// kind-cycle fill the title follows shownValueKind_ itself.
void frmOutVarPostStrat::setTitle(Fill fill) {
    const auto& form = computing();
    int kind = shownValueKind_;
    if (fill != Fill::KindCycle) {
        // A one-column option names the kind shown at kind 1; with two columns the kinds can
        // be stepped, starting with the examined values.
        bool oneColumn = true;
        if (form.optaud->isChecked()) {
            kind = 2;
        } else if (form.optdiff->isChecked()) {
            kind = 3;
        } else if (form.optexam->isChecked()) {
            kind = 1;
        } else {
            // Reached when none of the three single-kind options is checked, which counts as
            // two-column data and so brings up the button for stepping through the kinds.
            kind = 1;
            oneColumn = false;
        }
        lblmore->setVisible(!oneColumn);
        cmdmore->setVisible(!oneColumn);
    }
    if (shownStratum_ == 0) {
        lbltitle->setText(overallTitle(kind, fill == Fill::KindCycle));
    } else {
        lbltitle->setText(stratumTitle(kind, shownStratum_));
    }
}

// Both indices go to the arrays unchanged, so the navigation has to keep shownStratum_ between 0
// and the last group. The sizes are stored per group only; the other figures also depend on the
// kind.
void frmOutVarPostStrat::fillValues() {
    const auto& r = state::programState().variable;
    const auto g = static_cast<std::size_t>(shownStratum_);
    const auto k = static_cast<std::size_t>(shownValueKind_);
    txtsample->setText(ui::pictured(static_cast<double>(r.GroupSampleSize.get(g)), "###,###,##0"));
    txtuniv->setText(
        ui::pictured(static_cast<double>(r.GroupUniverseSize.get(g)), "###,###,###,###,##0"));
    txtMean->setText(ui::pictured(r.GroupMean.get(g, k), kStatistic));
    txtStdDev->setText(ui::pictured(r.GroupStdDev.get(g, k), kStatistic));
    txtestimate->setText(ui::pictured(r.PointEstimate.get(g, k), kEstimate));
    txtstderror->setText(ui::pictured(r.GroupStdErr.get(g, k), kStatistic));
    showLimits(r, g, k, kLimit, kEstimate);
}

// Disk, Excel and Access input share one file dialog, so a single name serves all three. For any
// other source the box keeps the text it already has.
void frmOutVarPostStrat::fillFileName() {
    const auto& info = ui::forms::get<frmInputFilePostStrat>();
    if (info.optDisk->isChecked() || info.optExcel->isChecked() || info.optAccess->isChecked()) {
        txtFileName->setText(info.CommonDialog1->FileName);
    }
}

void frmOutVarPostStrat::fillPage(Fill fill) {
    // The overall figures include no mean or standard deviation, so those boxes and their labels
    // appear on stratum pages only.
    const bool stratumPage = shownStratum_ != 0;
    for (QWidget* w : std::initializer_list<QWidget*>{lblMean, lblStdDev, txtMean, txtStdDev}) {
        w->setVisible(stratumPage);
    }
    lblstderror->setVisible(true);
    // The limits rest on the normal distribution, so these values are constants and do not change
    // with the stratum, its sample size or the kind.
    txtt80->setText(ui::pictured(stats::NormalZConstants::z80, "#.000000000000"));
    txtt90->setText(ui::pictured(stats::NormalZConstants::z90, "#.000000000000"));
    txtt95->setText(ui::pictured(stats::NormalZConstants::z95, "#.000000000000"));
    // With one column the panel for further kinds is hidden, and the stratum panel moves to the
    // middle of the window: 2880 + 3255 / 2 is about 4507, close to half of 9000. Both positions
    // are set each time, so a later run with another format gets its own layout.
    const bool oneColumn = static_cast<int>(state::programState().DataFormat) < 4;
    ui::setGeometryTwips(*Label10, oneColumn ? 2880 : 4650, 6360, 3255, 1245);
    ui::setGeometryTwips(*cmdnextstratum, oneColumn ? 3120 : 4920, 6480, 1695, 375);
    ui::setGeometryTwips(*cmdpreviousstratum, oneColumn ? 3120 : 4920, 7080, 1695, 375);
    ui::setGeometryTwips(*cmdoverall, oneColumn ? 4920 : 6840, 6780, 975, 375);
    // Has to come before setTitle and fillValues, which both read it; otherwise a move made while
    // the audited values are shown would open the next stratum at that kind.
    shownValueKind_ = 1;
    ui::showDateAndTime(*txtdate, *txttime);
    txtauditname->setText(computing().txtauditname->text());
    setTitle(fill);
    fillValues();
    fillFileName();
}

// Each activation goes back to the first stratum, and through fillPage to the first kind, whatever
// page was shown before.
void frmOutVarPostStrat::Form_Activate() {
    shownStratum_ = 1;
    fillPage(Fill::Activation);
}

void frmOutVarPostStrat::cmdnextstratum_Click() {
    PagedResultsForm::cmdnextstratum_Click();
    fillFileName(); // also at the last stratum, where the page stays
}

void frmOutVarPostStrat::cmdpreviousstratum_Click() {
    PagedResultsForm::cmdpreviousstratum_Click();
    fillFileName();
}

// Used by both Main Menu buttons. The chosen input source stays as it is, unlike on exit, where it
// goes back to disk. Once the computing form is reset its examined option is checked, so filling
// this page afterwards would no longer title it for the run's own format.
void frmOutVarPostStrat::mainMenuReset() {
    auto& form = computing();
    form.resetForMainMenu();
    if (ui::forms::get<frmInputFilePostStrat>().optAccess->isChecked()) {
        ui::forms::get<datasources::forms::frmAccess>().clearChoices();
    }
    returnToMainMenu(form, *this);
}

void frmOutVarPostStrat::Command5_Click() {
    mainMenuReset();
}

void frmOutVarPostStrat::Command2_Click() {
    mainMenuReset();
}

// When ExitConfirmation returns false nothing is cleared, and cancel keeps the value that call
// gave it. Otherwise the results are emptied and both input forms are put back to their starting
// choices before the main menu is shown.
void frmOutVarPostStrat::Form_QueryUnload(bool& cancel) {
    if (!shell::forms::ExitConfirmation(cancel)) {
        return;
    }
    // The three z boxes are not in the list, since fillPage writes the same constants into them
    // each time.
    for (QLineEdit* b :
         {txtauditname, txtdate,      txttime,     txtFileName, txtuniv,     txtsample,
          txtMean,      txtStdDev,    txtstderror, txtestimate, txtlwr80,    txtupr80,
          txt80amount,  txt80percent, txtlwr90,    txtupr90,    txt90amount, txt90percent,
          txtlwr95,     txtupr95,     txt95amount, txt95percent}) {
        b->clear();
    }
    ui::forms::get<frmInputFilePostStrat>().optDisk->setChecked(true);
    auto& form = computing();
    form.resetForMainMenu();
    // This is the computing form's button for specifying the input file, not the EXIT button that
    // has the same name on this form. It is hidden once a strata count is accepted, so it has to
    // be shown again for the next run.
    form.Command1->setVisible(true);
    returnToMainMenu(form, *this);
}

// Nothing is reset here, so the computing form comes back with its entries and options, and the
// results arrays keep the run's figures.
void frmOutVarPostStrat::Command4_Click() {
    ui::forms::show(computing());
}

} // namespace tolvane::appraisal::variable::forms
