/*
 * Runs the appraisal from the audit name, the chosen output device and the figures standing in the
 * input form. CONTINUE takes those figures as text, turns them into numbers, calculates, checks
 * the report's destinations, writes the report, stores the results and opens the results form.
 * Each step that can fail shows its message and ends the run there. The results are stored last,
 * so a refused run leaves those of the previous one untouched, and the results form depends on
 * them being in the program state before it is shown.
 */
#include "appraisal/variable/unknown_universe/forms/frmUnknownUniv.h"

#include "appraisal/variable/forms/variable_results_controls.h"
#include "appraisal/variable/unknown_universe/forms/frmInputUnknownUniv.h"
#include "appraisal/variable/unknown_universe/forms/frmOutUnknownUniv.h"
#include "appraisal/variable/unknown_universe/unknown_universe_report.h"
#include "platform/ui/colors.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/message_box.h"
#include "platform/ui/printer.h"
#include "reports/forms/output_device_choice.h"
#include "reports/report_writer.h"
#include "shell/forms/end_program.h"
#include "shell/forms/show_main_menu.h"
#include "state/program_state.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tolvane::appraisal::variable::forms {

using ui::placeControl;

TOLVANE_REGISTER_FORM(frmUnknownUniv)

namespace {

const QColor kGrey(224, 224, 224);

// The values are matched to the fields by position: universe size, sample size, mean and standard
// deviation of the first sample, then sample size, mean and standard deviation of the second. All
// are text, so two swapped entries would still compile and would feed the wrong figure to the
// calculation.
UnknownUniverseTexts figuresOf(const frmInputUnknownUniv& input) {
    const auto text = [](const QLineEdit* box) { return box->text().toStdString(); };
    return {text(input.txtpopuniv),   text(input.txtpopsmpl), text(input.txtpopmean),
            text(input.txtpopstddev), text(input.txtvarsmpl), text(input.txtvarmean),
            text(input.txtvarstddev)};
}

} // namespace

frmUnknownUniv::frmUnknownUniv() {
    setObjectName(QStringLiteral("frmUnknownUniv"));
    setWindowTitle(QStringLiteral("Variable Appraisal with Unknown Universe Size"));
    ui::resizeTwips(*this, 9000, 6600);

    auto* comment =
        placeControl<QLabel>(this, "Label3", QStringLiteral(" COMMENT"), 3600, 120, 1800, 300);
    ui::setBackColor(*comment, QColor(255, 192, 255));
    ui::placeCaption(
        this, QStringLiteral("Label2"),
        QStringLiteral("This program calculates the overall precision when the population size "
                       "is unknown for a variable projection.       A variable appraisal should "
                       "be run for each of the samples prior to executing this program.  This "
                       "program will ask for the mean and standard deviation from each of the "
                       "two sample appraisals."),
        480, 480, 8040, 1320);

    placeControl<QLabel>(this, "Label1", QStringLiteral("Name of Audit/Review"), 480, 2040, 2400,
                         315);
    txtauditname = placeControl<QLineEdit>(this, "txtauditname", 3000, 2040, 5520, 315);
    txtauditname->setToolTip(QStringLiteral("Enter the title of this audit/review"));

    // The band is made before the button because Qt stacks later siblings on top; the other way
    // round it would cover the button. It spans 2880 to 6120 across and the button 3120 to 5880,
    // which leaves a coloured edge of 240 on either side.
    auto* band = placeControl<QLabel>(this, "Label4", 2880, 2640, 3240, 840);
    ui::setBackColor(*band, QColor(192, 255, 192));
    Command1 = placeControl<QPushButton>(
        this, "Command1", QStringLiteral("Specify Input Information"), 3120, 2820, 2760, 480);
    ui::setBackColor(*Command1, kGrey);

    cmdHELP =
        placeControl<QPushButton>(this, "cmdHELP", QStringLiteral("HELP"), 360, 3840, 1800, 480);
    ui::setBackColor(*cmdHELP, ui::HelpButtonColor);
    Command3 = placeControl<QPushButton>(this, "Command3", QStringLiteral("Main Menu"), 360, 4500,
                                         1800, 480);
    ui::setBackColor(*Command3, ui::MainMenuButtonColor);
    Command2 =
        placeControl<QPushButton>(this, "Command2", QStringLiteral("EXIT"), 360, 5160, 1800, 480);
    ui::setBackColor(*Command2, ui::ExitButtonColor);

    const reports::forms::OutputToFrame outputTo = reports::forms::createOutputToFrame(
        *this, screenLastOutputDesign(QStringLiteral("Frame1")));
    Frame1 = takeOutputOptions(outputTo);
    ui::setGeometryTwips(*Frame1, 2520, 3720, 3600, 1920);

    // Also a coloured band, and so also created before the button it surrounds, with an edge of
    // 240 on all four sides.
    Label6 = placeControl<QLabel>(this, "Label6", 6480, 4200, 2160, 960);
    ui::setBackColor(*Label6, QColor(255, 255, 0));
    Command4 = placeControl<QPushButton>(this, "Command4", QStringLiteral("CONTINUE"), 6720, 4440,
                                         1680, 480);
    Command4->setToolTip(QStringLiteral("Continue processing"));
    ui::setBackColor(*Command4, kGrey);

    CommonDialog1 = new ui::CommonDialog(this, QStringLiteral("CommonDialog1"));
    CommonDialog2 = new ui::CommonDialog(this, QStringLiteral("CommonDialog2"));
    outputChoice_ =
        new reports::forms::OutputDeviceChoice(outputTo, *CommonDialog1, *CommonDialog2);
    // The name is read from the box each time it is asked for, so an audit name typed after the
    // form was built is the one used.
    outputChoice_->setReportName([this] { return txtauditname->text(); });

    connect(Command1, &QPushButton::clicked, this, &frmUnknownUniv::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmUnknownUniv::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frmUnknownUniv::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &frmUnknownUniv::Command4_Click);
    connect(cmdHELP, &QPushButton::clicked, this, &frmUnknownUniv::cmdHELP_Click);
}

