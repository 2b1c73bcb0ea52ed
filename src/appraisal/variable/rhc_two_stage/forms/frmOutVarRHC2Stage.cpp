/*
 * Shows the results of an RHC two-stage variable appraisal for one primary unit or overall, and
 * for one kind of value at a time. Two numbers choose what is drawn: rhc.ShownPrimaryUnit in the
 * program state, where 0 means overall, and shownValueKind_, which picks the value column.
 * ResultNavigation serves moves between units and ValueKindCycle the steps between kinds; both
 * come back through lambdas to fillUnit or fillOverall. Those two fill boxes but do not size the
 * window, so compactLayout or overallLayout has to have run for the page being shown. Leaving for
 * the main menu also resets frmVarRHC2Stage, the form whose options and audit name are read here.
 */
#include "appraisal/variable/rhc_two_stage/forms/frmOutVarRHC2Stage.h"

#include "appraisal/variable/forms/variable_results_controls.h"

#include "appraisal/variable/rhc_two_stage/forms/frmVarRHC2Stage.h"
#include "datasources/forms/frmAccessRHC23Stage.h"
#include "datasources/forms/frmInputFileRHC23Stage.h"
#include "datasources/forms/frmPUAccess.h"
#include "platform/ui/caption_lines.h"
#include "platform/ui/colors.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/number_text.h"
#include "platform/ui/read_only_box_guard.h"
#include "platform/ui/result_navigation.h"
#include "platform/ui/run_date_time.h"
#include "shell/forms/exit_confirmation.h"
#include "state/program_state.h"
#include "stats/normal_limits.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tolvane::appraisal::variable::forms {

using datasources::forms::frmAccessRHC23Stage;
using datasources::forms::frmInputFileRHC23Stage;
using ui::placeControl;

TOLVANE_REGISTER_FORM(frmOutVarRHC2Stage)

namespace {

// The closing 0 forces a digit, so a zero count or variance still reads 0. The picture below it
// has no such place and is passed to showLimits for its amounts.
constexpr const char* kWhole = "###,###,###,##0";
constexpr const char* kAmount = "###,###,###,###";
const QString kTwoBlanks = QStringLiteral("  ");

// The window's frame and title bar, which the form heights of the design include.
constexpr double kFrameTwips = 400;

QLineEdit* box(QWidget* parent, const char* name, double left, double top, double width) {
    return resultBox(*parent, name, left, top, width);
}

// A result label that may wrap, as "Nonzero Items" or the two-line titles need. The default height
// suits one line; taller captions pass their own.
QLabel* label(QWidget* parent, const char* name, const QString& caption, double left, double top,
              double width, double height = 255) {
    auto* l = resultLabel(*parent, name, caption, left, top, width, height);
    l->setWordWrap(true);
    return l;
}

// The form the appraisal is specified on. It is looked up at each use and no pointer to it is kept
// here.
frmVarRHC2Stage& computing() {
    return ui::forms::get<frmVarRHC2Stage>();
}

// The variance boxes: from 10^15 on in exponent form, below it as a whole number after two
// blanks.
QString varianceText(double v) {
    // The bound itself takes the exponent form, and that form gets no leading blanks: 2.5e15 reads
    // 2.500000000000000E+15, while 1234 reads as two blanks and 1,234.
    if (v >= 1e15) {
        return ui::pictured(v, "0.000000000000000E+00");
    }
    return kTwoBlanks + ui::pictured(v, kWhole);
}

// The kind word of the titles.
enum class Kind { Examined, Audited, Difference };

// The parenthesis is left open on purpose: setTitle adds a blank, the unit number and the closing
// one. The examined title is returned after the switch, so every path returns a text and no
// default case is needed.
QString unitTitle(Kind kind) {
    switch (kind) {
    case Kind::Audited:
        return QStringLiteral("    Summary for          Audited Values      (Primary Unit");
    case Kind::Difference:
        return QStringLiteral("    Summary for        Difference Values    (Primary Unit");
    case Kind::Examined:
        break;
    }
    return QStringLiteral("    Summary for         Examined Values     (Primary Unit");
}

// Complete as it stands, unlike unitTitle, since there is no number to add.
QString overallTitle(Kind kind) {
    switch (kind) {
    case Kind::Audited:
        return QStringLiteral("    Summary for          Audited Values           (Overall)");
    case Kind::Difference:
        return QStringLiteral("    Summary for        Difference Values         (Overall)");
    case Kind::Examined:
        break;
    }
    return QStringLiteral("    Summary for         Examined Values          (Overall)");
}

} // namespace

