/*
 * Lays out the results window in the constructor and refills it on each activation from two
 * sources: the figures from `state::programState().clusterAttribute`, the audit name and file name
 * from the live `frmAttrStratCluster` form. The input form must therefore keep its texts and
 * dialogs for as long as results can be shown. Going back shows it again with its entries, while
 * leaving for the main menu resets it, hides both forms and then opens the menu. No statistics are
 * worked out here; stored values are only formatted.
 */
#include "appraisal/attribute/forms/frmOutAttrStratCluster.h"

#include "appraisal/attribute/forms/attribute_form_controls.h"
#include "appraisal/attribute/forms/frmAttrStratCluster.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/number_text.h"
#include "platform/ui/read_only_box_guard.h"
#include "platform/ui/run_date_time.h"
#include "shell/forms/end_program.h"
#include "shell/forms/exit_confirmation.h"
#include "shell/forms/show_main_menu.h"
#include "shell/forms/user_guide_help.h"
#include "state/program_state.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tolvane::appraisal::attribute::forms {

TOLVANE_REGISTER_FORM(frmOutAttrStratCluster)

namespace {

// Twelve digit positions in groups of three, shared by the unit counts and the limit quantities.
constexpr const char* kCountPicture = "###,###,###,###";

// The two spaces hold right-aligned counts off the box edge; the centred limit boxes use the
// picture without them. Whole numbers stay exact in a double up to 2^53, a sixteen-digit number,
// so the conversion loses nothing within the twelve positions of the picture.
QString counted(double value) {
    return ui::pictured(value, kCountPicture) + QStringLiteral("  ");
}

} // namespace

