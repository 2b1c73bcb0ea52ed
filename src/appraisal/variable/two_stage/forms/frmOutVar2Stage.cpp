/*
 * Shows the stored results of a two-stage appraisal one page at a time, either a single primary
 * unit or the overall page. No statistics are computed here: the draw functions read the result
 * arrays in the program state, indexed by page and value kind. Activation starts at unit 1, kind
 * 1; afterwards the navigation and the kind cycle, both wired up in the constructor, call back
 * into drawUnit or drawOverall. ShownPrimaryUnit is the shared page number, with 0 standing for
 * the overall page, and has to be set before a draw. The Fill argument tells a draw whether the
 * layout must be rebuilt or only the captions and figures renewed.
 */
#include "appraisal/variable/two_stage/forms/frmOutVar2Stage.h"

#include "appraisal/variable/forms/variable_results_controls.h"
#include "appraisal/variable/two_stage/forms/frmVar2Stage.h"
#include "datasources/forms/frmAccess.h"
#include "datasources/forms/frmInputFile2Stage.h"
#include "platform/ui/caption_lines.h"
#include "platform/ui/colors.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/number_text.h"
#include "platform/ui/read_only_box_guard.h"
#include "platform/ui/run_date_time.h"
#include "platform/ui/twips.h"
#include "shell/forms/exit_confirmation.h"
#include "state/program_state.h"
#include "stats/normal_limits.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tolvane::appraisal::variable::forms {

using datasources::forms::frmInputFile2Stage;
using ui::placeControl;

TOLVANE_REGISTER_FORM(frmOutVar2Stage)

namespace {

constexpr const char* kWhole = "###,###,###,##0";
constexpr const char* kCount = "###,###,###";
constexpr const char* kTwoDecimals = "###,###,##0.00";
// In twips, like every other position here. It is lower than both overall heights (7445 and 8325)
// because a unit page hides the interval table.
constexpr double kUnitPageHeight = 5550;

QString withBlanks(const QString& text) {
    return text + QStringLiteral("  ");
}

// The audit name and the Examined/Audited/Difference choice are read from this form's controls at
// each full draw, while the figures come from the program state.
frmVar2Stage& computing() {
    return ui::forms::get<frmVar2Stage>();
}

// Page titles by value kind (1 examined, 2 audited, 3 difference).
const char* unitTitlePrefix(int kind) {
    // The text stops at an open bracket; setTitle appends the unit number and the closing bracket.
    // Kind 1 and any unexpected value both fall to the examined title.
    switch (kind) {
    case 2:
        return "    Summary for          Audited Values      (Primary Unit ";
    case 3:
        return "    Summary for        Difference Values    (Primary Unit ";
    default:
        return "    Summary for         Examined Values     (Primary Unit ";
    }
}

// Only the audited title depends on kindCycle, which gives it one more blank before the words; the
// other kinds read the same either way.
const char* overallTitle(int kind, bool kindCycle) {
    switch (kind) {
    case 2:
        return kindCycle ? "    Summary for           Audited Values           (Overall)"
                         : "    Summary for          Audited Values           (Overall)";
    case 3:
        return "    Summary for        Difference Values         (Overall)";
    default:
        return "    Summary for         Examined Values          (Overall)";
    }
}

// The top of 4600 is only a starting position, since placeCommands moves the whole row each time a
// page is laid out.
QPushButton* button(QWidget* parent, const char* name, const char* caption, double left,
                    double width, const QColor& color) {
    auto* b = placeControl<QPushButton>(parent, name, QString::fromLatin1(caption), left, 4600,
                                        width, 375);
    ui::setBackColor(*b, color);
    return b;
}

// Takes twips but keeps the present x in pixels, so a control's horizontal place survives the move
// without a second conversion.
void moveTop(QWidget& w, double top) {
    w.move(w.x(), ui::twipsToPixels(top));
}

} // namespace

