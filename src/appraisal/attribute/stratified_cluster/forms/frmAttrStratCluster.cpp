/*
 * Lets the user read a cluster data file, correct it, save or print it, and start the appraisal.
 * The strata held in strata_ are the data that count: the grid is a flat copy of their clusters,
 * stored back only by an accepted DONE, while the stratum boxes store their value when they lose
 * the focus. boxStratum_ tells which stratum the boxes belong to. readComplete_ decides whether
 * Continue may appear, so a file read only in part can be looked at and edited but not appraised.
 */
#include "appraisal/attribute/stratified_cluster/forms/frmAttrStratCluster.h"

#include "appraisal/attribute/count_text.h"
#include "appraisal/attribute/data_file_text.h"
#include "appraisal/attribute/forms/attribute_form_controls.h"
#include "appraisal/attribute/grid_data_print.h"
#include "appraisal/attribute/stratified_cluster/cluster_attribute_run.h"
#include "appraisal/attribute/stratified_cluster/forms/frmOutAttrStratCluster.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/colors.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/control_events.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/editable_grid.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/key_filter.h"
#include "platform/ui/number_text.h"
#include "platform/ui/printer.h"
#include "platform/ui/read_only_box_guard.h"
#include "platform/ui/wrapping_button.h"
#include "reports/forms/output_device_choice.h"
#include "state/program_state.h"
#include "stats/round_half_even.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>
#include <limits>

