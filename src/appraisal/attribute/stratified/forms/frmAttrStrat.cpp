/*
 * Guides the user from a number of strata through typed or file data to a stratified appraisal and
 * its report. The strata count sizes both strata_ and the grid, and strataCount_ remembers the
 * count the stored data were made for. Grid cells are merely text until DONE parses them into
 * strata_, whereas a file fills strata_ first and the grid from it. Saving, printing and
 * appraising use strata_ and first compare the count in the box with strataCount_. Showing and
 * hiding controls enforces the order of the steps, so visibility is part of the logic here.
 */
#include "appraisal/attribute/stratified/forms/frmAttrStrat.h"

#include "appraisal/attribute/count_text.h"
#include "appraisal/attribute/forms/attribute_form_controls.h"
#include "appraisal/attribute/grid_data_print.h"
#include "appraisal/attribute/stratified/forms/frmOutStratAppr.h"
#include "appraisal/attribute/stratified/stratified_appraisal.h"
#include "appraisal/attribute/stratified/stratified_attribute_file.h"
#include "appraisal/attribute/stratified/stratified_report.h"
#include "platform/format/number_picture.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/control_events.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/editable_grid.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/key_filter.h"
#include "platform/ui/message_box.h"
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

TOLVANE_REGISTER_FORM(frmAttrStrat)

namespace {

const QString kGridFormat = QStringLiteral(
    "^ Stratum |^ Universe Size |^ Sample Size |^Number with Characteristic of Interest");
constexpr QPoint kParkingTwips{6240, 4680};
constexpr double kGridLeft = 360;
constexpr double kGridTop = 1800;

} // namespace

frmAttrStrat::frmAttrStrat() {
    setWindowTitle(QStringLiteral("Stratified Attribute Appraisal"));
    // Positions and sizes on this form are in twips, 1440 to the inch, including those worked out
    // later in sizeGrid.
    ui::resizeTwips(*this, 8100, 6000);

    createAuditName({120, 240, 1335, 495}, {1440, 360, 1815, 285});
    ui::placeCaption(this, QStringLiteral("Label2"), QStringLiteral("Number of strata:"), 120, 840,
                     1695, 285);
    txtstrata = ui::placeControl<QLineEdit>(this, QStringLiteral("txtstrata"), 1800, 840, 615, 285);
    txtstrata->setToolTip(QStringLiteral("The number of strata in the universe"));
    cmdcontinue = ui::placeControl<QPushButton>(this, QStringLiteral("cmdcontinue"),
                                                QStringLiteral("OK"), 2760, 840, 735, 375);

    createDataFileQuestion({4080, 480, 1815, 495}, {6000, 360, 1575, 615},
                           QStringLiteral("Data will be entered from a text file"));

    createEditNote({600, 1320, 5295, 425});

    MSFlexGrid1 = ui::placeControl<ui::EditableGrid>(this, QStringLiteral("MSFlexGrid1"), kGridLeft,
                                                     kGridTop, 5760, 1300);
    MSFlexGrid1->setCols(4);
    MSFlexGrid1->setRows(5);
    MSFlexGrid1->setFormatString(kGridFormat);
    createCellEditor({4080, 0, 975, 375}, kParkingTwips, ui::KeyFilterMode::Digits);
    cmdDONE = ui::placeControl<ui::WrappingButton>(
        this, QStringLiteral("cmdDONE"),
        QStringLiteral("Click here when finished entering or editing your data"), 6600, 1920, 1125,
        1215);

    createHelpButton({120, 3840, 1335, 375}, false);
    createSaveAndPrintButtons({4560, 3840, 1455, 375}, {6240, 3840, 1455, 375});

    createDialogs();
    outputChoice_ = createOutputChoice(*this, *CommonDialog2, *CommonDialog4, *txtauditname, 1560,
                                       3720, 2655, 1695);
    const reports::forms::OutputToFrame& frame = outputChoice_->frame();

    createMenuButtons({120, 4440, 1335, 375}, {120, 5040, 1335, 375});
    createContinueStep({5160, 4560, 1815, 615}, {5400, 4680, 1335, 375});

    // The controls of the later steps start hidden. OK brings up the data question and the grid,
    // and completed data bring up printing and the continue step. The loop needs the controls to
    // exist, so it has to stay after the calls that create them.
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{lblcreate, fradatafile, Label5, MSFlexGrid1, Text1,
                                         cmdDONE, cmdSaveData, cmdPrintData, Label4, Command7}) {
        hidden->hide();
    }

    ui::installKeyFilter(*txtstrata, ui::KeyFilterMode::Digits);

    // Help context numbers of the design, kept as data (F1 opens the user guide).
    const std::pair<QObject*, int> contexts[] = {{this, 200},
                                                 {cmdHELP, 200},
                                                 {frame.frame, 2810},
                                                 {frame.optScreen, 2820},
                                                 {frame.optPrinter, 2830},
                                                 {frame.optDisk, 2840},
                                                 {fradatafile, 2850},
                                                 {optno, 2860},
                                                 {optyes, 2870},
                                                 {txtstrata, 2880},
                                                 {txtauditname, 2890},
                                                 {frame.optAll, 10990}};
    for (const auto& [object, context] : contexts) {
        object->setProperty("HelpContextID", context);
    }
    ui::onLostFocus(*txtstrata, [this] { txtstrata_LostFocus(); });
    // QLineEdit has no clicked signal, so the mouse press stands in for one.
    ui::onMouseDown(*txtstrata, [this] {
        txtstrata_Click();
        return false;
    });
    connect(cmdcontinue, &QPushButton::clicked, this, &frmAttrStrat::cmdcontinue_Click);
    connect(optyes, &QRadioButton::clicked, this, &frmAttrStrat::optyes_Click);
    connect(optno, &QRadioButton::clicked, this, &frmAttrStrat::optno_Click);
    connectGridDataControls(*this);
}

