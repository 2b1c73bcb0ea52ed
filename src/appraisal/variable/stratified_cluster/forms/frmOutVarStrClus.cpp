/*
 * Shows the figures of the last stored run, one stratum at a time or as an overall page, in a
 * single window that is rearranged between the two. The constructor builds the controls and hands
 * a navigation object the callbacks that lay out and fill a page; the page buttons only call that
 * object. The figures are read from the program-wide state at each fill, while the audit name and
 * file name come from the computing and file forms. Stratum pages use a short window with the
 * confidence section hidden, and the overall page brings back the full height. A run must have
 * been stored before the overall page is filled, as that page reads row 0 directly.
 */
#include "appraisal/variable/stratified_cluster/forms/frmOutVarStrClus.h"

#include "appraisal/variable/forms/variable_results_controls.h"
#include "appraisal/variable/stratified_cluster/forms/frmVarStrClus.h"
#include "datasources/forms/frmAccess.h"
#include "datasources/forms/frmInputFileStrClus.h"
#include "platform/format/thousands_separator.h"
#include "platform/format/whole_figure.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/colors.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/number_text.h"
#include "platform/ui/read_only_box_guard.h"
#include "platform/ui/run_date_time.h"
#include "platform/ui/twips.h"
#include "shell/forms/end_program.h"
#include "state/program_state.h"
#include "stats/normal_limits.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tolvane::appraisal::variable::forms {

using datasources::forms::frmInputFileStrClus;
using ui::placeControl;

TOLVANE_REGISTER_FORM(frmOutVarStrClus)

namespace {

// Used for the first page and the overall page; the page buttons go through grouped() instead.
constexpr const char* kWholePicture = "###,###,###,###,##0";

// Returns a reference into the program-wide state, so each call sees the latest run and a write
// through it is shared with the rest of the program.
state::StratifiedClusterState& results() {
    return state::programState().stratifiedCluster;
}

// The page buttons' form of a figure: grouped, two blanks after, rounded as the picture of the
// first page and the report round it (halves away from zero), so that it shows one way.
QString grouped(double value) {
    return QString::fromStdString(platform::ThousandsSeparatorFormat(platform::wholeFigure(value)) +
                                  "  ");
}

} // namespace