namespace tolvane::appraisal::attribute::forms {

using ui::placeCaption;
using ui::placeControl;

TOLVANE_REGISTER_FORM(frmAttrStratCluster)

namespace {

// The bars separate the four columns, and the first character of each heading sets its alignment:
// ^ centres, < aligns left. The run of blanks is there to widen the Cluster ID column.
const QString kGridFormat =
    QStringLiteral("^Stratum|<Cluster ID                            |^ Sample Size|^ Number with "
                   "Characteristic of Interest");
constexpr double kParkLeft = 6240;
constexpr double kParkTop = 4680;
constexpr const char* kBoxPicture = "###,###,##0";

// A box's number: digits with thousands separators and a decimal point; nothing for an empty or
// unreadable text.
std::optional<double> boxNumber(const QString& text) {
    QString digits = text;
    digits.remove(QLatin1Char(','));
    bool ok = false;
    const double value = digits.toDouble(&ok);
    return ok && std::isfinite(value) && value >= 0 ? std::optional(value) : std::nullopt;
}

} // namespace

frmAttrStratCluster::frmAttrStratCluster() {
    setObjectName(QStringLiteral("frmAttrStratCluster"));
    setWindowTitle(QStringLiteral("Attribute - Stratified Cluster"));
    ui::resizeTwips(*this, 9600, 7200);

    // The first key of an audit name offers "Read Input File".
    createAuditName({120, 240, 1800, 285}, {2040, 240, 4800, 285}, [this](int&) {
        // Both controls are created further down. The lambda finds them through this when a key is
        // pressed, by which time the constructor has ended.
        Label2->show();
        cmdReadFile->show();
    });
    Label2 = placeCaption(this, QStringLiteral("Label2"), QString(), 7080, 120, 2280, 615);
    Label2->setAutoFillBackground(true);
    ui::setBackColor(*Label2, QColor(255, 255, 192));
    cmdReadFile =
        placeControl<QPushButton>(this, QStringLiteral("cmdReadFile"),
                                  QStringLiteral("Read Input File"), 7200, 240, 2040, 375);
    cmdReadFile->setToolTip(QStringLiteral("Read the input file"));
    ui::setBackColor(*cmdReadFile, QColor(192, 255, 192));
    cmdread = placeControl<QPushButton>(this, QStringLiteral("cmdread"),
                                        QStringLiteral("READ FILE"), 7200, 720, 2040, 375);

    createEditNote({120, 720, 5295, 425});
    Label5->setAutoFillBackground(true);
    ui::setBackColor(*Label5, QColor(255, 255, 192));
    MSFlexGrid1 =
        placeControl<ui::EditableGrid>(this, QStringLiteral("MSFlexGrid1"), 120, 1200, 6840, 1800);
    MSFlexGrid1->setCols(4);
    // Row 0 holds the headings, leaving five rows for data. resetGrid returns to this size and
    // fillGrid adds rows from the sixth cluster on.
    MSFlexGrid1->setRows(6);
    MSFlexGrid1->setFormatString(kGridFormat);
    createCellEditor({kParkLeft, kParkTop, 975, 285}, {kParkLeft, kParkTop},
                     ui::KeyFilterMode::Digits);
    cmdDONE = placeControl<ui::WrappingButton>(
        this, QStringLiteral("cmdDONE"),
        QStringLiteral("Click here when finished editing your data."), 7200, 1320, 2040, 975);
    ui::setBackColor(*cmdDONE, QColor(192, 255, 192));

    lblstratumnumber = placeCaption(this, QStringLiteral("lblstratumnumber"),
                                    QStringLiteral("Stratum Number"), 120, 3120, 1680, 285);
    txtstratumnumber =
        placeControl<QLineEdit>(this, QStringLiteral("txtstratumnumber"), 1800, 3120, 600, 285);
    // The stratum number is a position in strata_, chosen by clicking a grid row, and not a value
    // to be edited.
    txtstratumnumber->setReadOnly(true);
    lblid = placeCaption(this, QStringLiteral("lblid"), QStringLiteral("Stratum ID:"), 2640, 3120,
                         1200, 285);
    txtid = placeControl<QLineEdit>(this, QStringLiteral("txtid"), 3840, 3120, 3120, 285);
    lblone = placeCaption(this, QStringLiteral("lblone"),
                          QStringLiteral("Number of primary units in the universe for this "
                                         "stratum:"),
                          120, 3480, 5520, 285);
    txtone = placeControl<QLineEdit>(this, QStringLiteral("txtone"), 5760, 3480, 1200, 285);
    lbltwo = placeCaption(this, QStringLiteral("lbltwo"),
                          QStringLiteral("Number of secondary units in the universe for this "
                                         "stratum:"),
                          120, 3840, 5520, 285);
    txttwo = placeControl<QLineEdit>(this, QStringLiteral("txttwo"), 5760, 3840, 1200, 285);
    cmdinfo = placeControl<QPushButton>(this, QStringLiteral("cmdinfo"), QStringLiteral("Info"),
                                        7200, 3480, 1200, 375);
    ui::setBackColor(*cmdinfo, QColor(192, 128, 255));

    // The dialogs must exist before the output choice, which is handed references to two of them.
    createDialogs();
    reports::forms::OutputToFrameDesign design;
    outputChoice_ = new reports::forms::OutputDeviceChoice(
        reports::forms::createOutputToFrame(*this, design), *CommonDialog2, *CommonDialog3,
        reports::forms::OutputDeviceChoiceBehaviour{
            false, {}, [this] { return txtauditname->text(); }});
    // The object is created without a parent; setting one here makes Qt delete it together with
    // the form.
    outputChoice_->setParent(this);
    const reports::forms::OutputToFrame& frame = outputChoice_->frame();
    Frame1 = frame.frame;
    ui::setGeometryTwips(*Frame1, 120, 4320, 3240, 1695);
    optScreen = frame.optScreen;
    optPrinter = frame.optPrinter;
    optDisk = frame.optDisk;
    optAll = frame.optAll;

    createSaveAndPrintButtons({3600, 4440, 1800, 375}, {3600, 4920, 1800, 375});
    ui::setBackColor(*cmdSaveData, QColor(192, 255, 255));
    ui::setBackColor(*cmdPrintData, QColor(255, 192, 255));
    createContinueStep({5760, 4440, 2160, 735}, {5880, 4560, 1920, 495});
    createNavigationButtons({120, 6240, 1560, 375}, {1920, 6240, 1560, 375},
                            {3720, 6240, 1560, 375});

    // These controls wait for their step: the data controls for showData, cmdDONE for a click in
    // the grid, cmdSaveData for an accepted DONE.
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             cmdread, MSFlexGrid1, Label5, Text1, cmdDONE, lblstratumnumber, txtstratumnumber,
             lblid, txtid, lblone, txtone, lbltwo, txttwo, cmdinfo, Frame1, Label4, Command7,
             cmdSaveData, cmdPrintData}) {
        hidden->hide();
    }

    ui::installKeyFilter(*txtone, ui::KeyFilterMode::Decimal);
    ui::installKeyFilter(*txttwo, ui::KeyFilterMode::Decimal);
    ui::ReadOnlyGuard boxGuard;
    boxGuard.message = QStringLiteral("This box is Read Only. No changes can be made.");
    boxGuard.keyboardEditable = true;
    ui::guardReadOnlyBoxes({txtid, txtone, txttwo}, *Command6, boxGuard);
    // The boxes have no button of their own, so leaving a box is what stores its value in the
    // stratum on show.
    ui::onLostFocus(*txtid, [this] { txtid_LostFocus(); });
    ui::onLostFocus(*txtone, [this] { txtone_LostFocus(); });
    ui::onLostFocus(*txttwo, [this] { txttwo_LostFocus(); });

    connect(cmdReadFile, &QPushButton::clicked, this, &frmAttrStratCluster::cmdReadFile_Click);
    connectGridDataControls(*this);
    connect(cmdinfo, &QPushButton::clicked, this, &frmAttrStratCluster::cmdinfo_Click);
}