// Positions given here for the controls below the result boxes are provisional, because the layout
// methods move them before a page is shown. What stays put is the heading and the result boxes.
frmOutVarRHC2Stage::frmOutVarRHC2Stage() {
    setObjectName(QStringLiteral("frmOutVarRHC2Stage"));
    setWindowTitle(QStringLiteral("Variable - RHC Two-Stage Appraisal"));
    // Less the frame this is 5700 - 400 = 5300 twips of content, the same height compactLayout
    // sets.
    ui::resizeTwips(*this, 9000, 5700 - kFrameTwips);

    Label1 = ui::placeTitle(
        this, QStringLiteral("Label1"),
        QStringLiteral("Windows TOLVANE                    Statistical Software         "
                       "   RHC Two-Stage Variable Appraisal"),
        1560, 120, 6135, 720, true);
    const QFont bold = Label1->font();
    label(this, "Label2", QStringLiteral("Date"), 120, 120, 1095)->setAlignment(Qt::AlignHCenter);
    label(this, "Label3", QStringLiteral("Time"), 8040, 120, 855)->setAlignment(Qt::AlignHCenter);
    txtdate = box(this, "txtdate", 120, 360, 1095);
    txttime = box(this, "txttime", 7800, 360, 1095);
    label(this, "Label4", QStringLiteral("Audit:"), 2400, 840, 495);
    txtauditname = placeControl<QLineEdit>(this, "txtauditname", 2880, 840, 3960, 285);
    label(this, "Label5", QStringLiteral("Name of input file:"), 1200, 1200, 1635);
    txtFileName = placeControl<QLineEdit>(this, "txtFileName", 2880, 1200, 5295, 285);
    lbloverall = label(this, "lbloverall", QStringLiteral("OVERALL RESULTS"), 120, 1560, 2175);
    lbloverall->setFont(bold);
    ui::setBackColor(*lbloverall, QColor(255, 255, 192));
    lblpuid = label(this, "lblpuid", QStringLiteral("P.U. ID"), 240, 1920, 735);
    txtPUid = placeControl<QLineEdit>(this, "txtPUid", 960, 1920, 1935, 315);
    lbluniverse =
        label(this, "lbluniverse", QStringLiteral("Secondary Universe"), 3120, 1920, 1695);
    txtsecuniv = box(this, "txtsecuniv", 4920, 1920, 1335);
    lblsample = label(this, "lblsample", QStringLiteral("Sample Size"), 6480, 1920, 1095);
    txtsample = box(this, "txtsample", 7680, 1920, 1095);
    // Has no text until setTitle writes one, which both fill methods see to.
    lbltitle = label(this, "lbltitle", {}, 3840, 2400, 1695, 615);
    lbltitle->setFont(bold);
    ui::setBackColor(*lbltitle, QColor(192, 255, 192));
    lblvar = label(this, "lblvar", QStringLiteral("Total Variance"), 120, 2520, 1215);
    txtvar = box(this, "txtvar", 1320, 2520, 2055);
    lblstderror = label(this, "lblstderror", QStringLiteral("Standard Error"), 5640, 2520, 1335);
    txtstderror = box(this, "txtstderror", 6960, 2520, 1815);
    lblnonzero = label(this, "lblnonzero", QStringLiteral("Nonzero Items"), 480, 3120, 855, 375);
    txtNonzero = box(this, "txtNonzero", 1320, 3120, 1335);
    lblMean = label(this, "lblMean", QStringLiteral("Sample Mean"), 2950, 3240, 1095, 495);
    txtMean = box(this, "txtMean", 4080, 3240, 1095);
    Label15 = label(this, "Label15", QStringLiteral("Point Estimate"), 5520, 3120, 1455);
    txtestimate = box(this, "txtestimate", 7080, 3120, 1695);
    cmdpreviousstratum = placeControl<QPushButton>(
        this, "cmdpreviousstratum", QStringLiteral("Previous Primary Unit"), 600, 3720, 2055, 375);
    cmdnextstratum = placeControl<QPushButton>(
        this, "cmdnextstratum", QStringLiteral("Next Primary  Unit"), 5640, 3720, 1935, 375);
    cmdoverall = placeControl<QPushButton>(this, "cmdoverall", QStringLiteral("OVERALL"), 7800,
                                           3720, 1095, 375);
    for (QPushButton* b : {cmdpreviousstratum, cmdnextstratum, cmdoverall}) {
        ui::setBackColor(*b, QColor(224, 224, 224));
    }

    label12 =
        label(this, "label12", QStringLiteral("  Confidence Intervals"), 2880, 3840, 2775, 375);
    QFont big = bold;
    big.setPointSizeF(12);
    label12->setFont(big);
    ui::setBackColor(*label12, QColor(192, 192, 255));
    // The table helper builds the three level columns and five rows from this design. The names
    // given here become the object names by which the labels are found again below.
    ConfidenceTableDesign design;
    design.columns = {1920, 4440, 6960};
    design.levelTop = 4320;
    design.rows = {4680, 5040, 5400, 5760, 6120};
    design.levelLabelNames = {"Label6", "Label13", "Label14"};
    design.rowLabelNames = {"Label7", "Label8", "Label10", "Label11", "Label25"};
    design.boxWidth = 1335;
    takeConfidenceBoxes(createConfidenceTable(*this, design));
    // The names asked for must match those in the design letter for letter. findChild gives null
    // for an unknown name, and these labels are dereferenced when they are moved or hidden.
    const auto named = [this](const char* name) {
        return findChild<QLabel*>(QString::fromLatin1(name));
    };
    Label6 = named("Label6");
    Label13 = named("Label13");
    Label14 = named("Label14");
    Label7 = named("Label7");
    Label8 = named("Label8");
    Label10 = named("Label10");
    Label11 = named("Label11");
    Label25 = named("Label25");
    // The level captions stand wider than the boxes under them.
    ui::setGeometryTwips(*Label6, 1080, 4320, 1935, 315);
    ui::setGeometryTwips(*Label13, 3720, 4320, 1935, 315);
    ui::setGeometryTwips(*Label14, 6360, 4320, 1935, 315);

    // A green panel framing the button for the next kind by 120 twips on each side: 3480 to 5655
    // against 3600 to 5535. The two are placed separately, so whoever moves one must move the
    // other by the same amount, as 3920 and 4040 or 6490 and 6610 do.
    lblmore = label(this, "lblmore", {}, 3480, 6600, 2175, 495);
    ui::setBackColor(*lblmore, QColor(0, 192, 0));
    cmdmore = placeControl<QPushButton>(this, "cmdmore", QStringLiteral("Additional Summary Info"),
                                        3600, 6720, 1935, 255);
    cmdHELP =
        placeControl<QPushButton>(this, "cmdHELP", QStringLiteral("HELP"), 720, 7320, 1335, 375);
    ui::setBackColor(*cmdHELP, ui::HelpButtonColor);
    Command1 =
        placeControl<QPushButton>(this, "Command1", QStringLiteral("EXIT"), 2520, 7320, 1335, 375);
    ui::setBackColor(*Command1, ui::ExitButtonColor);
    Command4 = placeControl<QPushButton>(this, "Command4", QStringLiteral("Previous Screen"), 4440,
                                         7320, 1815, 375);
    ui::setBackColor(*Command4, QColor(255, 255, 192));
    Command2 = placeControl<QPushButton>(this, "Command2", QStringLiteral("Main Menu"), 6960, 7320,
                                         1335, 375);
    ui::setBackColor(*Command2, ui::MainMenuButtonColor);
    // The panel goes beneath the button it frames, so that the button stays visible and takes the
    // clicks.
    lblmore->lower();

    // The list has to be kept in step with the boxes of the window, including those the confidence
    // table made.
    ui::guardReadOnlyBoxes({txtdate,     txttime,      txtauditname, txtFileName,  txtPUid,
                            txtsecuniv,  txtsample,    txtvar,       txtstderror,  txtNonzero,
                            txtMean,     txtestimate,  txtlwr80,     txtlwr90,     txtlwr95,
                            txtupr80,    txtupr90,     txtupr95,     txt80amount,  txt90amount,
                            txt95amount, txt80percent, txt90percent, txt95percent, txtz80,
                            txtz90,      txtz95},
                           *Command2);

    ui::ResultNavigation::Pages pages;
    pages.lastGroup = [] { return static_cast<long>(state::programState().rhc.PUSampleCount); };
    // The unit page does not set its own layout and counts on this having run, above all when the
    // move comes from the taller overall page.
    pages.beforeMove = [this] { compactLayout(); };
    // The unit handed over is not used: fillUnit reads rhc.ShownPrimaryUnit, which must therefore
    // hold the new unit by the time this is called.
    pages.showGroup = [this](long) { fillUnit(); };
    // The layout comes first because it brings the interval rows back into view; fillOverall
    // writes their figures but does not show them.
    pages.showOverall = [this] {
        overallLayout();
        fillOverall();
    };
    navigation_ = std::make_unique<ui::ResultNavigation>(
        std::move(pages), state::programState().rhc.ShownPrimaryUnit);
    // Redraws the page already on screen with another value kind, leaving the unit as it is. The
    // panel and button are shown here first, but setTitle, run by either fill method, has the last
    // word on them.
    kindCycle_ = std::make_unique<ui::ValueKindCycle>(shownValueKind_, [this] {
        lblmore->setVisible(true);
        cmdmore->setVisible(true);
        if (state::programState().rhc.ShownPrimaryUnit != 0) {
            fillUnit();
        } else {
            // The same places and heights as in overallLayout, so a change there belongs here too.
            // The interval rows need no showing, since they are already up on the overall page.
            ui::setGeometryTwips(*lblmore, 3480, 6490, 2175, 495);
            ui::setGeometryTwips(*cmdmore, 3600, 6610, 1935, 255);
            const bool twoColumns = static_cast<int>(state::programState().DataFormat) > 3;
            placeBottomButtons(twoColumns ? 7160 : 6660);
            ui::resizeTwips(*this, 9000, (twoColumns ? 8050 : 7550) - kFrameTwips);
            fillOverall();
        }
    });

    connectCommonButtons();
    connect(Command4, &QPushButton::clicked, this, &frmOutVarRHC2Stage::Command4_Click);
    connect(Command2, &QPushButton::clicked, this, &frmOutVarRHC2Stage::Command2_Click);
}

