/*
 * Takes the sample's counts, then one row of figures per primary unit, and runs the two-stage
 * appraisal on them. The figures live twice: as text in the grid and as numbers in units_, of
 * which the first unitsCount_ entries count. DONE or a file read moves them into units_, and
 * saving, printing and the appraisal read units_ and not the grid. For that reason the handlers
 * show and hide the buttons so that the appraisal step is offered after a commit and withdrawn
 * when editing starts. A changed sample count discards the units stored so far.
 */
#include "appraisal/attribute/two_stage/forms/frmAttrTwoStage.h"

#include "appraisal/attribute/count_text.h"
#include "appraisal/attribute/forms/attribute_form_controls.h"
#include "appraisal/attribute/grid_data_print.h"
#include "appraisal/attribute/two_stage/forms/frmOutAttrTwoStage.h"
#include "appraisal/attribute/two_stage/two_stage_appraisal.h"
#include "appraisal/attribute/two_stage/two_stage_attribute_file.h"
#include "appraisal/attribute/two_stage/two_stage_report.h"
#include "appraisal/attribute/unit_counts_file.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/control_events.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/editable_grid.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/key_filter.h"
#include "platform/ui/number_text.h"
#include "platform/ui/printer.h"
#include "platform/ui/twips.h"
#include "platform/ui/wrapping_button.h"
#include "reports/forms/output_device_choice.h"
#include "state/program_state.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <limits>
#include <utility>