frmAttrStratCluster::~frmAttrStratCluster() = default;

void frmAttrStratCluster::Form_Load() {
    // Row 0 and column 0 hold headings and stratum numbers, so the first cell of the data is (1,
    // 1).
    MSFlexGrid1->setCurrentCellAt(1, 1);
}

// Each activation takes Continue away again; a complete read or an accepted DONE brings it back.
void frmAttrStratCluster::Form_Activate() {
    fitGridColumns();
    setContinueShown(false);
    outputChoice_->chooseScreenOnly();
}

void frmAttrStratCluster::setContinueShown(bool shown) {
    Label4->setVisible(shown);
    Command7->setVisible(shown);
}

void frmAttrStratCluster::resetGrid() {
    // Cutting the grid to six rows drops what a longer file left behind. The five remaining data
    // rows keep their texts and are emptied one by one.
    MSFlexGrid1->setRows(6);
    MSFlexGrid1->setCols(4);
    for (int row = 1; row <= 5; ++row) {
        for (int col = 1; col <= 3; ++col) {
            MSFlexGrid1->setTextMatrix(row, col, QString());
        }
    }
}

// Lays the clusters of all strata one below the other. With 3 clusters in stratum 1 and 4 in
// stratum 2, the second cluster of stratum 2 stands in row 5. cmdDONE_Click counts the rows in the
// same order, so the two loops must stay alike. The grid is expected to have been reset before.
void frmAttrStratCluster::fillGrid() {
    int row = 0;
    for (std::size_t h = 0; h < strata_.size(); ++h) {
        for (const AttributeCluster& c : strata_[h].clusters) {
            ++row;
            if (row > 5) {
                // The row count includes the heading row, so the cluster in row 6 needs 7 rows.
                MSFlexGrid1->setRows(row + 1);
            }
            // The stratum number in column 0 is what a click reads to find the stratum for the
            // boxes.
            MSFlexGrid1->setTextMatrix(row, 0, QString::number(h + 1));
            MSFlexGrid1->setTextMatrix(row, 1, QString::fromStdString(c.id));
            MSFlexGrid1->setTextMatrix(row, 2, QString::number(c.sampleSize));
            MSFlexGrid1->setTextMatrix(row, 3, QString::number(c.meeting));
        }
    }
    fitGridColumns();
}

void frmAttrStratCluster::fitGridColumns() {
    // The headings give every column its designed width again, for the texts now in the grid.
    // The blanks of the Cluster ID heading widen that column beyond its texts; that room is
    // given back first, so that the four columns fit beside the vertical scroll bar.
    MSFlexGrid1->setFormatString(kGridFormat);
    MSFlexGrid1->fitColumnsToWidth(MSFlexGrid1->rowsShownWhole());
}

