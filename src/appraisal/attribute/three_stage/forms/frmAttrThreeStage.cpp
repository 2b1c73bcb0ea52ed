/*
 * Builds the three-stage input form and moves its data between the file, sample_, the grid and the
 * unit panel. A successful read replaces sample_ and lays its secondary units out from grid row 2
 * in order. A click on a row finds the primary unit by counting those rows, shows it in the panel
 * and opens the cell editor. DONE parses the grid back into sample_, while the panel boxes store
 * their value on losing focus. CONTINUE, saving and printing work from sample_, so cell text
 * counts only once DONE has accepted it.
 */
#include "appraisal/attribute/three_stage/forms/frmAttrThreeStage.h"

#include "appraisal/attribute/count_text.h"
#include "appraisal/attribute/forms/attribute_form_controls.h"
#include "appraisal/attribute/three_stage/forms/frmOutAttrThreeStage.h"
#include "appraisal/attribute/three_stage/three_stage_appraisal.h"
#include "appraisal/attribute/three_stage/three_stage_attribute_file.h"
#include "appraisal/attribute/three_stage/three_stage_data_listing.h"
#include "appraisal/attribute/three_stage/three_stage_report.h"
#include "datasources/numeric_text.h"
#include "platform/format/number_picture.h"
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
#include "platform/ui/twips.h"
#include "platform/ui/wrapping_button.h"
#include "reports/forms/output_device_choice.h"
#include "state/program_state.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <limits>