frmOutAttrStratCluster::frmOutAttrStratCluster() {
    setObjectName(QStringLiteral("frmOutAttrStratCluster"));
    setWindowTitle(QStringLiteral("Stratified Cluster Attribute Appraisal Output"));
    ui::resizeTwips(*this, 9600, 8520);

    ui::placeControl<QLabel>(this, QStringLiteral("Label2"), QStringLiteral("Date"), 240, 120, 1335,
                             255);
    txtdate = resultBox(this, QStringLiteral("txtdate"), Qt::AlignCenter, 240, 360, 1335);
    auto* heading = ui::placeControl<QLabel>(
        this, QStringLiteral("Label1"),
        QStringLiteral(
            "Windows TOLVANE\nStatistical Software\nStratified Cluster Attribute  Appraisal"),
        2400, 120, 4800, 735);
    heading->setAlignment(Qt::AlignCenter);
    ui::placeControl<QLabel>(this, QStringLiteral("Label3"), QStringLiteral("Time"), 7920, 120,
                             1335, 255);
    txttime = resultBox(this, QStringLiteral("txttime"), Qt::AlignCenter, 7920, 360, 1335);
    ui::placeControl<QLabel>(this, QStringLiteral("Label4"), QStringLiteral("Audit:"), 240, 1020,
                             720, 285);
    txtauditname = resultBox(this, QStringLiteral("txtauditname"), Qt::AlignLeft, 960, 1020, 6000);
    lblFileName =
        ui::placeControl<QLabel>(this, QStringLiteral("lblFileName"),
                                 QStringLiteral("Name of Input File:"), 240, 1380, 1800, 285);
    txtFileName = resultBox(this, QStringLiteral("txtFileName"), Qt::AlignLeft, 2040, 1380, 7200);
    // Entries typed by hand may have no file behind them, so the caption and box stay out of sight
    // until `Form_Activate` finds a name.
    lblFileName->hide();
    txtFileName->hide();

    const QString leader = QStringLiteral(" - - - - - - - - - - - - - - - - - - -");
    // Puts a caption and its box on one line by giving both the same top, and returns only the
    // box, as the caption never changes. The caption runs from 240 to 5040 twips and the box
    // starts at 5160, which leaves a gap of 120.
    const auto row = [&](const char* label, const QString& caption, const char* box, double top) {
        ui::placeControl<QLabel>(this, QString::fromLatin1(label), caption + leader, 240, top, 4800,
                                 285);
        return resultBox(this, QString::fromLatin1(box), Qt::AlignRight, 5160, top, 1935);
    };
    txtstrata = row("Label5", QStringLiteral("Number of Strata"), "txtstrata", 1800);
    txtPUuniv = row("Label6", QStringLiteral("Primary Units in Universe"), "txtPUuniv", 2160);
    txtPUsample = row("Label7", QStringLiteral("Primary Units in Sample"), "txtPUsample", 2520);
    txtSUuniv = row("Label8", QStringLiteral("Secondary Units in Universe"), "txtSUuniv", 2880);
    txtSUsample = row("Label9", QStringLiteral("Secondary Units in Sample"), "txtSUsample", 3240);
    txtsucriteria =
        row("Label10", QStringLiteral("Secondary Units Meeting Criteria"), "txtsucriteria", 3600);
    ui::placeControl<QLabel>(this, QStringLiteral("Label11"),
                             QStringLiteral("Characteristic of Interest"), 240, 4020, 4800, 285);
    txtNumberProjected = row("Label12", QStringLiteral("Projected Quantity in Universe"),
                             "txtNumberProjected", 4380);
    txtPercent = row("Label13", QStringLiteral("Projected Proportion"), "txtPercent", 4740);

    auto* limitsHeading = ui::placeControl<QLabel>(
        this, QStringLiteral("Label14"), QStringLiteral("Confidence Limits"), 240, 5160, 4800, 330);
    QFont bold = limitsHeading->font();
    bold.setBold(true);
    limitsHeading->setFont(bold);
    // Columns are 2160 twips apart and the level headings 2040 wide, so neighbours stay 120 apart.
    // The last heading ends at 9240, inside the form width of 9600. The limit boxes below reuse
    // these left edges.
    const double columnLeft[3] = {2880, 5040, 7200};
    const char* levelNames[3] = {"Label15", "Label16", "Label17"};
    const char* levelCaptions[3] = {"80% Confidence Level", "90% Confidence Level",
                                    "95% Confidence Level"};
    for (int i = 0; i < 3; ++i) {
        ui::placeControl<QLabel>(this, QString::fromLatin1(levelNames[i]),
                                 QString::fromLatin1(levelCaptions[i]), columnLeft[i], 5520, 2040,
                                 285);
    }
    // Quantity and percent of one limit are 360 twips apart, while 480 separates the lower pair
    // from the upper pair. The captions and the boxes both read their tops from this array, so a
    // row moves as a whole.
    const double rowTop[4] = {5880, 6240, 6720, 7080};
    const char* rowNames[4] = {"Label18", "Label19", "Label20", "Label21"};
    // The 14 spaces indent the word so that it reads as a second line of the limit named above it.
    const QString rowCaptions[4] = {
        QStringLiteral("Lower Limit - Quantity"), QString(14, ' ') + QStringLiteral("Percent"),
        QStringLiteral("Upper Limit - Quantity"), QString(14, ' ') + QStringLiteral("Percent")};
    for (int r = 0; r < 4; ++r) {
        ui::placeControl<QLabel>(this, QString::fromLatin1(rowNames[r]), rowCaptions[r], 240,
                                 rowTop[r], 2520, 285);
    }
    const char* levels[3] = {"80", "90", "95"};
    for (int i = 0; i < 3; ++i) {
        // Joins the stem and the level into the object name: for i = 1, "txtlwrqty" gives
        // "txtlwrqty90", placed at left 5040 and top 5880.
        const auto box = [&](const char* stem, double top) {
            return resultBox(this, QString::fromLatin1(stem) + QString::fromLatin1(levels[i]),
                             Qt::AlignCenter, columnLeft[i], top, 1695);
        };
        // Position 0, 1 and 2 stand for the 80, 90 and 95 percent levels. The limit arrays in the
        // results record are read with the same index, so the order here must match theirs.
        lowerQuantity[i] = box("txtlwrqty", rowTop[0]);
        lowerRatio[i] = box("txtlwrratio", rowTop[1]);
        upperQuantity[i] = box("txtuprqty", rowTop[2]);
        upperRatio[i] = box("txtuprratio", rowTop[3]);
    }

    // The buttons are kept as members here, and each is connected to its slot once, since the
    // constructor runs once per form object.
    const ResultButtons buttons = createResultButtons(this, 7560);
    cmdHELP = buttons.cmdHELP;
    Command1 = buttons.Command1;
    Command4 = buttons.Command4;
    Command2 = buttons.Command2;
    cmdHELP->setToolTip(QStringLiteral("Show the help screen"));
    connect(cmdHELP, &QPushButton::clicked, this, &frmOutAttrStratCluster::cmdHELP_Click);
    connect(Command1, &QPushButton::clicked, this, &frmOutAttrStratCluster::Command1_Click);
    connect(Command4, &QPushButton::clicked, this, &frmOutAttrStratCluster::Command4_Click);
    connect(Command2, &QPushButton::clicked, this, &frmOutAttrStratCluster::Command2_Click);

    // Needs the limit arrays filled first, as the pointers are copied into the list now. It names
    // 12 single boxes and 12 limit boxes; a box added to the form has to be added here too.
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
    // Hiding comes first so that a file name from an earlier run does not stay visible when the
    // present input has none.
    lblFileName->hide();
    txtFileName->hide();
    // The saved file's name wins over the read file's name.
    for (const ui::CommonDialog* dialog : {input.CommonDialog1, input.CommonDialog4}) {
        // With both dialogs named, the box is written twice and the later name, from
        // `CommonDialog4`, remains. With neither named, both controls stay hidden and the old text
        // in the box does no harm, as it is replaced before the box is shown again.
        if (!dialog->FileName.isEmpty()) {
            lblFileName->show();
            txtFileName->show();
            txtFileName->setText(dialog->FileName);
        }
    }
    ui::showDateAndTime(*txtdate, *txttime);
    txtauditname->setText(input.txtauditname->text());
    const state::ClusterAttributeState& r = state::programState().clusterAttribute;
    // The counter is shown as it stands, without adjustment, so it must already equal the number
    // of strata when this form is activated.
    txtstrata->setText(QString::number(r.CurrentInputStratum) + QStringLiteral("  "));
    txtPUuniv->setText(counted(static_cast<double>(r.PUUniverseCount)));
    txtSUuniv->setText(counted(static_cast<double>(r.SUUniverseCount)));
    txtPUsample->setText(counted(static_cast<double>(r.PUSampleCount)));
    txtSUsample->setText(counted(static_cast<double>(r.SUSampleCount)));
    txtsucriteria->setText(counted(static_cast<double>(r.ItemsWithCharacteristic)));
    txtNumberProjected->setText(counted(static_cast<double>(r.ProjectedQuantity)));
    // The trailing spaces are part of the picture here, where the counts get theirs from
    // `counted`.
    txtPercent->setText(ui::pictured(r.RateEstimate, "##0.00%  "));
    // Quantities and rates come from separate stored arrays. Nothing is divided by the universe
    // size here, so an empty universe needs no check in this loop.
    for (std::size_t i = 0; i < 3; ++i) {
        lowerQuantity[i]->setText(
            ui::pictured(static_cast<double>(r.LowerQuantity[i]), kCountPicture));
        lowerRatio[i]->setText(ui::pictured(r.LowerRateLimit[i], "##0.00%"));
        upperQuantity[i]->setText(
            ui::pictured(static_cast<double>(r.UpperQuantity[i]), kCountPicture));
        upperRatio[i]->setText(ui::pictured(r.UpperRateLimit[i], "##0.00%"));
    }
}

