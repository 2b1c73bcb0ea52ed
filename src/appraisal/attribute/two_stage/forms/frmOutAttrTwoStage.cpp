/*
 * Lays out and fills the read-only results screen of a two-stage attribute appraisal. The
 * constructor creates the captions and boxes and keeps pointers to the ones Form_Activate later
 * writes, shows or hides; it puts no figures in them. Form_Activate reads the program-wide
 * attribute state afresh each time, so the results must be stored there before the form is
 * activated. From here control goes back to the input form with its grid refilled, or to the main
 * menu after the input form has been reset.
 */
#include "appraisal/attribute/two_stage/forms/frmOutAttrTwoStage.h"

#include "appraisal/attribute/two_stage/forms/frmAttrTwoStage.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/number_text.h"
#include "platform/ui/read_only_box_guard.h"
#include "platform/ui/run_date_time.h"
#include "state/program_state.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tolvane::appraisal::attribute::forms {

TOLVANE_REGISTER_FORM(frmOutAttrTwoStage)

namespace {

constexpr const char* kCountPicture = "###,###,###,###";

QString counted(double value) {
    // The two trailing blanks match those added to the sample count in Form_Activate, which is
    // shown as stored text and does not pass through here.
    return ui::pictured(value, kCountPicture) + QStringLiteral("  ");
}

} // namespace

frmOutAttrTwoStage::frmOutAttrTwoStage()
    : AttributeResultsForm(QStringLiteral("Two Stage Unrestricted Attribute Appraisal Output"),
                           9600, 8040) {
    createHeading(QStringLiteral("Two Stage Attribute  Appraisal"), 7200);

    const ResultRows rows(this, QStringLiteral(" - - - - - - - - - - - - - - - - - - -"));
    txtPUsample =
        rows.add("Label8", QStringLiteral("Primary Units in Sample"), "txtPUsample", 1800).box;
    txtPUuniv =
        rows.add("Label5", QStringLiteral("Primary Units in Universe"), "txtPUuniv", 2160).box;
    txtSUsample =
        rows.add("Label6", QStringLiteral("Secondary Units in Sample"), "txtSUsample", 2520).box;
    // Label and box are both kept because Form_Activate shows the pair explicitly; the rows above
    // need only their box.
    const ResultRows::Row secondaryUniverse =
        rows.add("Label17", QStringLiteral("Secondary Units in Universe"), "txtSUuniv", 2880);
    Label17 = secondaryUniverse.label;
    txtSUuniv = secondaryUniverse.box;
    ui::placeControl<QLabel>(this, QStringLiteral("Label7"),
                             QStringLiteral("Characteristic of Interest"), 240, 3300, 4800, 285);
    txtPercent =
        rows.add("Label11", QString(9, ' ') + QStringLiteral("Percent"), "txtPercent", 3660).box;
    // The caption is kept with its box so that the two can be hidden together when no quantity can
    // be projected.
    const ResultRows::Row projected =
        rows.add("Label10", QString(9, ' ') + QStringLiteral("Projected Quantity in Universe"),
                 "txtNumberProjected", 4020);
    Label10 = projected.label;
    txtNumberProjected = projected.box;

    createLimitsHeading(this, QStringLiteral("label12"), QStringLiteral("Confidence Limits"), 4440,
                        330, 2);
    ConfidenceLimitDesign limits;
    limits.levelNames = {QStringLiteral("Label18"), QStringLiteral("Label13"),
                         QStringLiteral("Label14")};
    limits.levelTop = 4800;
    limits.rowNames = {QStringLiteral("Label15"), QStringLiteral("Label16"),
                       QStringLiteral("Label19"), QStringLiteral("Label20")};
    limits.rowCaptions =
        limitRowCaptions(QStringLiteral("Percent"), QStringLiteral("Quantity"), 14);
    limits.rowTop = {5160, 5520, 6000, 6360};
    limits.boxStems = {QStringLiteral("txtlwrratio"), QStringLiteral("txtlwrqty"),
                       QStringLiteral("txtuprratio"), QStringLiteral("txtuprqty")};
    // Grid rows follow the order of rowNames and boxStems: 0 lower percent, 1 lower quantity, 2
    // upper percent, 3 upper quantity. Indexes 1 and 3 are thus the quantity captions, and
    // reordering the design above means changing the indexes below too.
    const ConfidenceLimitGrid grid = createConfidenceLimitGrid(this, limits);
    Label16 = grid.rowLabels[1];
    Label20 = grid.rowLabels[3];
    lowerRatio_ = grid.rows[0];
    lowerQuantity_ = grid.rows[1];
    upperRatio_ = grid.rows[2];
    upperQuantity_ = grid.rows[3];

    const ResultButtons buttons = createButtons(7080, true);

    // The list copies the pointers, so it must come after every box and the buttons have been
    // created. A box added to the form needs its own entry here.
    ui::guardReadOnlyBoxes(
        {txtdate,           txttime,          txtauditname,   txtFileName,       txtPUsample,
         txtPUuniv,         txtSUsample,      txtSUuniv,      txtPercent,        txtNumberProjected,
         lowerRatio_[0],    lowerRatio_[1],   lowerRatio_[2], lowerQuantity_[0], lowerQuantity_[1],
         lowerQuantity_[2], upperRatio_[0],   upperRatio_[1], upperRatio_[2],    upperQuantity_[0],
         upperQuantity_[1], upperQuantity_[2]},
        *buttons.Command2);
}