// Kept in this file because the unique_ptr members need their complete types to be destroyed.
frmOutVarRHC2Stage::~frmOutVarRHC2Stage() = default;

// Moves the bottom row up or down without changing its left edges or widths, which repeat those of
// the constructor and must be changed in both places.
void frmOutVarRHC2Stage::placeBottomButtons(double top) {
    ui::setGeometryTwips(*cmdHELP, 720, top, 1335, 375);
    ui::setGeometryTwips(*Command1, 2520, top, 1335, 375);
    ui::setGeometryTwips(*Command4, 4440, top, 1815, 375);
    ui::setGeometryTwips(*Command2, 6960, top, 1335, 375);
}

// The precision percents and the z-values, which the compact height would only cut off, are
// hidden with the rows above them.
void frmOutVarRHC2Stage::setConfidenceVisible(bool visible) {
    // txtstderror is in the list but its label is not. The captions methods switch both, and they
    // run after the layout, so the pair ends up shown or hidden together.
    for (QWidget* w : std::initializer_list<QWidget*>{
             label12,     Label6,       Label7,      Label8,       Label10,
             Label13,     Label14,      txtlwr80,    txtupr80,     txtlwr90,
             txtupr90,    txtlwr95,     txtupr95,    txt80amount,  txt80percent,
             txt90amount, txt90percent, txt95amount, txt95percent, txtstderror,
             Label11,     Label25,      txtz80,      txtz90,       txtz95}) {
        w->setVisible(visible);
    }
}