// Makes the label and the read button visible before the form itself is shown, so the input form
// appears with both in place. The entries are not reset, and this form is not hidden.
void frmOutAttrStratCluster::Command4_Click() {
    auto& input = ui::forms::get<frmAttrStratCluster>();
    input.Label2->show();
    input.cmdReadFile->show();
    ui::forms::show(input);
}

void frmOutAttrStratCluster::Command2_Click() {
    auto& input = ui::forms::get<frmAttrStratCluster>();
    // The reset comes before the hiding and the menu, so the next visit to the input form starts
    // from its reset state. The argument is false for the menu button and true when the window is
    // being closed.
    input.resetFromResults(false);
    ui::forms::hide(input);
    ui::forms::hide(*this);
    shell::forms::ShowMainMenu();
}

void frmOutAttrStratCluster::Form_QueryUnload(bool& cancel) {
    // The close request is passed on through `cancel`, which this method does not set itself. Only
    // a true answer resets the input and opens the menu; on false, both forms are left as they
    // are.
    if (shell::forms::ExitConfirmation(cancel)) {
        auto& input = ui::forms::get<frmAttrStratCluster>();
        input.resetFromResults(true);
        ui::forms::hide(input);
        ui::forms::hide(*this);
        shell::forms::ShowMainMenu();
    }
}

// Goes straight to the shared end routine, with no reset of the input form and no return to the
// menu.
void frmOutAttrStratCluster::Command1_Click() {
    shell::forms::EndProgram();
}

void frmOutAttrStratCluster::cmdHELP_Click() {
    shell::forms::UserGuideHelp();
}

} // namespace tolvane::appraisal::attribute::forms
