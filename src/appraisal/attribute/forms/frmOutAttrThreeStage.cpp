/*
 * Builds the results screen of a three-stage attribute appraisal and moves the user on from it.
 * The constructor lays out the labels and boxes once. Form_Activate then copies figures from the
 * program-wide attribute results into those boxes, so the form does no arithmetic and keeps no
 * figures of its own. The run must therefore be stored before the form is activated. Leaving goes
 * back to the input form, to the main menu after resetting that input form, or out of the program.
 */
#include "appraisal/attribute/forms/frmOutAttrThreeStage.h"

#include "appraisal/attribute/forms/attribute_form_controls.h"
#include "appraisal/attribute/forms/frmAttrThreeStage.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/number_text.h"
#include "platform/ui/read_only_box_guard.h"
#include "platform/ui/run_date_time.h"
#include "platform/ui/twips.h"
#include "shell/forms/end_program.h"
#include "shell/forms/exit_confirmation.h"
#include "shell/forms/show_main_menu.h"
#include "shell/forms/user_guide_help.h"
#include "state/program_state.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tolvane::appraisal::attribute::forms {

TOLVANE_REGISTER_FORM(frmOutAttrThreeStage)

namespace {

// Twelve digit places in groups of three, shared by the counts and quantities shown here; the
// primary units in the sample are the exception and go through QString::number.
constexpr const char* kCountPicture = "###,###,###,###";

} // namespace

