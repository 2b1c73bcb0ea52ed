/*
 * Runs the input side of an attribute appraisal that takes its sample from two files: first a data
 * file, then a unit file. Each step reveals the next: a good data file shows the unit file button,
 * and a good unit file fills the grid and shows the print, output and continue controls. Captions,
 * headings and widths come from the design object, while reading, grid rows and the appraisal are
 * delegated to functions such as readDataFile, gridRows and appraise. dataFileRead_ and
 * unitFileRead_ are set only after a successful read, so the report request names the files
 * actually in use.
 */
#include "appraisal/attribute/forms/rhc_attribute_input_form.h"

#include "appraisal/attribute/forms/attribute_form_controls.h"
#include "appraisal/attribute/grid_data_print.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/editable_grid.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/key_filter.h"
#include "platform/ui/printer.h"
#include "platform/ui/twips.h"
#include "reports/forms/output_device_choice.h"
#include "state/program_state.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace tolvane::appraisal::attribute::forms {

namespace {

// Captions and pattern lists alternate, separated by bars: this gives two choices, text or data
// files, and all files. Patterns within one choice are separated by semicolons.
const QString kDataFilter = QStringLiteral("(*.txt) or (*.dat)|*.txt;*.dat|All files|*.*");
constexpr double kGridTop = 1800;
constexpr double kGridLeft = 650;
constexpr double kGridWidth = 7270;
// Beyond this height the grid stops growing and scrolls. 1800 plus 1700 ends at 3500, clear of the
// buttons that start at 3720.
constexpr double kGridMaxHeight = 1700;

} // namespace

RhcAttributeInputForm::RhcAttributeInputForm(const RhcInputDesign& design) : design_(design) {
    setWindowTitle(design_.caption);
    ui::resizeTwips(*this, 8400, 6000);

    createAuditName({120, 240, 1335, 495}, {1560, 330, 4215, 285});

    cmdOpenData =
        ui::placeControl<QPushButton>(this, QStringLiteral("cmdOpenData"),
                                      QStringLiteral("Open Data File"), 5880, 240, 2400, 375);
    cmdOpenPU = ui::placeControl<QPushButton>(this, QStringLiteral("cmdOpenPU"),
                                              design_.unitFileCaption, 5880, 720, 2400, 375);
    Label2 =
        ui::placeCaption(this, QStringLiteral("Label2"), design_.fileNote, 120, 720, 5655, 735);
    Label5 = ui::placeCaption(this, QStringLiteral("Label5"),
                              QStringLiteral("  This data file cannot be edited on the screen"),
                              120, 1500, 5655, 285);

    MSFlexGrid1 = ui::namedControl<ui::EditableGrid>(this, QStringLiteral("MSFlexGrid1"));
    // One column per heading, so writeGridHeadings fills row 1 exactly.
    MSFlexGrid1->setCols(static_cast<int>(design_.gridHeadings.size()));
    MSFlexGrid1->setRows(6);
    // Keeps the user from starting an edit in a cell, in line with the notice in Label5. The
    // program can still write cells through setTextMatrix.
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui::setGeometryTwips(*MSFlexGrid1, kGridLeft, kGridTop, kGridWidth, 580);
    Text1 = ui::namedControl<QLineEdit>(this, QStringLiteral("Text1"));
    ui::setGeometryTwips(*Text1, 6600, 5400, 975, 285);
    ui::installKeyFilter(*Text1, ui::KeyFilterMode::Digits);

    createNavigationButtons({120, 3720, 1335, 375}, {120, 4320, 1335, 375}, {120, 4920, 1335, 375});

    // Must come before createOutputChoice, which is given references to two of these dialogs. The
    // audit name box it also receives was made at the top.
    createDialogs();
    outputChoice_ = createOutputChoice(*this, *CommonDialog3, *CommonDialog4, *txtauditname, 1680,
                                       3720, 2655, 1695);

    cmdPrintData =
        ui::placeControl<QPushButton>(this, QStringLiteral("cmdPrintData"),
                                      QStringLiteral("Print Input Data"), 4560, 3720, 1695, 375);
    createContinueStep({6360, 4320, 1815, 735}, {6600, 4500, 1335, 375});

    cmdOpenPU->hide();
    Text1->hide();
    // Last step of the layout, because it dereferences controls made above, the output frame and
    // Command7 among them.
    showSampleStage(false);

    connect(cmdOpenData, &QPushButton::clicked, this, &RhcAttributeInputForm::cmdOpenData_Click);
    connect(cmdOpenPU, &QPushButton::clicked, this, &RhcAttributeInputForm::cmdOpenPU_Click);
    connect(cmdPrintData, &QPushButton::clicked, this, &RhcAttributeInputForm::cmdPrintData_Click);
}