// The short page of a single unit. The panel and its button move up to where the confidence
// heading stands, at 3840, which works because that heading is hidden here.
void frmOutVarRHC2Stage::compactLayout() {
    ui::setGeometryTwips(*lblmore, 3480, 3920, 2175, 495);
    ui::setGeometryTwips(*cmdmore, 3600, 4040, 1935, 255);
    // The buttons end at 4740 + 375 = 5115, inside the 5300 twips of content.
    placeBottomButtons(4740);
    ui::resizeTwips(*this, 9000, 5700 - kFrameTwips);
    setConfidenceVisible(false);
}

void frmOutVarRHC2Stage::overallLayout() {
    ui::setGeometryTwips(*lblmore, 3480, 6490, 2175, 495);
    ui::setGeometryTwips(*cmdmore, 3600, 6610, 1935, 255);
    // Format codes above 3 count as two value columns. The buttons then go to 7160, below the
    // panel, which ends at 6490 + 495 = 6985. For other codes they go up to 6660, into the panel's
    // place, so there the panel must be hidden; setTitle does this when a single kind is chosen.
    const bool twoColumns = static_cast<int>(state::programState().DataFormat) > 3;
    placeBottomButtons(twoColumns ? 7160 : 6660);
    ui::resizeTwips(*this, 9000, (twoColumns ? 8050 : 7550) - kFrameTwips);
    setConfidenceVisible(true);
}