void frmUnknownUniv::Form_Activate() {
    // Each return to the form starts from "Screen Only"; a choice made afterwards is the one
    // CONTINUE uses, since returning from the output dialogs is no new activation.
    outputChoice_->chooseScreenOnly();
    txtauditname->setFocus();
}

void frmUnknownUniv::Command1_Click() {
    ui::forms::hide(*this);
    auto& input = ui::forms::get<frmInputUnknownUniv>();
    ui::forms::show(input);
    // Starts the user at the first figure, whichever box had the focus when the input form was
    // last left.
    input.txtpopuniv->setFocus();
    Label6->setVisible(true);
    Command4->setVisible(true);
}

void frmUnknownUniv::Command2_Click() {
    shell::forms::EndProgram();
}

// Clears the entries without hiding or showing a form, because the results form calls this and
// then makes the move to the main menu itself.
void frmUnknownUniv::resetForMainMenu() {
    outputChoice_->chooseScreenOnly();
    txtauditname->clear();
    ui::forms::get<frmInputUnknownUniv>().clearFigures();
}

// The output choice is not reset here; Form_Activate puts it back to the screen when the form is
// next activated.
void frmUnknownUniv::Command3_Click() {
    txtauditname->clear();
    ui::forms::get<frmInputUnknownUniv>().clearFigures();
    ui::forms::hide(*this);
    shell::forms::ShowMainMenu();
}

void frmUnknownUniv::Command4_Click() {
    state::ProgramState& program = state::programState();
    reports::setReportFont(ui::currentPrinter());
    // The device goes into the program state at once and stays there even when a later step
    // refuses the run; only the results wait for success.
    program.OutputDevice = outputChoice_->device();

    const auto fail = [](const std::string& message) {
        ui::msgBox(QString::fromStdString(message));
    };
    // One copy of the texts serves the whole run: it is what gets calculated and what is saved for
    // the results form, so the two cannot differ.
    const UnknownUniverseTexts figures = figuresOf(ui::forms::get<frmInputUnknownUniv>());
    // The figures are checked again here because the input form can be left without pressing OK,
    // or never opened at all, in which case the boxes may be empty.
    const auto inputs = readUnknownUniverseInputs(figures);
    if (!inputs) {
        fail(inputs.error());
        return;
    }
    const auto appraisal = appraiseUnknownUniverse(*inputs);
    if (!appraisal) {
        fail(appraisal.error());
        return;
    }
    UnknownUniverseReportRequest request;
    request.device = program.OutputDevice;
    request.auditName = txtauditname->text().toStdString();
    request.reportFileName = outputChoice_->reportFileName().toStdString();
    // The printer is passed whatever the device is; the device field tells the report where to go.
    request.printer = &ui::currentPrinter();
    // The destinations are checked before anything is stored, so that a report that cannot be
    // written leaves the results of the last complete run in place.
    if (Status ready = reports::checkReportRequest(unknownUniverseReportRequest(request)); !ready) {
        fail(ready.error());
        return;
    }
    // A failed write also returns before the store, so the results form would go on showing the
    // previous run.
    if (Status written = writeUnknownUniverseReport(request, *inputs, *appraisal); !written) {
        fail(written.error());
        return;
    }
    // The results, the audit name and the figure texts have to be stored together, since the
    // results form shows them side by side as one run.
    storeUnknownUniverseResults(*appraisal, program.unknownUniverse);
    program.unknownUniverse.RunAuditName = request.auditName;
    // The results form fills its boxes from these by index, so a change of order here needs the
    // same change there.
    program.unknownUniverse.RunFigureTexts = {figures.universe1, figures.sample1, figures.mean1,
                                              figures.stdDev1,   figures.sample2, figures.mean2,
                                              figures.stdDev2};
    // The results form reads the program state when it is activated, so it must not be shown
    // before the stores above.
    ui::forms::hide(*this);
    ui::forms::show(ui::forms::get<frmOutUnknownUniv>());
}

} // namespace tolvane::appraisal::variable::forms
