/*
 * Lays out and fills the results screen that the RHC attribute appraisals share. The constructor
 * places the boxes and keeps their pointers, with texts that vary by appraisal taken from the
 * design. Each activation then copies the figures from the program-wide record, so a run must have
 * stored them before the form is shown. The derived form supplies its input form through
 * inputForm(), which gives the audit name here and is where "Previous Screen" and "Main Menu" do
 * their work.
 */
#include "appraisal/attribute/forms/rhc_attribute_results_form.h"

#include "appraisal/attribute/forms/rhc_attribute_input_form.h"
#include "appraisal/forms/results_form_controls.h"
#include "platform/format/thousands_separator.h"
#include "platform/format/whole_figure.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/read_only_box_guard.h"
#include "platform/ui/run_date_time.h"
#include "state/program_state.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tolvane::appraisal::attribute::forms {

namespace {

// Thousands are separated, so 1234567 reads 1,234,567.
QString grouped(std::int64_t value) {
    return QString::fromStdString(platform::ThousandsSeparatorFormat(value));
}

} // namespace

// The base class takes its caption from the parameter because design_ is not yet built when the
// base constructor runs. inputForm() is pure virtual at this level and must not be called from
// here; work that needs the input form belongs in Form_Activate.
RhcAttributeResultsForm::RhcAttributeResultsForm(const RhcResultsDesign& design)
    : AttributeResultsForm(design.caption, 11400, 7200), design_(design) {
    appraisal::forms::ResultsHeadingDesign heading;
    heading.title = QStringLiteral("Windows TOLVANE\nStatistical Software\n") + design_.title;
    const appraisal::forms::ResultsHeading top =
        appraisal::forms::createResultsHeading(*this, heading);
    txtdate = top.txtdate;
    txttime = top.txttime;
    txtauditname = top.txtauditname;

    const ResultRows rows(this, QStringLiteral(" - - - -"), 6600, 6960);
    txtPUuniv =
        rows.add("Label5", QStringLiteral("Primary Units in Universe"), "txtPUuniv", 1500).box;
    txtPUsample =
        rows.add("Label6", QStringLiteral("Primary Units in Sample"), "txtPUsample", 1860).box;
    txtSUuniv =
        rows.add("Label7", QStringLiteral("Secondary Units in Universe for Sampled Primary Units"),
                 "txtSUuniv", 2220)
            .box;
    txtSUsample = rows.add("Label8", design_.secondarySampleCaption, "txtSUsample", 2580).box;
    ui::placeControl<QLabel>(this, QStringLiteral("Label9"),
                             QStringLiteral("Characteristic of Interest"), 240, 3000, 4800, 285);
    txtNumberProjected = rows.add("Label10", QStringLiteral("Projected Quantity in Universe"),
                                  "txtNumberProjected", 3360)
                             .box;
    txtstderror = rows.add("Label11", QStringLiteral("Standard Error"), "txtstderror", 3720).box;

    createLimitsHeading(this, QStringLiteral("Label12"), QStringLiteral("CONFIDENCE INTERVALS"),
                        4200, 330, 0);
    // The three levels stand 2160 apart under captions 2040 wide, which leaves a gap of 120. The
    // row labels end at 240 + 2520 = 2760, just before the first column.
    const double columnLeft[3] = {2880, 5040, 7200};
    const char* levelNames[3] = {"Label13", "Label14", "Label15"};
    const char* levelCaptions[3] = {"80% Confidence Level", "90% Confidence Level",
                                    "95% Confidence Level"};
    const char* levels[3] = {"80", "90", "95"};
    ui::placeControl<QLabel>(this, QStringLiteral("Label16"), QStringLiteral("Lower Limit"), 240,
                             4920, 2520, 285);
    ui::placeControl<QLabel>(this, QStringLiteral("Label17"), QStringLiteral("Upper Limit"), 240,
                             5400, 2520, 285);
    // One index ties a level together: i = 1 places "90% Confidence Level" at 5040 with txtlwr90
    // and txtupr90 below it.
    for (int i = 0; i < 3; ++i) {
        ui::placeControl<QLabel>(this, QString::fromLatin1(levelNames[i]),
                                 QString::fromLatin1(levelCaptions[i]), columnLeft[i], 4560, 2040,
                                 285);
        lower[static_cast<std::size_t>(i)] =
            resultBox(this, QStringLiteral("txtlwr") + QString::fromLatin1(levels[i]),
                      Qt::AlignCenter, columnLeft[i], 4920, 1695);
        upper[static_cast<std::size_t>(i)] =
            resultBox(this, QStringLiteral("txtupr") + QString::fromLatin1(levels[i]),
                      Qt::AlignCenter, columnLeft[i], 5400, 1695);
    }

    Command2 = createButtons(6240, true).Command2;

    // Comes last because it needs every box and Command2 to exist. A box added to the form has to
    // be added to this list too.
    ui::guardReadOnlyBoxes({txtauditname, txtdate, txttime, txtPUuniv, txtPUsample, txtSUuniv,
                            txtSUsample, txtNumberProjected, txtstderror, lower[0], lower[1],
                            lower[2], upper[0], upper[1], upper[2]},
                           *Command2);
}

void RhcAttributeResultsForm::Form_Activate() {
    RhcAttributeInputForm& input = inputForm();
    // Activation can happen repeatedly, so an input form that is already hidden is left alone.
    // Hiding keeps its controls, and the audit name is still read from it below.
    if (design_.activationHidesInput && input.isVisible()) {
        ui::forms::hide(input);
    }
    const state::AttributeResultsState& r = state::programState().attribute;
    ui::showDateAndTime(*txtdate, *txttime);
    txtauditname->setText(input.txtauditname->text());
    // The trailing blanks are for the single figures only; the limits go into centred boxes, where
    // blanks would push them off centre.
    const QString two = QStringLiteral("  ");
    txtPUsample->setText(QString::number(r.PUSampleCount) + two);
    txtPUuniv->setText(grouped(r.PUUniverseCount) + two);
    txtSUsample->setText(grouped(r.SUSampleCount) + two);
    txtSUuniv->setText(grouped(r.RHCSUUniverseCount) + two);
    // The projected quantity and its limits rounded as the report prints them (halves away
    // from zero), so that each shows one way.
    txtNumberProjected->setText(grouped(platform::wholeFigure(r.ProjectedFigure)) + two);
    txtstderror->setText(grouped(platform::wholeFigure(r.OverallStdError)) + two);
    // The record keeps its limits in the order of the boxes: 80, 90, then 95 percent.
    for (std::size_t i = 0; i < 3; ++i) {
        lower[i]->setText(grouped(platform::wholeFigure(r.LowerQuantityFigure[i])));
        upper[i]->setText(grouped(platform::wholeFigure(r.UpperQuantityFigure[i])));
    }
}

// CONTINUE is taken away before the input form appears, so the user has to read a unit file again
// before another run.
void RhcAttributeResultsForm::Command4_Click() {
    RhcAttributeInputForm& input = inputForm();
    input.hideContinue();
    ui::forms::show(input);
}

// The argument is ignored: the return is the same with or without the exit question. The input
// form is reset first, so that it is back at its first stage by the time the menu shows.
void RhcAttributeResultsForm::returnToMainMenu(bool /*afterExitQuestion*/) {
    RhcAttributeInputForm& input = inputForm();
    input.resetForMainMenu();
    showMainMenuFrom(input, *this);
}

} // namespace tolvane::appraisal::attribute::forms