RhcAttributeInputForm::~RhcAttributeInputForm() = default;

void RhcAttributeInputForm::Form_Load() {
    outputChoice_->chooseScreenOnly();
}

// Every activation sets the output back to the screen, so a printer or file chosen for an earlier
// run has to be chosen again.
void RhcAttributeInputForm::Form_Activate() {
    outputChoice_->chooseScreenOnly();
    writeGridHeadings();
    MSFlexGrid1->setCurrentCellAt(1, 1);
    txtauditname->setFocus();
}

// The format string is applied first and the design's headings then go into row 1. Rows 0 and 1
// are headings, so units start at row 2.
void RhcAttributeInputForm::writeGridHeadings() {
    MSFlexGrid1->setFormatString(design_.gridFormat);
    for (int c = 0; c < design_.gridHeadings.size(); ++c) {
        MSFlexGrid1->setTextMatrix(1, c, design_.gridHeadings[c]);
    }
}

// The row count is set first so that rows 2 to 5 exist: after a file with one unit the grid has
// just 3 rows. The heading rows keep their text, and the height returns to the 580 used before a
// file is read.
void RhcAttributeInputForm::clearGrid() {
    MSFlexGrid1->setRows(6);
    for (int r = 2; r < 6; ++r) {
        for (int c = 0; c < MSFlexGrid1->cols(); ++c) {
            MSFlexGrid1->setTextMatrix(r, c, QString());
        }
    }
    ui::setGeometryTwips(*MSFlexGrid1, kGridLeft, kGridTop, kGridWidth, 580);
}

// Switches the controls that make sense only with a complete sample. The file buttons and Label2
// are not in the group and are handled separately by the callers.
void RhcAttributeInputForm::showSampleStage(bool shown) {
    for (QWidget* w : std::initializer_list<QWidget*>{Command7, outputChoice_->frame().frame,
                                                      Label4, Label5, cmdPrintData, MSFlexGrid1}) {
        w->setVisible(shown);
    }
}

void RhcAttributeInputForm::cmdOpenData_Click() {
    CommonDialog1->Filter = kDataFilter;
    // A cancelled dialog never reads the file chosen the time before.
    if (!CommonDialog1->ShowOpen() || CommonDialog1->FileName.isEmpty()) {
        return;
    }
    // Every read starts from nothing: no record or unit of an earlier file survives it.
    clearSample();
    clearGrid();
    showSampleStage(false);
    cmdOpenPU->hide();
    dataFileRead_.clear();
    unitFileRead_.clear();
    // Program-wide setting, made before the read starts. It stays until reportAndStore changes it
    // to Difference.
    state::programState().DataFormat = state::DataFormatCode::ExaminedAudited;
    Status read = Status::success();
    {
        // The block ends the busy cursor before an error message can appear. The status is
        // declared outside so that it outlives the block.
        const ui::BusyCursor busy;
        read = readDataFile(CommonDialog1->FileName.toStdString());
    }
    // A failed read may have stored some records, so the sample is cleared again. The unit file
    // button stays hidden, which forces a good data file first.
    if (!read) {
        clearSample();
        showMessage(QString::fromStdString(read.error()));
        return;
    }
    dataFileRead_ = CommonDialog1->FileName;
    cmdOpenPU->show();
}

