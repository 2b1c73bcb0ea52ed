#include "datasources/forms/frmExcelStratInfo.h"

#include "datasources/forms/excel_value_labels.h"
#include "datasources/forms/frmInputFile2Stage.h"
#include "datasources/forms/frmInputFilePostStrat.h"
#include "datasources/forms/frmInputFileStrat.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/colors.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "platform/workbook/workbook.h"
#include "shell/forms/end_program.h"
#include "shell/forms/user_guide_help.h"
#include "state/program_state.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tolvane::datasources::forms {

using state::InputCallerCode;
using ui::placeControl;

TOLVANE_REGISTER_FORM(frmExcelStratInfo)

namespace {

QLabel* wrapped(QWidget* parent, const char* name, const QString& caption, double left, double top,
                double width, double height) {
    auto* label = placeControl<QLabel>(parent, name, caption, left, top, width, height);
    label->setWordWrap(true);
    return label;
}

} // namespace

frmExcelStratInfo::frmExcelStratInfo() {
    setObjectName(QStringLiteral("frmExcelStratInfo"));
    setWindowTitle(QStringLiteral("Excel Information - Stratified Variable Appraisal"));
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    ui::resizeTwips(*this, 8160, 7200);

    lblFileName =
        placeControl<QLabel>(this, "lblFileName", QStringLiteral("File Name"), 240, 240, 1200, 285);
    txtFileName = placeControl<QLineEdit>(this, "txtFileName", 1560, 240, 6360, 315);
    Label2 = wrapped(this, "Label2",
                     QStringLiteral("         The boxes below refer to the spreadsheet          "
                                    "         containing the universe sizes and sample sizes."),
                     1200, 720, 5760, 480);
    Label3 = placeControl<QLabel>(this, "Label3", QStringLiteral("Select the spreadsheet"), 240,
                                  1320, 2400, 285);
    cboUnivSheet = placeControl<QComboBox>(this, "cboUnivSheet", 240, 1680, 2400, 315);
    cboUnivSheet->setEditable(true);
    Label4 = wrapped(this, "Label4", {}, 2880, 1320, 3000, 480);
    txtuniv = placeControl<QLineEdit>(this, "txtuniv", 2880, 1860, 1200, 315);
    Label5 = wrapped(this, "Label5", {}, 5400, 1320, 2640, 480);
    txtsample = placeControl<QLineEdit>(this, "txtsample", 5400, 1860, 1200, 315);

    Label6 = wrapped(this, "Label6",
                     QStringLiteral("  The boxes below refer to the spreadsheet containing the "
                                    "sample data."),
                     1200, 2640, 5760, 480);
    Label7 = placeControl<QLabel>(this, "Label7", QStringLiteral("Select the spreadsheet"), 240,
                                  3240, 2400, 285);
    cboDataSheet = placeControl<QComboBox>(this, "cboDataSheet", 240, 3600, 2400, 315);
    cboDataSheet->setEditable(true);
    lblTOP = wrapped(this, "lblTOP", {}, 2880, 3240, 2400, 720);
    ui::setBackColor(*lblTOP, QColor(255, 255, 192));
    txtTOP = placeControl<QLineEdit>(this, "txtTOP", 2880, 4080, 1200, 315);
    lblBOTTOM = wrapped(this, "lblBOTTOM", {}, 5400, 3240, 2400, 720);
    ui::setBackColor(*lblBOTTOM, QColor(255, 255, 192));
    txtBOTTOM = placeControl<QLineEdit>(this, "txtBOTTOM", 5400, 4080, 1200, 315);

    cmdOK = placeControl<QPushButton>(this, "cmdOK", QStringLiteral("OK"), 960, 5880, 1680, 480);
    ui::setBackColor(*cmdOK, QColor(192, 255, 255));
    Command2 =
        placeControl<QPushButton>(this, "Command2", QStringLiteral("HELP"), 3240, 5880, 1680, 480);
    ui::setBackColor(*Command2, ui::HelpButtonColor);
    cmdExit =
        placeControl<QPushButton>(this, "cmdExit", QStringLiteral("EXIT"), 5520, 5880, 1680, 480);
    ui::setBackColor(*cmdExit, ui::ExitButtonColor);

    connect(cmdOK, &QPushButton::clicked, this, &frmExcelStratInfo::cmdOK_Click);
    connect(Command2, &QPushButton::clicked, this, &frmExcelStratInfo::Command2_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmExcelStratInfo::cmdExit_Click);
}

void frmExcelStratInfo::Form_Activate() {
    accepted_ = false;
    ui::setMousePointer(ui::MousePointer::Arrow);
    const auto& state = state::programState();
    const QString universeOfStratum = QStringLiteral(
        " Enter the cell location for the universe   size of the first stratum; e.g., A1");
    const QString sampleOfStratum = QStringLiteral(
        " Enter the cell location for the sample      size of the first stratum;  e.g., B1");
    switch (state.InputCaller) {
    case InputCallerCode::Stratified:
        setWindowTitle(QStringLiteral("Excel Information - Stratified Variable Appraisal"));
        Label4->setText(universeOfStratum);
        Label5->setText(sampleOfStratum);
        txtFileName->setText(ui::forms::get<frmInputFileStrat>().CommonDialog1->FileName);
        break;
    case InputCallerCode::Poststratified:
        setWindowTitle(QStringLiteral("Excel Information - Poststratified Variable Appraisal"));
        Label4->setText(universeOfStratum);
        Label5->setText(sampleOfStratum);
        txtFileName->setText(ui::forms::get<frmInputFilePostStrat>().CommonDialog1->FileName);
        break;
    case InputCallerCode::TwoStage:
        setWindowTitle(
            QStringLiteral("Excel Information - Two-Stage Unrestricted Variable Appraisal"));
        Label4->setText(QStringLiteral(" Enter the cell location for the universe   size of the "
                                       "first primary unit; e.g., A1"));
        Label5->setText(QStringLiteral(" Enter the cell location for the sample      size of the "
                                       "first primary unit;  e.g., B1"));
        txtFileName->setText(ui::forms::get<frmInputFile2Stage>().CommonDialog1->FileName);
        break;
    default:
        break;
    }
    cboUnivSheet->clear();
    cboDataSheet->clear();
    for (QLineEdit* box : {txtuniv, txtsample, txtTOP, txtBOTTOM}) {
        box->clear();
    }
    // A workbook that cannot be opened leaves both sheet lists empty.
    if (auto workbook = platform::workbook::openWorkbook(txtFileName->text().toStdString())) {
        for (const auto& name : (*workbook)->sheetNames()) {
            cboUnivSheet->addItem(QString::fromStdString(name));
            cboDataSheet->addItem(QString::fromStdString(name));
        }
    }
    cboUnivSheet->setCurrentIndex(-1);
    cboDataSheet->setCurrentIndex(-1);
    setExcelValueLabels(*lblTOP, *lblBOTTOM, *txtBOTTOM, state.DataFormat);
}

void frmExcelStratInfo::cmdOK_Click() {
    accepted_ = true;
    ui::forms::hide(*this);
}

void frmExcelStratInfo::Command2_Click() {
    shell::forms::UserGuideHelp();
}

void frmExcelStratInfo::cmdExit_Click() {
    shell::forms::EndProgram();
}

} // namespace tolvane::datasources::forms