void frmOutAttrTwoStage::Form_Activate() {
    // The labels are those stored with the figures, so they always belong to the same run.
    const state::AttributeResultsState& r = state::programState().attribute;
    const state::MultistageAttributeRun& run = r.TwoStageRun;
    txtFileName->setText(QString::fromStdString(run.inputFileName));
    showInputFileName({txtFileName->text()});
    // The same test as secondaryUniverseKnown() for whole numbers: 0 stands for an unknown
    // universe and hides every quantity below.
    const bool known = run.secondaryUniverse >= 1;
    Label17->show();
    txtSUuniv->show();
    ui::showDateAndTime(*txtdate, *txttime);
    txtauditname->setText(QString::fromStdString(run.auditName));
    txtPUsample->setText(QString::fromStdString(run.sampleUnitsText) + QStringLiteral("  "));
    txtPUuniv->setText(counted(static_cast<double>(run.universeUnits)));
    // The box stays visible in both cases; only its text tells whether the universe was given.
    txtSUuniv->setText(known ? counted(static_cast<double>(run.secondaryUniverse))
                             : QStringLiteral("UNKNOWN") + QString(10, ' '));
    txtSUsample->setText(counted(static_cast<double>(r.SUSampleCount)));
    Label10->setVisible(known);
    txtNumberProjected->setVisible(known);
    // Text is set even while the box is hidden, so no quantity of an earlier run is left in it.
    txtNumberProjected->setText(counted(static_cast<double>(r.ProjectedQuantity)));
    const std::initializer_list<QWidget*> quantities = {
        Label16,           Label20,           lowerQuantity_[0], lowerQuantity_[1],
        lowerQuantity_[2], upperQuantity_[0], upperQuantity_[1], upperQuantity_[2]};
    // Visibility is set in both directions, so quantities hidden for one run come back when a
    // later run has a known universe.
    for (QWidget* quantity : quantities) {
        quantity->setVisible(known);
    }
    // Rates are stored as proportions and go to the percent picture unscaled; multiplying by 100
    // here would change what is shown.
    txtPercent->setText(ui::pictured(r.RateEstimate, "##0.00%"));
    // Index i is the confidence level, 80, 90 and 95 percent in that order, in the state arrays
    // and the boxes alike.
    for (std::size_t i = 0; i < 3; ++i) {
        lowerRatio_[i]->setText(ui::pictured(r.LowerRateLimit[i], "##0.00%"));
        lowerQuantity_[i]->setText(counted(r.LowerQuantity[i]));
        upperRatio_[i]->setText(ui::pictured(r.UpperRateLimit[i], "##0.00%"));
        upperQuantity_[i]->setText(counted(r.UpperQuantity[i]));
    }
}

// The grid is refilled from the store before the input form is shown, so the user returns to the
// units as stored.
void frmOutAttrTwoStage::Command4_Click() {
    auto& input = ui::forms::get<frmAttrTwoStage>();
    input.refillGridFromStore();
    ui::forms::show(input);
}

// Unlike Command4_Click, this resets the input form and does not refill it, and does so before the
// main menu is shown.
void frmOutAttrTwoStage::returnToMainMenu(bool /*afterExitQuestion*/) {
    auto& input = ui::forms::get<frmAttrTwoStage>();
    input.resetForMainMenu();
    showMainMenuFrom(input, *this);
}

} // namespace tolvane::appraisal::attribute::forms