namespace tolvane::appraisal::attribute::forms {

TOLVANE_REGISTER_FORM(frmAttrThreeStage)

namespace {

// Bars separate the columns, ^ centres and < aligns left. The runs of blanks are there for column
// width, so trimming them would narrow the ID and characteristic columns.
const QString kGridFormat = QStringLiteral("^ Primary |<") + QString(38, ' ') +
                            QStringLiteral("|^ 3rd Stage |^ 3rd Stage  |^  Number with") +
                            QString(18, ' ');
const QString kRowOneHeadings[5] = {QStringLiteral("  Unit"), QStringLiteral("Secondary Unit ID"),
                                    QStringLiteral("Universe Size"), QStringLiteral("Sample Size"),
                                    QStringLiteral("Characteristic of Interest")};
// The same corner as the rectangle given to createCellEditor, so the editor starts out where it is
// parked.
constexpr QPoint kParkingTwips{6240, 4680};
constexpr double kGridLeft = 240;
constexpr double kGridTop = 2880;

QLineEdit* box(QWidget* form, const QString& name, double left, double top, double width,
               const QString& toolTip = {}) {
    auto* b = ui::placeControl<QLineEdit>(form, name, left, top, width, 285);
    b->setToolTip(toolTip);
    return b;
}

// Gives nothing when the text does not parse. The callers differ in what they make of that: the
// lost-focus handlers leave the box as typed, the file read substitutes 0, and CONTINUE hands the
// absence on to the appraisal.
std::optional<std::int64_t> countIn(const QLineEdit* b) {
    return parseCountText(b->text().toStdString());
}

// Serves the primary unit's universe, which is held as a double and may carry decimals, unlike the
// counts read by countIn.
std::optional<double> numberIn(const QLineEdit* b) {
    return datasources::parseNumericText(b->text().toStdString());
}

} // namespace

frmAttrThreeStage::frmAttrThreeStage() {
    setWindowTitle(QStringLiteral("Attribute - Three Stage Unrestricted"));
    ui::resizeTwips(*this, 9720, 7560);

    createAuditName({120, 240, 1335, 495}, {1560, 330, 4215, 285});
    ui::placeCaption(this, QStringLiteral("lblpuuniv"),
                     QStringLiteral("Number of primary units in the universe:"), 120, 840, 2295,
                     495);
    txtPUuniv = box(this, QStringLiteral("txtPUuniv"), 2520, 900, 1095,
                    QStringLiteral("The number of primary units in the universe"));
    ui::installKeyFilter(*txtPUuniv, ui::KeyFilterMode::Digits);
    ui::placeCaption(this, QStringLiteral("lblsu"),
                     QStringLiteral("Number of third stage units in the universe (if known):") +
                         QString(11, ' ') + QStringLiteral("(Enter zero (0) if unknown)"),
                     3840, 780, 3375, 735);
    txt3rd = box(this, QStringLiteral("txt3rd"), 7320, 900, 1335,
                 QStringLiteral("The number of third stage units in the universe (may not be "
                                "known)"));
    ui::installKeyFilter(*txt3rd, ui::KeyFilterMode::Digits);

    // A coloured backing for the read button. The button's rectangle lies inside it and is created
    // afterwards, so it is stacked on top; creating them the other way round would cover the
    // button.
    Label2 = ui::placeCaption(this, QStringLiteral("Label2"), QString(), 3720, 1560, 2175, 735);
    Label2->setAutoFillBackground(true);
    ui::setBackColor(*Label2, QColor(255, 255, 192));
    cmdReadFile =
        ui::placeControl<QPushButton>(this, QStringLiteral("cmdReadFile"),
                                      QStringLiteral("Read Input File"), 3960, 1740, 1695, 375);
    cmdReadFile->setToolTip(QStringLiteral("Read the input file"));

    lblpunumber = ui::placeCaption(this, QStringLiteral("lblpunumber"),
                                   QStringLiteral("Primary Unit Number"), 120, 1560, 1695, 285);
    txtpunumber = box(this, QStringLiteral("txtpunumber"), 1800, 1560, 615);
    lblid = ui::placeCaption(this, QStringLiteral("lblid"), QStringLiteral("Primary Unit ID:"),
                             2640, 1560, 1335, 285);
    txtid = box(this, QStringLiteral("txtid"), 3960, 1560, 3015);
    txtid->setMaxLength(25);
    lbluniverse = ui::placeCaption(this, QStringLiteral("lbluniverse"),
                                   QStringLiteral("Number of secondary stage units in universe:"),
                                   120, 2040, 3345, 285); // up to its box: one line
    txtuniverse = box(this, QStringLiteral("txtuniverse"), 3480, 2040, 1095);
    ui::installKeyFilter(*txtuniverse, ui::KeyFilterMode::Decimal);
    lblsample =
        ui::placeCaption(this, QStringLiteral("lblsample"),
                         QStringLiteral("Secondary stage units in sample:"), 4800, 2040, 2415, 285);
    txtsample = box(this, QStringLiteral("txtsample"), 7320, 2040, 855);
    ui::installKeyFilter(*txtsample, ui::KeyFilterMode::Digits);
    cmdinfo = ui::placeControl<QPushButton>(this, QStringLiteral("cmdinfo"), QStringLiteral("Info"),
                                            7320, 1500, 855, 375);

    createEditNote({600, 2400, 6495, 435});

    MSFlexGrid1 = ui::namedControl<ui::EditableGrid>(this, QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->setCols(5);
    MSFlexGrid1->setRows(6);
    writeGridHeadings();
    ui::setGeometryTwips(*MSFlexGrid1, kGridLeft, kGridTop, 7815, 2175);
    createCellEditor({6240, 4680, 975, 285}, kParkingTwips, ui::KeyFilterMode::Digits);
    Text1->setMaxLength(24);
    cmdDONE = ui::placeControl<ui::WrappingButton>(
        this, QStringLiteral("cmdDONE"),
        QStringLiteral("Click here when finished editing your data."), 8160, 2880, 1335, 1575);
    ui::setBackColor(*cmdDONE, QColor(192, 255, 192));

    createNavigationButtons({120, 5280, 1335, 375}, {120, 5880, 1335, 375}, {120, 6480, 1335, 375});

    createDialogs();
    // The callback looks up Label4 and Command7 through this only when it is called, so it may be
    // handed over here, ahead of the CONTINUE step laid out below.
    outputChoice_ = createOutputChoice(*this, *CommonDialog2, *CommonDialog3, *txtauditname, 1680,
                                       5160, 2655, 1695, [this] {
                                           // Before the first CONTINUE after a read, a choice
                                           // of output brings CONTINUE back.
                                           if (!continueRun_) {
                                               Label4->show();
                                               Command7->show();
                                           }
                                       });
    createSaveAndPrintButtons({4560, 5280, 1695, 375}, {6480, 5280, 1695, 375});
    createContinueStep({5400, 6000, 1815, 735}, {5640, 6180, 1335, 375});

    // Until a file is read, the form offers little more than the audit name, the two universe
    // counts and the read button. revealForEditing brings the rest back except Text1, cmdDONE and
    // cmdSaveData: cmdDONE waits for a click in the grid, and cmdSaveData for an accepted DONE.
    setPanelVisible(false);
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             cmdinfo, Label5, MSFlexGrid1, Text1, cmdDONE, outputChoice_->frame().frame,
             cmdSaveData, cmdPrintData, Label4, Command7}) {
        hidden->hide();
    }

