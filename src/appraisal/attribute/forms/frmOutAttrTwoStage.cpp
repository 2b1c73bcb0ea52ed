/*
 * Builds the results screen of a two-stage attribute appraisal and fills it from the program-wide
 * attribute results. The constructor creates the controls once, and Form_Activate sets the texts
 * and decides which of them are visible. The deciding value is the number of secondary units in
 * the universe: below 1 it counts as unknown, and the projected quantity and the quantity limits
 * are hidden while the percentages stay. The run must be stored before activation, since nothing
 * is calculated here. The buttons lead back to the input form, to the main menu with that form
 * reset, or out of the program.
 */
#include "appraisal/attribute/forms/frmOutAttrTwoStage.h"

#include "appraisal/attribute/forms/attribute_form_controls.h"
#include "appraisal/attribute/forms/frmAttrTwoStage.h"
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

#include <tuple>
#include <utility>

namespace tolvane::appraisal::attribute::forms {

TOLVANE_REGISTER_FORM(frmOutAttrTwoStage)

namespace {

constexpr const char* kCountPicture = "###,###,###,###";

// Formats a count and appends two blanks, which keep a right-aligned figure off the edge of its
// box. Callers cast integer counts to double, which holds whole numbers exactly up to 2 to the
// power 53, far beyond the twelve digits of the picture.
QString counted(double value) {
    return ui::pictured(value, kCountPicture) + QStringLiteral("  ");
}

} // namespace

frmOutAttrTwoStage::frmOutAttrTwoStage() {
    setWindowTitle(QStringLiteral("Two Stage Unrestricted Attribute Appraisal Output"));
    ui::resizeTwips(*this, 9600, 8040);

    ui::placeControl<QLabel>(this, QStringLiteral("Label2"), QStringLiteral("Date"), 240, 120, 1335,
                             255);
    txtdate = resultBox(this, QStringLiteral("txtdate"), Qt::AlignCenter, 240, 360, 1335);
    auto* heading = ui::placeControl<QLabel>(
        this, QStringLiteral("Label1"),
        QStringLiteral("Windows TOLVANE\nStatistical Software\nTwo Stage Attribute  Appraisal"),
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
    // Starts hidden; Form_Activate shows the pair once the stored run has an input file name.
    lblFileName->hide();
    txtFileName->hide();

    const QString leader = QStringLiteral(" - - - - - - - - - - - - - - - - - - -");
    // Makes a caption and its box on one line and returns both. Most rows keep just the box
    // through .second; the rows whose caption Form_Activate must reach later take both through
    // std::tie.
    const auto row = [&](const char* label, const QString& caption, const char* box, double top) {
        auto* l = ui::placeControl<QLabel>(this, QString::fromLatin1(label), caption + leader, 240,
                                           top, 4800, 285);
        auto* b = resultBox(this, QString::fromLatin1(box), Qt::AlignRight, 5160, top, 1935);
        return std::pair{l, b};
    };
    txtPUsample =
        row("Label8", QStringLiteral("Primary Units in Sample"), "txtPUsample", 1800).second;
    txtPUuniv =
        row("Label5", QStringLiteral("Primary Units in Universe"), "txtPUuniv", 2160).second;
    txtSUsample =
        row("Label6", QStringLiteral("Secondary Units in Sample"), "txtSUsample", 2520).second;
    // std::tie builds a tuple of references to the two members, so the assignment sets the label
    // and the box in one step.
    std::tie(Label17, txtSUuniv) =
        row("Label17", QStringLiteral("Secondary Units in Universe"), "txtSUuniv", 2880);
    ui::placeControl<QLabel>(this, QStringLiteral("Label7"),
                             QStringLiteral("Characteristic of Interest"), 240, 3300, 4800, 285);
    txtPercent =
        row("Label11", QString(9, ' ') + QStringLiteral("Percent"), "txtPercent", 3660).second;
    // The caption is kept with the box because both disappear when the secondary universe is
    // unknown; hiding the box alone would leave a caption with no figure.
    std::tie(Label10, txtNumberProjected) =
        row("Label10", QString(9, ' ') + QStringLiteral("Projected Quantity in Universe"),
            "txtNumberProjected", 4020);

    auto* limitsHeading = ui::placeControl<QLabel>(
        this, QStringLiteral("label12"), QStringLiteral("Confidence Limits"), 240, 4440, 4800, 330);
    // Works on a copy of the label's font, which takes effect when it is set back. Two points are
    // added to the inherited size instead of fixing an absolute one.
    QFont bold = limitsHeading->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    limitsHeading->setFont(bold);
    // Shared by the level headings and the limit boxes, so a column moves as a whole. The columns
    // are 2160 twips apart and the boxes 1695 wide, which leaves 465 between neighbouring boxes.
    const double columnLeft[3] = {2880, 5040, 7200};
    const char* levelNames[3] = {"Label18", "Label13", "Label14"};
    const char* levelCaptions[3] = {"80% Confidence Level", "90% Confidence Level",
                                    "95% Confidence Level"};
    for (int i = 0; i < 3; ++i) {
        ui::placeControl<QLabel>(this, QString::fromLatin1(levelNames[i]),
                                 QString::fromLatin1(levelCaptions[i]), columnLeft[i], 4800, 2040,
                                 285);
    }
    // Rows 0 and 2 hold the percent limits, rows 1 and 3 the quantities. The three-stage form has
    // them the other way round, so code copied between the two needs its row indexes swapped.
    const double rowTop[4] = {5160, 5520, 6000, 6360};
    ui::placeControl<QLabel>(this, QStringLiteral("Label15"),
                             QStringLiteral("Lower Limit - Percent"), 240, rowTop[0], 2520, 285);
    // This caption and Label20 are kept as members because they are hidden together with the
    // quantity boxes beside them. The percent captions are not, as those rows stay on screen.
    Label16 = ui::placeControl<QLabel>(this, QStringLiteral("Label16"),
                                       QString(14, ' ') + QStringLiteral("Quantity"), 240,
                                       rowTop[1], 2520, 285);
    ui::placeControl<QLabel>(this, QStringLiteral("Label19"),
                             QStringLiteral("Upper Limit - Percent"), 240, rowTop[2], 2520, 285);
    Label20 = ui::placeControl<QLabel>(this, QStringLiteral("Label20"),
                                       QString(14, ' ') + QStringLiteral("Quantity"), 240,
                                       rowTop[3], 2520, 285);
    const char* levels[3] = {"80", "90", "95"};
    // The array index stands for the confidence level: 0 is 80%, 1 is 90% and 2 is 95%.
    // Form_Activate relies on the stored limits having the same order.
    for (int i = 0; i < 3; ++i) {
        const auto box = [&](const char* stem, double top) {
            return resultBox(this, QString::fromLatin1(stem) + QString::fromLatin1(levels[i]),
                             Qt::AlignCenter, columnLeft[i], top, 1695);
        };
        lowerRatio_[i] = box("txtlwrratio", rowTop[0]);
        lowerQuantity_[i] = box("txtlwrqty", rowTop[1]);
        upperRatio_[i] = box("txtuprratio", rowTop[2]);
        upperQuantity_[i] = box("txtuprqty", rowTop[3]);
    }

    const ResultButtons buttons = createResultButtons(this, 7080);
    buttons.cmdHELP->setToolTip(QStringLiteral("Show the help screen"));
    connect(buttons.cmdHELP, &QPushButton::clicked, this, &frmOutAttrTwoStage::cmdHELP_Click);
    connect(buttons.Command1, &QPushButton::clicked, this, &frmOutAttrTwoStage::Command1_Click);
    connect(buttons.Command4, &QPushButton::clicked, this, &frmOutAttrTwoStage::Command4_Click);
    connect(buttons.Command2, &QPushButton::clicked, this, &frmOutAttrTwoStage::Command2_Click);

    // Called after the last box exists, since the list copies the pointers and members not yet
    // assigned would go in as nulls. The limits and the other result boxes are listed one by one,
    // so a new box has to be added by hand.
    ui::guardReadOnlyBoxes(
        {txtdate,           txttime,          txtauditname,   txtFileName,       txtPUsample,
         txtPUuniv,         txtSUsample,      txtSUuniv,      txtPercent,        txtNumberProjected,
         lowerRatio_[0],    lowerRatio_[1],   lowerRatio_[2], lowerQuantity_[0], lowerQuantity_[1],
         lowerQuantity_[2], upperRatio_[0],   upperRatio_[1], upperRatio_[2],    upperQuantity_[0],
         upperQuantity_[1], upperQuantity_[2]},
        *buttons.Command2);
}

// Sets each text again on every activation, including those of controls about to be hidden.
// Visibility is likewise set both ways, so a run with a known secondary universe brings back what
// an earlier unknown one had hidden.
void frmOutAttrTwoStage::Form_Activate() {
    // The labels are those stored with the figures, so they always belong to the same run.
    const state::AttributeResultsState& r = state::programState().attribute;
    const state::MultistageAttributeRun& run = r.TwoStageRun;
    const bool fileKnown = !run.inputFileName.empty();
    lblFileName->setVisible(fileKnown);
    txtFileName->setVisible(fileKnown);
    txtFileName->setText(QString::fromStdString(run.inputFileName));
    // Zero and negative values mean that the number was not known. With 0 the box reads "UNKNOWN"
    // and the quantities vanish; with 1 or more the number is shown and the quantities appear.
    const bool known = run.secondaryUniverse >= 1;
    // This row is shown in both cases, because it is the one that tells the user why the
    // quantities are absent.
    Label17->show();
    txtSUuniv->show();
    ui::showDateAndTime(*txtdate, *txttime);
    txtauditname->setText(QString::fromStdString(run.auditName));
    // Taken from the run as text and shown as stored, without the count picture that the other
    // counts pass through.
    txtPUsample->setText(QString::fromStdString(run.sampleUnitsText) + QStringLiteral("  "));
    txtPUuniv->setText(counted(static_cast<double>(run.universeUnits)));
    // The conditional binds more loosely than +, so the ten blanks belong to "UNKNOWN" alone. They
    // move the word left in the right-aligned box.
    txtSUuniv->setText(known ? counted(static_cast<double>(run.secondaryUniverse))
                             : QStringLiteral("UNKNOWN") + QString(10, ' '));
    txtSUsample->setText(counted(static_cast<double>(r.SUSampleCount)));
    Label10->setVisible(known);
    txtNumberProjected->setVisible(known);
    txtNumberProjected->setText(counted(static_cast<double>(r.ProjectedQuantity)));
    // Two captions and six boxes follow the same flag. The element type is QWidget* because the
    // list mixes labels and line edits, which share that base class. Naming the list keeps its
    // backing array alive for the loop.
    const std::initializer_list<QWidget*> quantities = {
        Label16,           Label20,           lowerQuantity_[0], lowerQuantity_[1],
        lowerQuantity_[2], upperQuantity_[0], upperQuantity_[1], upperQuantity_[2]};
    for (QWidget* quantity : quantities) {
        quantity->setVisible(known);
    }
    txtPercent->setText(ui::pictured(r.RateEstimate, "##0.00%"));
    // Levels 80, 90 and 95% in that order, the order in which the constructor filled the arrays.
    // The percentages are shown whether or not the secondary universe is known.
    for (std::size_t i = 0; i < 3; ++i) {
        lowerRatio_[i]->setText(ui::pictured(r.LowerRateLimit[i], "##0.00%"));
        lowerQuantity_[i]->setText(counted(r.LowerQuantity[i]));
        upperRatio_[i]->setText(ui::pictured(r.UpperRateLimit[i], "##0.00%"));
        upperQuantity_[i]->setText(counted(r.UpperQuantity[i]));
    }
}

// The grid is refilled before the form is shown, so the user returns to the entries and not to an
// emptied or outdated grid.
void frmOutAttrTwoStage::Command4_Click() {
    auto& input = ui::forms::get<frmAttrTwoStage>();
    input.refillGridFromStore();
    ui::forms::show(input);
}

// One way out for both the button and the exit question. Resetting comes first, then both forms
// are hidden, and the menu is shown last so that neither of them is left visible beside it. The
// stored results are not cleared.
void frmOutAttrTwoStage::returnToMainMenu() {
    auto& input = ui::forms::get<frmAttrTwoStage>();
    input.resetForMainMenu();
    ui::forms::hide(input);
    ui::forms::hide(*this);
    shell::forms::ShowMainMenu();
}

void frmOutAttrTwoStage::Command2_Click() {
    returnToMainMenu();
}

// ExitConfirmation receives the caller's cancel flag, and this method does not change it
// afterwards. A true result means the user goes back to the menu instead of ending the program.
void frmOutAttrTwoStage::Form_QueryUnload(bool& cancel) {
    // No returns to the main menu with the input form reset as by "Main Menu", its file names
    // included, so that the next appraisal never names this one's data file.
    if (shell::forms::ExitConfirmation(cancel)) {
        returnToMainMenu();
    }
}

// Calls EndProgram directly, without going through the exit question of Form_QueryUnload.
void frmOutAttrTwoStage::Command1_Click() {
    shell::forms::EndProgram();
}

void frmOutAttrTwoStage::cmdHELP_Click() {
    shell::forms::UserGuideHelp();
}

} // namespace tolvane::appraisal::attribute::forms
