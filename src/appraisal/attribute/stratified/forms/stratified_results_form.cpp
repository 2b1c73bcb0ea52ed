/*
 * Builds the stratified results window and fills it from the program-wide attribute record. The
 * constructor creates the boxes once and keeps their pointers; Form_Activate then writes text into
 * them, so no figure is held by the form itself. The quantity limits are the exception to plain
 * display, as they are worked out here from the universe size and the rate limits. Leaving goes
 * through the input form, which is either reset for the main menu or shown again.
 */
#include "appraisal/attribute/stratified/forms/stratified_results_form.h"

#include "appraisal/attribute/count_text.h"
#include "appraisal/attribute/stratified/forms/frmAttrStrat.h"
#include "platform/format/number_picture.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/number_text.h"
#include "platform/ui/read_only_box_guard.h"
#include "platform/ui/run_date_time.h"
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

StratifiedResultsForm::StratifiedResultsForm(const QString& method)
    : AttributeResultsForm(QStringLiteral("Stratified Attribute Appraisal Output"), 9600, 7560) {
    setProperty("HelpContextID", 210);
    createHeading(method, 6000, true);

    const ResultRows rows(this, QStringLiteral(" - - - - - - - - - - - - - - - -"));
    txtstrata = rows.add("Label5", QStringLiteral("Number of Strata"), "txtstrata", 1800).box;
    txtUnivSize = rows.add("Label6", QStringLiteral("Universe Size"), "txtUnivSize", 2160).box;
    txtSampSize = rows.add("Label7", QStringLiteral("Sample Size"), "txtSampSize", 2520).box;
    // A subheading without a box, so it is placed directly and not through rows. The two rows
    // below it belong to it and are indented by the blanks that start their captions.
    ui::placeControl<QLabel>(this, QStringLiteral("Label8"),
                             QStringLiteral("Characteristic of Interest"), 240, 2940, 4800, 285);
    txtNumberProjected = rows.add("Label10", QStringLiteral("   Projected Quantity in Universe"),
                                  "txtNumberProjected", 3300)
                             .box;
    txtPercent = rows.add("Label11", QStringLiteral("   Percent"), "txtPercent", 3660).box;

    createLimitsHeading(this, QStringLiteral("Label12"), QStringLiteral("Confidence Limits"), 4080,
                        330, 2);
    const ConfidenceLimitBoxes limits =
        createConfidenceLimitBoxes(this, 4440, {4800, 5160, 5640, 6000});
    // In each of the four arrays the index is the confidence level: 0 for 80, 1 for 90 and 2 for
    // 95 percent, the same order as in the stored rate limits.
    lowerQuantity_ = limits.lowerQuantity;
    lowerPercent_ = limits.lowerPercent;
    upperQuantity_ = limits.upperQuantity;
    upperPercent_ = limits.upperPercent;

    const ResultButtons buttons = createButtons(6600, false);

    // The pointers are read at the moment of this call, so it has to follow the rows, the limit
    // boxes and the buttons that set them. The list is kept by hand: a box added to the form must
    // be added here too.
    ui::guardReadOnlyBoxes(
        {txtdate,           txttime,           txtauditname,      txtFileName,
         txtstrata,         txtUnivSize,       txtSampSize,       txtNumberProjected,
         txtPercent,        lowerQuantity_[0], lowerQuantity_[1], lowerQuantity_[2],
         lowerPercent_[0],  lowerPercent_[1],  lowerPercent_[2],  upperQuantity_[0],
         upperQuantity_[1], upperQuantity_[2], upperPercent_[0],  upperPercent_[1],
         upperPercent_[2]},
        *buttons.Command2);
}

// Overwrites every figure from the record, so a new appraisal shows up the next time the form is
// activated. Only rate limits are stored; each quantity limit is the universe size times its rate
// limit, rounded by count. With a universe of 10,000 and a lower rate limit of 0.0123, the lower
// quantity is 123.
void StratifiedResultsForm::Form_Activate() {
    // The labels are those stored with the figures, so they always belong to the same run.
    const state::AttributeResultsState& r = state::programState().attribute;
    showInputFileName({QString::fromStdString(r.StratifiedDataFileRead),
                       QString::fromStdString(r.StratifiedDataFileSaved)});
    ui::showDateAndTime(*txtdate, *txttime);
    txtauditname->setText(QString::fromStdString(r.StratifiedAuditName));
    txtstrata->setText(QString::fromStdString(r.StratifiedStrataText) + QStringLiteral("  "));
    txtUnivSize->setText(count(r.FrameSize) + QStringLiteral("  "));
    txtSampSize->setText(count(static_cast<double>(r.SampleSize)) + QStringLiteral("  "));
    txtNumberProjected->setText(count(static_cast<double>(r.ProjectedQuantity)) +
                                QStringLiteral("  "));
    // The rate is a fraction of 1 and is passed unscaled; turning it into a percentage is left to
    // the percent sign in the picture.
    txtPercent->setText(ui::pictured(r.OverallRate, "##0.000%"));
    for (int i = 0; i < 3; ++i) {
        lowerQuantity_[i]->setText(count(r.FrameSize * r.LowerRateLimit[i]));
        // Only the 80 and 90 percent lower limits use the picture with a fixed digit before the
        // point. By the usual meaning of these pictures, a rate of 0.005 reads 0.500% there, but
        // .500% in the 95 percent lower limit and in the upper limits.
        lowerPercent_[i]->setText(
            ui::pictured(r.LowerRateLimit[i], i < 2 ? "##0.000%" : "###.000%"));
    }
    for (int i = 0; i < 3; ++i) {
        upperQuantity_[i]->setText(count(r.FrameSize * r.UpperRateLimit[i]));
        upperPercent_[i]->setText(ui::pictured(r.UpperRateLimit[i], "###.000%"));
    }
}

// The parameter is ignored, so both ways of leaving do the same. The input form is reset before
// the menu is shown.
void StratifiedResultsForm::returnToMainMenu(bool /*afterExitQuestion*/) {
    auto& input = ui::forms::get<frmAttrStrat>();
    input.resetForMainMenu();
    showMainMenuFrom(input, *this);
}

frmOutStratAppr::frmOutStratAppr()
    : StratifiedResultsForm(QStringLiteral("Stratified Attribute  Appraisal")) {}

// Unlike returnToMainMenu, this resets nothing before going back.
void frmOutStratAppr::Command4_Click() {
    ui::forms::show<frmAttrStrat>();
}

frmOutAttrStrat::frmOutAttrStrat()
    : StratifiedResultsForm(QStringLiteral("Stratified Attribute Appraisal")) {}

// The controls are looked up by object name, so renaming them in the input form would silently
// leave them visible; a failed lookup gives null and is skipped. They are hidden before the form
// is shown, and nothing here makes them visible again.
void frmOutAttrStrat::Command4_Click() {
    auto& input = ui::forms::get<frmAttrStrat>();
    if (auto* label = input.findChild<QWidget*>(QStringLiteral("Label4"))) {
        label->hide();
    }
    if (auto* button = input.findChild<QWidget*>(QStringLiteral("Command7"))) {
        button->hide();
    }
    ui::forms::show(input);
}

} // namespace tolvane::appraisal::attribute::forms