    // The panel's sizes may be corrected by keyboard, not clicked into.
    ui::ReadOnlyGuard panelGuard;
    panelGuard.message = QStringLiteral("This box is Read Only. No changes can be made.");
    ui::guardReadOnlyBox(*txtpunumber, *Command6, panelGuard);
    panelGuard.keyboardEditable = true;
    ui::guardReadOnlyBoxes({txtsample, txtuniverse}, *Command6, panelGuard);

    ui::onLostFocus(*txtid, [this] { txtid_LostFocus(); });
    ui::onLostFocus(*txtuniverse, [this] { txtuniverse_LostFocus(); });
    ui::onLostFocus(*txtsample, [this] { txtsample_LostFocus(); });
    ui::onLostFocus(*txtPUuniv, [this] { txtPUuniv_LostFocus(); });
    ui::onLostFocus(*txt3rd, [this] { txt3rd_LostFocus(); });
    // textChanged also fires when code sets the text, so figures put in by showUnitInPanel pass
    // through the same handler as typed ones.
    connect(txtuniverse, &QLineEdit::textChanged, this, &frmAttrThreeStage::txtuniverse_Change);
    ui::onMouseDown(*outputChoice_->frame().frame, [this] {
        Frame1_Click();
        return false;
    });
    connect(cmdReadFile, &QPushButton::clicked, this, &frmAttrThreeStage::cmdReadFile_Click);
    connectGridDataControls(*this);
    connect(cmdinfo, &QPushButton::clicked, this, &frmAttrThreeStage::cmdinfo_Click);
}

frmAttrThreeStage::~frmAttrThreeStage() = default;

void frmAttrThreeStage::Form_Load() {
    txtid->clear();
    txtuniverse->clear();
    txtsample->clear();
    MSFlexGrid1->setCurrentCellAt(1, 1);
    outputChoice_->chooseScreenOnly();
    // Hidden after the output choice is set, so that CONTINUE ends up hidden whatever the choice's
    // callback has done.
    Label4->hide();
    Command7->hide();
}

// revealForEditing hides the read button, and each activation shows it again, so another file can
// be read after a return to this form.
void frmAttrThreeStage::Form_Activate() {
    cmdReadFile->show();
    writeGridHeadings();
}

// The headings take two rows: the format string supplies row 0 and these cells row 1. That is why
// the data starts at row 2 in every loop over the grid.
void frmAttrThreeStage::writeGridHeadings() {
    MSFlexGrid1->setFormatString(kGridFormat);
    for (int c = 0; c < 5; ++c) {
        MSFlexGrid1->setTextMatrix(1, c, kRowOneHeadings[c]);
    }
}

void frmAttrThreeStage::setPanelVisible(bool visible) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{lblpunumber, txtpunumber, lblid, txtid, lbluniverse,
                                         txtuniverse, lblsample, txtsample}) {
        w->setVisible(visible);
    }
}