frmOutVar2Stage::frmOutVar2Stage() {
    setObjectName(QStringLiteral("frmOutVar2Stage"));
    setWindowTitle(QStringLiteral("Variable - Two-Stage Appraisal"));
    ui::resizeTwips(*this, 9120, 7920);

    Label1 =
        ui::placeTitle(this, QStringLiteral("Label1"),
                       QStringLiteral("Windows TOLVANE\nStatistical Software\nTwo-Stage Variable "
                                      "Appraisal"),
                       2760, 120, 3600, 720);
    resultLabel(*this, "Label2", QStringLiteral("Date"), 120, 120, 975);
    txtdate = resultBox(*this, "txtdate", 120, 360, 1215);
    resultLabel(*this, "Label3", QStringLiteral("  Time"), 7800, 120, 975);
    txttime = resultBox(*this, "txttime", 7800, 360, 1215);
    resultLabel(*this, "Label4", QStringLiteral("Audit:"), 240, 780, 1300);
    txtauditname = resultBox(*this, "txtauditname", 1560, 780, 7320);
    resultLabel(*this, "Label6", QStringLiteral("Name of input file:"), 240, 1140, 1800);
    txtFileName = resultBox(*this, "txtFileName", 2040, 1140, 6840);

    lbluniverse =
        resultLabel(*this, "lbluniverse", QStringLiteral("Universe Size"), 240, 1560, 1300);
    txtuniv = resultBox(*this, "txtuniv", 1560, 1560, 1500);
    lblsample = resultLabel(*this, "lblsample", QStringLiteral("Sample Size"), 3240, 1560, 1200);
    txtsample = resultBox(*this, "txtsample", 4440, 1560, 1200);
    lblnonzero =
        resultLabel(*this, "lblnonzero", QStringLiteral("Nonzero Items"), 5760, 1560, 1680);
    txtNonzero = resultBox(*this, "txtNonzero", 7440, 1560, 1440);
    lblMean = resultLabel(*this, "lblMean", QStringLiteral("Mean"), 1320, 1980, 1800);
    txtMean = resultBox(*this, "txtMean", 3120, 1980, 1500);
    lblStdDev =
        resultLabel(*this, "lblStdDev", QStringLiteral("Standard Deviation"), 5760, 1980, 1680);
    txtStdDev = resultBox(*this, "txtStdDev", 7440, 1980, 1440);
    lbltitle = resultLabel(*this, "lbltitle", QString(), 240, 2400, 8640);
    lbltitle->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    ui::setBackColor(*lbltitle, QColor(192, 255, 192));
    Label5 = resultLabel(*this, "Label5", QStringLiteral("Standard Error"), 240, 2760, 1300);
    txtstderror = resultBox(*this, "txtstderror", 1560, 2760, 1500);
    Label15 = resultLabel(*this, "Label15", QStringLiteral("Point Estimate"), 5760, 2760, 1680);
    txtestimate = resultBox(*this, "txtestimate", 7440, 2760, 1440);

    const QColor grey(224, 224, 224);
    cmdpreviousstratum = placeControl<QPushButton>(
        this, "cmdpreviousstratum", QStringLiteral("Previous Primary Unit"), 240, 3240, 2640, 375);
    cmdnextstratum = placeControl<QPushButton>(
        this, "cmdnextstratum", QStringLiteral("Next Primary  Unit"), 3240, 3240, 2640, 375);
    cmdoverall = placeControl<QPushButton>(this, "cmdoverall", QStringLiteral("OVERALL"), 6240,
                                           3240, 2640, 375);
    for (QPushButton* b : {cmdpreviousstratum, cmdnextstratum, cmdoverall}) {
        ui::setBackColor(*b, grey);
    }

    label12 =
        resultLabel(*this, "label12", QStringLiteral(" Confidence Intervals"), 3360, 3840, 2400);
    ui::setBackColor(*label12, QColor(192, 192, 255));
    label12->setAlignment(Qt::AlignLeft | Qt::AlignVCenter); // in the middle of its band
    // The boxes txtlwr80 to txtz95 are not created one by one in this constructor but come with
    // this table, so it has to be built before guardReadOnlyBoxes lists them. The labels get
    // object names only, which is how setIntervalBlockVisible finds them again.
    ConfidenceTableDesign design;
    design.columns = {2640, 4800, 6960};
    design.levelTop = 4200;
    design.rows = {4560, 4920, 5280, 5640, 6000};
    design.levelLabelNames = {"Label7", "Label13", "Label14"};
    design.rowLabelNames = {"Label8", "Label10", "Label11", "Label17", "lblz80"};
    design.boxWidth = 1920;
    takeConfidenceBoxes(createConfidenceTable(*this, design));

    lblmore = resultLabel(*this, "lblmore", QString(), 3240, 3840, 2640, 495);
    ui::setBackColor(*lblmore, QColor(128, 255, 128));
    cmdmore = placeControl<QPushButton>(this, "cmdmore", QStringLiteral("Additional Summary Info"),
                                        3360, 3960, 2400, 255);
    // Hidden until a draw decides: setTitle shows the pair only when the run has more than one
    // value kind to step through.
    lblmore->setVisible(false);
    cmdmore->setVisible(false);
    cmdHELP = button(this, "cmdHELP", "HELP", 480, 1200, ui::HelpButtonColor);
    Command1 = button(this, "Command1", "EXIT", 2400, 1200, ui::ExitButtonColor);
    Command4 = button(this, "Command4", "Previous Screen", 4320, 1920, ui::PreviousButtonColor);
    Command2 = button(this, "Command2", "Main Menu", 6960, 1680, ui::MainMenuButtonColor);

    // The list dereferences nothing itself but needs every pointer set, so it must stay behind the
    // creation of all boxes and of Command2. A new result box has to be added here as well.
    ui::guardReadOnlyBoxes({txtdate,      txttime,      txtauditname, txtFileName, txtuniv,
                            txtsample,    txtNonzero,   txtMean,      txtStdDev,   txtstderror,
                            txtestimate,  txtlwr80,     txtlwr90,     txtlwr95,    txtupr80,
                            txtupr90,     txtupr95,     txt80amount,  txt90amount, txt95amount,
                            txt80percent, txt90percent, txt95percent, txtz80,      txtz90,
                            txtz95},
                           *Command2);

    auto& shown = state::programState().twoStage.ShownPrimaryUnit;
    // The draw callbacks ignore the page number they are handed and read ShownPrimaryUnit from the
    // program state, so that field must already hold the new page when they are called.
    navigation_ = std::make_unique<ui::ResultNavigation>(
        ui::ResultNavigation::Pages{
            // The pages end with the primary units the last run read, whatever the count box
            // holds by now.
            [] { return static_cast<long>(state::programState().twoStage.PUSampleCount); },
            {},
            [this](long) { drawUnit(Fill::Move); },
            [this] { drawOverall(Fill::Move); }},
        shown);
    // Redraws the page already on screen in the next value kind. Page 0 is the overall page; any
    // other number is a primary unit.
    kindCycle_ = std::make_unique<ui::ValueKindCycle>(shownValueKind_, [this] {
        if (state::programState().twoStage.ShownPrimaryUnit == 0) {
            drawOverall(Fill::KindCycle);
        } else {
            drawUnit(Fill::KindCycle);
        }
    });

    connectCommonButtons();
    connect(Command2, &QPushButton::clicked, this, &frmOutVar2Stage::Command2_Click);
    connect(Command4, &QPushButton::clicked, this, &frmOutVar2Stage::Command4_Click);
}