frmOutAttrThreeStage::frmOutAttrThreeStage() {
    setWindowTitle(QStringLiteral("Three Stage Unrestricted Attribute Appraisal Output"));
    // Sizes and positions are in twips, 1440 to the inch. At 96 dots per inch 15 twips make a
    // pixel, so 9600 by 8040 is 640 by 536 pixels.
    ui::resizeTwips(*this, 9600, 8040);

    ui::placeControl<QLabel>(this, QStringLiteral("Label2"), QStringLiteral("Date"), 240, 120, 1335,
                             255);
    txtdate = resultBox(this, QStringLiteral("txtdate"), Qt::AlignCenter, 240, 360, 1335);
    auto* heading = ui::placeControl<QLabel>(
        this, QStringLiteral("Label1"),
        QStringLiteral("Windows TOLVANE\nStatistical Software\nThree Stage Attribute  Appraisal"),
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
    // Hidden until Form_Activate finds an input file name in the stored run, so a run without one
    // shows neither caption nor an empty box.
    lblFileName->hide();
    txtFileName->hide();

    const QString leader = QStringLiteral(" - - - - - - - - - - - - - - - - - - -");
    // Makes one caption and its box on a shared top edge. The caption spans 240 to 5040 and the
    // box starts at 5160, which leaves 120 twips between the leader dashes and the figure. Just
    // the box is returned, because the captions of these rows are not changed later.
    const auto row = [&](const char* label, const QString& caption, const char* box, double top) {
        ui::placeControl<QLabel>(this, QString::fromLatin1(label), caption + leader, 240, top, 4800,
                                 285);
        return resultBox(this, QString::fromLatin1(box), Qt::AlignRight, 5160, top, 1935);
    };
    txtPUuniv = row("Label8", QStringLiteral("Primary Units in Universe"), "txtPUuniv", 1800);
    txtPUsample = row("Label5", QStringLiteral("Primary Units in Sample"), "txtPUsample", 2160);
    txtSUsample = row("Label6", QStringLiteral("Secondary Units in Sample"), "txtSUsample", 2520);
    txt3rdsample =
        row("Label17", QStringLiteral("Third Stage Units in Sample"), "txt3rdsample", 2880);
    ui::placeControl<QLabel>(this, QStringLiteral("Label7"),
                             QStringLiteral("Characteristic of Interest"), 240, 3300, 4800, 285);
    txtNumberProjected = row("Label10", QStringLiteral("   Projected Quantity in Universe"),
                             "txtNumberProjected", 3660);
    txtPercent = row("Label11", QStringLiteral("   Projected Proportion"), "txtPercent", 4020);

    auto* limitsHeading = ui::placeControl<QLabel>(
        this, QStringLiteral("label12"), QStringLiteral("Confidence Limits"), 240, 4440, 4800, 330);
    // The font is copied, altered and set back, since font() gives no writable access to the
    // label's own font. The size is relative to the inherited one, so the heading stays two points
    // larger if the application font changes.
    QFont bold = limitsHeading->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    limitsHeading->setFont(bold);
    // Left edges of the 80, 90 and 95% columns, used by the headings and by the limit boxes so
    // that they line up. The step is 2160 twips: a 2040 wide heading leaves 120 free, and the last
    // one ends at 9240, inside the form's 9600.
    const double columnLeft[3] = {2880, 5040, 7200};
    const char* levelNames[3] = {"Label24", "Label13", "Label14"};
    const char* levelCaptions[3] = {"80% Confidence Level", "90% Confidence Level",
                                    "95% Confidence Level"};
    for (int i = 0; i < 3; ++i) {
        ui::placeControl<QLabel>(this, QString::fromLatin1(levelNames[i]),
                                 QString::fromLatin1(levelCaptions[i]), columnLeft[i], 4800, 2040,
                                 285);
    }
    // Quantity and percent of one limit are 360 twips apart, while the upper pair starts 480 below
    // the lower one, which sets the two pairs apart. The order here must match rowCaptions and the
    // rowTop index used for the boxes further down.
    const double rowTop[4] = {5160, 5520, 6000, 6360};
    const char* rowNames[4] = {"Label15", "Label16", "Label19", "Label18"};
    const QString rowCaptions[4] = {
        QStringLiteral("Lower Limit - Quantity"), QString(21, ' ') + QStringLiteral("Percent"),
        QStringLiteral("Upper Limit - Quantity"), QString(21, ' ') + QStringLiteral("Percent")};
    for (int r = 0; r < 4; ++r) {
        ui::placeControl<QLabel>(this, QString::fromLatin1(rowNames[r]), rowCaptions[r], 240,
                                 rowTop[r], 2520, 285);
    }
    // The suffix completes the object name: stem "txtlwrqty" with i = 0 gives "txtlwrqty80".
    const char* levels[3] = {"80", "90", "95"};
    for (int i = 0; i < 3; ++i) {
        const auto box = [&](const char* stem, double top) {
            return resultBox(this, QString::fromLatin1(stem) + QString::fromLatin1(levels[i]),
                             Qt::AlignCenter, columnLeft[i], top, 1695);
        };
        // Index 0 is the 80% level, 1 the 90% and 2 the 95%. Form_Activate copies the stored
        // limits by the same index, so changing the order here alone would put limits under the
        // wrong heading.
        lowerQuantity_[i] = box("txtlwrqty", rowTop[0]);
        lowerRatio_[i] = box("txtlwrratio", rowTop[1]);
        upperQuantity_[i] = box("txtuprqty", rowTop[2]);
        upperRatio_[i] = box("txtuprratio", rowTop[3]);
    }

    const ResultButtons buttons = createResultButtons(this, 7080);
    buttons.cmdHELP->setToolTip(QStringLiteral("Show the help screen"));
    connect(buttons.cmdHELP, &QPushButton::clicked, this, &frmOutAttrThreeStage::cmdHELP_Click);
    connect(buttons.Command1, &QPushButton::clicked, this, &frmOutAttrThreeStage::Command1_Click);
    connect(buttons.Command4, &QPushButton::clicked, this, &frmOutAttrThreeStage::Command4_Click);
    connect(buttons.Command2, &QPushButton::clicked, this, &frmOutAttrThreeStage::Command2_Click);

    // Has to follow the creation of the boxes, because the list takes the pointer values as they
    // are now; placed earlier it would hold nulls. A box added to this form needs an entry here as
    // well.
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

// Runs on each activation and overwrites what the previous one left, so a second appraisal in the
// same session replaces the first one's figures. The results are read through const references and
// are not altered here.
void frmOutAttrThreeStage::Form_Activate() {
    // The labels are those stored with the figures, so they always belong to the same run.
    const state::AttributeResultsState& r = state::programState().attribute;
    const state::MultistageAttributeRun& run = r.ThreeStageRun;
    // An empty name hides caption and box together. The text is set in either case, so a hidden
    // box does not keep the name from an earlier run.
    const bool fileKnown = !run.inputFileName.empty();
    lblFileName->setVisible(fileKnown);
    txtFileName->setVisible(fileKnown);
    txtFileName->setText(QString::fromStdString(run.inputFileName));
    ui::showDateAndTime(*txtdate, *txttime);
    txtauditname->setText(QString::fromStdString(run.auditName));
    const QString twoBlanks = QStringLiteral("  ");
    // The two trailing blanks keep the right-aligned figure off the edge of its box. This count
    // has no thousands separators: 1234 gives "1234" and the blanks.
    txtPUsample->setText(QString::number(r.PUSampleCount) + twoBlanks);
    txtPUuniv->setText(ui::pictured(static_cast<double>(run.universeUnits), kCountPicture) +
                       twoBlanks);
    txtSUsample->setText(ui::pictured(static_cast<double>(r.SUSampleCount), kCountPicture) +
                         twoBlanks);
    txt3rdsample->setText(ui::pictured(static_cast<double>(r.TSUSampleCount), kCountPicture) +
                          twoBlanks);
    txtNumberProjected->setText(
        ui::pictured(static_cast<double>(r.ProjectedQuantity), kCountPicture) + twoBlanks);
    // This picture carries the two trailing blanks itself, so the proportion lines up with the
    // counts above it. The limit boxes below are centred and get none.
    txtPercent->setText(ui::pictured(r.RateEstimate, "##0.00%  "));
    for (std::size_t i = 0; i < 3; ++i) {
        lowerQuantity_[i]->setText(ui::pictured(r.LowerQuantity[i], kCountPicture));
        lowerRatio_[i]->setText(ui::pictured(r.LowerRateLimit[i], "##0.00%"));
        upperQuantity_[i]->setText(ui::pictured(r.UpperQuantity[i], kCountPicture));
        upperRatio_[i]->setText(ui::pictured(r.UpperRateLimit[i], "##0.00%"));
    }
}

// The input form is put back to its first unit before it is shown, so the user does not see it
// change. The stored results are left alone.
void frmOutAttrThreeStage::Command4_Click() {
    auto& input = ui::forms::get<frmAttrThreeStage>();
    input.showFirstUnitAgain();
    ui::forms::show(input);
}

// Shared by the "Main Menu" button and the exit question, so both leave the same state behind. The
// input form is reset and both forms are hidden before the menu is shown. The stored results are
// not cleared here; they stay until something else overwrites them.
void frmOutAttrThreeStage::returnToMainMenu() {
    auto& input = ui::forms::get<frmAttrThreeStage>();
    input.resetForMainMenu();
    ui::forms::hide(input);
    ui::forms::hide(*this);
    shell::forms::ShowMainMenu();
}

void frmOutAttrThreeStage::Command2_Click() {
    returnToMainMenu();
}

// The cancel flag is handed to ExitConfirmation and not touched otherwise, so that call decides
// whether the close goes ahead. Its return value only selects the way back to the menu.
void frmOutAttrThreeStage::Form_QueryUnload(bool& cancel) {
    // No returns to the main menu with the input form reset as by "Main Menu", its file names
    // included, so that the next appraisal never names this one's data file.
    if (shell::forms::ExitConfirmation(cancel)) {
        returnToMainMenu();
    }
}

// Goes straight to EndProgram; the question in Form_QueryUnload is not called from here.
void frmOutAttrThreeStage::Command1_Click() {
    shell::forms::EndProgram();
}

void frmOutAttrThreeStage::cmdHELP_Click() {
    shell::forms::UserGuideHelp();
}

} // namespace tolvane::appraisal::attribute::forms