// The two pages share boxes with different meanings, so their captions change with them: on a unit
// page txtMean holds the sample mean and txtNonzero the nonzero items. The standard error is shown
// on the overall page alone.
void frmOutVarRHC2Stage::unitCaptions() {
    lblstderror->setVisible(false);
    txtstderror->setVisible(false);
    lbloverall->setVisible(false);
    lblpuid->setVisible(true);
    txtPUid->setVisible(true);
    ui::setGeometryTwips(*lblMean, 2950, 3240, 1095, 495);
    lblMean->setText(QStringLiteral("Sample Mean"));
    lblnonzero->setText(QStringLiteral("Nonzero Items"));
}

void frmOutVarRHC2Stage::overallCaptions() {
    lblstderror->setVisible(true);
    txtstderror->setVisible(true);
    lbloverall->setVisible(true);
    // Moves the overall heading down onto the line of the P.U. ID and its box. They occupy the
    // same place, so one has to be hidden while the other is shown.
    ui::setGeometryTwips(*lbloverall, 480, 1920, 2175, 255);
    lblpuid->setVisible(false);
    txtPUid->setVisible(false);
    ui::setGeometryTwips(*lblMean, 3360, 3240, 1095, 495);
    // The box beside this caption now takes the number of primary units in the frame, and the
    // nonzero box the number sampled; fillOverall writes both.
    lblMean->setText(QStringLiteral("P.U.'s in Universe"));
    lblnonzero->setText(QStringLiteral("P.U.'s in Sample"));
}

// Runs with each fill, so the date and time are those of the last page drawn, and the audit name
// follows the specifying form.
void frmOutVarRHC2Stage::refreshHeading() {
    ui::showDateAndTime(*txtdate, *txttime);
    txtauditname->setText(computing().txtauditname->text());
}

