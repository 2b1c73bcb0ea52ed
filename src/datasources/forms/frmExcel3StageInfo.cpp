#include "datasources/forms/frmExcel3StageInfo.h"

#include "datasources/forms/excel_value_labels.h"
#include "datasources/forms/frmInputFile3Stage.h"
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

#include <array>
#include <string>

namespace tolvane::datasources::forms {

using ui::placeControl;

TOLVANE_REGISTER_FORM(frmExcel3StageInfo)

namespace {

QLabel* wrapped(QWidget* parent, const char* name, const QString& caption, double left, double top,
                double width, double height) {
    auto* label = placeControl<QLabel>(parent, name, caption, left, top, width, height);
    label->setWordWrap(true);
    return label;
}

struct UnitGroup {
    QComboBox* sheet;
    std::array<QLineEdit*, 3> cells;
};

// One group of the dialog: its heading, the sheet list and three labelled cell boxes.
UnitGroup unitGroup(QWidget* form, double top, const char* headingName, const QString& heading,
                    const char* sheetLabel, const char* sheet, std::array<const char*, 3> labels,
                    std::array<QString, 3> captions, std::array<const char*, 3> boxes) {
    wrapped(form, headingName, heading, 120, top, 2400, 480);
    placeControl<QLabel>(form, sheetLabel, QStringLiteral("Select the spreadsheet"), 120, top + 600,
                         2400, 285);
    UnitGroup g{};
    g.sheet = placeControl<QComboBox>(form, sheet, 120, top + 900, 2400, 315);
    g.sheet->setEditable(true);
    for (std::size_t i = 0; i < 3; ++i) {
        const double left = 2760 + 2640 * static_cast<double>(i);
        wrapped(form, labels[i], captions[i], left, top, 2520, 735);
        g.cells[i] = placeControl<QLineEdit>(form, boxes[i], left, top + 900, 1200, 315);
    }
    return g;
}

} // namespace

frmExcel3StageInfo::frmExcel3StageInfo() {
    setObjectName(QStringLiteral("frmExcel3StageInfo"));
    setWindowTitle(QStringLiteral("Excel Information - Three-Stage Variable Appraisal"));
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    ui::resizeTwips(*this, 10800, 6960);

    lblFileName =
        placeControl<QLabel>(this, "lblFileName", QStringLiteral("File Name"), 120, 180, 1200, 285);
    txtFileName = placeControl<QLineEdit>(this, "txtFileName", 1440, 120, 8760, 315);

    const UnitGroup pu = unitGroup(
        this, 600, "Label2", QStringLiteral(" Spreadsheet for the          primary units"),
        "Label3", "cboPUsheet", {"Label4", "Label5", "Label1"},
        {QStringLiteral(
             " Enter the cell location for the first          primary unit ID; e.g., A1"),
         QStringLiteral(" Enter the cell location for the number     of secondary units in the "
                        "universe for     the first primary unit;  e.g., B1"),
         QStringLiteral(" Enter the cell location for the number     of secondary units in the "
                        "sample for       the first primary unit;  e.g., C1")},
        {"txtPUid", "txtPUuniv", "txtPUsample"});
    const UnitGroup su = unitGroup(
        this, 2160, "Label8", QStringLiteral(" Spreadsheet for the        secondary units"),
        "Label9", "cboSUsheet", {"Label10", "Label11", "Label12"},
        {QStringLiteral(" Enter the cell location for the first          secondary unit ID; e.g., "
                        "A1"),
         QStringLiteral(" Enter the cell location for the number     of third-stage units in the "
                        "universe for     the first secondary unit;  e.g., B1"),
         QStringLiteral(" Enter the cell location for the number     of third-stage units in the "
                        "sample for       the first secondary unit;  e.g., C1")},
        {"txtSUid", "txtSUuniv", "txtSUsample"});
    cboPUsheet = pu.sheet;
    txtPUid = pu.cells[0];
    txtPUuniv = pu.cells[1];
    txtPUsample = pu.cells[2];
    cboSUsheet = su.sheet;
    txtSUid = su.cells[0];
    txtSUuniv = su.cells[1];
    txtSUsample = su.cells[2];

    wrapped(this, "Label6", QStringLiteral(" Spreadsheet for the          sample data"), 120, 3720,
            2400, 480);
    placeControl<QLabel>(this, "Label7", QStringLiteral("Select the spreadsheet"), 120, 4320, 2400,
                         285);
    cboDataSheet = placeControl<QComboBox>(this, "cboDataSheet", 120, 4620, 2400, 315);
    cboDataSheet->setEditable(true);
    lblTOP = wrapped(this, "lblTOP",
                     QStringLiteral(" Enter the cell location for the first   examined value; "
                                    "e.g., A1"),
                     2760, 3720, 2520, 735);
    ui::setBackColor(*lblTOP, QColor(255, 255, 192));
    txtTOP = placeControl<QLineEdit>(this, "txtTOP", 2760, 4620, 1200, 315);
    lblBOTTOM = wrapped(this, "lblBOTTOM",
                        QStringLiteral(" Enter the cell location for the first   audited value; "
                                       "e.g., B1"),
                        5400, 3720, 2520, 735);
    ui::setBackColor(*lblBOTTOM, QColor(255, 255, 192));
    txtBOTTOM = placeControl<QLineEdit>(this, "txtBOTTOM", 5400, 4620, 1200, 315);

    cmdOK = placeControl<QPushButton>(this, "cmdOK", QStringLiteral("OK"), 1440, 5640, 1680, 480);
    ui::setBackColor(*cmdOK, QColor(192, 255, 255));
    Command2 =
        placeControl<QPushButton>(this, "Command2", QStringLiteral("HELP"), 4200, 5640, 1680, 480);
    ui::setBackColor(*Command2, ui::HelpButtonColor);
    cmdExit =
        placeControl<QPushButton>(this, "cmdExit", QStringLiteral("EXIT"), 6960, 5640, 1680, 480);
    ui::setBackColor(*cmdExit, ui::ExitButtonColor);

    connect(cmdOK, &QPushButton::clicked, this, &frmExcel3StageInfo::cmdOK_Click);
    connect(Command2, &QPushButton::clicked, this, &frmExcel3StageInfo::Command2_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmExcel3StageInfo::cmdExit_Click);
}

void frmExcel3StageInfo::Form_Activate() {
    accepted_ = false;
    ui::setMousePointer(ui::MousePointer::Arrow);
    const auto& state = state::programState();
    if (state.InputCaller == state::InputCallerCode::ThreeStage) {
        txtFileName->setText(ui::forms::get<frmInputFile3Stage>().CommonDialog1->FileName);
    }
    for (QComboBox* sheet : {cboPUsheet, cboSUsheet, cboDataSheet}) {
        sheet->clear();
    }
    for (QLineEdit* box :
         {txtPUid, txtPUuniv, txtPUsample, txtSUid, txtSUuniv, txtSUsample, txtTOP, txtBOTTOM}) {
        box->clear();
    }
    // A workbook that cannot be opened leaves the three sheet lists empty.
    if (auto workbook = platform::workbook::openWorkbook(txtFileName->text().toStdString())) {
        for (const auto& name : (*workbook)->sheetNames()) {
            for (QComboBox* sheet : {cboPUsheet, cboSUsheet, cboDataSheet}) {
                sheet->addItem(QString::fromStdString(name));
            }
        }
    }
    for (QComboBox* sheet : {cboPUsheet, cboSUsheet, cboDataSheet}) {
        sheet->setCurrentIndex(-1);
    }
    setExcelValueLabels(*lblTOP, *lblBOTTOM, *txtBOTTOM, state.DataFormat);
}

void frmExcel3StageInfo::cmdOK_Click() {
    accepted_ = true;
    ui::forms::hide(*this);
}

void frmExcel3StageInfo::Command2_Click() {
    shell::forms::UserGuideHelp();
}

void frmExcel3StageInfo::cmdExit_Click() {
    shell::forms::EndProgram();
}

} // namespace tolvane::datasources::forms
