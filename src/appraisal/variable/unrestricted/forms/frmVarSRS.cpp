#include "appraisal/variable/unrestricted/forms/frmVarSRS.h"

#include "appraisal/variable/unrestricted/forms/frmOutVarSRS.h"
#include "appraisal/variable/unrestricted/forms/unrestricted_run_dialogs.h"
#include "appraisal/variable/unrestricted/unrestricted_run.h"
#include "datasources/forms/frmAccess.h"
#include "datasources/forms/frmExcel.h"
#include "datasources/forms/frmInputFile.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/colors.h"
#include "platform/ui/control_events.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/key_filter.h"
#include "platform/ui/message_box.h"
#include "platform/ui/number_text.h"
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

using datasources::forms::frmAccess;
using datasources::forms::frmExcel;
using datasources::forms::frmInputFile;
using state::DataFormatCode;
using ui::placeControl;

TOLVANE_REGISTER_FORM(frmVarSRS)
TOLVANE_REGISTER_DATA_SOURCE_CALLER(state::InputCallerCode::Unrestricted, frmVarSRS)

namespace {

QRadioButton* option(QWidget* frame, const char* name, const char* caption, const char* tip,
                     double top) {
    auto* button =
        placeControl<QRadioButton>(frame, name, QString::fromLatin1(caption), 240, top, 3600, 300);
    button->setToolTip(QString::fromLatin1(tip));
    return button;
}

} // namespace