// Takes the stratum number counted from 1. A number outside the strata held, such as 1 when none
// were read, leaves the boxes and boxStratum_ as they are.
void frmAttrStratCluster::showStratumBoxes(int h) {
    if (h < 1 || h > static_cast<int>(strata_.size())) {
        return;
    }
    // The lost-focus handlers store into this stratum, so it has to change together with the texts
    // of the boxes.
    boxStratum_ = h;
    const AttributeClusterStratum& s = strata_[static_cast<std::size_t>(h - 1)];
    txtstratumnumber->setText(QString::number(h));
    txtid->setText(QString::fromStdString(s.id));
    txtone->setText(ui::pictured(static_cast<double>(s.puUniverse), kBoxPicture));
    txttwo->setText(ui::pictured(s.suUniverse, kBoxPicture));
}

// Also used for a read that stopped early: the data are then shown without Continue.
void frmAttrStratCluster::showData(bool complete) {
    for (QWidget* w : std::initializer_list<QWidget*>{
             cmdinfo, lblid, txtid, lblone, txtone, lbltwo, txttwo, Frame1, Label5,
             lblstratumnumber, txtstratumnumber, cmdPrintData, MSFlexGrid1}) {
        w->show();
    }
    Label2->hide();
    cmdReadFile->hide();
    // Only a file read to its end may be appraised.
    setContinueShown(complete);
    showStratumBoxes(1);
}

void frmAttrStratCluster::cmdReadFile_Click() {
    // The former data go before the dialog opens, so a read that fails cannot leave old strata
    // behind a new message.
    strata_.clear();
    readComplete_ = false;
    setContinueShown(false);
    // The cell editor is closed before the cells under it are emptied.
    editor_->endEdit();
    resetGrid();
    CommonDialog1->Filter = QStringLiteral("(*.txt) or (*.dat)|*.txt;*.dat|All files|*.*");
    CommonDialog1->ShowOpen();
    ClusterAttributeRead read = readClusterAttributeFile(CommonDialog1->FileName.toStdString());
    // With no file opened there is nothing to show: the grid stays blank and the strata stay
    // empty.
    if (read.message == kDataFileNotFound) {
        showMessage(QString::fromStdString(read.message));
        return;
    }
    strata_ = std::move(read.strata);
    fillGrid();
    // Kept beyond this read because cmdDONE_Click must know later whether Continue may return.
    readComplete_ = read.complete();
    if (read.message == kCannotReadDataFile) {
        // What was read stays on show; the form's controls are left as they were.
        showMessage(QString::fromStdString(read.message));
        return;
    }
    // Any other message still lets the data be shown; readComplete_ is false here, so Continue
    // stays hidden.
    if (!read.complete()) {
        showMessage(QString::fromStdString(read.message));
    }
    showData(readComplete_);
}

void frmAttrStratCluster::MSFlexGrid1_Click() {
    if (MSFlexGrid1->col() == 1) {
        showMessage(QStringLiteral("The cluster ID cannot be changed in this grid."));
    }
    bool ok = false;
    // The heading row and unused rows hold no number in column 0, and a click there leaves the
    // boxes on their present stratum.
    const int h = MSFlexGrid1->textMatrix(MSFlexGrid1->row(), 0).toInt(&ok);
    if (ok) {
        showStratumBoxes(h);
    }
    editor_->startEdit();
    // Continue is away while a cell is being edited, since the appraisal works on strata_ and
    // would not see the new text until DONE stores it.
    setContinueShown(false);
    cmdDONE->show();
    Text1->setFocus();
}

// Moves the editor out of the way when the grid scrolls, and first saves a text typed but not yet
// entered in its cell. An empty editor writes nothing, so scrolling alone does not blank a cell.
void frmAttrStratCluster::MSFlexGrid1_Scroll() {
    editor_->park();
    if (Text1->text().isEmpty()) {
        return;
    }
    editor_->commitToCurrentCell();
    if (!strata_.empty() && !strata_.front().clusters.empty()) {
        // The commit goes to whichever cell is current, and Form_Load makes that the first
        // cluster's identifier. Writing the identifier again undoes such an overwrite.
        MSFlexGrid1->setTextMatrix(1, 1, QString::fromStdString(strata_.front().clusters[0].id));
    }
    Text1->hide();
}

