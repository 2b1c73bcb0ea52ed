/*
 * Shows the stored figures of a three-stage attribute run in read-only boxes. The constructor lays
 * out the rows and keeps the limit boxes as four sets of three; each activation then fills the
 * boxes from the program-wide attribute record, so the form holds no figures of its own and must
 * be activated after the record is stored. Both ways out go through the input form, which is
 * prepared first: one keeps its sample, the other clears it.
 */
#include "appraisal/attribute/three_stage/forms/frmOutAttrThreeStage.h"

#include "appraisal/attribute/three_stage/forms/frmAttrThreeStage.h"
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

TOLVANE_REGISTER_FORM(frmOutAttrThreeStage)

namespace {

constexpr const char* kCountPicture = "###,###,###,###";

} // namespace

frmOutAttrThreeStage::frmOutAttrThreeStage()
    : AttributeResultsForm(QStringLiteral("Three Stage Unrestricted Attribute Appraisal Output"),
                           9600, 8040) {
    createHeading(QStringLiteral("Three Stage Attribute  Appraisal"), 7200);

    // Neighbouring rows stand 360 twips apart (1800, 2160, 2520, 2880). Another row in between
    // means moving every top below it, including those of the limits and the buttons.
    const ResultRows rows(this, QStringLiteral(" - - - - - - - - - - - - - - - - - - -"));
    txtPUuniv =
        rows.add("Label8", QStringLiteral("Primary Units in Universe"), "txtPUuniv", 1800).box;
    txtPUsample =
        rows.add("Label5", QStringLiteral("Primary Units in Sample"), "txtPUsample", 2160).box;
    txtSUsample =
        rows.add("Label6", QStringLiteral("Secondary Units in Sample"), "txtSUsample", 2520).box;
    txt3rdsample =
        rows.add("Label17", QStringLiteral("Third Stage Units in Sample"), "txt3rdsample", 2880)
            .box;
    ui::placeControl<QLabel>(this, QStringLiteral("Label7"),
                             QStringLiteral("Characteristic of Interest"), 240, 3300, 4800, 285);
    txtNumberProjected = rows.add("Label10", QStringLiteral("   Projected Quantity in Universe"),
                                  "txtNumberProjected", 3660)
                             .box;
    txtPercent =
        rows.add("Label11", QStringLiteral("   Projected Proportion"), "txtPercent", 4020).box;

    createLimitsHeading(this, QStringLiteral("label12"), QStringLiteral("Confidence Limits"), 4440,
                        330, 2);
    ConfidenceLimitDesign limits;
    limits.levelNames = {QStringLiteral("Label24"), QStringLiteral("Label13"),
                         QStringLiteral("Label14")};
    limits.levelTop = 4800;
    limits.rowNames = {QStringLiteral("Label15"), QStringLiteral("Label16"),
                       QStringLiteral("Label19"), QStringLiteral("Label18")};
    limits.rowCaptions =
        limitRowCaptions(QStringLiteral("Quantity"), QStringLiteral("Percent"), 21);
    // The lower pair and the upper pair are each 360 twips apart inside, with 480 between them
    // (5520 to 6000) to set the two pairs off.
    limits.rowTop = {5160, 5520, 6000, 6360};
    limits.boxStems = {QStringLiteral("txtlwrqty"), QStringLiteral("txtlwrratio"),
                       QStringLiteral("txtuprqty"), QStringLiteral("txtuprratio")};
    const ConfidenceLimitGrid grid = createConfidenceLimitGrid(this, limits);
    // The grid's rows come back in the order of rowNames, rowTop and boxStems: lower quantity,
    // lower ratio, upper quantity, upper ratio. Reordering one of those lists without the others,
    // or without these four lines, would put limits into the wrong boxes.
    lowerQuantity_ = grid.rows[0];
    lowerRatio_ = grid.rows[1];
    upperQuantity_ = grid.rows[2];
    upperRatio_ = grid.rows[3];

    const ResultButtons buttons = createButtons(7080, true);

    ui::guardReadOnlyBoxes({txtdate,           txttime,           txtauditname,
                            txtFileName,       txtPUuniv,         txtPUsample,
                            txtSUsample,       txt3rdsample,      txtNumberProjected,
                            txtPercent,        lowerQuantity_[0], lowerQuantity_[1],
                            lowerQuantity_[2], lowerRatio_[0],    lowerRatio_[1],
                            lowerRatio_[2],    upperQuantity_[0], upperQuantity_[1],
                            upperQuantity_[2], upperRatio_[0],    upperRatio_[1],
                            upperRatio_[2]},
                           *buttons.Command2);
}

void frmOutAttrThreeStage::Form_Activate() {
    // The labels are those stored with the figures, so they always belong to the same run.
    const state::AttributeResultsState& r = state::programState().attribute;
    const state::MultistageAttributeRun& run = r.ThreeStageRun;
    txtFileName->setText(QString::fromStdString(run.inputFileName));
    showInputFileName({txtFileName->text()});
    ui::showDateAndTime(*txtdate, *txttime);
    txtauditname->setText(QString::fromStdString(run.auditName));
    // Appended to the single figures, so a sample of 48 units reads "48" followed by two blanks.
    // The percent picture carries its own two blanks, and the limit boxes get none.
    const QString twoBlanks = QStringLiteral("  ");
    txtPUsample->setText(QString::number(r.PUSampleCount) + twoBlanks);
    txtPUuniv->setText(ui::pictured(static_cast<double>(run.universeUnits), kCountPicture) +
                       twoBlanks);
    txtSUsample->setText(ui::pictured(static_cast<double>(r.SUSampleCount), kCountPicture) +
                         twoBlanks);
    txt3rdsample->setText(ui::pictured(static_cast<double>(r.TSUSampleCount), kCountPicture) +
                          twoBlanks);
    // The projected quantity and its limits as computed, pictured as the report prints them.
    txtNumberProjected->setText(ui::pictured(r.ProjectedFigure, kCountPicture) + twoBlanks);
    txtPercent->setText(ui::pictured(r.RateEstimate, "##0.00%  "));
    // Index i stands for the same confidence level in the four sets of boxes and in the four
    // arrays of the record, so one loop fills a whole column of the limits table.
    for (std::size_t i = 0; i < 3; ++i) {
        lowerQuantity_[i]->setText(ui::pictured(r.LowerQuantityFigure[i], kCountPicture));
        lowerRatio_[i]->setText(ui::pictured(r.LowerRateLimit[i], "##0.00%"));
        upperQuantity_[i]->setText(ui::pictured(r.UpperQuantityFigure[i], kCountPicture));
        upperRatio_[i]->setText(ui::pictured(r.UpperRateLimit[i], "##0.00%"));
    }
}

// The input form keeps its sample, so the user returns to the same data. It is put back to primary
// unit 1 before it is shown; saving becomes available again after the next accepted DONE.
void frmOutAttrThreeStage::Command4_Click() {
    auto& input = ui::forms::get<frmAttrThreeStage>();
    input.showFirstUnitAgain();
    ui::forms::show(input);
}

// Runs the same reset as the input form's own "Main Menu" button, so whichever form the user
// leaves from, the next appraisal starts with an empty sample. The flag makes no difference here.
void frmOutAttrThreeStage::returnToMainMenu(bool /*afterExitQuestion*/) {
    auto& input = ui::forms::get<frmAttrThreeStage>();
    input.resetForMainMenu();
    showMainMenuFrom(input, *this);
}

} // namespace tolvane::appraisal::attribute::forms