void RhcAttributeInputForm::cmdOpenPU_Click() {
    CommonDialog2->Filter = kDataFilter;
    if (!CommonDialog2->ShowOpen() || CommonDialog2->FileName.isEmpty()) {
        return;
    }
    // The sample is not cleared here, because the records of the data file are still needed. After
    // a failed unit file the user can pick another one without reading the data file again.
    clearGrid();
    showSampleStage(false);
    unitFileRead_.clear();
    Status read = Status::success();
    {
        const ui::BusyCursor busy;
        read = readUnitFile(CommonDialog2->FileName.toStdString());
    }
    if (!read) {
        showMessage(QString::fromStdString(read.error()));
        return;
    }
    unitFileRead_ = CommonDialog2->FileName;

    const std::vector<QStringList> rows = gridRows();
    const int count = static_cast<int>(rows.size());
    // The two heading rows and a row per unit: no empty rows below the last unit, which
    // would only make the grid scroll.
    MSFlexGrid1->setRows(count + 2);
    // Unit r goes to grid row r + 2: four units make six rows, the first in row 2 and the last in
    // row 5.
    for (int r = 0; r < count; ++r) {
        for (int c = 0; c < rows[static_cast<std::size_t>(r)].size(); ++c) {
            MSFlexGrid1->setTextMatrix(r + 2, c, rows[static_cast<std::size_t>(r)][c]);
        }
    }
    // Every unit shows, up to the most the form has room for; beyond that the grid scrolls.
    ui::setGeometryTwips(*MSFlexGrid1, kGridLeft, kGridTop, kGridWidth, 580);
    // Columns are fitted at the normal width before the height is measured. If the height exceeds
    // 1700, the grid takes the design's wide geometry and the columns are fitted again, as the
    // first fit was for another width. A height of exactly 1700 keeps the normal width.
    MSFlexGrid1->fitColumnsToWidth(count + 2);
    const double height = MSFlexGrid1->twipsToShowRows(count + 2);
    if (height > kGridMaxHeight) {
        ui::setGeometryTwips(*MSFlexGrid1, design_.wideGridLeft, kGridTop, design_.wideGridWidth,
                             kGridMaxHeight);
        MSFlexGrid1->fitColumnsToWidth(1);
    } else {
        ui::setGeometryTwips(*MSFlexGrid1, kGridLeft, kGridTop, kGridWidth, height);
    }
    showSampleStage(true);
    Label2->show();
    // In such designs no other file can be picked once the sample is complete; within this class,
    // resetForMainMenu is what shows the data file button again.
    if (design_.unitReadHidesOpenButtons) {
        cmdOpenData->hide();
        cmdOpenPU->hide();
    }
}

// Checks the output choice before touching anything, sets the device before the report is written,
// and stores the results last. If writing fails, the earlier stored results remain, although
// OutputDevice and DataFormat have already changed.
Status RhcAttributeInputForm::reportAndStore(const RhcAttributeHandOver& handOver,
                                             const std::function<Status()>& writeReport) {
    if (Status report = outputChoice_->checkReport(); !report) {
        return report;
    }
    state::ProgramState& program = state::programState();
    program.OutputDevice = outputChoice_->device();
    program.DataFormat = state::DataFormatCode::Difference;
    if (Status written = writeReport(); !written) {
        return written;
    }
    storeRhcAttributeResults(handOver, program.attribute);
    return Status::success();
}

void RhcAttributeInputForm::Command7_Click() {
    RhcAttributeReportRequest request;
    fillReportRequest(request);
    // Set after fillReportRequest, so these names replace any it may have put in.
    request.dataFileName = dataFileRead_.toStdString();
    request.unitFileName = unitFileRead_.toStdString();
    Status done = Status::success();
    {
        const ui::BusyCursor busy;
        done = appraise(request);
    }
    // On failure the form stays open with its sample, so the user can change the output choice and
    // continue again. It is hidden only once the results are ready to show.
    if (!done) {
        showMessage(QString::fromStdString(done.error()));
        return;
    }
    ui::forms::hide(*this);
    showResultsForm();
}

void RhcAttributeInputForm::cmdPrintData_Click() {
    // A cancelled printer dialog prints nothing.
    if (!CommonDialog4->ShowPrinter({}, txtauditname->text())) {
        return;
    }
    printInputListing(ui::currentPrinter(), inputListing());
}

// Takes away the continue step but leaves the grid, the output choice and the print button. The
// next successful unit file shows it again through showSampleStage.
void RhcAttributeInputForm::hideContinue() {
    Label4->hide();
    Command7->hide();
}

// Returns the form to its state before any file was chosen, including the names remembered by both
// file dialogs. It does not hide the form; that is left to the caller.
void RhcAttributeInputForm::resetForMainMenu() {
    txtauditname->clear();
    clearGrid();
    Text1->clear();
    outputChoice_->clearChoice();
    showSampleStage(false);
    cmdOpenData->show();
    cmdOpenPU->hide();
    clearSample();
    dataFileRead_.clear();
    unitFileRead_.clear();
    CommonDialog1->FileName.clear();
    CommonDialog2->FileName.clear();
}

void RhcAttributeInputForm::Command6_Click() {
    resetForMainMenu();
    leaveForMainMenu(design_.resultsForm);
}

} // namespace tolvane::appraisal::attribute::forms