// Names the kind and the unit shown, and decides whether stepping to a further kind is offered. It
// reads the shared unit number, so that must be right before a fill method calls this.
void frmOutVarRHC2Stage::setTitle() {
    const auto& form = computing();
    Kind kind = Kind::Examined;
    bool stepping = false;
    // A checked option means a single kind was appraised. The title then follows the option while
    // the figures stay in column 1: with optaud checked the title says Audited although
    // shownValueKind_ is 1.
    if (form.optaud->isChecked()) {
        kind = Kind::Audited;
    } else if (form.optdiff->isChecked()) {
        kind = Kind::Difference;
    } else if (form.optexam->isChecked()) {
        kind = Kind::Examined;
    } else {
        // With no option checked the column number itself is the kind, 2 for audited and 3 for
        // difference, and whatever else counts as examined.
        stepping = true;
        kind = shownValueKind_ == 2   ? Kind::Audited
               : shownValueKind_ == 3 ? Kind::Difference
                                      : Kind::Examined;
    }
    // With a single kind there is no other to step to, so panel and button go.
    lblmore->setVisible(stepping);
    cmdmore->setVisible(stepping);
    const long unit = state::programState().rhc.ShownPrimaryUnit;
    if (unit == 0) {
        lbltitle->setText(overallTitle(kind));
    } else {
        // Closes the text unitTitle left open; unit 7 ends in "(Primary Unit 7)".
        lbltitle->setText(unitTitle(kind) + QStringLiteral(" ") + QString::number(unit) +
                          QStringLiteral(")"));
    }
}

// Draws the unit in rhc.ShownPrimaryUnit for the current kind. Sample and universe sizes belong to
// the unit as a whole, whereas mean, estimate, nonzero count and variance are looked up by unit
// and kind.
void frmOutVarRHC2Stage::fillUnit() {
    const auto& state = state::programState();
    const auto& v = state.variable;
    const auto u = static_cast<std::size_t>(state.rhc.ShownPrimaryUnit);
    const auto k = static_cast<std::size_t>(shownValueKind_);
    unitCaptions();
    refreshHeading();
    setTitle();
    // A unit number past the stored identifiers gives an empty box rather than a read outside the
    // vector.
    txtPUid->setText(u < state.rhc.PrimaryUnitId.size()
                         ? QString::fromStdString(state.rhc.PrimaryUnitId[u])
                         : QString());
    txtsample->setText(kTwoBlanks + QString::number(v.GroupSampleSize.get(u)));
    txtsecuniv->setText(kTwoBlanks +
                        ui::pictured(static_cast<double>(v.GroupUniverseSize.get(u)), kWhole));
    txtMean->setText(ui::pictured(v.GroupMean.get(u, k), "###,###,##0.00"));
    txtestimate->setText(kTwoBlanks + ui::pictured(v.PointEstimate.get(u, k), kWhole));
    txtNonzero->setText(kTwoBlanks + ui::pictured(v.GroupNonzeroCount.get(u, k), kWhole));
    txtvar->setText(varianceText(state.rhc.RHCTotalVariance.get(u, k)));
    // These boxes are hidden on the compact page. The word replaces what an earlier overall page
    // wrote, so a unit is not left with limits that belong to the total.
    for (QLineEdit* omitted : {txtlwr90, txtupr90, txtlwr95, txtupr95, txt90amount, txt90percent,
                               txt95amount, txt95percent}) {
        omitted->setText(QStringLiteral("Omitted"));
    }
}