// Walks the units in the order fillGrid lays them out. With units of 3 and 2 secondary units, rows
// 2 to 4 give unit 1, rows 5 and 6 give unit 2, and row 7 gives nothing. A unit without secondary
// units takes up no row and is never returned.
std::optional<int> frmAttrThreeStage::unitOfRow(int row) const {
    int first = 2;
    for (std::size_t i = 0; i < sample_.size(); ++i) {
        const int rows = static_cast<int>(sample_[i].secondary.size());
        if (row >= first && row < first + rows) {
            return static_cast<int>(i) + 1;
        }
        first += rows;
    }
    return std::nullopt;
}

void frmAttrThreeStage::fillGrid() {
    int rows = 2;
    for (const ThreeStagePrimaryUnit& u : sample_) {
        rows += static_cast<int>(u.secondary.size());
    }
    // The grid never falls below six rows: 3 and 2 secondary units need 2 + 5 = 7 rows, while a
    // single one needs 3 and still gets 6.
    MSFlexGrid1->setRows(std::max(rows, 6));
    // Cells are blanked first because a shorter sample would otherwise leave text of the previous
    // one in the rows beyond its end.
    for (int r = 2; r < MSFlexGrid1->rows(); ++r) {
        for (int c = 0; c < 5; ++c) {
            MSFlexGrid1->setTextMatrix(r, c, QString());
        }
    }
    int row = 2;
    for (std::size_t i = 0; i < sample_.size(); ++i) {
        for (const ThreeStageSecondaryUnit& s : sample_[i].secondary) {
            MSFlexGrid1->setTextMatrix(row, 0, QString::number(i + 1));
            // A line that did not give every number shows an empty row for DONE to name.
            if (s.universe >= 0) {
                MSFlexGrid1->setTextMatrix(row, 1, QString::fromStdString(s.id));
                MSFlexGrid1->setTextMatrix(row, 2, QString::number(s.universe));
                MSFlexGrid1->setTextMatrix(row, 3, QString::number(s.sample));
                MSFlexGrid1->setTextMatrix(row, 4, QString::number(s.items));
            }
            ++row;
        }
    }
}

// The unit must lie between 1 and the size of sample_, as the index is not checked here.
// panelUnit_ and the boxes have to change together, because the lost-focus handlers write whatever
// the boxes hold into the unit that panelUnit_ names.
void frmAttrThreeStage::showUnitInPanel(int unit) {
    panelUnit_ = unit;
    const ThreeStagePrimaryUnit& u = sample_[static_cast<std::size_t>(unit - 1)];
    txtid->setText(QString::fromStdString(u.id));
    txtuniverse->setText(QString::fromStdString(platform::formatGeneralNumber(u.universe)));
    txtsample->setText(QString::number(u.sample));
    txtpunumber->setText(QString::number(unit));
}

void frmAttrThreeStage::revealForEditing() {
    setPanelVisible(true);
    for (QWidget* shown :
         std::initializer_list<QWidget*>{cmdPrintData, cmdinfo, outputChoice_->frame().frame,
                                         Command7, Label4, Label5, MSFlexGrid1}) {
        shown->show();
    }
    cmdReadFile->hide();
    Label2->hide();
}

void frmAttrThreeStage::cmdReadFile_Click() {
    editor_->endEdit();
    // Cleared ahead of the checks, so a cancelled or refused read leaves it false too, and the
    // next output choice then shows CONTINUE.
    continueRun_ = false;
    if (txtPUuniv->text().isEmpty() || txt3rd->text().isEmpty()) {
        showMessage(QStringLiteral("You have missing information in these boxes."));
        return;
    }
    CommonDialog1->FileName.clear();
    CommonDialog1->Filter = QStringLiteral("(*.txt) or (*.dat)|*.txt;*.dat|All files|*.*");
    if (!CommonDialog1->ShowOpen() || CommonDialog1->FileName.isEmpty()) {
        showMessage(QStringLiteral("Data file not found.  Re-enter."));
        return;
    }
    // A count that does not parse goes in as 0, the figure the form's own caption asks for when
    // the number of third stage units is unknown.
    const ThreeStageFileRead read =
        readThreeStageAttributeFile(CommonDialog1->FileName.toStdString(),
                                    countIn(txtPUuniv).value_or(0), countIn(txt3rd).value_or(0));
    // On an error the function returns before anything is stored, so sample_, the grid and the
    // file names keep what an earlier read left. A blank line in the file also takes CONTINUE
    // away.
    if (const auto* error = std::get_if<ThreeStageFileError>(&read)) {
        if (error->blankLine) {
            Label4->hide();
            Command7->hide();
        }
        showMessage(QString::fromStdString(error->message));
        return;
    }
    // The sample is taken whole: the grid shows it and the panel its first primary unit.
    sample_ = std::get<ThreeStageAttributeSample>(read);
    dataFileRead_ = CommonDialog1->FileName;
    // This name is dropped here and at each later store into sample_ from the grid or the panel,
    // so it does not outlive the data it was saved from. A new handler that changes sample_ has to
    // clear it too.
    dataFileSaved_.clear();
    writeGridHeadings();
    fillGrid();
    MSFlexGrid1->setCurrentCellAt(1, 1);
    revealForEditing();
    // Relies on a successful read giving at least one primary unit.
    showUnitInPanel(1);
}