void frmAttrStratCluster::cmdDONE_Click() {
    // The text still in the editor is committed first, so that the check below sees the last cell
    // edited.
    editor_->park();
    editor_->commitToCurrentCell();
    // Every cell is checked before any is stored, so a refused DONE changes nothing.
    std::vector<AttributeClusterStratum> edited = strata_;
    // The row runs on across the strata and is not restarted for each one, as in fillGrid.
    int row = 0;
    for (std::size_t h = 0; h < edited.size(); ++h) {
        for (std::size_t j = 0; j < edited[h].clusters.size(); ++j) {
            ++row;
            AttributeCluster& c = edited[h].clusters[j];
            for (int col : {2, 3}) {
                // After an accepted DONE the cells hold pictured text such as 12,500, which a
                // later DONE reads here again.
                const auto value = parseCountText(MSFlexGrid1->textMatrix(row, col).toStdString());
                const QString where =
                    QString::number(h + 1) + QStringLiteral(", cluster ") + QString::number(j + 1);
                if (!value) {
                    showMessage(QStringLiteral("Data missing for stratum ") + where);
                    return;
                }
                // The counts are held in 64 bits but limited to the 32-bit range: 2,147,483,647 is
                // accepted and 2,147,483,648 refused.
                if (*value > std::numeric_limits<std::int32_t>::max()) {
                    showMessage(QStringLiteral("A value entered for stratum ") + where +
                                QStringLiteral(" exceeds the maximum allowable value."));
                    return;
                }
                (col == 2 ? c.sampleSize : c.meeting) = *value;
            }
        }
    }
    strata_ = std::move(edited);
    row = 0;
    for (const AttributeClusterStratum& s : strata_) {
        for (const AttributeCluster& c : s.clusters) {
            ++row;
            MSFlexGrid1->setTextMatrix(
                row, 2, ui::pictured(static_cast<double>(c.sampleSize), kBoxPicture));
            MSFlexGrid1->setTextMatrix(row, 3,
                                       ui::pictured(static_cast<double>(c.meeting), kBoxPicture));
        }
    }
    editor_->endEdit();
    cmdDONE->hide();
    // Editing does not make up for a read that stopped early; such data can be saved but not
    // appraised.
    setContinueShown(readComplete_);
    cmdSaveData->show();
}

void frmAttrStratCluster::txtid_LostFocus() {
    // The size test also covers a number left over from an earlier file: once strata_ is emptied,
    // no stratum matches it and nothing is stored.
    if (boxStratum_ >= 1 && boxStratum_ <= static_cast<int>(strata_.size())) {
        strata_[static_cast<std::size_t>(boxStratum_ - 1)].id =
            fitAttributeIdentifier(txtid->text().toStdString());
    }
}

void frmAttrStratCluster::txtone_LostFocus() {
    if (boxStratum_ < 1 || boxStratum_ > static_cast<int>(strata_.size())) {
        return;
    }
    AttributeClusterStratum& s = strata_[static_cast<std::size_t>(boxStratum_ - 1)];
    // An emptied or unreadable box keeps the stratum's value.
    if (const auto value = boxNumber(txtone->text()); value && *value < 2147483647.0) {
        // Clusters are whole, but the box lets a decimal point through, so the value is rounded
        // with halves going to the even number: 12.5 is stored as 12.
        s.puUniverse = stats::roundHalfEven(*value);
    }
    // Writing the stored value back shows the user what was kept, also when the text typed was
    // refused.
    txtone->setText(ui::pictured(static_cast<double>(s.puUniverse), kBoxPicture));
}

void frmAttrStratCluster::txttwo_LostFocus() {
    if (boxStratum_ < 1 || boxStratum_ > static_cast<int>(strata_.size())) {
        return;
    }
    AttributeClusterStratum& s = strata_[static_cast<std::size_t>(boxStratum_ - 1)];
    if (const auto value = boxNumber(txttwo->text()); value && *value < 1e15) {
        // The secondary units are held as a double, so unlike the clusters above they are stored
        // without rounding.
        s.suUniverse = *value;
    }
    txttwo->setText(ui::pictured(s.suUniverse, kBoxPicture));
}