// Three caption and box pairs serve both page types: mean, nonzero items and standard deviation on
// a unit page become the primary and secondary unit counts on the overall page. drawUnit and
// drawOverall must fill the boxes to match. The longer overall caption starts further left, at 480
// instead of 1320, so a return to a unit page has to move it back.
void frmOutVar2Stage::setCaptions(bool overall, Fill fill) {
    if (overall) {
        lblMean->setText(QStringLiteral("P.U.'s in Universe"));
        lblnonzero->setText(QStringLiteral("P.U.'s in Sample"));
        lblStdDev->setText(QStringLiteral("S.U.'s in Universe"));
        moveTop(*lblMean, 1980);
        lblMean->move(ui::twipsToPixels(480), lblMean->y());
    } else {
        lblMean->setText(QStringLiteral("Mean"));
        lblnonzero->setText(QStringLiteral("Nonzero Items"));
        lblStdDev->setText(QStringLiteral("Standard Deviation"));
        lblMean->move(ui::twipsToPixels(fill == Fill::KindCycle ? 1200 : 1320), lblMean->y());
    }
}

void frmOutVar2Stage::setDateTimeAudit() {
    ui::showDateAndTime(*txtdate, *txttime);
    txtauditname->setText(computing().txtauditname->text());
}

void frmOutVar2Stage::setTitle(bool overall, Fill fill) {
    // Outside a kind cycle a checked option button overrides the kind, but for the title only. The
    // figures are still read with shownValueKind_, which activation sets to 1, so a run on audited
    // values alone is titled "Audited Values" while its numbers come from kind index 1.
    int kind = shownValueKind_;
    bool twoColumns = true;
    if (fill != Fill::KindCycle) {
        const frmVar2Stage& form = computing();
        if (form.optaud->isChecked()) {
            kind = 2;
            twoColumns = false;
        } else if (form.optdiff->isChecked()) {
            kind = 3;
            twoColumns = false;
        } else if (form.optexam->isChecked()) {
            kind = 1;
            twoColumns = false;
        }
    }
    // With one of the three options checked there is a single kind, so the button that cycles
    // kinds is hidden. A kind cycle skips the options and keeps the button visible, as it was
    // started from there.
    lblmore->setVisible(twoColumns);
    cmdmore->setVisible(twoColumns);
    if (overall) {
        lbltitle->setText(QString::fromLatin1(overallTitle(kind, fill == Fill::KindCycle)));
        return;
    }
    // One blank before the unit's number however the page was reached.
    const long unit = state::programState().twoStage.ShownPrimaryUnit;
    lbltitle->setText(QString::fromLatin1(unitTitlePrefix(kind)) + QString::number(unit) +
                      QLatin1Char(')'));
}

