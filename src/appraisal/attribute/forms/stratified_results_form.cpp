/*
 * Shows the figures of the last stratified attribute appraisal and leads back to the input form or
 * the main menu. Both concrete forms use the layout, the refill and the buttons of
 * StratifiedResultsForm, and add only a heading and their own Command4_Click. The figures and
 * labels come from the program-wide record at each activation, so nothing is calculated from the
 * input form's controls. That form, frmAttrStrat, is touched only on the way out, when it is shown
 * again or reset.
 */
#include "appraisal/attribute/forms/stratified_results_form.h"

#include "appraisal/attribute/count_text.h"
#include "appraisal/attribute/forms/attribute_form_controls.h"
#include "appraisal/attribute/forms/frmAttrStrat.h"
#include "platform/format/number_picture.h"
#include "platform/ui/busy_cursor.h"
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
#include "stats/round_half_even.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tolvane::appraisal::attribute::forms {

TOLVANE_REGISTER_FORM(frmOutStratAppr)
TOLVANE_REGISTER_FORM(frmOutAttrStrat)

namespace {

QString count(double value) {
    return QString::fromStdString(ThousandsSeparatorFormat(stats::roundHalfEven(value)));
}

} // namespace

// Runs once for each form and leaves the boxes empty; the figures arrive in Form_Activate. Labels
// that never change are not kept, while lblFileName is a member because activation shows or hides
// it.
StratifiedResultsForm::StratifiedResultsForm(const QString& headingCaption) {
    setWindowTitle(QStringLiteral("Stratified Attribute Appraisal Output"));
    setProperty("HelpContextID", 210);
    ui::resizeTwips(*this, 9600, 7560);

    ui::placeControl<QLabel>(this, QStringLiteral("Label2"), QStringLiteral("Date"), 240, 120, 1335,
                             255);
    txtdate = resultBox(this, QStringLiteral("txtdate"), Qt::AlignCenter, 240, 360, 1335);
    auto* heading = ui::placeControl<QLabel>(this, QStringLiteral("Label1"), headingCaption, 2400,
                                             120, 4800, 735);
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
    txtFileName = resultBox(this, QStringLiteral("txtFileName"), Qt::AlignLeft, 2040, 1380, 6000);
    // The captions carry a line of dashes towards their figures. The labels end at 240 + 4800 =
    // 5040, which is 120 short of the boxes at 5160.
    const QString leader = QStringLiteral(" - - - - - - - - - - - - - - - -");
    ui::placeControl<QLabel>(this, QStringLiteral("Label5"),
                             QStringLiteral("Number of Strata") + leader, 240, 1800, 4800, 285);
    txtstrata = resultBox(this, QStringLiteral("txtstrata"), Qt::AlignRight, 5160, 1800, 1935);
    ui::placeControl<QLabel>(this, QStringLiteral("Label6"),
                             QStringLiteral("Universe Size") + leader, 240, 2160, 4800, 285);
    txtUnivSize = resultBox(this, QStringLiteral("txtUnivSize"), Qt::AlignRight, 5160, 2160, 1935);
    ui::placeControl<QLabel>(this, QStringLiteral("Label7"), QStringLiteral("Sample Size") + leader,
                             240, 2520, 4800, 285);
    txtSampSize = resultBox(this, QStringLiteral("txtSampSize"), Qt::AlignRight, 5160, 2520, 1935);
    ui::placeControl<QLabel>(this, QStringLiteral("Label8"),
                             QStringLiteral("Characteristic of Interest"), 240, 2940, 4800, 285);
    ui::placeControl<QLabel>(this, QStringLiteral("Label10"),
                             QStringLiteral("   Projected Quantity in Universe") + leader, 240,
                             3300, 4800, 285);
    txtNumberProjected =
        resultBox(this, QStringLiteral("txtNumberProjected"), Qt::AlignRight, 5160, 3300, 1935);
    ui::placeControl<QLabel>(this, QStringLiteral("Label11"), QStringLiteral("   Percent") + leader,
                             240, 3660, 4800, 285);
    txtPercent = resultBox(this, QStringLiteral("txtPercent"), Qt::AlignRight, 5160, 3660, 1935);

    auto* limitsHeading = ui::placeControl<QLabel>(
        this, QStringLiteral("Label12"), QStringLiteral("Confidence Limits"), 240, 4080, 4800, 330);
    // font() hands back a copy, so the changes take effect only through setFont.
    QFont bold = limitsHeading->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    limitsHeading->setFont(bold);
    // Each of the four arrays holds one box per confidence level, at the index that the level has
    // in the record's limit arrays. Form_Activate relies on that match.
    const ConfidenceLimitBoxes limits =
        createConfidenceLimitBoxes(this, 4440, {4800, 5160, 5640, 6000});
    lowerQuantity_ = limits.lowerQuantity;
    lowerPercent_ = limits.lowerPercent;
    upperQuantity_ = limits.upperQuantity;
    upperPercent_ = limits.upperPercent;

    const ResultButtons buttons = createResultButtons(this, 6600);
    connect(buttons.cmdHELP, &QPushButton::clicked, this, &StratifiedResultsForm::cmdHELP_Click);
    connect(buttons.Command1, &QPushButton::clicked, this, &StratifiedResultsForm::Command1_Click);
    // Command4_Click is pure virtual here, but the call is resolved at the click, when the object
    // is complete, so the override of the concrete form runs.
    connect(buttons.Command4, &QPushButton::clicked, this, &StratifiedResultsForm::Command4_Click);
    connect(buttons.Command2, &QPushButton::clicked, this, &StratifiedResultsForm::Command2_Click);

    // Every box and the "Main Menu" button must exist by now. The list is written out by hand, so
    // a new result box has to be entered here as well.
    ui::guardReadOnlyBoxes(
        {txtdate,           txttime,           txtauditname,      txtFileName,
         txtstrata,         txtUnivSize,       txtSampSize,       txtNumberProjected,
         txtPercent,        lowerQuantity_[0], lowerQuantity_[1], lowerQuantity_[2],
         lowerPercent_[0],  lowerPercent_[1],  lowerPercent_[2],  upperQuantity_[0],
         upperQuantity_[1], upperQuantity_[2], upperPercent_[0],  upperPercent_[1],
         upperPercent_[2]},
        *buttons.Command2);
}