frmVarSRS::frmVarSRS() {
    setObjectName(QStringLiteral("frmVarSRS"));
    setWindowTitle(QStringLiteral("Variable - Unrestricted (SRS)"));
    ui::resizeTwips(*this, 9600, 7800);

    placeControl<QLabel>(this, "Label1", QStringLiteral("Name of Audit/Review"), 240, 240, 2400,
                         285);
    txtauditname = placeControl<QLineEdit>(this, "txtauditname", 2760, 240, 6360, 315);
    txtauditname->setToolTip(QStringLiteral("Enter the title of this audit/review"));
    placeControl<QLabel>(this, "Label3", QStringLiteral("Universe Size"), 240, 720, 2400, 285);
    txtsize = placeControl<QLineEdit>(this, "txtsize", 2760, 720, 2160, 315);
    txtsize->setToolTip(QStringLiteral("Enter the size of the universe"));
    cmdOK = placeControl<QPushButton>(this, "cmdOK", QStringLiteral("Specify Input File"), 5400,
                                      660, 2400, 480);
    ui::setBackColor(*cmdOK, QColor(192, 255, 192));

    fradata = placeControl<QGroupBox>(this, "fradata", 240, 1320, 9120, 1560);
    fradata->setTitle(QStringLiteral("Data File Format"));
    fradata->setToolTip(QStringLiteral("Format of data file"));
    optexam = option(fradata, "optexam", "Examined Values", "Examined values only", 300);
    optaud = option(fradata, "optaud", "Audited Values", "Audited values only", 700);
    optdiff = option(fradata, "optdiff", "Difference Values", "Difference values only", 1100);
    optexamaud = option(fradata, "optexamaud", "Examined and Audited Values",
                        "Examined and audited values", 300);
    optexamdiff = option(fradata, "optexamdiff", "Examined and Difference Values",
                         "Examined and difference values", 700);
    optauddiff = option(fradata, "optauddiff", "Audited and Difference Values",
                        "Audited and difference values", 1100);
    for (QRadioButton* right : {optexamaud, optexamdiff, optauddiff}) {
        ui::setGeometryTwips(*right, 4800, ui::pixelsToTwips(right->y()), 4080, 300);
    }

    cmdHELP =
        placeControl<QPushButton>(this, "cmdHELP", QStringLiteral("HELP"), 240, 3120, 1800, 480);
    ui::setBackColor(*cmdHELP, ui::HelpButtonColor);
    Command6 = placeControl<QPushButton>(this, "Command6", QStringLiteral("Main Menu"), 240, 3840,
                                         1800, 480);
    ui::setBackColor(*Command6, ui::MainMenuButtonColor);
    Command5 =
        placeControl<QPushButton>(this, "Command5", QStringLiteral("EXIT"), 240, 4560, 1800, 480);
    ui::setBackColor(*Command5, ui::ExitButtonColor);

    const reports::forms::OutputToFrame outputTo = reports::forms::createOutputToFrame(*this);
    Frame1 = outputTo.frame;
    ui::setGeometryTwips(*Frame1, 2400, 3120, 4200, 1920);
    optScreen = outputTo.optScreen;
    optPrinter = outputTo.optPrinter;
    optDisk = outputTo.optDisk;
    optAll = outputTo.optAll;

    Label4 = placeControl<QLabel>(this, "Label4", 6960, 3120, 2400, 1200);
    ui::setBackColor(*Label4, ui::ContinueStepLabelColor);
    Label4->setVisible(false);
    Command7 = placeControl<QPushButton>(this, "Command7", QStringLiteral("CONTINUE"), 7200, 3480,
                                         1920, 480);
    Command7->setToolTip(QStringLiteral("Continuing processing"));
    Command7->setVisible(false);
    cmdread = placeControl<QPushButton>(this, "cmdread", QStringLiteral("READ FILE"), 7200, 4560,
                                        1920, 480);
    cmdread->setVisible(false);

    CommonDialog1 = new ui::CommonDialog(this, QStringLiteral("CommonDialog1"));
    CommonDialog2 = new ui::CommonDialog(this, QStringLiteral("CommonDialog2"));
    outputChoice_ =
        new reports::forms::OutputDeviceChoice(outputTo, *CommonDialog1, *CommonDialog2);

    ui::installKeyFilter(*txtauditname, ui::KeyFilterMode::AuditName);
    ui::installKeyFilter(*txtsize, ui::KeyFilterMode::Digits, [this](int& key) {
        if (txtsize->text().size() > 8 && key != 8) {
            ui::msgBox(QStringLiteral("The universe size must be less than one billion."));
            key = 0;
        }
    });
    ui::onLostFocus(*txtsize, [this] { txtsize_LostFocus(); });
    formatOptions_ = std::make_unique<DataFormatOptions>(std::array<QRadioButton*, 6>{
        optexam, optaud, optdiff, optexamaud, optexamdiff, optauddiff});
    formatOptions_->installAccessLock(
        [] { return ui::forms::get<frmInputFile>().optAccess->isChecked(); });

    connect(cmdOK, &QPushButton::clicked, this, &frmVarSRS::cmdOK_Click);
    connect(Command6, &QPushButton::clicked, this, &frmVarSRS::Command6_Click);
    connect(Command5, &QPushButton::clicked, this, &frmVarSRS::Command5_Click);
    connect(cmdHELP, &QPushButton::clicked, this, &frmVarSRS::cmdHELP_Click);
    connect(Command7, &QPushButton::clicked, this, &frmVarSRS::Command7_Click);
}

void frmVarSRS::Form_Load() {
    ui::setMousePointer(ui::MousePointer::Arrow);
    cmdOK->setVisible(true);
    fradata->setVisible(false);
    Frame1->setVisible(false);
    optexam->setChecked(true);
    outputChoice_->chooseScreenOnly();
    auto& state = state::programState().variable;
    state.DataFileChosen = false;
    state.SrsOutputShown = false;
}

void frmVarSRS::Form_QueryUnload(bool& cancel) {
    cancel = true; // the form is left through its buttons only
}

void frmVarSRS::txtsize_LostFocus() {
    ui::regroupWholeNumber(*txtsize);
}

void frmVarSRS::setDataFormatChoiceShown(bool shown) {
    fradata->setVisible(shown);
}

bool frmVarSRS::dataFormatChoiceShown() const {
    return fradata->isVisible();
}

