#include "appraisal/attribute/forms/rhc_attribute_results_form.h"

#include "appraisal/attribute/forms/attribute_form_controls.h"
#include "appraisal/attribute/forms/rhc_attribute_input_form.h"
#include "appraisal/forms/results_form_controls.h"
#include "platform/format/thousands_separator.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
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

namespace {

QString grouped(std::int64_t value) {
    return QString::fromStdString(platform::ThousandsSeparatorFormat(value));
}

} // namespace

RhcAttributeResultsForm::RhcAttributeResultsForm(const RhcResultsDesign& design) : design_(design) {
    setWindowTitle(design_.caption);
    ui::resizeTwips(*this, 11400, 7200);

    appraisal::forms::ResultsHeadingDesign heading;
    heading.title = QStringLiteral("Windows TOLVANE\nStatistical Software\n") + design_.title;
    const appraisal::forms::ResultsHeading top =
        appraisal::forms::createResultsHeading(*this, heading);
    txtdate = top.txtdate;
    txttime = top.txttime;
    txtauditname = top.txtauditname;

    const QString leader = QStringLiteral(" - - - -");
    const auto row = [&](const char* label, const QString& caption, const char* box, double top) {
        ui::placeControl<QLabel>(this, QString::fromLatin1(label), caption + leader, 240, top, 6600,
                                 285);
        return resultBox(this, QString::fromLatin1(box), Qt::AlignRight, 6960, top, 1935);
    };
    txtPUuniv = row("Label5", QStringLiteral("Primary Units in Universe"), "txtPUuniv", 1500);
    txtPUsample = row("Label6", QStringLiteral("Primary Units in Sample"), "txtPUsample", 1860);
    txtSUuniv =
        row("Label7", QStringLiteral("Secondary Units in Universe for Sampled Primary Units"),
            "txtSUuniv", 2220);
    txtSUsample = row("Label8", design_.secondarySampleCaption, "txtSUsample", 2580);
    ui::placeControl<QLabel>(this, QStringLiteral("Label9"),
                             QStringLiteral("Characteristic of Interest"), 240, 3000, 4800, 285);
    txtNumberProjected = row("Label10", QStringLiteral("Projected Quantity in Universe"),
                             "txtNumberProjected", 3360);
    txtstderror = row("Label11", QStringLiteral("Standard Error"), "txtstderror", 3720);

    auto* limitsHeading =
        ui::placeControl<QLabel>(this, QStringLiteral("Label12"),
                                 QStringLiteral("CONFIDENCE INTERVALS"), 240, 4200, 4800, 330);
    QFont bold = limitsHeading->font();
    bold.setBold(true);
    limitsHeading->setFont(bold);
    const double columnLeft[3] = {2880, 5040, 7200};
    const char* levelNames[3] = {"Label13", "Label14", "Label15"};
    const char* levelCaptions[3] = {"80% Confidence Level", "90% Confidence Level",
                                    "95% Confidence Level"};
    const char* levels[3] = {"80", "90", "95"};
    ui::placeControl<QLabel>(this, QStringLiteral("Label16"), QStringLiteral("Lower Limit"), 240,
                             4920, 2520, 285);
    ui::placeControl<QLabel>(this, QStringLiteral("Label17"), QStringLiteral("Upper Limit"), 240,
                             5400, 2520, 285);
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

    const ResultButtons buttons = createResultButtons(this, 6240);
    Command2 = buttons.Command2;
    buttons.cmdHELP->setToolTip(QStringLiteral("Show the help screen"));
    connect(buttons.cmdHELP, &QPushButton::clicked, this, &RhcAttributeResultsForm::cmdHELP_Click);
    connect(buttons.Command1, &QPushButton::clicked, this,
            &RhcAttributeResultsForm::Command1_Click);
    connect(buttons.Command4, &QPushButton::clicked, this,
            &RhcAttributeResultsForm::Command4_Click);
    connect(buttons.Command2, &QPushButton::clicked, this,
            &RhcAttributeResultsForm::Command2_Click);

    ui::guardReadOnlyBoxes({txtauditname, txtdate, txttime, txtPUuniv, txtPUsample, txtSUuniv,
                            txtSUsample, txtNumberProjected, txtstderror, lower[0], lower[1],
                            lower[2], upper[0], upper[1], upper[2]},
                           *Command2);
}

void RhcAttributeResultsForm::Form_Activate() {
    RhcAttributeInputForm& input = inputForm();
    if (design_.activationHidesInput && input.isVisible()) {
        ui::forms::hide(input);
    }
    const state::AttributeResultsState& r = state::programState().attribute;
    ui::showDateAndTime(*txtdate, *txttime);
    txtauditname->setText(input.txtauditname->text());
    const QString two = QStringLiteral("  ");
    txtPUsample->setText(QString::number(r.PUSampleCount) + two);
    txtPUuniv->setText(grouped(r.PUUniverseCount) + two);
    txtSUsample->setText(grouped(r.SUSampleCount) + two);
    txtSUuniv->setText(grouped(r.RHCSUUniverseCount) + two);
    txtNumberProjected->setText(grouped(r.ProjectedQuantity) + two);
    txtstderror->setText(grouped(stats::roundHalfEven(r.OverallStdError)) + two);
    for (std::size_t i = 0; i < 3; ++i) {
        lower[i]->setText(grouped(r.LowerQuantity[i]));
        upper[i]->setText(grouped(r.UpperQuantity[i]));
    }
}

void RhcAttributeResultsForm::Command4_Click() {
    RhcAttributeInputForm& input = inputForm();
    input.hideContinue();
    ui::forms::show(input);
}

void RhcAttributeResultsForm::returnToMainMenu() {
    RhcAttributeInputForm& input = inputForm();
    input.resetForMainMenu();
    ui::forms::hide(input);
    ui::forms::hide(*this);
    shell::forms::ShowMainMenu();
}

void RhcAttributeResultsForm::Command2_Click() {
    returnToMainMenu();
}

void RhcAttributeResultsForm::Form_QueryUnload(bool& cancel) {
    if (shell::forms::ExitConfirmation(cancel)) {
        returnToMainMenu();
    }
}

void RhcAttributeResultsForm::Command1_Click() {
    shell::forms::EndProgram();
}

void RhcAttributeResultsForm::cmdHELP_Click() {
    shell::forms::UserGuideHelp();
}

} // namespace tolvane::appraisal::attribute::forms
