/*
 * Presents the figures of a stratified cluster run in boxes that are built once and refilled each
 * time the form is activated. The constructor places the captions, boxes and buttons and hands the
 * boxes to guardReadOnlyBoxes; Form_Activate then copies in clusterAttribute from the program
 * state, with the audit name and the file names taken from the input form. No figure is computed
 * here, numbers are only turned into text. Both ways back lead through the input form:
 * Command4_Click shows it without a reset, while returnToMainMenu resets it first.
 */
#include "appraisal/attribute/stratified_cluster/forms/frmOutAttrStratCluster.h"

#include "appraisal/attribute/stratified_cluster/forms/frmAttrStratCluster.h"
#include "platform/ui/common_dialog.h"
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

TOLVANE_REGISTER_FORM(frmOutAttrStratCluster)

namespace {

constexpr const char* kCountPicture = "###,###,###,###";

// The two trailing spaces are part of the text, so code that reads such a box back has to trim
// them. The confidence limits use kCountPicture directly and carry no such spaces.
QString counted(double value) {
    return ui::pictured(value, kCountPicture) + QStringLiteral("  ");
}

} // namespace

frmOutAttrStratCluster::frmOutAttrStratCluster()
    : AttributeResultsForm(QStringLiteral("Stratified Cluster Attribute Appraisal Output"), 9600,
                           8520) {
    setObjectName(QStringLiteral("frmOutAttrStratCluster"));
    createHeading(QStringLiteral("Stratified Cluster Attribute  Appraisal"), 7200);

    // Only the box of each row is kept, because Form_Activate changes no caption. The tops step by
    // 360, from 1800 for the first row to 1800 + 5 * 360 = 3600 for the sixth.
    const ResultRows rows(this, QStringLiteral(" - - - - - - - - - - - - - - - - - - -"));
    txtstrata = rows.add("Label5", QStringLiteral("Number of Strata"), "txtstrata", 1800).box;
    txtPUuniv =
        rows.add("Label6", QStringLiteral("Primary Units in Universe"), "txtPUuniv", 2160).box;
    txtPUsample =
        rows.add("Label7", QStringLiteral("Primary Units in Sample"), "txtPUsample", 2520).box;
    txtSUuniv =
        rows.add("Label8", QStringLiteral("Secondary Units in Universe"), "txtSUuniv", 2880).box;
    txtSUsample =
        rows.add("Label9", QStringLiteral("Secondary Units in Sample"), "txtSUsample", 3240).box;
    txtsucriteria = rows.add("Label10", QStringLiteral("Secondary Units Meeting Criteria"),
                             "txtsucriteria", 3600)
                        .box;
    ui::placeControl<QLabel>(this, QStringLiteral("Label11"),
                             QStringLiteral("Characteristic of Interest"), 240, 4020, 4800, 285);
    txtNumberProjected = rows.add("Label12", QStringLiteral("Projected Quantity in Universe"),
                                  "txtNumberProjected", 4380)
                             .box;
    txtPercent =
        rows.add("Label13", QStringLiteral("Projected Proportion"), "txtPercent", 4740).box;

    createLimitsHeading(this, QStringLiteral("Label14"), QStringLiteral("Confidence Limits"), 5160,
                        330, 0);
    ConfidenceLimitDesign limits;
    limits.levelNames = {QStringLiteral("Label15"), QStringLiteral("Label16"),
                         QStringLiteral("Label17")};
    limits.levelTop = 5520;
    limits.rowNames = {QStringLiteral("Label18"), QStringLiteral("Label19"),
                       QStringLiteral("Label20"), QStringLiteral("Label21")};
    limits.rowCaptions =
        limitRowCaptions(QStringLiteral("Quantity"), QStringLiteral("Percent"), 14);
    // One top for each entry of rowNames, in the same order. The rows of a pair are 360 apart,
    // while the step from 6240 to 6720 is 480, which sets the upper limits off from the lower
    // ones.
    limits.rowTop = {5880, 6240, 6720, 7080};
    limits.boxStems = {QStringLiteral("txtlwrqty"), QStringLiteral("txtlwrratio"),
                       QStringLiteral("txtuprqty"), QStringLiteral("txtuprratio")};
    // The rows come back in the order of boxStems, so rows[0] is the lower quantity and rows[3]
    // the upper ratio. Reordering the stems without these four assignments would put figures in
    // the wrong boxes.
    const ConfidenceLimitGrid grid = createConfidenceLimitGrid(this, limits);
    lowerQuantity = grid.rows[0];
    lowerRatio = grid.rows[1];
    upperQuantity = grid.rows[2];
    upperRatio = grid.rows[3];

    // Has to come before guardReadOnlyBoxes, which is handed *Command2: that member is null until
    // it is assigned here.
    const ResultButtons buttons = createButtons(7560, true);
    cmdHELP = buttons.cmdHELP;
    Command1 = buttons.Command1;
    Command4 = buttons.Command4;
    Command2 = buttons.Command2;

    // The 24 boxes are listed by hand, so a box added to the form is guarded only if it is added
    // here as well.
    ui::guardReadOnlyBoxes(
        {txtauditname,       txtdate,       txttime,          txtFileName,      txtstrata,
         txtPUuniv,          txtPUsample,   txtSUuniv,        txtSUsample,      txtsucriteria,
         txtNumberProjected, txtPercent,    lowerQuantity[0], lowerQuantity[1], lowerQuantity[2],
         lowerRatio[0],      lowerRatio[1], lowerRatio[2],    upperQuantity[0], upperQuantity[1],
         upperQuantity[2],   upperRatio[0], upperRatio[1],    upperRatio[2]},
        *Command2);
}

