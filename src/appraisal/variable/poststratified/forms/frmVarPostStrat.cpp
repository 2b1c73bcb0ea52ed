#include "appraisal/variable/poststratified/forms/frmVarPostStrat.h"

#include "appraisal/variable/forms/group_source_request.h"
#include "appraisal/variable/poststratified/forms/frmOutVarPostStrat.h"
#include "appraisal/variable/poststratified/poststratified_run.h"
#include "appraisal/variable/stratified/forms/stratified_run_dialogs.h"
#include "datasources/forms/frmAccess.h"
#include "datasources/forms/frmInputFilePostStrat.h"
#include "datasources/forms/frmInputPostStratOK.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/colors.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/key_filter.h"
#include "platform/ui/message_box.h"
#include "platform/ui/printer.h"
#include "reports/forms/output_device_choice.h"
#include "shell/forms/end_program.h"
#include "shell/forms/show_main_menu.h"
#include "shell/forms/user_guide_help.h"
#include "state/program_state.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tolvane::appraisal::variable::forms {

using datasources::forms::frmInputFilePostStrat;
using state::DataFormatCode;
using ui::placeControl;

TOLVANE_REGISTER_FORM(frmVarPostStrat)
TOLVANE_REGISTER_DATA_SOURCE_CALLER(state::InputCallerCode::Poststratified, frmVarPostStrat)

namespace {

QRadioButton* option(QWidget* frame, const char* name, const char* caption, const char* tip,
                     double left, double top, double width) {
    auto* button = placeControl<QRadioButton>(frame, name, QString::fromLatin1(caption), left, top,
                                              width, 300);
    button->setToolTip(QString::fromLatin1(tip));
    return button;
}

reports::forms::OutputToFrameDesign outputDesign() {
    reports::forms::OutputToFrameDesign design;
    design.printerToolTip = QStringLiteral("Output to a printer and screen");
    design.textFileToolTip = QStringLiteral("Output to a text file and screen");
    design.allToolTip = QStringLiteral("Output to a text file, printer, and screen");
    return design;
}

datasources::forms::frmInputOK& poststratifiedSummary() {
    return ui::forms::get<datasources::forms::frmInputPostStratOK>();
}

} // namespace

frmVarPostStrat::frmVarPostStrat() : DataFormatCaller(static_cast<ui::TolvaneForm&>(*this)) {
    setObjectName(QStringLiteral("frmVarPostStrat"));
    setWindowTitle(QStringLiteral("Variable - Poststratified Appraisal"));
    ui::resizeTwips(*this, 9840, 7440);

    placeControl<QLabel>(this, "Label1", QStringLiteral("Name of Audit/Review"), 240, 240, 2400,
                         285);
    txtauditname = placeControl<QLineEdit>(this, "txtauditname", 2760, 240, 6600, 315);
    txtauditname->setToolTip(QStringLiteral("Enter the title of this audit/review"));
    placeControl<QLabel>(this, "Label3", QStringLiteral("Number of Strata"), 240, 840, 2400, 285);
    txtstrata = placeControl<QLineEdit>(this, "txtstrata", 2760, 840, 960, 315);
    txtstrata->setToolTip(QStringLiteral("Number of strata in the universe"));
    Command1 = placeControl<QPushButton>(this, "Command1", QStringLiteral("Specify Input File"),
                                         4320, 780, 2400, 480);
    ui::setBackColor(*Command1, QColor(192, 255, 192));

    createDataFormatChoice(
        240, 1440, [] { return ui::forms::get<frmInputFilePostStrat>().optAccess->isChecked(); });

    fraoutform = placeControl<QGroupBox>(this, "fraoutform", 6960, 1440, 2640, 2280);
    fraoutform->setTitle(QStringLiteral("Output"));
    fraoutform->setToolTip(QStringLiteral("Complete or summary output"));
    optcomplete = option(fraoutform, "optcomplete", "Complete", "Complete output", 240, 600, 2160);
    optsummary =
        option(fraoutform, "optsummary", "Summary", "Summary output only", 240, 1320, 2160);

    cmdHELP =
        placeControl<QPushButton>(this, "cmdHELP", QStringLiteral("HELP"), 240, 4080, 1800, 480);
    ui::setBackColor(*cmdHELP, ui::HelpButtonColor);
    Command6 = placeControl<QPushButton>(this, "Command6", QStringLiteral("Main Menu"), 240, 4920,
                                         1800, 480);
    ui::setBackColor(*Command6, ui::MainMenuButtonColor);
    Command5 =
        placeControl<QPushButton>(this, "Command5", QStringLiteral("EXIT"), 240, 5760, 1800, 480);
    ui::setBackColor(*Command5, ui::ExitButtonColor);

    const reports::forms::OutputToFrame outputTo =
        reports::forms::createOutputToFrame(*this, outputDesign());
    Frame1 = outputTo.frame;
    ui::setGeometryTwips(*Frame1, 2400, 4080, 4320, 2160);
    optScreen = outputTo.optScreen;
    optPrinter = outputTo.optPrinter;
    optDisk = outputTo.optDisk;
    optAll = outputTo.optAll;

    Label4 = placeControl<QLabel>(this, "Label4", 7080, 4320, 2400, 1200);
    ui::setBackColor(*Label4, ui::ContinueStepLabelColor);
    Command7 = placeControl<QPushButton>(this, "Command7", QStringLiteral("CONTINUE"), 7320, 4680,
                                         1920, 480);
    Command7->setToolTip(QStringLiteral("Continue processing"));

    CommonDialog1 = new ui::CommonDialog(this, QStringLiteral("CommonDialog1"));
    CommonDialog2 = new ui::CommonDialog(this, QStringLiteral("CommonDialog2"));
    outputChoice_ =
        new reports::forms::OutputDeviceChoice(outputTo, *CommonDialog1, *CommonDialog2);

    ui::installKeyFilter(*txtstrata, ui::KeyFilterMode::Digits, [this](int& key) {
        // A key the digit filter discarded counts as no Backspace either.
        if (txtstrata->text().size() > 2 && key != 8) {
            ui::msgBox(QString::fromLatin1(kPoststrataKeyLimit));
            key = 0;
        }
    });

    connect(Command1, &QPushButton::clicked, this, &frmVarPostStrat::Command1_Click);
    connect(Command5, &QPushButton::clicked, this, &frmVarPostStrat::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &frmVarPostStrat::Command6_Click);
    connect(Command7, &QPushButton::clicked, this, &frmVarPostStrat::Command7_Click);
    connect(cmdHELP, &QPushButton::clicked, this, &frmVarPostStrat::cmdHELP_Click);
}

