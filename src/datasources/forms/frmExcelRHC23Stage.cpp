#include "datasources/forms/frmExcelRHC23Stage.h"

#include "datasources/forms/excel_value_labels.h"
#include "datasources/forms/frmInputFileRHC23Stage.h"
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

TOLVANE_REGISTER_FORM(frmExcelRHC23Stage)

namespace {

const QColor kLightGreen(192, 255, 192);
const QColor kLightYellow(255, 255, 192);

QLabel* wrapped(QWidget* parent, const char* name, const QString& caption, double left, double top,
                double width, double height) {
    auto* label = placeControl<QLabel>(parent, name, caption, left, top, width, height);
    label->setWordWrap(true);
    return label;
}

// The labels of the six unit boxes: design (and three-stage where it differs), two-stage.
const std::array<const char*, 6> kDesignLabels = {
    "            Unit ID",
    "Number of secondary       units (universe)",
    "Number of secondary        units (sample)",
    "            Size of unit",
    "Size of group containing          this primary unit",
    "Number of units in group"};
const std::array<const char*, 6> kTwoStageLabels = {
    " Primary unit ID",
    "Number of secondary       units (universe)",
    "Number of secondary        units (sample)",
    "            Size of unit",
    "Size of group containing          this primary unit",
    "Number of units in group"};
const std::array<const char*, 6> kThreeStageLabels = {
    "            Unit ID",
    "         Number of units                 (universe)",
    "         Number of units                 (sample)",
    "            Size of unit",
    "Size of group containing                this unit",
    "Number of units in group"};

} // namespace

frmExcelRHC23Stage::frmExcelRHC23Stage() {
    setObjectName(QStringLiteral("frmExcelRHC23Stage"));
    setWindowTitle(QStringLiteral("Excel Information - RHC 2-Stage Variable Appraisal"));
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    ui::resizeTwips(*this, 9960, 8520);

    lblFileName =
        placeControl<QLabel>(this, "lblFileName", QStringLiteral("File Name"), 120, 180, 1200, 285);
    txtFileName = placeControl<QLineEdit>(this, "txtFileName", 1440, 120, 8280, 315);

    Label2 = wrapped(this, "Label2", QStringLiteral("Spreadsheet for the primary unit file"), 120,
                     600, 2760, 495);
    ui::setBackColor(*Label2, kLightGreen);
    Label3 = placeControl<QLabel>(this, "Label3", QStringLiteral("Select the spreadsheet"), 120,
                                  1200, 2760, 285);
    cboUnivSheet = placeControl<QComboBox>(this, "cboUnivSheet", 120, 1500, 2760, 315);
    cboUnivSheet->setEditable(true);
    Label4 = wrapped(this, "Label4",
                     QStringLiteral(" Enter the cell location of each of the    six columns for "
                                    "the first primary unit;     e.g., A1, B1, C1, D1, E1, F1"),
                     120, 2040, 2760, 975);
    ui::setBackColor(*Label4, kLightYellow);

    const std::array<const char*, 6> labelNames = {"lbl1", "lbl2", "lbl3", "lbl4", "lbl5", "lbl6"};
    const std::array<const char*, 6> boxNames = {"Text1", "Text2", "Text3",
                                                 "Text4", "Text5", "Text6"};
    std::array<QLineEdit*, 6> boxes{};
    for (std::size_t i = 0; i < 6; ++i) {
        const double row = 600 + 600 * static_cast<double>(i);
        lbl[i] = wrapped(this, labelNames[i], QString::fromLatin1(kDesignLabels[i]), 3240, row,
                         3600, 495);
        boxes[i] = placeControl<QLineEdit>(this, boxNames[i], 7080, row + 60, 1440, 315);
    }
    Text1 = boxes[0];
    Text2 = boxes[1];
    Text3 = boxes[2];
    Text4 = boxes[3];
    Text5 = boxes[4];
    Text6 = boxes[5];

    Label6 = wrapped(this, "Label6", QStringLiteral(" Spreadsheet for the sample data"), 120, 4440,
                     2760, 495);
    ui::setBackColor(*Label6, kLightGreen);
    Label7 = placeControl<QLabel>(this, "Label7", QStringLiteral("Select the spreadsheet"), 120,
                                  5040, 2760, 285);
    cboDataSheet = placeControl<QComboBox>(this, "cboDataSheet", 120, 5340, 2760, 315);
    cboDataSheet->setEditable(true);
    lblTOP = wrapped(this, "lblTOP",
                     QStringLiteral(" Enter the cell location for the first   examined value; "
                                    "e.g., A1"),
                     3240, 4440, 3000, 735);
    ui::setBackColor(*lblTOP, kLightYellow);
    txtTOP = placeControl<QLineEdit>(this, "txtTOP", 3240, 5340, 1440, 315);
    lblBOTTOM = wrapped(this, "lblBOTTOM",
                        QStringLiteral(" Enter the cell location for the first   audited value; "
                                       "e.g., B1"),
                        6480, 4440, 3000, 735);
    ui::setBackColor(*lblBOTTOM, kLightYellow);
    txtBOTTOM = placeControl<QLineEdit>(this, "txtBOTTOM", 6480, 5340, 1440, 315);

    cmdOK = placeControl<QPushButton>(this, "cmdOK", QStringLiteral("OK"), 1440, 6600, 1680, 480);
    ui::setBackColor(*cmdOK, QColor(192, 255, 255));
    Command2 =
        placeControl<QPushButton>(this, "Command2", QStringLiteral("HELP"), 4080, 6600, 1680, 480);
    ui::setBackColor(*Command2, ui::HelpButtonColor);
    cmdExit =
        placeControl<QPushButton>(this, "cmdExit", QStringLiteral("EXIT"), 6720, 6600, 1680, 480);
    ui::setBackColor(*cmdExit, ui::ExitButtonColor);

    connect(cmdOK, &QPushButton::clicked, this, &frmExcelRHC23Stage::cmdOK_Click);
    connect(Command2, &QPushButton::clicked, this, &frmExcelRHC23Stage::Command2_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmExcelRHC23Stage::cmdExit_Click);
}