void frmOutAttrStratCluster::Form_Activate() {
    const auto& input = ui::forms::get<frmAttrStratCluster>();
    // The saved file's name wins over the read file's name.
    showInputFileName({input.CommonDialog1->FileName, input.CommonDialog4->FileName});
    ui::showDateAndTime(*txtdate, *txttime);
    txtauditname->setText(input.txtauditname->text());
    const state::ClusterAttributeState& r = state::programState().clusterAttribute;
    // CurrentInputStratum supplies the number of strata and is shown as a plain integer, without
    // the picture used for the counts below.
    txtstrata->setText(QString::number(r.CurrentInputStratum) + QStringLiteral("  "));
    txtPUuniv->setText(counted(static_cast<double>(r.PUUniverseCount)));
    txtSUuniv->setText(counted(static_cast<double>(r.SUUniverseCount)));
    txtPUsample->setText(counted(static_cast<double>(r.PUSampleCount)));
    txtSUsample->setText(counted(static_cast<double>(r.SUSampleCount)));
    txtsucriteria->setText(counted(static_cast<double>(r.ItemsWithCharacteristic)));
    // The projected quantity and its limits as computed, pictured as the report prints them.
    txtNumberProjected->setText(counted(r.ProjectedFigure));
    txtPercent->setText(ui::pictured(r.RateEstimate, "##0.00%  "));
    // Index i stands for the same confidence level in all four arrays, beginning with 80, so the
    // record's arrays and the box arrays must keep one order.
    for (std::size_t i = 0; i < 3; ++i) {
        lowerQuantity[i]->setText(ui::pictured(r.LowerQuantityFigure[i], kCountPicture));
        lowerRatio[i]->setText(ui::pictured(r.LowerRateLimit[i], "##0.00%"));
        upperQuantity[i]->setText(ui::pictured(r.UpperQuantityFigure[i], kCountPicture));
        upperRatio[i]->setText(ui::pictured(r.UpperRateLimit[i], "##0.00%"));
    }
}

// Label2 and cmdReadFile are made visible before the form appears, so that a file can be read
// again from there.
void frmOutAttrStratCluster::Command4_Click() {
    auto& input = ui::forms::get<frmAttrStratCluster>();
    input.Label2->show();
    input.cmdReadFile->show();
    ui::forms::show(input);
}

// The flag is handed on as keepFilesAndButtons, so true spares the input form's file names and
// buttons and false clears them too.
void frmOutAttrStratCluster::returnToMainMenu(bool afterExitQuestion) {
    auto& input = ui::forms::get<frmAttrStratCluster>();
    input.resetFromResults(afterExitQuestion);
    showMainMenuFrom(input, *this);
}

} // namespace tolvane::appraisal::attribute::forms