void frmOutVar2Stage::setIntervalBlockVisible(bool visible) {
    // The table's row and level labels have no member pointers, so they are looked up by object
    // name; a name that is not found is skipped without notice. Renaming one in the constructor
    // means renaming it here.
    for (const char* name : {"Label5", "label12", "Label7", "Label13", "Label14", "Label8",
                             "Label10", "Label11", "Label17", "lblz80"}) {
        if (auto* w = findChild<QWidget*>(QString::fromLatin1(name))) {
            w->setVisible(visible);
        }
    }
    // The point estimate and its label are left out on purpose of this list's scope: both page
    // types show them.
    for (QWidget* w : std::initializer_list<QWidget*>{
             txtstderror, txtlwr80, txtlwr90, txtlwr95, txtupr80, txtupr90, txtupr95, txt80amount,
             txt90amount, txt95amount, txt80percent, txt90percent, txt95percent, txtz80, txtz90,
             txtz95}) {
        w->setVisible(visible);
    }
}

// Moves the four bottom buttons together so that they stay in one row; the caller picks a top that
// fits the form height it has just set.
void frmOutVar2Stage::placeCommands(int top) {
    for (QPushButton* b : {cmdHELP, Command1, Command2, Command4}) {
        moveTop(*b, top);
    }
}

void frmOutVar2Stage::drawUnit(Fill fill) {
    const auto& state = state::programState();
    const auto& v = state.variable;
    // Units count from 1 in the result arrays because index 0 holds the overall figures. The
    // second index k is the value kind.
    const std::size_t g = static_cast<std::size_t>(state.twoStage.ShownPrimaryUnit);
    const std::size_t k = static_cast<std::size_t>(shownValueKind_);
    setCaptions(false, fill);
    // A kind cycle stays on the same page, so size, positions and interval visibility are already
    // right and only captions and figures need renewing.
    if (fill != Fill::KindCycle) {
        setDateTimeAudit();
        setIntervalBlockVisible(false);
        // Formats without two value columns sit 50 twips higher: the buttons go to 4550 instead of
        // 4600, and lblmore to 3790 instead of 3840.
        const int d = state::valueColumnCount(state.DataFormat) == 2 ? 0 : -50;
        resize(width(), ui::twipsToPixels(kUnitPageHeight));
        placeCommands(4600 + d);
        moveTop(*lblmore, 3840 + d);
        moveTop(*cmdmore, 3960 + d);
    }
    setTitle(false, fill);
    // The sample and universe sizes are indexed by unit alone, being the same for each value kind;
    // the nonzero count, mean, deviation and estimate below also need k.
    txtsample->setText(withBlanks(QString::number(v.GroupSampleSize.get(g))));
    txtuniv->setText(
        withBlanks(ui::pictured(static_cast<double>(v.GroupUniverseSize.get(g)), kWhole)));
    txtNonzero->setText(withBlanks(ui::pictured(v.GroupNonzeroCount.get(g, k), kWhole)));
    txtMean->setText(ui::pictured(v.GroupMean.get(g, k), kTwoDecimals));
    txtStdDev->setText(ui::pictured(v.GroupStdDev.get(g, k), kTwoDecimals));
    txtestimate->setText(withBlanks(ui::pictured(v.PointEstimate.get(g, k), kWhole)));
}