void frmAttrThreeStage::MSFlexGrid1_Click() {
    const std::optional<int> unit = unitOfRow(MSFlexGrid1->row());
    if (!unit) {
        return; // a heading row, or a row of no secondary unit
    }
    // The panel follows the clicked row: any row of a primary unit brings up that unit's ID and
    // sizes, whichever secondary unit the row holds.
    showUnitInPanel(*unit);
    editor_->startEdit();
    // CONTINUE is taken away while a cell is being edited, because the appraisal reads sample_,
    // which does not have the new text until DONE.
    Label4->hide();
    Command7->hide();
    cmdDONE->show();
    Text1->setFocus();
}

void frmAttrThreeStage::cmdDONE_Click() {
    editor_->park();
    // The text in the open editor has to reach its cell before the loop below reads the grid, or
    // the last edit would be missed.
    editor_->commitToCurrentCell();
    // Every row is checked before any is stored, so a refused DONE keeps the sample as it was.
    ThreeStageAttributeSample edited = sample_;
    // The nested loops visit the secondary units in the order fillGrid wrote them, so advancing
    // row once per unit keeps cell and unit paired. The grid must not be sorted or have rows
    // inserted between the two.
    int row = 2;
    for (std::size_t i = 0; i < edited.size(); ++i) {
        for (ThreeStageSecondaryUnit& s : edited[i].secondary) {
            const QString unit = QString::number(i + 1);
            std::optional<std::int64_t> values[3];
            // Columns 2, 3 and 4 (universe, sample, items) land in values 0, 1 and 2.
            for (int c = 2; c <= 4; ++c) {
                values[c - 2] = parseCountText(MSFlexGrid1->textMatrix(row, c).toStdString());
            }
            // An empty ID counts as missing just like an unreadable number, and so do the rows
            // fillGrid left blank. The message names the primary unit only, and the first bad row
            // ends the check.
            if (MSFlexGrid1->textMatrix(row, 1).isEmpty() || !values[0] || !values[1] ||
                !values[2]) {
                editor_->endEdit();
                showMessage(
                    QStringLiteral("There is a missing value in the grid for primary unit ") +
                    unit);
                return;
            }
            for (const std::optional<std::int64_t>& v : values) {
                // The counts are parsed as 64-bit numbers, so a figure too large for 32 bits is
                // seen and refused rather than wrapped: 2147483647 passes and 2147483648 does not.
                if (*v > std::numeric_limits<std::int32_t>::max()) {
                    editor_->endEdit();
                    showMessage(QStringLiteral("A value entered for primary unit ") + unit +
                                QStringLiteral(" exceeds the maximum allowable value."));
                    return;
                }
            }
            s.id = MSFlexGrid1->textMatrix(row, 1).toStdString();
            s.universe = *values[0];
            s.sample = *values[1];
            s.items = *values[2];
            ++row;
        }
    }
    sample_ = std::move(edited);
    dataFileSaved_.clear();
    // The second pass rewrites the cells from the stored numbers, so a typed 12345 then reads
    // 12,345. A later DONE parses these same cells again, so parseCountText has to accept the
    // grouped form.
    row = 2;
    for (const ThreeStagePrimaryUnit& u : sample_) {
        for (const ThreeStageSecondaryUnit& s : u.secondary) {
            MSFlexGrid1->setTextMatrix(
                row, 2, ui::pictured(static_cast<double>(s.universe), "###,###,##0"));
            MSFlexGrid1->setTextMatrix(row, 3,
                                       ui::pictured(static_cast<double>(s.sample), "###,###,##0"));
            MSFlexGrid1->setTextMatrix(row, 4,
                                       ui::pictured(static_cast<double>(s.items), "###,###,##0"));
            ++row;
        }
    }
    editor_->endEdit();
    Label4->show();
    Command7->show();
    cmdDONE->hide();
    cmdSaveData->show();
}