std::array<QLineEdit*, 6> frmExcelRHC23Stage::unitBoxes() const {
    return {Text1, Text2, Text3, Text4, Text5, Text6};
}

std::array<std::string, 6> frmExcelRHC23Stage::unitCells() const {
    std::array<std::string, 6> cells;
    const auto boxes = unitBoxes();
    for (std::size_t i = 0; i < 6; ++i) {
        cells[i] = boxes[i]->text().trimmed().toStdString();
    }
    return cells;
}

void frmExcelRHC23Stage::Form_Activate() {
    accepted_ = false;
    ui::setMousePointer(ui::MousePointer::Arrow);
    const auto& state = state::programState();
    const std::array<const char*, 6>* captions = nullptr;
    if (state.InputCaller == InputCallerCode::RhcTwoStage) {
        setWindowTitle(QStringLiteral("Excel Information - RHC 2-Stage Variable Appraisal"));
        Label2->setText(QStringLiteral("Spreadsheet for the primary unit file"));
        captions = &kTwoStageLabels;
    } else if (state.InputCaller == InputCallerCode::RhcThreeStage) {
        setWindowTitle(QStringLiteral("Excel Information - RHC 3-Stage Variable Appraisal"));
        Label2->setText(QStringLiteral("Spreadsheet for the P.U. / S.U. file"));
        captions = &kThreeStageLabels;
    }
    if (captions != nullptr) {
        // lbl4 and lbl6 keep their design captions.
        for (std::size_t i : {0U, 1U, 2U, 4U}) {
            lbl[i]->setText(QString::fromLatin1((*captions)[i]));
        }
    }
    txtFileName->setText(ui::forms::get<frmInputFileRHC23Stage>().CommonDialog1->FileName);
    for (QComboBox* sheet : {cboUnivSheet, cboDataSheet}) {
        sheet->clear();
    }
    for (QLineEdit* box : unitBoxes()) {
        box->clear();
    }
    txtTOP->clear();
    txtBOTTOM->clear();
    // A workbook that cannot be opened leaves both sheet lists empty.
    if (auto workbook = platform::workbook::openWorkbook(txtFileName->text().toStdString())) {
        for (const auto& name : (*workbook)->sheetNames()) {
            for (QComboBox* sheet : {cboUnivSheet, cboDataSheet}) {
                sheet->addItem(QString::fromStdString(name));
            }
        }
    }
    for (QComboBox* sheet : {cboUnivSheet, cboDataSheet}) {
        sheet->setCurrentIndex(-1);
    }
    setExcelValueLabels(*lblTOP, *lblBOTTOM, *txtBOTTOM, state.DataFormat);
}

void frmExcelRHC23Stage::cmdOK_Click() {
    accepted_ = true;
    ui::forms::hide(*this);
}

void frmExcelRHC23Stage::Command2_Click() {
    shell::forms::UserGuideHelp();
}

void frmExcelRHC23Stage::cmdExit_Click() {
    shell::forms::EndProgram();
}

} // namespace tolvane::datasources::forms