frmOutVarStrClus::frmOutVarStrClus() {
    setObjectName(QStringLiteral("frmOutVarStrClus"));
    setWindowTitle(QStringLiteral("Variable - Stratified Cluster Appraisal"));
    ui::resizeTwips(*this, 11400, 7520);

    const ResultPlacer place{*this};

    appraisal::forms::ResultsHeadingDesign headingDesign;
    headingDesign.title = QStringLiteral(
        "Windows TOLVANE\nStatistical Software\nStratified Cluster Variable Appraisal");
    const appraisal::forms::ResultsHeading heading =
        appraisal::forms::createResultsHeading(*this, headingDesign);
    txtdate = heading.txtdate;
    txttime = heading.txttime;
    txtauditname = heading.txtauditname;
    place.label("Label16", QStringLiteral("Name of input file:"), 240, 1500, 2160);
    txtFileName = place.box("txtFileName", 2520, 1500, 8520);
    txtFileName->setAlignment(Qt::AlignLeft);

    // This label lies on the same row as the stratum ID label and box and overlaps them, so the
    // layout methods show either the one or the other two.
    lbloverall = place.label("lbloverall", QStringLiteral("  Overall Results"), 1200, 1920, 2400);
    ui::setBackColor(*lbloverall, QColor(255, 255, 192));
    lblstratumID = place.label("lblstratumID", QStringLiteral("Stratum ID"), 240, 1920, 1200);
    txtstratumID = place.box("txtstratumID", 1560, 1920, 3240);
    txtstratumID->setAlignment(Qt::AlignLeft);
    place.label("Label5", QStringLiteral("Clusters in Universe"), 240, 2250, 2400);
    txtuniv = place.box("txtuniv", 2760, 2250);
    place.label("Label6", QStringLiteral("Clusters in Sample"), 5400, 2250, 2400);
    txtsample = place.box("txtsample", 8040, 2250);
    lblstrtotal = place.label("lblstrtotal", QStringLiteral("Stratum Total"), 240, 2580, 2400);
    txtstrtotal = place.box("txtstrtotal", 2760, 2580);
    place.label("Label7", QStringLiteral("Items Reviewed"), 5400, 2580, 2400);
    txtunits = place.box("txtunits", 8040, 2580);
    place.label("Label8", QStringLiteral("Point Estimate"), 240, 2910, 2400);
    txtestimate = place.box("txtestimate", 2760, 2910);

    cmdpreviousstratum = placeControl<QPushButton>(
        this, "cmdpreviousstratum", QStringLiteral("Previous Stratum"), 240, 3270, 2160, 375);
    cmdnextstratum = placeControl<QPushButton>(
        this, "cmdnextstratum", QStringLiteral("Next Stratum"), 2520, 3270, 2160, 375);
    cmdoverall = placeControl<QPushButton>(this, "cmdoverall", QStringLiteral("OVERALL"), 4800,
                                           3270, 2160, 375);
    lblstderror = place.label("lblstderror", QStringLiteral("Standard Error"), 5400, 2910, 2400);
    txtstderror = place.box("txtstderror", 8040, 2910);

    // The widgets collected here are shown and hidden together when the page kind changes. A
    // control added to the confidence table must join this list, or it stays visible on the
    // stratum pages.
    confidenceSection_.push_back(
        place.label("Label9", QStringLiteral(" Confidence Intervals"), 240, 3720, 3600, 300));
    ConfidenceTableDesign table;
    table.columns = {2760, 5520, 8280};
    table.levelTop = 4020;
    table.rows = {4320, 4680, 5040, 5400, 5760};
    table.levelLabelNames = {"Label10", "Label11", "Label13"};
    table.rowLabelNames = {"Label14", "label12", "Label15", "Label17", "Label18"};
    // Only the ConfidenceBoxes part of the form is assigned, which fills the members lower, upper,
    // amount, percent and z. It must come before the loop below that copies those pointers into
    // the section list.
    static_cast<ConfidenceBoxes&>(*this) = createConfidenceTable(*this, table);
    // The table's labels are found again by object name, so a name changed in the table design
    // must be changed in these lookups too; findChild gives null for a name it does not find. This
    // label is left out of the section list and is switched by hand in the layout methods.
    label12 = findChild<QLabel*>(QStringLiteral("label12"));
    for (const char* name :
         {"Label10", "Label11", "Label13", "Label14", "Label15", "Label17", "Label18"}) {
        confidenceSection_.push_back(findChild<QLabel*>(QString::fromLatin1(name)));
    }
    for (const auto* row : {&lower, &upper, &amount, &percent, &z}) {
        confidenceSection_.insert(confidenceSection_.end(), row->begin(), row->end());
    }

    appraisal::forms::ResultsButtonsDesign buttonsDesign;
    buttonsDesign.exitName = "Command1";
    buttonsDesign.previousName = "Command4";
    buttonsDesign.top = 6560;
    buttonsDesign.height = 375;
    const appraisal::forms::ResultsButtons buttons = placeResultsButtons(buttonsDesign);
    Command1 = buttons.exit;
    Command4 = buttons.previous;
    // The form starts in its stratum layout, so the three controls that belong to the overall page
    // begin hidden.
    lbloverall->setVisible(false);
    lblstderror->setVisible(false);
    txtstderror->setVisible(false);

    ui::guardReadOnlyBoxes({txtdate,    txttime,     txtauditname, txtstratumID, txtuniv,
                            txtsample,  txtstrtotal, txtunits,     txtestimate,  txtstderror,
                            lower[0],   lower[1],    lower[2],     upper[0],     upper[1],
                            upper[2],   amount[0],   amount[1],    amount[2],    percent[0],
                            percent[1], percent[2],  z[0],         z[1],         z[2]},
                           *Command2);

    ui::ResultNavigation::Pages pages;
    // Asked through a callback and not copied here, so a later run with another number of strata
    // is followed without rebuilding the form.
    pages.lastGroup = [] { return results().CurrentSizeStratum; };
    pages.beforeMove = [this] { stratumLayoutFirstPart(); };
    // The layout is switched before the figures are filled. PageButton selects the grouped form of
    // the numbers and the "Omitted" texts.
    pages.showGroup = [this](long h) {
        stratumLayoutSecondPart();
        fillStratum(h, Fill::PageButton);
    };
    pages.showOverall = [this] { fillOverall(); };
    // The navigation works on the shown-stratum number in the shared state, the same one that
    // Form_Load, Form_Activate and fillOverall set: 0 stands for the overall page and 1 for the
    // first stratum.
    navigation_ =
        std::make_unique<ui::ResultNavigation>(std::move(pages), results().ShownClusterStratum);

    connect(cmdnextstratum, &QPushButton::clicked, this, &frmOutVarStrClus::cmdnextstratum_Click);
    connect(cmdpreviousstratum, &QPushButton::clicked, this,
            &frmOutVarStrClus::cmdpreviousstratum_Click);
    connect(cmdoverall, &QPushButton::clicked, this, &frmOutVarStrClus::cmdoverall_Click);
    connect(Command1, &QPushButton::clicked, this, &frmOutVarStrClus::Command1_Click);
    connect(Command4, &QPushButton::clicked, this, &frmOutVarStrClus::Command4_Click);
}