// Draws row 0, which holds the totals. The shared unit number must be 0 here, since setTitle would
// otherwise put a unit's title over the overall figures.
void frmOutVarRHC2Stage::fillOverall() {
    const auto& state = state::programState();
    const auto& v = state.variable;
    const auto k = static_cast<std::size_t>(shownValueKind_);
    overallCaptions();
    refreshHeading();
    setTitle();
    // The z-values are constants independent of unit and kind; they are written here because the
    // overall page is the one that shows them.
    txtz80->setText(ui::pictured(stats::NormalZConstants::z80, "##.000000000000"));
    txtz90->setText(ui::pictured(stats::NormalZConstants::z90, "##.000000000000"));
    txtz95->setText(ui::pictured(stats::NormalZConstants::z95, "##.000000000000"));
    // overallCaptions has hidden this box, yet it is still filled. The test for an empty vector is
    // needed, as reading element 0 of one is undefined.
    txtPUid->setText(state.rhc.PrimaryUnitId.empty()
                         ? QString()
                         : QString::fromStdString(state.rhc.PrimaryUnitId[0]));
    txtsample->setText(kTwoBlanks + QString::number(v.GroupSampleSize.get(0)));
    txtsecuniv->setText(kTwoBlanks +
                        ui::pictured(static_cast<double>(v.GroupUniverseSize.get(0)), kWhole));
    // Not a mean: on this page the box carries the number of primary units in the universe,
    // matching the caption overallCaptions has set.
    txtMean->setText(ui::pictured(state.rhc.FrameSize, "###,###,###"));
    txtNonzero->setText(ui::pictured(static_cast<double>(state.rhc.PUSampleCount), "###,###,###"));
    const double estimate = v.PointEstimate.get(0, k);
    txtestimate->setText(kTwoBlanks + ui::pictured(estimate, kWhole));
    // The standard error is formatted as the number it is, whatever its size.
    txtstderror->setText(kTwoBlanks + ui::pictured(v.GroupStdErr.get(0, k), kWhole));
    txtvar->setText(varianceText(state.rhc.RHCTotalVariance.get(0, k)));
    // Row 0 and kind k pick the limits; the two pictures and the leading blanks give them the look
    // of the other boxes.
    showLimits(v, 0, k, kWhole, kAmount, kTwoBlanks);
}

// Opens on the first unit and the first kind, whatever was on screen before. Both numbers must be
// set ahead of fillUnit, which takes no arguments and reads them.
void frmOutVarRHC2Stage::Form_Activate() {
    compactLayout();
    shownValueKind_ = 1;
    state::programState().rhc.ShownPrimaryUnit = 1;
    fillUnit();
    const auto& info = ui::forms::get<frmInputFileRHC23Stage>();
    // The name is taken over when one of the three file sources is chosen; with none of them
    // checked the box keeps what it had.
    if (info.optDisk->isChecked() || info.optExcel->isChecked() || info.optAccess->isChecked()) {
        txtFileName->setText(info.CommonDialog1->FileName);
    }
}

// Goes back to the specifying form without resetting it, so the entries made there are not cleared
// by this button. The specify step is hidden before the form is shown, so it does not appear on
// the screen first.
void frmOutVarRHC2Stage::Command4_Click() {
    auto& form = computing();
    form.hideSpecifyStep();
    ui::forms::show(form);
}

// Shared by the Main Menu button and the close box, so both leave the specifying form in the same
// state for the next appraisal.
void frmOutVarRHC2Stage::resetComputingForm() {
    txtauditname->clear();
    computing().resetForMainMenu();
}

void frmOutVarRHC2Stage::Command2_Click() {
    resetComputingForm();
    // The database picker forgets its choices; the close box (below) leaves them.
    if (ui::forms::get<frmInputFileRHC23Stage>().optAccess->isChecked()) {
        ui::forms::get<frmAccessRHC23Stage>().resetChoices();
        datasources::forms::frmPUAccess::resetIfLoaded();
    }
    returnToMainMenu(computing(), *this);
}

// Closing the window leads to the main menu once confirmed. When ExitConfirmation returns false
// nothing is reset, and cancel keeps the value it was given there for the caller to act on.
void frmOutVarRHC2Stage::Form_QueryUnload(bool& cancel) {
    if (!shell::forms::ExitConfirmation(cancel)) {
        return;
    }
    resetComputingForm();
    returnToMainMenu(computing(), *this);
}

} // namespace tolvane::appraisal::variable::forms