void frmOutVar2Stage::drawOverall(Fill fill) {
    const auto& state = state::programState();
    const auto& v = state.variable;
    const auto& t = state.twoStage;
    const std::size_t k = static_cast<std::size_t>(shownValueKind_);
    if (fill != Fill::KindCycle) {
        setDateTimeAudit();
    }
    setCaptions(true, fill);
    if (fill != Fill::KindCycle) {
        setIntervalBlockVisible(true);
        // The chosen format may be absent, so it is tested before it is dereferenced; without one
        // the taller layout is used.
        if (computing().chosenDataFormat() &&
            state::valueColumnCount(*computing().chosenDataFormat()) == 1) {
            resize(width(), ui::twipsToPixels(7445));
            placeCommands(6560);
        } else {
            // The extra height makes room for the "Additional Summary Info" band between table and
            // buttons: lblmore starts at 6600 and is 495 high, so it ends at 7095, clear of the
            // buttons at 7320.
            resize(width(), ui::twipsToPixels(8325));
            placeCommands(7320);
            moveTop(*lblmore, 6600);
            moveTop(*cmdmore, 6720);
        }
        // The normal factors depend only on the confidence level, not on the value kind, so a kind
        // cycle need not rewrite them. The box order 80, 90, 95 must match the order of kNormalZ.
        for (std::size_t l = 0; l < 3; ++l) {
            QLineEdit* z[3] = {txtz80, txtz90, txtz95};
            z[l]->setText(ui::pictured(stats::kNormalZ[l], "##.000000000000"));
        }
    }
    setTitle(true, fill);
    txtsample->setText(withBlanks(QString::number(v.GroupSampleSize.get(0))));
    txtuniv->setText(
        withBlanks(ui::pictured(static_cast<double>(v.GroupUniverseSize.get(0)), kWhole)));
    // From here the mean, nonzero and deviation boxes carry unit counts, in line with the captions
    // setCaptions(true, ...) has put beside them.
    txtMean->setText(ui::pictured(static_cast<double>(t.PUUniverseCount), kCount));
    txtNonzero->setText(ui::pictured(static_cast<double>(t.PUSampleCount), kCount));
    // An unknown count is stored as 1; the page names it by the answer the user gave, the same
    // word whichever button drew the page.
    txtStdDev->setText(t.SUUniverseCount > 1
                           ? ui::pictured(static_cast<double>(t.SUUniverseCount), kCount)
                           : QStringLiteral("Unknown"));
    txtstderror->setText(ui::pictured(v.GroupStdErr.get(0, k), kCount));
    const double estimate = v.PointEstimate.get(0, k);
    const QString estimateText = ui::pictured(estimate, kWhole);
    txtestimate->setText(fill == Fill::KindCycle ? withBlanks(estimateText) : estimateText);
    // Group 0 selects the overall limits, in the same value kind as the standard error and the
    // estimate above.
    showLimits(v, 0, k, kWhole, "###,###,###,###");
}

void frmOutVar2Stage::Form_Activate() {
    // Both selectors are reset before the draw, which reads them. Each activation therefore
    // returns to the first unit and first kind, whatever page was shown before.
    state::programState().twoStage.ShownPrimaryUnit = 1;
    shownValueKind_ = 1;
    drawUnit(Fill::Activation);
    // Looks only for an instance that is already loaded, so that showing results does not create
    // the input form. The cast relies on that name belonging to frmInputFile2Stage.
    if (auto* info = ui::forms::loadedInstance(QStringLiteral("frmInputFile2Stage"))) {
        const auto* form = static_cast<frmInputFile2Stage*>(info);
        // These three sources are the ones with a file to name; for any other the box is left
        // untouched.
        if (form->optDisk->isChecked() || form->optExcel->isChecked() ||
            form->optAccess->isChecked()) {
            txtFileName->setText(form->CommonDialog1->FileName);
        }
    }
}

// Shared by the Main Menu button and by a confirmed close, so both leave the same state behind.
// The Access form is fetched only when a database was the chosen source, and its choices are
// cleared before control goes to the main menu.
void frmOutVar2Stage::mainMenuReset() {
    computing().resetForMainMenu();
    if (auto* info = ui::forms::loadedInstance(QStringLiteral("frmInputFile2Stage"))) {
        if (static_cast<frmInputFile2Stage*>(info)->optAccess->isChecked()) {
            ui::forms::get<datasources::forms::frmAccess>().clearChoices();
        }
    }
    returnToMainMenu(computing(), *this);
}

void frmOutVar2Stage::Command2_Click() {
    mainMenuReset();
}

void frmOutVar2Stage::Form_QueryUnload(bool& cancel) {
    // cancel is handed on to the confirmation, and the reset runs only if that returns true;
    // otherwise the forms keep their entries.
    if (shell::forms::ExitConfirmation(cancel)) {
        mainMenuReset();
    }
}

// Goes back to the entry form without calling mainMenuReset, so the inputs stay for another run;
// only the lblspecify and cmdspecify pair is hidden first.
void frmOutVar2Stage::Command4_Click() {
    frmVar2Stage& form = computing();
    form.lblspecify->setVisible(false);
    form.cmdspecify->setVisible(false);
    ui::forms::show(form);
}

} // namespace tolvane::appraisal::variable::forms