// StrataCount is set at the start of a run, so the first stratum is selected only once a run has
// given a nonzero count.
void frmOutVarStrClus::Form_Load() {
    if (state::programState().stratifiedCluster.StrataCount != 0) {
        results().ShownClusterStratum = 1;
    }
}

// Shrinks the window to the stratum page. The button row moves up to 3720 twips, where the
// confidence heading stands on the overall page, so that section has to be hidden. With a height
// of 375 the buttons end at 4095, just inside the window height of 4125.
void frmOutVarStrClus::stratumLayoutFirstPart() {
    for (QPushButton* b : {cmdHELP, Command1, Command2, Command4}) {
        b->move(b->x(), ui::twipsToPixels(3720));
    }
    label12->setVisible(false);
    // The confidence section lies below the short stratum window.
    for (QWidget* w : confidenceSection_) {
        w->setVisible(false);
    }
    ui::resizeTwips(*this, 11400, 4125);
}

// Swaps the overall heading for the stratum ID and hides the standard error, undoing what
// fillOverall shows. It leaves the window size and the button row to the first part.
void frmOutVarStrClus::stratumLayoutSecondPart() {
    lblstderror->setVisible(false);
    txtstderror->setVisible(false);
    lbloverall->setVisible(false);
    lblstratumID->setVisible(true);
    txtstratumID->setVisible(true);
    lblstrtotal->setText(QStringLiteral("Stratum Total"));
}

// Row h belongs to stratum h, as row 0 holds the totals. A number outside the stored rows shows a
// default row instead of reading past the end: with three strata there are rows 0 to 3, so h = 4
// gives the default figures.
void frmOutVarStrClus::fillStratum(long h, Fill fill) {
    const auto& rows = results().Rows;
    const state::ClusterStratumRow row = h >= 0 && h < static_cast<long>(rows.size())
                                             ? rows[static_cast<std::size_t>(h)]
                                             : state::ClusterStratumRow{};
    txtstratumID->setText(QString::fromStdString(row.StratumName));
    txtsample->setText(QString::number(row.StratumSampleSize) + QStringLiteral("  "));
    const std::array<std::pair<QLineEdit*, double>, 4> figures = {
        {{txtuniv, row.StratumUniverseSize},
         {txtstrtotal, row.StratumSampleTotal},
         {txtunits, static_cast<double>(row.StratumItemsReviewed)},
         {txtestimate, row.StratumEstimate}}};
    // Both forms take the unrounded value and differ only in how it is laid out as text.
    for (const auto& [target, value] : figures) {
        target->setText(fill == Fill::Activation ? ui::pictured(value, kWholePicture)
                                                 : grouped(value));
    }
    if (fill == Fill::PageButton) {
        // The stratum pages show no confidence figures above the 80 percent level.
        for (QLineEdit* b : {txtstderror, lower[1], upper[1], lower[2], upper[2], amount[1],
                             percent[1], amount[2], percent[2]}) {
            // These boxes are hidden on a stratum page, and fillOverall writes every one of them
            // again, so the word does not carry over to the overall page.
            b->setText(QStringLiteral("Omitted"));
        }
    }
}

// Activation starts again at stratum 1, whichever page was open before. Both layout parts run
// first, because the window may still have the size and controls of the overall page.
void frmOutVarStrClus::Form_Activate() {
    ui::setMousePointer(ui::MousePointer::Arrow);
    stratumLayoutFirstPart();
    stratumLayoutSecondPart();
    results().ShownClusterStratum = 1;
    ui::showDateAndTime(*txtdate, *txttime);
    txtauditname->setText(ui::forms::get<frmVarStrClus>().txtauditname->text());
    fillStratum(1, Fill::Activation);
    const auto& info = ui::forms::get<frmInputFileStrClus>();
    // With no source chosen on the file form, the box keeps the name it already shows.
    if (info.optDisk->isChecked() || info.optExcel->isChecked() || info.optAccess->isChecked()) {
        txtFileName->setText(info.CommonDialog1->FileName);
    }
}

