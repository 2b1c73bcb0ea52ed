#include "appraisal/variable/rhc_three_stage/forms/frmVarRHC3Stage.h"

#include "appraisal/variable/forms/text_layout_dialog.h"
#include "appraisal/variable/rhc_three_stage/forms/frmOutVarRHC3Stage.h"
#include "appraisal/variable/rhc_three_stage/rhc_three_stage_run.h"
#include "datasources/forms/frmAccessRHC23Stage.h"
#include "datasources/forms/frmExcelRHC23Stage.h"
#include "datasources/forms/frmInputFileRHC23Stage.h"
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

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tolvane::appraisal::variable::forms {

using datasources::forms::frmAccessRHC23Stage;
using datasources::forms::frmExcelRHC23Stage;
using datasources::forms::frmInputFileRHC23Stage;
using ui::placeControl;

TOLVANE_REGISTER_FORM(frmVarRHC3Stage)
TOLVANE_REGISTER_DATA_SOURCE_CALLER(state::InputCallerCode::RhcThreeStage, frmVarRHC3Stage)

namespace {

QString msg(const std::string& text) {
    return QString::fromStdString(text);
}

std::string text(const QLineEdit* box) {
    return box->text().toStdString();
}

// The dialogs CONTINUE asks on the way: the text file's columns and the workbook's layout.
class RunDialogs : public RHCThreeStageRunDialogs {
public:
    std::optional<datasources::ColumnDataLayout> askTextLayout() override {
        return askColumnDataLayout();
    }
    std::optional<RHCThreeStageExcelLayout> askExcelLayout() override {
        ui::setMousePointer(ui::MousePointer::Arrow);
        auto& d = ui::forms::get<frmExcelRHC23Stage>();
        ui::forms::showModal(d);
        ui::setMousePointer(ui::MousePointer::Hourglass);
        if (!d.accepted()) {
            return std::nullopt;
        }
        RHCThreeStageExcelLayout layout;
        layout.unitSheet = d.cboUnivSheet->currentText().toStdString();
        layout.unitCells = d.unitCells();
        layout.dataSheet = d.cboDataSheet->currentText().toStdString();
        layout.firstValueCell = text(d.txtTOP);
        layout.secondValueCell = text(d.txtBOTTOM);
        return layout;
    }
};

} // namespace

frmVarRHC3Stage::frmVarRHC3Stage() : DataFormatCaller(static_cast<ui::TolvaneForm&>(*this)) {
    setObjectName(QStringLiteral("frmVarRHC3Stage"));
    setWindowTitle(QStringLiteral("Variable - RHC Three-Stage"));
    ui::resizeTwips(*this, 9840, 7440);

    Label1 = placeControl<QLabel>(this, "Label1", QStringLiteral("Name of Audit/Review"), 240, 240,
                                  2400, 285);
    txtauditname = placeControl<QLineEdit>(this, "txtauditname", 2760, 240, 6600, 315);
    txtauditname->setToolTip(QStringLiteral("Enter the title of this audit/review"));
    Label5 = placeControl<QLabel>(this, "Label5",
                                  QStringLiteral("Number of Primary Units in the Sample"), 240, 840,
                                  3480, 285);
    txtPrimary = placeControl<QLineEdit>(this, "txtPrimary", 3840, 840, 720, 315);
    txtPrimary->setToolTip(QStringLiteral("Number of primary units in the universe"));
    Label2 = placeControl<QLabel>(this, "Label2", 5040, 600, 3240, 840);
    ui::setBackColor(*Label2, QColor(192, 255, 192));
    cmdspecify = placeControl<QPushButton>(
        this, "cmdspecify", QStringLiteral("Specify Input Information"), 5280, 780, 2760, 480);

    createDataFormatChoice(
        240, 1560, [] { return ui::forms::get<frmInputFileRHC23Stage>().optAccess->isChecked(); });

    cmdHELP =
        placeControl<QPushButton>(this, "cmdHELP", QStringLiteral("HELP"), 240, 4200, 1800, 480);
    ui::setBackColor(*cmdHELP, ui::HelpButtonColor);
    Command6 = placeControl<QPushButton>(this, "Command6", QStringLiteral("Main Menu"), 240, 5040,
                                         1800, 480);
    ui::setBackColor(*Command6, QColor(192, 255, 255));
    Command5 =
        placeControl<QPushButton>(this, "Command5", QStringLiteral("EXIT"), 240, 5880, 1800, 480);
    ui::setBackColor(*Command5, ui::ExitButtonColor);

    const reports::forms::OutputToFrame outputTo = reports::forms::createOutputToFrame(*this);
    Frame1 = outputTo.frame;
    ui::setGeometryTwips(*Frame1, 2400, 4200, 4320, 2160);
    optScreen = outputTo.optScreen;
    optPrinter = outputTo.optPrinter;
    optDisk = outputTo.optDisk;
    optAll = outputTo.optAll;

    Label4 = placeControl<QLabel>(this, "Label4", 7080, 4440, 2400, 1200);
    ui::setBackColor(*Label4, ui::ContinueStepLabelColor);
    Command7 = placeControl<QPushButton>(this, "Command7", QStringLiteral("CONTINUE"), 7320, 4800,
                                         1920, 480);
    Command7->setToolTip(QStringLiteral("Continue processing"));

    CommonDialog1 = new ui::CommonDialog(this, QStringLiteral("CommonDialog1"));
    CommonDialog2 = new ui::CommonDialog(this, QStringLiteral("CommonDialog2"));
    outputChoice_ =
        new reports::forms::OutputDeviceChoice(outputTo, *CommonDialog1, *CommonDialog2);

    ui::installKeyFilter(*txtauditname, ui::KeyFilterMode::AuditName);
    ui::installKeyFilter(*txtPrimary, ui::KeyFilterMode::None, [this](int& key) {
        if (txtPrimary->text().size() > 1 && key != 8) {
            ui::msgBox(QString::fromLatin1(kRHCPrimaryCountAtMost50));
            key = 0;
        }
    });

    connect(cmdspecify, &QPushButton::clicked, this, &frmVarRHC3Stage::cmdspecify_Click);
    connect(Command5, &QPushButton::clicked, this, &frmVarRHC3Stage::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &frmVarRHC3Stage::Command6_Click);
    connect(Command7, &QPushButton::clicked, this, &frmVarRHC3Stage::Command7_Click);
    connect(cmdHELP, &QPushButton::clicked, this, &frmVarRHC3Stage::cmdHELP_Click);
}

void frmVarRHC3Stage::Form_Load() {
    for (QWidget* w : std::initializer_list<QWidget*>{Frame1, Label4, Command7}) {
        w->setVisible(false);
    }
    optexam->setChecked(true);
    outputChoice_->chooseScreenOnly();
}

void frmVarRHC3Stage::Form_QueryUnload(bool& cancel) {
    cancel = true; // the close box does nothing; the form is left through its buttons
}

void frmVarRHC3Stage::showContinueStep() {
    for (QWidget* w : std::initializer_list<QWidget*>{fradata, Frame1, Label4, Command7}) {
        w->setVisible(true);
    }
}

std::optional<state::ValueKind> frmVarRHC3Stage::singleColumnKind() const {
    if (optaud->isChecked()) {
        return state::ValueKind::Audited;
    }
    if (optdiff->isChecked()) {
        return state::ValueKind::Difference;
    }
    if (optexam->isChecked()) {
        return state::ValueKind::Examined;
    }
    return std::nullopt;
}

void frmVarRHC3Stage::showContinueOnly() {
    Label2->setVisible(false);
    cmdspecify->setVisible(false);
}

void frmVarRHC3Stage::cmdspecify_Click() {
    if (const auto failed = checkRHCPrimaryCount(text(txtPrimary))) {
        ui::msgBox(msg(failed->message));
        if (failed->emptyBox) {
            txtPrimary->clear();
        }
        txtPrimary->setFocus();
        return;
    }
    auto& state = state::programState();
    state.InputCaller = state::InputCallerCode::RhcThreeStage;
    // Every naming of the input starts with no file chosen, so that a choice made for an earlier
    // run cannot pass this one.
    state.rhc.DataFileChosen = false;
    state.rhc.UniverseFileChosen = false;
    ui::forms::show(ui::forms::get<frmInputFileRHC23Stage>());
}

void frmVarRHC3Stage::returnToMainMenu(bool clearPicker) {
    txtauditname->clear();
    txtPrimary->clear();
    optexam->setChecked(true);
    outputChoice_->chooseScreenOnly();
    for (QWidget* w : std::initializer_list<QWidget*>{Label2, cmdspecify, fradata}) {
        w->setVisible(true);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{Frame1, Label4, Command7}) {
        w->setVisible(false);
    }
    if (clearPicker) {
        ui::forms::get<frmInputFileRHC23Stage>().optAccess->setChecked(false);
        if (auto* picker = ui::forms::loadedInstance(QStringLiteral("frmAccessRHC23Stage"))) {
            auto& p = static_cast<frmAccessRHC23Stage&>(*picker);
            for (QLineEdit* box : {p.txtexam, p.txtaud, p.txtdiff}) {
                box->clear();
            }
        }
    }
    if (auto* results = ui::forms::loadedInstance(QStringLiteral("frmOutVarRHC3Stage"))) {
        ui::forms::hide(*results);
    }
    ui::forms::hide(*this);
    shell::forms::ShowMainMenu();
}

void frmVarRHC3Stage::Command6_Click() {
    returnToMainMenu(true);
}

void frmVarRHC3Stage::Command5_Click() {
    shell::forms::EndProgram();
}

void frmVarRHC3Stage::cmdHELP_Click() {
    shell::forms::UserGuideHelp();
}

void frmVarRHC3Stage::Command7_Click() {
    auto& state = state::programState();
    auto& info = ui::forms::get<frmInputFileRHC23Stage>();

    RHCThreeStageRequest request;
    request.auditName = text(txtauditname);
    request.primaryCountText = text(txtPrimary);
    request.format = chosenDataFormat().value_or(state.DataFormat);
    request.device = outputChoice_->device();
    request.reportFileName = outputChoice_->reportFileName().toStdString();
    request.dataFileChosen = state.rhc.DataFileChosen;
    request.unitFileChosen = state.rhc.UniverseFileChosen;
    request.dataPath = info.CommonDialog1->FileName.toStdString();
    request.unitPath = info.CommonDialog2->FileName.toStdString();
    if (info.optExcel->isChecked()) {
        request.source = SampleSourceKind::Workbook;
    } else if (info.optAccess->isChecked()) {
        request.source = SampleSourceKind::Database;
        const auto& p = ui::forms::get<frmAccessRHC23Stage>();
        request.dataTable = state.rhc.DataTableName;
        request.unitTable = state.rhc.UniverseTableName;
        request.unitFields = p.unitFieldNames();
        request.roles = {text(p.txtexam), text(p.txtaud), text(p.txtdiff)};
    }

    ui::setMousePointer(ui::MousePointer::Hourglass);
    RunDialogs dialogs;
    auto run = runRHCThreeStageAppraisal(request, dialogs, &ui::currentPrinter(), state);
    if (!run) {
        if (!run.error().empty()) {
            ui::msgBox(msg(run.error()));
        }
        ui::setMousePointer(ui::MousePointer::Arrow);
        return;
    }
    ui::setMousePointer(ui::MousePointer::Arrow);
    ui::forms::hide(*this);
    ui::forms::show(ui::forms::get<frmOutVarRHC3Stage>());
}

} // namespace tolvane::appraisal::variable::forms