void frmAttrThreeStage::txtid_LostFocus() {
    // panelUnit_ is 0 until a file is read and again after the reset. Without this test the index
    // would fall below the start of sample_.
    if (panelUnit_ > 0) {
        sample_[static_cast<std::size_t>(panelUnit_ - 1)].id = txtid->text().toStdString();
        dataFileSaved_.clear();
    }
}

// Text that does not parse changes nothing: the unit keeps its last universe size and the box
// stays as typed.
void frmAttrThreeStage::txtuniverse_LostFocus() {
    const std::optional<double> value = numberIn(txtuniverse);
    if (panelUnit_ > 0 && value) {
        sample_[static_cast<std::size_t>(panelUnit_ - 1)].universe = *value;
        dataFileSaved_.clear();
        txtuniverse->setText(ui::pictured(*value, "###,###,###"));
    }
}

void frmAttrThreeStage::txtsample_LostFocus() {
    const std::optional<std::int64_t> value = countIn(txtsample);
    if (panelUnit_ > 0 && value) {
        sample_[static_cast<std::size_t>(panelUnit_ - 1)].sample = *value;
        dataFileSaved_.clear();
        txtsample->setText(ui::pictured(static_cast<double>(*value), "###,###,###"));
    }
    const std::optional<double> universe = numberIn(txtuniverse);
    // Compared as doubles, since the universe may have decimals. Equal sizes pass: 50 out of 50 is
    // accepted, 51 out of 50 empties both boxes and puts the focus back on the universe. With
    // either box unreadable there is no comparison.
    if (value && universe && static_cast<double>(*value) > *universe) {
        txtsample->clear();
        txtuniverse->clear();
        showMessage(QStringLiteral("The sample size must be less than the universe size.  Re-enter "
                                   "both values"));
        txtuniverse->setFocus();
    }
}

// Setting the text here raises the signal again, so the handler calls itself. The nesting stops
// once the pictured text equals what the box already shows, because QLineEdit signals only a real
// change. A picture that altered its own output would keep it going.
void frmAttrThreeStage::txtuniverse_Change() {
    if (const std::optional<double> value = numberIn(txtuniverse)) {
        txtuniverse->setText(ui::pictured(*value, "###,###,###"));
    }
}

// Only redraws the box. The count is kept in no member; the file read and CONTINUE each parse the
// box anew, so both depend on countIn reading the grouped text.
void frmAttrThreeStage::txtPUuniv_LostFocus() {
    if (const std::optional<std::int64_t> value = countIn(txtPUuniv)) {
        txtPUuniv->setText(ui::pictured(static_cast<double>(*value), "###,##0"));
    }
}

void frmAttrThreeStage::txt3rd_LostFocus() {
    if (const std::optional<std::int64_t> value = countIn(txt3rd)) {
        txt3rd->setText(ui::pictured(static_cast<double>(*value), "###,###,##0"));
    }
}

// Unlike the output choice's callback, a click on the frame shows CONTINUE without asking whether
// it has run since the last read.
void frmAttrThreeStage::Frame1_Click() {
    Label4->show();
    Command7->show();
}

void frmAttrThreeStage::cmdinfo_Click() {
    showMessage(QStringLiteral(
        "To view information on another primary unit using the above four boxes, scroll down to "
        "this primary unit and click inside any row for this primary unit.  Be sure to click the "
        "green button before proceding."));
}