// Reverses both stratum layout parts: the button row goes back down to 6560 twips, below the last
// table row at 5760, and the window returns to 7520. A change to what those parts hide or move
// needs its counterpart here.
void frmOutVarStrClus::fillOverall() {
    for (QPushButton* b : {cmdHELP, Command1, Command2, Command4}) {
        b->move(b->x(), ui::twipsToPixels(6560));
    }
    for (QWidget* w : confidenceSection_) {
        w->setVisible(true);
    }
    label12->setVisible(true);
    ui::resizeTwips(*this, 11400, 7520);
    // Marks the overall page as the one on view, matching row 0 of the stored rows.
    results().ShownClusterStratum = 0;
    lblstderror->setVisible(true);
    txtstderror->setVisible(true);
    lblstratumID->setVisible(false);
    txtstratumID->setVisible(false);
    ui::setGeometryTwips(*lbloverall, 1200, 1920, 2400, 285);
    lbloverall->setVisible(true);
    lblstrtotal->setText(QStringLiteral("Overall Total"));

    const auto& r = results();
    // Row 0 exists once a run has been stored, even before any stratum row is counted. It carries
    // no estimate, so the point estimate below comes from OverallEstimate.
    const state::ClusterStratumRow& totals = r.Rows.front();
    for (std::size_t i = 0; i < 3; ++i) {
        z[i]->setText(ui::pictured(stats::kNormalZ[i], "#.000000000000"));
    }
    txtsample->setText(QString::number(totals.StratumSampleSize) + QStringLiteral("  "));
    txtuniv->setText(ui::pictured(totals.StratumUniverseSize, kWholePicture));
    txtstrtotal->setText(ui::pictured(totals.StratumSampleTotal, kWholePicture));
    txtunits->setText(
        ui::pictured(static_cast<double>(totals.StratumItemsReviewed), kWholePicture));
    // The unrounded figures are used, so the picture rounds once and the percent is not worked out
    // from an already rounded estimate.
    const double projected = r.OverallEstimate;
    txtestimate->setText(ui::pictured(projected, kWholePicture));
    txtstderror->setText(ui::pictured(r.OverallStdError, kWholePicture));
    for (std::size_t i = 0; i < 3; ++i) {
        lower[i]->setText(ui::pictured(r.OverallLower[i], kWholePicture));
        upper[i]->setText(ui::pictured(r.OverallUpper[i], kWholePicture));
        const double precision = r.OverallPrecision[i];
        amount[i]->setText(ui::pictured(precision, "###,###,###,###"));
        // When no percent can be given for this estimate the box is left blank, which also clears
        // the figure or "Omitted" left from an earlier page.
        const auto share = stats::PrecisionPercent(precision, projected);
        percent[i]->setText(share ? ui::pictured(*share, "###,###,##0.00%") : QString());
    }
}

void frmOutVarStrClus::cmdnextstratum_Click() {
    navigation_->next();
}

void frmOutVarStrClus::cmdpreviousstratum_Click() {
    navigation_->previous();
}

void frmOutVarStrClus::cmdoverall_Click() {
    navigation_->overall();
}

// Goes back to the computing form with its input step hidden, while the audit name and strata
// count stay as typed. resetFromResults makes the two hidden controls visible again.
void frmOutVarStrClus::Command4_Click() {
    auto& computing = ui::forms::get<frmVarStrClus>();
    computing.Label2->setVisible(false);
    computing.cmdspecify->setVisible(false);
    ui::forms::show(computing);
}

// Clears the computing form for a new appraisal before leaving, in the same way whether or not the
// close box was used. The picker's choices are cleared only when the sample came from Access.
void frmOutVarStrClus::backToMainMenu(bool /*fromCloseBox*/) {
    auto& computing = ui::forms::get<frmVarStrClus>();
    computing.resetFromResults();
    if (ui::forms::get<frmInputFileStrClus>().optAccess->isChecked()) {
        ui::forms::get<datasources::forms::frmAccess>().clearChoices();
    }
    returnToMainMenu(computing, *this);
}

void frmOutVarStrClus::Command1_Click() {
    shell::forms::EndProgram();
}

} // namespace tolvane::appraisal::variable::forms