void frmVarSRS::chooseDataFormat(std::optional<DataFormatCode> format) {
    formatOptions_->choose(format);
}

void frmVarSRS::showContinueStep() {
    Frame1->setVisible(true);
    Label4->setVisible(true);
    Command7->setVisible(true);
}

void frmVarSRS::showCallerForm() {
    ui::forms::show(*this);
}

std::optional<DataFormatCode> frmVarSRS::chosenDataFormat() const {
    return formatOptions_->chosen();
}

void frmVarSRS::cmdOK_Click() {
    state::programState().variable.InputFileCaller = state::InputCallerCode::Unrestricted;
    ui::forms::show(ui::forms::get<frmInputFile>());
    cmdOK->setVisible(false);
}

void frmVarSRS::resetForMainMenu() {
    txtauditname->clear();
    txtsize->clear();
    optexam->setChecked(true);
    outputChoice_->chooseScreenOnly();
    fradata->setVisible(false);
    Frame1->setVisible(false);
    Label4->setVisible(false);
    Command7->setVisible(false);
}

void frmVarSRS::Command6_Click() {
    // The text data file is read whole inside CONTINUE, so no input file stays open here.
    resetForMainMenu();
    cmdOK_Click();
    ui::forms::get<frmExcel>().resetLayoutChoices();
    ui::forms::hide(*this);
    if (state::programState().variable.SrsOutputShown) {
        ui::forms::hide(ui::forms::get<frmOutVarSRS>());
    }
    shell::forms::ShowMainMenu();
}

void frmVarSRS::Command5_Click() {
    shell::forms::EndProgram();
}

void frmVarSRS::cmdHELP_Click() {
    shell::forms::UserGuideHelp();
}

void frmVarSRS::Command7_Click() {
    auto& state = state::programState();
    auto& inputFile = ui::forms::get<frmInputFile>();

    UnrestrictedRequest request;
    request.inputs.dataFileChosen = state.variable.DataFileChosen;
    request.inputs.universeSizeText = txtsize->text().toStdString();
    request.inputs.device = outputChoice_->device();
    request.inputs.reportFileName = outputChoice_->reportFileName().toStdString();
    request.auditName = txtauditname->text().toStdString();
    request.format = chosenDataFormat().value_or(state.DataFormat);
    request.dataPath = inputFile.CommonDialog1->FileName.toStdString();
    if (inputFile.optDisk->isChecked()) {
        request.source = SampleSourceKind::TextFile;
    } else if (inputFile.optExcel->isChecked()) {
        request.source = SampleSourceKind::Workbook;
    } else if (inputFile.optAccess->isChecked()) {
        request.source = SampleSourceKind::Database;
        const auto& picker = ui::forms::get<frmAccess>();
        request.databaseTable = state.variable.AccessTableName;
        request.roles = {picker.Text1->text().toStdString(), picker.Text2->text().toStdString(),
                         picker.Text3->text().toStdString()};
    }

    if (auto check = checkUnrestrictedInputs(request.inputs); !check) {
        ui::msgBox(QString::fromStdString(check.error()));
        return;
    }
    ui::forms::hide(inputFile);
    ui::setMousePointer(ui::MousePointer::Hourglass);

    UnrestrictedRunFormDialogs dialogs(request.format);
    auto run = runUnrestrictedAppraisal(request, dialogs, &ui::currentPrinter(), state);
    if (!run) {
        ui::setMousePointer(ui::MousePointer::Arrow);
        if (request.source == SampleSourceKind::Workbook) {
            ui::forms::get<frmExcel>().resetLayoutChoices();
        }
        if (!run.error().empty()) {
            ui::msgBox(QString::fromStdString(run.error()));
        }
        return;
    }
    ui::forms::hide(*this);
    ui::forms::show(ui::forms::get<frmOutVarSRS>());
}

} // namespace tolvane::appraisal::variable::forms