void frmVarPostStrat::Form_Load() {
    for (QWidget* w :
         std::initializer_list<QWidget*>{fradata, fraoutform, Frame1, Label4, Command7}) {
        w->setVisible(false);
    }
    optexam->setChecked(true);
    optcomplete->setChecked(true);
    outputChoice_->chooseScreenOnly();
    auto& state = state::programState();
    state.variable.DataFileChosen = false;
    state.InputCaller = state::InputCallerCode::Poststratified;
}

void frmVarPostStrat::Form_Activate() {
    Command1->setVisible(true);
}

void frmVarPostStrat::Form_QueryUnload(bool& cancel) {
    cancel = true; // the close box does nothing; the form is left through its buttons
}

void frmVarPostStrat::showContinueStep() {
    for (QWidget* w :
         std::initializer_list<QWidget*>{Frame1, Label4, Command7, fradata, fraoutform}) {
        w->setVisible(true);
    }
}

void frmVarPostStrat::Command1_Click() {
    const std::string text = txtstrata->text().remove(QLatin1Char(',')).toStdString();
    const auto strata = parsePoststrataCount(text);
    if (!strata) {
        ui::msgBox(QString::fromStdString(strata.error()));
        if (strata.error() == kPoststrataAboveOne) {
            txtstrata->clear();
        }
        txtstrata->setFocus();
        return;
    }
    // The universe file is read for this many strata; CONTINUE compares it with the box again.
    state::programState().stratified.StrataCount = *strata;
    Command1->setVisible(false);
    ui::forms::show(ui::forms::get<frmInputFilePostStrat>());
}

void frmVarPostStrat::resetForMainMenu() {
    txtauditname->clear();
    txtstrata->clear();
    optexam->setChecked(true);
    outputChoice_->chooseScreenOnly();
    for (QWidget* w :
         std::initializer_list<QWidget*>{fradata, fraoutform, Frame1, Label4, Command7}) {
        w->setVisible(false);
    }
}

void frmVarPostStrat::Command6_Click() {
    // The data files are read whole inside CONTINUE, so no input file stays open here.
    resetForMainMenu();
    if (ui::forms::get<frmInputFilePostStrat>().optAccess->isChecked()) {
        ui::forms::get<datasources::forms::frmAccess>().clearChoices();
    }
    if (auto* results = ui::forms::loadedInstance(QStringLiteral("frmOutVarPostStrat"))) {
        ui::forms::hide(*results);
    }
    ui::forms::hide(*this);
    shell::forms::ShowMainMenu();
}

void frmVarPostStrat::Command5_Click() {
    shell::forms::EndProgram();
}

void frmVarPostStrat::cmdHELP_Click() {
    shell::forms::UserGuideHelp();
}

void frmVarPostStrat::Command7_Click() {
    auto& state = state::programState();
    auto& info = ui::forms::get<frmInputFilePostStrat>();

    PoststratifiedRequest request;
    request.strataText = txtstrata->text().remove(QLatin1Char(',')).toStdString();
    request.auditName = txtauditname->text().toStdString();
    request.extent = optsummary->isChecked() ? ReportExtent::Summary : ReportExtent::Complete;
    request.device = outputChoice_->device();
    request.reportFileName = outputChoice_->reportFileName().toStdString();
    request.dataFileChosen = state.variable.DataFileChosen;
    request.universeFileChosen = state.stratified.UniverseFileChosen;
    request.source = groupSourceRequest(info, chosenDataFormat().value_or(state.DataFormat));

    ui::setMousePointer(ui::MousePointer::Hourglass);
    StratifiedRunFormDialogs dialogs(&poststratifiedSummary);
    auto run = runPoststratifiedAppraisal(request, dialogs, &ui::currentPrinter(), state);
    ui::setMousePointer(ui::MousePointer::Arrow);
    if (!run) {
        if (run.error() == kPoststrataSpecifyInputFile ||
            run.error() == kPoststrataSpecifyUniverseFile) {
            Command1->setVisible(true);
        }
        if (!run.error().empty()) {
            ui::msgBox(QString::fromStdString(run.error()));
        }
        return;
    }
    ui::forms::hide(*this);
    ui::forms::show(ui::forms::get<frmOutVarPostStrat>());
}

} // namespace tolvane::appraisal::variable::forms
