#include "appraisal/variable/stratified/forms/frmVarStrat.h"

#include "appraisal/variable/stratified/forms/frmOutVarStrat.h"
#include "appraisal/variable/stratified/forms/stratified_run_dialogs.h"
#include "appraisal/variable/stratified/stratified_run.h"
#include "datasources/forms/frmAccessStrat.h"
#include "datasources/forms/frmInputFileStrat.h"
#include "platform/format/number_picture.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/colors.h"
#include "platform/ui/control_events.h"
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

using datasources::forms::frmAccessStrat;
using datasources::forms::frmInputFileStrat;
using state::DataFormatCode;
using ui::placeControl;

TOLVANE_REGISTER_FORM(frmVarStrat)
TOLVANE_REGISTER_DATA_SOURCE_CALLER(state::InputCallerCode::Stratified, frmVarStrat)

namespace {

QRadioButton* option(QWidget* frame, const char* name, const char* caption, const char* tip,
                     double left, double top, double width) {
    auto* button = placeControl<QRadioButton>(frame, name, QString::fromLatin1(caption), left, top,
                                              width, 300);
    button->setToolTip(QString::fromLatin1(tip));
    return button;
}

QString msg(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

frmVarStrat::frmVarStrat() : DataFormatCaller(static_cast<ui::TolvaneForm&>(*this)) {
    setObjectName(QStringLiteral("frmVarStrat"));
    setWindowTitle(QStringLiteral("Variable - Stratified Appraisal"));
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
        240, 1440, [] { return ui::forms::get<frmInputFileStrat>().optAccess->isChecked(); });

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
    ui::setBackColor(*Command6, QColor(192, 255, 255));
    Command5 =
        placeControl<QPushButton>(this, "Command5", QStringLiteral("EXIT"), 240, 5760, 1800, 480);
    ui::setBackColor(*Command5, ui::ExitButtonColor);

    const reports::forms::OutputToFrame outputTo = reports::forms::createOutputToFrame(*this);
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

    ui::installKeyFilter(*txtauditname, ui::KeyFilterMode::AuditName);
    ui::installKeyFilter(*txtstrata, ui::KeyFilterMode::Digits, [this](int& key) {
        // A key the digit filter discarded counts as no Backspace either.
        if (txtstrata->text().size() > 1 && key != 8) {
            ui::msgBox(QString::fromLatin1(kStrataAtMostFifty));
            key = 0;
        }
    });
    ui::onLostFocus(*txtstrata, [this] { txtstrata_LostFocus(); });

    connect(Command1, &QPushButton::clicked, this, &frmVarStrat::Command1_Click);
    connect(Command5, &QPushButton::clicked, this, &frmVarStrat::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &frmVarStrat::Command6_Click);
    connect(Command7, &QPushButton::clicked, this, &frmVarStrat::Command7_Click);
    connect(cmdHELP, &QPushButton::clicked, this, &frmVarStrat::cmdHELP_Click);
}

void frmVarStrat::Form_Load() {
    for (QWidget* w :
         std::initializer_list<QWidget*>{fradata, fraoutform, Frame1, Label4, Command7}) {
        w->setVisible(false);
    }
    optexam->setChecked(true);
    optcomplete->setChecked(true);
    outputChoice_->chooseScreenOnly();
    auto& state = state::programState();
    state.variable.DataFileChosen = false;
    state.InputCaller = state::InputCallerCode::Stratified;
}

void frmVarStrat::Form_QueryUnload(bool& cancel) {
    cancel = true; // the close box does nothing; the form is left through its buttons
}

void frmVarStrat::txtstrata_LostFocus() {
    if (txtstrata->text().isEmpty()) {
        return;
    }
    const double value = txtstrata->text().remove(QLatin1Char(',')).toDouble();
    if (value > kMaxStrata) {
        ui::msgBox(QString::fromLatin1(kStrataAtMostFifty));
        txtstrata->setFocus();
        return;
    }
    txtstrata->setText(QString::fromStdString(platform::formatNumber(value, "###,###,##0")));
}

void frmVarStrat::showContinueStep() {
    for (QWidget* w :
         std::initializer_list<QWidget*>{Frame1, Label4, Command7, fradata, fraoutform}) {
        w->setVisible(true);
    }
}

void frmVarStrat::Command1_Click() {
    if (txtstrata->text().isEmpty()) {
        ui::msgBox(QString::fromLatin1(kEnterNumberOfStrata));
        txtstrata->setFocus();
        return;
    }
    auto& state = state::programState();
    state.stratified.StrataCount = txtstrata->text().remove(QLatin1Char(',')).toLong();
    if (state.stratified.StrataCount < kMinStrata) {
        ui::msgBox(QString::fromLatin1(kStrataAtLeastTwo));
        return;
    }
    Command1->setVisible(false);
    ui::forms::show(ui::forms::get<frmInputFileStrat>());
}

void frmVarStrat::chooseScreenOnly() {
    outputChoice_->chooseScreenOnly();
}

void frmVarStrat::resetForMainMenu() {
    txtauditname->clear();
    txtstrata->clear();
    Command1->setVisible(true);
    for (QWidget* w :
         std::initializer_list<QWidget*>{fradata, fraoutform, Label4, Command7, Frame1}) {
        w->setVisible(false);
    }
    optexam->setChecked(true);
    optcomplete->setChecked(true);
    outputChoice_->chooseScreenOnly();
}

void frmVarStrat::Command6_Click() {
    // The data files are read whole inside CONTINUE, so no input file stays open here.
    resetForMainMenu();
    if (auto* info = ui::forms::loadedInstance(QStringLiteral("frmInputFileStrat"))) {
        ui::forms::unload(*info);
    }
    if (auto* results = ui::forms::loadedInstance(QStringLiteral("frmOutVarStrat"))) {
        ui::forms::hide(*results);
    }
    ui::forms::hide(*this);
    shell::forms::ShowMainMenu();
}

void frmVarStrat::Command5_Click() {
    shell::forms::EndProgram();
}

void frmVarStrat::cmdHELP_Click() {
    shell::forms::UserGuideHelp();
}

void frmVarStrat::Command7_Click() {
    auto& state = state::programState();
    auto& info = ui::forms::get<frmInputFileStrat>();

    StratifiedRequest request;
    request.strataText = txtstrata->text().remove(QLatin1Char(',')).toStdString();
    request.auditName = txtauditname->text().toStdString();
    request.format = chosenDataFormat().value_or(state.DataFormat);
    request.extent = optsummary->isChecked() ? ReportExtent::Summary : ReportExtent::Complete;
    request.device = outputChoice_->device();
    request.reportFileName = outputChoice_->reportFileName().toStdString();
    request.dataFileChosen = state.variable.DataFileChosen;
    request.universeFileChosen = state.stratified.UniverseFileChosen;
    request.dataPath = info.CommonDialog1->FileName.toStdString();
    if (info.optAccess->isChecked()) {
        request.source = SampleSourceKind::Database;
        const auto& picker = ui::forms::get<frmAccessStrat>();
        request.dataTable = state.stratified.DataTableName;
        request.universeTable = state.stratified.UniverseTableName;
        request.roles = {picker.Text1->text().toStdString(), picker.Text2->text().toStdString(),
                         picker.Text3->text().toStdString()};
        request.universeField = picker.Text4->text().toStdString();
        request.sampleField = picker.Text5->text().toStdString();
    } else if (info.optExcel->isChecked()) {
        request.source = SampleSourceKind::Workbook;
    } else {
        request.source = SampleSourceKind::TextFile;
    }

    ui::setMousePointer(ui::MousePointer::Hourglass);
    StratifiedRunFormDialogs dialogs;
    auto run = runStratifiedAppraisal(request, dialogs, &ui::currentPrinter(), state);
    ui::setMousePointer(ui::MousePointer::Arrow);
    if (!run) {
        if (run.error() == kMustSpecifyInputFile || run.error() == kMustSpecifyUniverseFile) {
            Command1->setVisible(true);
        }
        if (!run.error().empty()) {
            ui::msgBox(msg(run.error()));
        }
        return;
    }
    ui::forms::hide(*this);
    ui::forms::show(ui::forms::get<frmOutVarStrat>());
}

} // namespace tolvane::appraisal::variable::forms