// Saves sample_ as stored, so text typed into the grid but not yet taken by DONE does not reach
// the file.
Status frmAttrThreeStage::writeDataFile(const std::string& path) const {
    return writeThreeStageAttributeFile(path, sample_);
}

void frmAttrThreeStage::cmdPrintData_Click() {
    // A cancelled printer dialog prints nothing.
    if (!CommonDialog4->ShowPrinter({}, txtauditname->text())) {
        return;
    }
    printThreeStageDataListing(ui::currentPrinter(), sample_);
}

void frmAttrThreeStage::Command7_Click() {
    continueRun_ = true;
    ui::setMousePointer(ui::MousePointer::Hourglass);
    ThreeStageAttributeInputs inputs;
    // Both counts are passed on as optionals, so an unreadable box arrives as absent instead of 0
    // and the appraisal decides what to do about it.
    inputs.universeUnits = countIn(txtPUuniv);
    inputs.thirdStageUniverse = countIn(txt3rd);
    inputs.sample = sample_;
    const Result<ThreeStageAttributeAppraisal> appraisal = appraiseThreeStageAttribute(inputs);
    if (!appraisal) {
        showMessage(QString::fromStdString(appraisal.error()));
        return;
    }
    ThreeStageReportRequest request;
    state::ProgramState& program = state::programState();
    state::MultistageAttributeRun& run = program.attribute.ThreeStageRun;
    // The figures are stored only after reportRun succeeds, so a run whose report failed does not
    // replace the results already held.
    if (!reportRun(
            request, [&] { return writeThreeStageReport(request, appraisal.value()); }, run)) {
        return;
    }
    storeThreeStageResults(appraisal.value(), program.attribute);
    // The results form takes its count of primary units in the universe from this field and not
    // from txtPUuniv, so it has to be set before that form is shown.
    run.universeUnits = appraisal->N;

    showResults<frmOutAttrThreeStage>();
}

void frmAttrThreeStage::showFirstUnitAgain() {
    cmdSaveData->hide();
    cmdPrintData->hide();
    // After a reset there is no unit 1, and showUnitInPanel does not check its index.
    if (!sample_.empty()) {
        showUnitInPanel(1);
    }
}

void frmAttrThreeStage::resetForMainMenu() {
    for (QLineEdit* b :
         {txtauditname, txtPUuniv, txt3rd, txtid, txtuniverse, txtsample, txtpunumber}) {
        b->clear();
    }
    editor_->endEdit();
    // Shrinking to six rows drops the longer tail, so only rows 2 to 5 need blanking. Rows 0 and 1
    // keep their headings.
    MSFlexGrid1->setRows(6);
    for (int r = 2; r <= 5; ++r) {
        for (int c = 0; c < 5; ++c) {
            MSFlexGrid1->setTextMatrix(r, c, QString());
        }
    }
    Text1->clear();
    outputChoice_->chooseScreenOnly();
    setPanelVisible(false);
    outputChoice_->frame().frame->hide();
    Label2->show();
    cmdReadFile->show();
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{Label4, Label5, Command7, MSFlexGrid1, cmdSaveData,
                                         cmdPrintData, Text1, cmdinfo, cmdDONE}) {
        hidden->hide();
    }
    CommonDialog1->FileName.clear();
    CommonDialog3->FileName.clear();
    // The next appraisal starts from no sample at all.
    sample_.clear();
    // Goes back to 0 together with the emptied sample: a unit number left behind would make the
    // next lost focus index an empty vector.
    panelUnit_ = 0;
    // The starting value again, so that choosing an output does not bring up CONTINUE before
    // another file read has been tried.
    continueRun_ = true;
    dataFileRead_.clear();
    dataFileSaved_.clear();
}

void frmAttrThreeStage::Command6_Click() {
    resetForMainMenu();
    leaveForMainMenu(QStringLiteral("frmOutAttrThreeStage"));
}

} // namespace tolvane::appraisal::attribute::forms