namespace tolvane::appraisal::attribute::forms {

TOLVANE_REGISTER_FORM(frmAttrTwoStage)

namespace {

const QString kGridFormat = QStringLiteral(
    "^ Primary Unit |^ Universe Size |^ Sample Size |^Number with Characteristic of Interest");
// The cell editor waits here when it is not over a cell; it is the same corner at which the editor
// is created.
constexpr QPoint kParkingTwips{6240, 4680};
constexpr double kGridLeft = 360;
constexpr double kGridTop = 2640;

// Gives no value when the text does not parse as a count. The form writes grouped text such as
// "12,345" back into a box and into cells that are parsed again later, so parseCountText has to
// accept the separators.
std::optional<std::int64_t> countIn(const QLineEdit* box) {
    return parseCountText(box->text().toStdString());
}

QLineEdit* countBox(QWidget* form, const QString& name, const QString& toolTip, double left,
                    double top, double width) {
    auto* box = ui::placeControl<QLineEdit>(form, name, left, top, width, 285);
    box->setToolTip(toolTip);
    ui::installKeyFilter(*box, ui::KeyFilterMode::Digits);
    return box;
}

const QString kAtLeastTwo =
    QStringLiteral("The number of  primary units in your sample must be at least two.");
const QString kAtMost250 =
    QStringLiteral("The number of primary units in the sample must be less than or equal to 250.");

} // namespace

// units_ gets its full size here and is not resized later, so row i can use index i - 1 for any
// count up to kMaximumTwoStageUnits. The handlers test a count against that maximum before they
// pass it to recreateData.
frmAttrTwoStage::frmAttrTwoStage() : units_(kMaximumTwoStageUnits) {
    setWindowTitle(QStringLiteral("Attribute - Two Stage Unrestricted"));
    ui::resizeTwips(*this, 8400, 6960);

    createAuditName({120, 240, 1335, 495}, {1560, 330, 4215, 285});

    ui::placeCaption(this, QStringLiteral("Label2"),
                     QStringLiteral("Number of primary units in the sample:"), 120, 840, 2175, 495);
    txtpu = countBox(this, QStringLiteral("txtpu"),
                     QStringLiteral("The number of primary units in the sample"), 2400, 900, 855);
    ui::placeCaption(this, QStringLiteral("Label3"),
                     QStringLiteral("Number of primary units in the universe:"), 3600, 840, 2295,
                     495);
    txtPUuniv =
        countBox(this, QStringLiteral("txtPUuniv"),
                 QStringLiteral("The number of primary units in the universe"), 6000, 900, 1215);
    ui::placeCaption(this, QStringLiteral("lblsu"),
                     QStringLiteral("Number of secondary units in the universe (if known):") +
                         QString(11, ' ') + QStringLiteral("(Enter zero (0) if unknown)"),
                     120, 1440, 2775, 735);
    txtsu = countBox(this, QStringLiteral("txtsu"),
                     QStringLiteral("The number of secondary units in the universe (may not be "
                                    "known)"),
                     3000, 1560, 1215);

    createDataFileQuestion({4440, 1440, 1935, 495}, {6480, 1380, 1575, 615},
                           QStringLiteral("Data will be entered from a text file"));

    cmdcontinue = ui::placeControl<QPushButton>(this, QStringLiteral("cmdcontinue"),
                                                QStringLiteral("CONTINUE"), 3000, 2160, 1335, 375);
    createEditNote({600, 2160, 5895, 435});

    MSFlexGrid1 = ui::namedControl<ui::EditableGrid>(this, QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->setCols(4);
    MSFlexGrid1->setRows(5);
    MSFlexGrid1->setFormatString(kGridFormat);
    ui::setGeometryTwips(*MSFlexGrid1, kGridLeft, kGridTop, 6060, 1588);
    createCellEditor({6240, 4680, 975, 285}, kParkingTwips, ui::KeyFilterMode::Digits);
    cmdDONE = ui::placeControl<ui::WrappingButton>(
        this, QStringLiteral("cmdDONE"),
        QStringLiteral("Click here when finished entering or editing your data."), 6840, 2640, 1335,
        1575);

    createNavigationButtons({120, 4560, 1335, 375}, {120, 5160, 1335, 375}, {120, 5760, 1335, 375});

    // The dialogs must exist before the output choice, which is given references to two of them
    // and to the audit name box created at the top.
    createDialogs();
    outputChoice_ = createOutputChoice(*this, *CommonDialog2, *CommonDialog4, *txtauditname, 1680,
                                       4440, 2655, 1695);

    createSaveAndPrintButtons({4560, 4560, 1695, 375}, {6480, 4560, 1695, 375});
    createContinueStep({5400, 5280, 1815, 735}, {5640, 5460, 1335, 375});
    Command7->setToolTip(QStringLiteral("Continue processing"));

    // At first just the three counts and the first CONTINUE are in use. The grid and the data file
    // question appear once the counts are accepted, and the remaining buttons follow the state of
    // the data.
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{lblcreate, fradatafile, Label5, MSFlexGrid1, Text1,
                                         cmdDONE, cmdSaveData, cmdPrintData, Label4, Command7}) {
        hidden->hide();
    }

    ui::onLostFocus(*txtpu, [this] { txtpu_LostFocus(); });
    ui::onLostFocus(*txtPUuniv, [this] { txtPUuniv_LostFocus(); });
    ui::onLostFocus(*txtsu, [this] { txtsu_LostFocus(); });
    connect(cmdcontinue, &QPushButton::clicked, this, &frmAttrTwoStage::cmdcontinue_Click);
    connect(optyes, &QRadioButton::clicked, this, &frmAttrTwoStage::optyes_Click);
    connect(optno, &QRadioButton::clicked, this, &frmAttrTwoStage::optno_Click);
    connectGridDataControls(*this);
}

frmAttrTwoStage::~frmAttrTwoStage() = default;

void frmAttrTwoStage::Form_Load() {
    MSFlexGrid1->setCurrentCellAt(1, 1);
    outputChoice_->chooseScreenOnly();
}

// Each activation sets the output choice back to the screen, so a file or printer chosen for an
// earlier run is not carried over.
void frmAttrTwoStage::Form_Activate() {
    MSFlexGrid1->setFormatString(kGridFormat);
    outputChoice_->chooseScreenOnly();
}

// Returns a copy of the entries in use, leaving out the unused tail of units_. Later changes to
// the form do not reach a vector already handed out.
std::vector<UnitCounts> frmAttrTwoStage::storedUnits() const {
    return {units_.begin(), units_.begin() + unitsCount_};
}

void frmAttrTwoStage::recreateData(int count) {
    // Clears all slots, not just the first count, so that going from 40 units to 10 and back to 40
    // cannot bring old figures up again. The file names go too, because they described the
    // discarded data.
    std::fill(units_.begin(), units_.end(), UnitCounts{});
    unitsCount_ = count;
    dataFileRead_.clear();
    dataFileSaved_.clear();
}

// An empty box changes nothing, and a count above the maximum leaves both the text and the stored
// units as they are. Other counts take effect even when the message about at least two follows:
// entering 1 first sets up one empty unit.
void frmAttrTwoStage::txtpu_LostFocus() {
    const std::optional<std::int64_t> n = countIn(txtpu);
    if (!n) {
        return;
    }
    if (*n > kMaximumTwoStageUnits) {
        showMessage(kAtMost250);
        return;
    }
    // A new count starts new data; leaving the box with the count unchanged keeps them.
    if (*n != unitsCount_) {
        recreateData(static_cast<int>(*n));
        editor_->endEdit();
        // These controls act on committed units, and none are left after the count has changed.
        for (QWidget* hidden :
             std::initializer_list<QWidget*>{cmdSaveData, cmdPrintData, Label4, Command7}) {
            hidden->hide();
        }
        // Before the first CONTINUE the grid is hidden and is sized later by optno_Click.
        if (MSFlexGrid1->isVisible()) {
            sizeGrid(unitsCount_);
        }
    }
    if (*n < 2) {
        showMessage(kAtLeastTwo);
    }
}

// Compares only when both boxes hold a count; equal counts pass. With 40 in the universe and 50 in
// the sample both are cleared. The stored units survive this, because txtpu_LostFocus ignores an
// empty box and acts just on a count that differs.
void frmAttrTwoStage::txtPUuniv_LostFocus() {
    const std::optional<std::int64_t> universe = countIn(txtPUuniv);
    const std::optional<std::int64_t> sample = countIn(txtpu);
    if (universe && sample && *universe < *sample) {
        txtPUuniv->clear();
        txtpu->clear();
        showMessage(QStringLiteral("The number of primary units in the universe must be at least "
                                   "as large as the number in the sample.  Re-enter both values."));
        txtpu->setFocus();
    }
}

// Shows the count grouped, 12345 as "12,345", and keeps a zero as "0", which matters because zero
// is the entry for an unknown universe.
void frmAttrTwoStage::txtsu_LostFocus() {
    if (const std::optional<std::int64_t> value = countIn(txtsu)) {
        txtsu->setText(ui::pictured(static_cast<double>(*value), "###,##0"));
    }
}

// Numbers the rows and blanks their entry cells, so a caller that wants to show stored units has
// to fill them in afterwards. units_ is not touched.
void frmAttrTwoStage::sizeGrid(int count) {
    MSFlexGrid1->setRows(count + 1);
    for (int i = 1; i <= count; ++i) {
        MSFlexGrid1->setTextMatrix(i, 0, QString::number(i));
        for (int c = 1; c <= 3; ++c) {
            MSFlexGrid1->setTextMatrix(i, c, QString());
        }
    }
    // Five units need 6 * 253 + 70 = 1588 twips and fit. Six need 1841, above the limit of 1745,
    // so the height is capped and the grid gets wider.
    double height = (count + 1) * 253.0 + 70;
    double width = 6060;
    if (height > 1745) {
        height = 1745; // the grid scrolls; room for its scroll bar
        width = 6300;
    }
    ui::setGeometryTwips(*MSFlexGrid1, kGridLeft, kGridTop, width, height);
}

void frmAttrTwoStage::cmdcontinue_Click() {
    // All three boxes are required, so an unknown secondary universe has to be entered as 0 and
    // not left blank.
    if (txtpu->text().isEmpty() || txtsu->text().isEmpty() || txtPUuniv->text().isEmpty()) {
        showMessage(QStringLiteral("You must fill in all three of the boxes above."));
        return;
    }
    const std::optional<std::int64_t> n = countIn(txtpu);
    // Tested again because leaving the box with too large a count shows a message but keeps the
    // text.
    if (!n || *n > kMaximumTwoStageUnits) {
        showMessage(kAtMost250);
        return;
    }
    if (*n != unitsCount_) {
        recreateData(static_cast<int>(*n));
    }
    cmdcontinue->hide();
    fradatafile->show();
    lblcreate->show();
    MSFlexGrid1->show();
    optno->setChecked(true);
    // Qt does not emit clicked when a button is checked from code, so the handler is called
    // directly.
    optno_Click();
    Label5->show();
}

void frmAttrTwoStage::optno_Click() {
    // Screen entry: an empty numbered grid; the stored units stay until DONE replaces them.
    MSFlexGrid1->show();
    if (!txtpu->text().isEmpty()) {
        sizeGrid(unitsCount_);
    }
    editor_->endEdit();
}

// Rows count from 1 below the heading, so row 1 shows units_[0]. The picture sets the style: "0"
// gives plain digits and "###,###,##0" grouped ones.
void frmAttrTwoStage::writeRowFromStore(int row, const char* picture) {
    const UnitCounts& u = units_[static_cast<std::size_t>(row - 1)];
    MSFlexGrid1->setTextMatrix(row, 1, ui::pictured(u.universe, picture));
    MSFlexGrid1->setTextMatrix(row, 2, ui::pictured(u.sample, picture));
    MSFlexGrid1->setTextMatrix(row, 3, ui::pictured(u.items, picture));
}

// Moves the form to its committed state, with the appraisal and printing on offer and DONE put
// away. The save button is left alone here; cmdDONE_Click shows it itself.
void frmAttrTwoStage::showCommitted() {
    Label4->show();
    Command7->show();
    cmdDONE->hide();
    cmdPrintData->show();
}

void frmAttrTwoStage::optyes_Click() {
    CommonDialog1->Filter = QStringLiteral("(*.txt) or (*.dat)|*.txt;*.dat|All files|*.*");
    const bool chosen = CommonDialog1->ShowOpen();
    MSFlexGrid1->show();
    cmdDONE->show();
    // A cancelled dialog never reads the file chosen the time before.
    if (!chosen || CommonDialog1->FileName.isEmpty()) {
        return;
    }
    // The reader is told the expected number of units and reports a mismatch as an error. Up to
    // this point neither units_ nor the rows have changed, so a failed read loses no stored data.
    const TwoStageFileRead read =
        readTwoStageAttributeFile(CommonDialog1->FileName.toStdString(), unitsCount_);
    if (const auto* error = std::get_if<TwoStageFileError>(&read)) {
        showMessage(QString::fromStdString(error->message));
        if (error->problem == TwoStageFileProblem::CountMismatch) {
            // Nothing of the file is taken: screen entry for the sample's count.
            optno->setChecked(true);
            optno_Click();
            cmdDONE->hide();
        }
        return;
    }
    const auto& units = std::get<std::vector<UnitCounts>>(read);
    std::copy(units.begin(), units.end(), units_.begin());
    dataFileRead_ = CommonDialog1->FileName;
    dataFileSaved_.clear();
    editor_->endEdit();
    // Has to come before the rows are written, since sizing blanks every entry cell.
    sizeGrid(unitsCount_);
    for (int i = 1; i <= unitsCount_; ++i) {
        writeRowFromStore(i, "0");
    }
    showCommitted();
}

// Once editing starts the grid may differ from units_, so saving and the appraisal are withdrawn
// until DONE commits the changes. Printing is not hidden here and still prints the stored units.
void frmAttrTwoStage::MSFlexGrid1_Click() {
    cmdSaveData->hide();
    editor_->startEdit();
    Label4->hide();
    Command7->hide();
    cmdDONE->show();
    Text1->setFocus();
}

void frmAttrTwoStage::cmdDONE_Click() {
    editor_->park();
    // Writes the text being typed into its cell. Without this the loop below would read the old
    // content of the last edited cell.
    editor_->commitToCurrentCell();
    // Every row is checked before any is stored, so a refused DONE keeps the units stored before.
    std::vector<UnitCounts> entered;
    for (int i = 1; i <= unitsCount_; ++i) {
        std::int64_t values[3] = {};
        for (int c = 1; c <= 3; ++c) {
            const std::optional<std::int64_t> value =
                parseCountText(MSFlexGrid1->textMatrix(i, c).toStdString());
            // DONE is hidden after a missing value; clicking the grid to fill the gap brings it
            // back.
            if (!value) {
                editor_->endEdit();
                cmdDONE->hide();
                showMessage(QStringLiteral("There is data missing in row ") + QString::number(i) +
                            QStringLiteral("."));
                return;
            }
            // The units are stored as 32-bit integers, so the limit is tested before the casts:
            // 2,147,483,647 is accepted and 2,147,483,648 is refused instead of being changed by
            // the conversion.
            if (*value > std::numeric_limits<std::int32_t>::max()) {
                editor_->endEdit();
                showMessage(QStringLiteral("A value entered for primary unit ") +
                            QString::number(i) +
                            QStringLiteral(" exceeds the maximum allowable value."));
                return;
            }
            values[c - 1] = *value;
        }
        entered.push_back({static_cast<std::int32_t>(values[0]),
                           static_cast<std::int32_t>(values[1]),
                           static_cast<std::int32_t>(values[2])});
    }
    std::copy(entered.begin(), entered.end(), units_.begin());
    dataFileSaved_.clear();
    // With the file option still chosen, dataFileRead_ keeps the name of the file whose figures
    // were edited.
    if (!optyes->isChecked()) {
        dataFileRead_.clear(); // typed on the screen, not a data file edited there
    }
    for (int i = 1; i <= unitsCount_; ++i) {
        writeRowFromStore(i, "###,###,##0");
    }
    editor_->endEdit();
    showCommitted();
    cmdSaveData->show();
}

// Saves the units of the last commit, not the text that happens to stand in the grid.
Status frmAttrTwoStage::writeDataFile(const std::string& path) const {
    return writeUnitCountsFile(path, storedUnits());
}

void frmAttrTwoStage::cmdPrintData_Click() {
    // A cancelled printer dialog prints nothing.
    if (!CommonDialog4->ShowPrinter({}, txtauditname->text())) {
        return;
    }
    printGridData(ui::currentPrinter(), storedUnits());
}

void frmAttrTwoStage::Command7_Click() {
    ui::setMousePointer(ui::MousePointer::Hourglass);
    TwoStageAttributeInputs inputs;
    inputs.sampleUnits = countIn(txtpu);
    inputs.universeUnits = countIn(txtPUuniv);
    inputs.secondaryUniverse = countIn(txtsu);
    inputs.units = storedUnits();
    // A failed appraisal restores the pointer and stays on this form. Its error text may be empty,
    // in which case no message appears.
    const Result<TwoStageAttributeAppraisal> appraisal = appraiseTwoStageAttribute(inputs);
    if (!appraisal) {
        ui::setMousePointer(ui::MousePointer::Arrow);
        if (!appraisal.error().empty()) {
            showMessage(QString::fromStdString(appraisal.error()));
        }
        return;
    }
    TwoStageReportRequest request;
    state::ProgramState& program = state::programState();
    state::MultistageAttributeRun& run = program.attribute.TwoStageRun;
    // The lambda refers to the same request that is passed in, so it writes the report with
    // whatever reportRun has put there by the time it is called.
    if (!reportRun(
            request, [&] { return writeTwoStageReport(request, appraisal.value()); }, run)) {
        return;
    }
    // Reached only after reportRun succeeds, so a run that stops earlier does not replace the
    // stored results here. The results form is shown last, once these values are in place.
    storeTwoStageResults(appraisal.value(), program.attribute);
    run.sampleUnitsText = txtpu->text().toStdString();
    run.universeUnits = appraisal->N;
    run.secondaryUniverse = appraisal->M;

    showResults<frmOutAttrTwoStage>();
}

// Relies on the grid still having its rows for unitsCount_ units, because it fills cells without
// sizing the grid.
void frmAttrTwoStage::refillGridFromStore() {
    cmdSaveData->hide();
    cmdPrintData->hide();
    for (int i = 1; i <= unitsCount_; ++i) {
        writeRowFromStore(i, "0");
    }
}

void frmAttrTwoStage::resetForMainMenu() {
    for (QLineEdit* box : {txtauditname, txtpu, txtPUuniv, txtsu}) {
        box->clear();
    }
    // A checked radio button in an exclusive group ignores setChecked(false), so both buttons are
    // cleared through deselect.
    deselect(optno);
    deselect(optyes);
    editor_->endEdit();
    MSFlexGrid1->hide();
    // Five rows are the heading and four entry rows, which the loop empties. The rows and the
    // geometry match those set in the constructor.
    MSFlexGrid1->setRows(5);
    for (int i = 1; i <= 4; ++i) {
        MSFlexGrid1->setTextMatrix(i, 0, QString());
        for (int c = 1; c <= 3; ++c) {
            MSFlexGrid1->setTextMatrix(i, c, QString());
        }
    }
    ui::setGeometryTwips(*MSFlexGrid1, kGridLeft, kGridTop, 6060, 1588);
    Text1->clear();
    outputChoice_->chooseScreenOnly();
    cmdcontinue->show();
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{cmdDONE, cmdSaveData, cmdPrintData, Label4, Command7,
                                         lblcreate, fradatafile, Label5}) {
        hidden->hide();
    }
    CommonDialog1->FileName.clear();
    CommonDialog3->FileName.clear();
    // The next appraisal starts from no data at all, whatever count it is given.
    recreateData(0);
}

// The reset comes first, so the form is already empty when the main menu takes over.
void frmAttrTwoStage::Command6_Click() {
    resetForMainMenu();
    leaveForMainMenu(QStringLiteral("frmOutAttrTwoStage"));
}

} // namespace tolvane::appraisal::attribute::forms