frmAttrStrat::~frmAttrStrat() = default;

// Sets the starting state for input: first stratum, first data cell and output to the screen
// alone.
void frmAttrStrat::Form_Load() {
    state::programState().attribute.CurrentInputStratum = 1;
    ui::setMousePointer(ui::MousePointer::Arrow);
    MSFlexGrid1->setCurrentCellAt(1, 1);
    outputChoice_->chooseScreenOnly();
}

void frmAttrStrat::Form_Activate() {
    // Command7_Click copies these names into the report request, so a name reaches the report if
    // it was chosen since the last activation.
    CommonDialog1->FileName.clear();
    CommonDialog3->FileName.clear();
    ui::setMousePointer(ui::MousePointer::Arrow);
    state::programState().attribute.CurrentInputStratum = 1;
    MSFlexGrid1->setFormatString(kGridFormat);
    // Every activation asks for the output again, so that no report file chosen before a visit
    // to another form is replaced without the user choosing it anew.
    outputChoice_->chooseScreenOnly();
}

// Returns a count within the permitted range, or nothing after telling the user why. With
// emptyBadBox a number out of range is also cleared from the box; text that is no count is left as
// it stands. The limits are written out in the messages, so a changed constant needs its message
// changed too.
std::optional<int> frmAttrStrat::checkedStrataCount(bool emptyBadBox) {
    const std::optional<std::int64_t> value = parseCountText(txtstrata->text().toStdString());
    if (!value) {
        showMessage(QStringLiteral("Enter the number of strata."));
        return std::nullopt;
    }
    if (*value < kMinimumStrata || *value > kMaximumStrata) {
        if (emptyBadBox) {
            txtstrata->clear();
        }
        showMessage(*value < kMinimumStrata
                        ? QStringLiteral("The number of strata must be at least 2.")
                        : QStringLiteral("The maximum number of strata is 125."));
        txtstrata->setFocus();
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

// Guards the steps that use stored data. If strata_ was made for 4 strata and the box now says 6,
// the caller gets nothing and must stop, because its loops run to the returned count.
std::optional<int> frmAttrStrat::countOfStoredData() {
    const std::optional<int> count = checkedStrataCount(false);
    if (count && *count != strataCount_) {
        // The box names a count the stored data do not have (it cannot size them any more).
        showMessage(QStringLiteral("Make sure you have entered the values for all your strata -- "
                                   "some information is missing."));
        return std::nullopt;
    }
    return count;
}

// Replaces all stored strata with blank ones and sets the count in the same step. The two must
// stay equal, since countOfStoredData judges the data by strataCount_ alone.
void frmAttrStrat::recreateData(int count) {
    strata_.assign(static_cast<std::size_t>(count), AttributeStratum{});
    strataCount_ = count;
}

void frmAttrStrat::sizeGrid(int count) {
    MSFlexGrid1->setRows(count + 1);
    for (int h = 1; h <= count; ++h) {
        MSFlexGrid1->setTextMatrix(h, 0, QString::number(h));
    }
    // One row of 253 twips per stratum plus the heading row, and 60 for the border. Five strata
    // need 6 * 253 + 60 = 1578 and fit; six would need 1831, so the height stops at 1745 and the
    // grid becomes 260 twips wider because its rows must then scroll.
    double height = (count + 1) * 253.0 + 60;
    double width = 5760;
    if (height > 1745) {
        height = 1745;
        width = 6020;
    }
    ui::setGeometryTwips(*MSFlexGrid1, kGridLeft, kGridTop, width, height);
}

void frmAttrStrat::cmdcontinue_Click() {
    const std::optional<int> count = checkedStrataCount(true);
    if (!count) {
        return;
    }
    // Pressing OK again with the same count keeps the data already stored; a different count
    // starts from blank strata.
    if (*count != strataCount_) {
        recreateData(*count);
    }
    Label5->show();
    cmdcontinue->hide();
    fradatafile->show();
    lblcreate->show();
    optno->setChecked(true);
    // Called directly because setChecked does not emit the clicked signal that is connected to
    // this handler.
    optno_Click();
    MSFlexGrid1->show();
    sizeGrid(*count);
}

// Runs each time the box loses the focus, so an unchanged count has to return early; otherwise
// merely passing through the box would wipe the stored strata.
void frmAttrStrat::txtstrata_LostFocus() {
    const std::optional<std::int64_t> value = parseCountText(txtstrata->text().toStdString());
    // Only a new count that can size the data clears them; OK, DONE and CONTINUE refuse others.
    if (!value || *value < kMinimumStrata || *value > kMaximumStrata || *value == strataCount_) {
        return;
    }
    // The stored values go, but the cells keep what was typed into them (DONE stores it again).
    recreateData(static_cast<int>(*value));
    // A click into the box hides the grid, and in that case OK sizes it when it shows it again.
    if (MSFlexGrid1->isVisible()) {
        sizeGrid(strataCount_);
    }
    editor_->endEdit();
    hideDataComplete();
}

// Goes back to the first step so that the count can be changed. The stored strata stay, and
// pressing OK with the same count brings them back into use.
void frmAttrStrat::txtstrata_Click() {
    Label5->hide();
    cmdcontinue->show();
    fradatafile->hide();
    lblcreate->hide();
    editor_->endEdit();
    Text1->clear();
    CommonDialog1->FileName.clear();
    MSFlexGrid1->hide();
}

void frmAttrStrat::optno_Click() {
    MSFlexGrid1->show();
    // Without stored data or with an empty box there is no count to size the grid by, so it keeps
    // its present size.
    if (strataCount_ > 0 && !txtstrata->text().isEmpty()) {
        sizeGrid(strataCount_);
    }
}

void frmAttrStrat::optyes_Click() {
    CommonDialog1->Filter = QStringLiteral("(*.txt) or (*.dat)|*.txt;*.dat|All files|*.*");
    CommonDialog1->ShowOpen();
    MSFlexGrid1->show();
    cmdDONE->hide();
    // The count has to be known before the file is read, because the reader checks the file
    // against it.
    const std::optional<int> count = checkedStrataCount(false);
    if (!count) {
        return;
    }
    const StratifiedFileRead read =
        readStratifiedAttributeFile(CommonDialog1->FileName.toStdString(), *count);
    if (const auto* error = std::get_if<StratifiedFileError>(&read)) {
        showMessage(QString::fromStdString(error->message));
        // When the file holds another number of strata, the form returns to the OK step so that
        // the count can be corrected. Other errors leave the step as it is.
        if (error->problem == StratifiedFileProblem::StrataCountMismatch) {
            lblcreate->hide();
            fradatafile->hide();
            cmdcontinue->show();
        }
        return;
    }
    // Reached after a successful read, so a refused file leaves the earlier strata untouched. Data
    // and count are set before the rows are written, as writeRowFromStore reads from strata_.
    strata_ = std::get<std::vector<AttributeStratum>>(read);
    strataCount_ = *count;
    sizeGrid(*count);
    for (int h = 1; h <= *count; ++h) {
        writeRowFromStore(h);
    }
    editor_->endEdit();
    showDataComplete(true);
}

// Row h of the grid shows strata_[h - 1], because row 0 holds the headings; h must lie between 1
// and the stored count. The final 0 in the picture prints a zero count as "0"; a blank cell would
// count as missing at DONE. The parser there has to accept the commas as well.
void frmAttrStrat::writeRowFromStore(int h) {
    const AttributeStratum& s = strata_[static_cast<std::size_t>(h - 1)];
    MSFlexGrid1->setTextMatrix(h, 1, ui::pictured(s.universe, "###,###,##0"));
    MSFlexGrid1->setTextMatrix(h, 2, ui::pictured(s.sample, "###,###,##0"));
    MSFlexGrid1->setTextMatrix(h, 3, ui::pictured(s.items, "###,###,##0"));
}

// Opens the steps that need complete data. Data from a file do not bring up the save button, since
// they already exist as a file.
void frmAttrStrat::showDataComplete(bool fromFile) {
    if (!fromFile) {
        cmdSaveData->show();
    }
    cmdPrintData->show();
    Label4->show();
    Label5->show();
    Command7->show();
    cmdDONE->hide();
}

// Withdraws saving, printing and continuing while the stored strata may differ from the grid.
// Label5 stays, as it belongs to the visible grid.
void frmAttrStrat::hideDataComplete() {
    cmdSaveData->hide();
    cmdPrintData->hide();
    Label4->hide();
    Command7->hide();
}

void frmAttrStrat::MSFlexGrid1_Click() {
    // An edit begins: until DONE stores it, nothing acts on the values stored before.
    hideDataComplete();
    editor_->startEdit();
    cmdDONE->show();
    Text1->setFocus();
}

void frmAttrStrat::MSFlexGrid1_Scroll() {
    // The edit box lies over a cell and does not travel with the rows, so it is moved aside and
    // hidden when the grid scrolls.
    editor_->park();
    if (optyes->isChecked() && !strata_.empty() && strata_[0].universe >= 0) {
        MSFlexGrid1->setTextMatrix(1, 1, ui::pictured(strata_[0].universe, "###,###,###"));
    }
    Text1->hide();
}

void frmAttrStrat::cmdDONE_Click() {
    editor_->park();
    // Must come before the cells are read, or the value still in the edit box would be missing
    // from its row.
    editor_->commitToCurrentCell();
    const std::optional<int> count = countOfStoredData();
    if (!count) {
        return;
    }
    // Rows are stored one at a time as they pass. If row 3 is refused, rows 1 and 2 are already in
    // strata_, but the follow-up buttons stay hidden because showDataComplete is reached only
    // after the last row.
    for (int h = 1; h <= *count; ++h) {
        std::int64_t values[3] = {};
        for (int c = 1; c <= 3; ++c) {
            const std::optional<std::int64_t> value =
                parseCountText(MSFlexGrid1->textMatrix(h, c).toStdString());
            if (!value) {
                Text1->hide();
                showMessage(QStringLiteral("Data missing for stratum ") + QString::number(h));
                return;
            }
            // The strata hold 32-bit counts, so anything above 2,147,483,647 is refused before the
            // casts below could change its value.
            if (*value > std::numeric_limits<std::int32_t>::max()) {
                Text1->hide();
                showMessage(QStringLiteral("A value entered for stratum ") + QString::number(h) +
                            QStringLiteral(" exceeds the maximum allowable value."));
                return;
            }
            values[c - 1] = *value;
        }
        // The order is that of grid columns 1 to 3: universe, sample, items. All three have the
        // same type, so a swap would compile unnoticed.
        strata_[static_cast<std::size_t>(h - 1)] = {static_cast<std::int32_t>(values[0]),
                                                    static_cast<std::int32_t>(values[1]),
                                                    static_cast<std::int32_t>(values[2])};
        // Writes the stored values back, which gives typed numbers the same commas as those read
        // from a file.
        writeRowFromStore(h);
    }
    editor_->endEdit();
    showDataComplete(false);
}

void frmAttrStrat::cmdSaveData_Click() {
    if (!askDataFileToSave(*CommonDialog3)) {
        // A cancelled dialog never writes to a name chosen earlier.
        showMessage(QStringLiteral("The data were not saved."));
        return;
    }
    // An empty name ends the save without a message, while a wrong count has already been reported
    // by countOfStoredData.
    if (CommonDialog3->FileName.isEmpty() || !countOfStoredData()) {
        return;
    }
    if (Status saved = writeStratifiedAttributeFile(CommonDialog3->FileName.toStdString(), strata_);
        !saved) {
        showMessage(QString::fromStdString(saved.error()));
        return;
    }
    cmdDONE->hide();
    cmdSaveData->hide();
    showDataFileSaved(CommonDialog3->FileName);
}

void frmAttrStrat::cmdPrintData_Click() {
    if (!countOfStoredData()) {
        return;
    }
    // A cancelled printer dialog prints nothing.
    if (!CommonDialog4->ShowPrinter({}, txtauditname->text())) {
        return;
    }
    printGridData(ui::currentPrinter(), strata_);
}

// Runs the checks in order, each ending the step with its own refusal: output device, count, the
// strata themselves, then the report destinations. After that it appraises, writes the report,
// stores the results and shows them.
void frmAttrStrat::Command7_Click() {
    if (!outputChoice_->anyChosen()) {
        showMessage(QStringLiteral("Enter an output device in the OUTPUT TO box."));
        return;
    }
    if (!countOfStoredData()) {
        return;
    }
    if (Status checked = checkStrata(strata_); !checked) {
        showMessage(QString::fromStdString(checked.error()));
        return;
    }
    if (!reportReady()) {
        return;
    }

    // Set after the last check, so that a refusal leaves the pointer as it was.
    ui::setMousePointer(ui::MousePointer::Hourglass);
    const StratifiedAppraisal appraisal = appraiseStratified(strata_);
    StratifiedReportRequest request;
    request.dataFileRead = CommonDialog1->FileName.toStdString();
    request.dataFileSaved = CommonDialog3->FileName.toStdString();
    // The lambda holds the request by reference, so the report is written from its state at the
    // moment of the call, including anything writeReport sets in it beforehand.
    if (!writeReport(request, [&] { return writeStratifiedReport(request, appraisal); })) {
        return;
    }

    // Results are stored once the report has been written, so a failed report leaves those of the
    // previous appraisal in place. They must be in the program state before the results form is
    // shown.
    state::AttributeResultsState& results = state::programState().attribute;
    storeStratifiedResults(appraisal, results);
    results.StratifiedAuditName = request.auditName;
    results.StratifiedStrataText = txtstrata->text().toStdString();
    results.StratifiedDataFileRead = request.dataFileRead;
    results.StratifiedDataFileSaved = request.dataFileSaved;

    showResults<frmOutStratAppr>();
}

void frmAttrStrat::resetForMainMenu() {
    txtauditname->clear();
    txtstrata->clear();
    // Radio buttons that exclude one another cannot be cleared with setChecked(false), so both go
    // through a helper.
    deselect(optno);
    deselect(optyes);
    MSFlexGrid1->hide();
    // Back to the size set in the constructor: the heading and four strata, whose cells are then
    // emptied one by one.
    MSFlexGrid1->setRows(5);
    for (int h = 1; h <= 4; ++h) {
        for (int c = 1; c <= 3; ++c) {
            MSFlexGrid1->setTextMatrix(h, c, QString());
        }
    }
    outputChoice_->chooseScreenOnly();
    Label5->hide();
    editor_->endEdit();
    Text1->clear();
    cmdcontinue->show();
    for (QWidget* hidden : std::initializer_list<QWidget*>{Label4, Command7, cmdDONE, cmdSaveData,
                                                           cmdPrintData, lblcreate, fradatafile}) {
        hidden->hide();
    }
    CommonDialog1->FileName.clear();
    CommonDialog3->FileName.clear();
    // The next appraisal starts from no data at all.
    strata_.clear();
    // Zero is below the permitted minimum, so the next valid count always differs from it and OK
    // creates fresh strata.
    strataCount_ = 0;
}

// The form is emptied before it is left, so the next visit starts at the first step.
void frmAttrStrat::Command6_Click() {
    resetForMainMenu();
    leaveForMainMenu(QStringLiteral("frmOutStratAppr"));
}

} // namespace tolvane::appraisal::attribute::forms