void StratifiedResultsForm::Form_Activate() {
    // The labels are those stored with the figures, so they always belong to the same run.
    const state::AttributeResultsState& r = state::programState().attribute;
    // Both are hidden first, because the form is reused: a run without a data file would otherwise
    // still show the file name of the run before.
    lblFileName->hide();
    txtFileName->hide();
    // The order decides which name stays. With both present, the file saved overwrites the file
    // read; with one, that one shows; with neither, label and box stay hidden.
    for (const std::string* file : {&r.StratifiedDataFileRead, &r.StratifiedDataFileSaved}) {
        if (!file->empty()) {
            lblFileName->show();
            txtFileName->show();
            txtFileName->setText(QString::fromStdString(*file));
        }
    }
    ui::showDateAndTime(*txtdate, *txttime);
    txtauditname->setText(QString::fromStdString(r.StratifiedAuditName));
    // The strata count is kept as text and shown as it is. The two trailing blanks hold a
    // right-aligned figure off the edge of its box.
    txtstrata->setText(QString::fromStdString(r.StratifiedStrataText) + QStringLiteral("  "));
    txtUnivSize->setText(count(r.FrameSize) + QStringLiteral("  "));
    txtSampSize->setText(count(static_cast<double>(r.SampleSize)) + QStringLiteral("  "));
    txtNumberProjected->setText(count(static_cast<double>(r.ProjectedQuantity)) +
                                QStringLiteral("  "));
    // Rates are stored as fractions and the percent sign in the picture multiplies by 100, so
    // 0.0625 reads 6.250%.
    txtPercent->setText(ui::pictured(r.OverallRate, "##0.000%"));
    // The quantity limits are worked out here from the frame size and the rate limit, not read
    // from stored quantities. A frame of 1000 with a limit of 0.0625 gives 62.5, shown as 62.
    for (int i = 0; i < 3; ++i) {
        lowerQuantity_[i]->setText(count(r.FrameSize * r.LowerRateLimit[i]));
        // A 0 before the point prints a digit even when the whole part is zero, while # prints
        // none: a rate of 0.005 reads 0.500% with the first picture and .500% with the second.
        lowerPercent_[i]->setText(
            ui::pictured(r.LowerRateLimit[i], i < 2 ? "##0.000%" : "###.000%"));
    }
    for (int i = 0; i < 3; ++i) {
        upperQuantity_[i]->setText(count(r.FrameSize * r.UpperRateLimit[i]));
        upperPercent_[i]->setText(ui::pictured(r.UpperRateLimit[i], "###.000%"));
    }
}

// Shared by the "Main Menu" button and the exit question. The input form is reset and both forms
// are hidden before the menu is shown, so neither remains beside it.
void StratifiedResultsForm::returnToMainMenu() {
    auto& input = ui::forms::get<frmAttrStrat>();
    input.resetForMainMenu();
    ui::forms::hide(input);
    ui::forms::hide(*this);
    shell::forms::ShowMainMenu();
}

void StratifiedResultsForm::Command2_Click() {
    returnToMainMenu();
}

// The question receives cancel directly, and this method does not set it itself. Only a true
// answer from ExitConfirmation leads to the menu; otherwise nothing more is done here.
void StratifiedResultsForm::Form_QueryUnload(bool& cancel) {
    if (shell::forms::ExitConfirmation(cancel)) {
        returnToMainMenu();
    }
}

void StratifiedResultsForm::Command1_Click() {
    shell::forms::EndProgram();
}

void StratifiedResultsForm::cmdHELP_Click() {
    shell::forms::UserGuideHelp();
}

frmOutStratAppr::frmOutStratAppr()
    : StratifiedResultsForm(QStringLiteral(
          "Windows TOLVANE\nStatistical Software\nStratified Attribute  Appraisal")) {}

// Nothing on the input form is changed first, so it returns as the user left it.
void frmOutStratAppr::Command4_Click() {
    ui::forms::show<frmAttrStrat>();
}

frmOutAttrStrat::frmOutAttrStrat()
    : StratifiedResultsForm(
          QStringLiteral("Windows TOLVANE\nStatistical Software\nStratified Attribute Appraisal")) {
}

// The two controls are looked up by object name among the children of the input form. A name that
// is not found gives null and the step is skipped, so renaming either control there would leave it
// visible without any error.
void frmOutAttrStrat::Command4_Click() {
    auto& input = ui::forms::get<frmAttrStrat>();
    if (auto* label = input.findChild<QWidget*>(QStringLiteral("Label4"))) {
        label->hide();
    }
    if (auto* button = input.findChild<QWidget*>(QStringLiteral("Command7"))) {
        button->hide();
    }
    // Shown only after both are hidden, so the user does not see them disappear.
    ui::forms::show(input);
}

} // namespace tolvane::appraisal::attribute::forms