void frmAttrStratCluster::cmdinfo_Click() {
    showMessage(QStringLiteral(
        "To view information on another stratum using the above four boxes, scroll down to this "
        "stratum and click inside any row for this stratum.  Be sure to click the green button "
        "before proceding."));
}

// Writes strata_ and not the grid: changes made in the boxes are included, but a cell edited since
// the last DONE is not.
void frmAttrStratCluster::cmdSaveData_Click() {
    if (!askDataFileToSave(*CommonDialog4) || CommonDialog4->FileName.isEmpty()) {
        return; // a cancelled dialog writes nothing
    }
    if (Status saved = writeClusterAttributeFile(CommonDialog4->FileName.toStdString(), strata_);
        !saved) {
        showMessage(QString::fromStdString(saved.error()));
        return;
    }
    showDataFileSaved(CommonDialog4->FileName);
}

void frmAttrStratCluster::cmdPrintData_Click() {
    if (!CommonDialog3->ShowPrinter({}, txtauditname->text())) {
        return; // a cancelled printer dialog prints nothing
    }
    // The listing too is made from strata_, so grid edits appear in it only after DONE.
    printInputListing(ui::currentPrinter(), clusterAttributeListing(strata_));
}

void frmAttrStratCluster::Command7_Click() {
    ClusterAttributeRequest request;
    request.device = outputChoice_->device();
    request.names.auditName = txtauditname->text().toStdString();
    // The dialog still holds the name chosen for the last read, which the report heading prints as
    // the input file.
    request.names.inputFileName = CommonDialog1->FileName.toStdString();
    request.names.outputFileName = outputChoice_->reportFileName().toStdString();
    request.strata = strata_;
    ui::setMousePointer(ui::MousePointer::Hourglass);
    // The printer is passed for every device; the device in the request tells where the report
    // goes.
    auto run = runStratifiedClusterAttribute(request, &ui::currentPrinter(), state::programState());
    if (!run) {
        showMessage(QString::fromStdString(run.error()));
        return;
    }
    ui::setMousePointer(ui::MousePointer::Arrow);
    ui::forms::hide(*this);
    // The figures reach the results form through the program state, which the run has filled by
    // now.
    ui::forms::show(ui::forms::get<frmOutAttrStratCluster>());
}

// Clears the form's controls after an appraisal. With keepFilesAndButtons the chosen file names
// and the Save and Print buttons stay as they are. strata_ and readComplete_ are not touched, so a
// caller that wants a fresh start must clear them itself, as Command6_Click does.
void frmAttrStratCluster::resetFromResults(bool keepFilesAndButtons) {
    cmdinfo->hide();
    for (QLineEdit* box : {txtauditname, txtstratumnumber, txtid, txtone, txttwo, Text1}) {
        box->clear();
    }
    editor_->endEdit();
    resetGrid();
    deselect(optDisk);
    deselect(optScreen);
    deselect(optPrinter);
    for (QWidget* w : std::initializer_list<QWidget*>{
             txtid, txtstratumnumber, txtone, txttwo, lblid, lblstratumnumber, lblone, lbltwo,
             Frame1, Label4, Command7, MSFlexGrid1, cmdDONE}) {
        w->hide();
    }
    if (!keepFilesAndButtons) {
        Label5->hide();
        cmdSaveData->hide();
        cmdPrintData->hide();
        // Without the former file the form is back at its first step, so reading is offered again.
        Label2->show();
        cmdReadFile->show();
        CommonDialog1->FileName.clear();
        CommonDialog4->FileName.clear();
    }
}

void frmAttrStratCluster::Command6_Click() {
    // This has to come before the two controls are hidden below, because with false it shows them.
    resetFromResults(false);
    // The next appraisal starts from a new read.
    strata_.clear();
    readComplete_ = false;
    // The form's own Main Menu leaves "Read Input File" to the first key of a new audit name.
    Label2->hide();
    cmdReadFile->hide();
    leaveForMainMenu(QStringLiteral("frmOutAttrStratCluster"));
}

} // namespace tolvane::appraisal::attribute::forms
