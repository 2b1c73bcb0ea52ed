/*
 * Collects the counts for a two-stage attribute appraisal and runs it. Leaving the sample-size box
 * or pressing the first CONTINUE fixes the number of rows, which are then filled from a data file
 * or typed in the grid. The grid holds text only: a file read or DONE puts the counts into units_,
 * whose first unitsCount_ entries are live, and saving, printing and the appraisal work from
 * those. A click in the grid therefore takes the second CONTINUE away until DONE has stored the
 * rows again. That CONTINUE appraises, writes the report, stores the results in the program state
 * and shows the results form, while this form is hidden and keeps its data.
 */
#include "appraisal/attribute/forms/frmAttrTwoStage.h"

#include "appraisal/attribute/count_text.h"
#include "appraisal/attribute/forms/attribute_form_controls.h"
#include "appraisal/attribute/forms/frmOutAttrTwoStage.h"
#include "appraisal/attribute/grid_data_print.h"
#include "appraisal/attribute/two_stage_appraisal.h"
#include "appraisal/attribute/two_stage_attribute_file.h"
#include "appraisal/attribute/two_stage_report.h"
#include "appraisal/attribute/unit_counts_file.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/colors.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/control_events.h"
#include "platform/ui/editable_grid.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/key_filter.h"
#include "platform/ui/number_text.h"
#include "platform/ui/printer.h"
#include "platform/ui/twips.h"
#include "reports/forms/output_device_choice.h"
#include "shell/forms/end_program.h"
#include "shell/forms/show_main_menu.h"
#include "shell/forms/user_guide_help.h"
#include "state/program_state.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <limits>
#include <utility>

namespace tolvane::appraisal::attribute {

TOLVANE_REGISTER_FORM(frmAttrTwoStage)

namespace {

// Four headings divided by bars, one for each of the grid's four columns; column 0 takes the unit
// number and columns 1 to 3 the fields of UnitCounts in the order writeRowFromStore uses.
const QString kGridFormat = QStringLiteral(
    "^ Primary Unit |^ Universe Size |^ Sample Size |^Number with Characteristic of Interest");
// The resting place of Text1_ while it edits no cell. The constructor uses it twice, in twips for
// the box and in pixels for the editor, so both must come from this one constant.
constexpr QPoint kParkingTwips{6240, 4680};
constexpr double kGridLeft = 360;
constexpr double kGridTop = 2640;

// An auto-exclusive radio button that is checked ignores setChecked(false), since its group must
// keep one choice. Exclusivity is lifted for the moment of the change so that both Yes and No can
// end up unselected.
void deselect(QRadioButton* option) {
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(true);
}

// Gives nothing when the text cannot be read as a count, so callers can tell an empty box from an
// entered zero.
std::optional<std::int64_t> countIn(const QLineEdit* box) {
    return parseCountText(box->text().toStdString());
}

QLineEdit* countBox(QWidget* form, const QString& name, const QString& toolTip, double left,
                    double top, double width) {
    auto* box = new QLineEdit(form);
    box->setObjectName(name);
    box->setToolTip(toolTip);
    ui::setGeometryTwips(*box, left, top, width, 285);
    ui::installKeyFilter(*box, ui::KeyFilterMode::Digits);
    return box;
}

const QString kAtLeastTwo =
    QStringLiteral("The number of  primary units in your sample must be at least two.");
// The limit is written out in this text while the checks use kMaximumTwoStageUnits; a change of
// the constant has to be carried over here.
const QString kAtMost250 =
    QStringLiteral("The number of primary units in the sample must be less than or equal to 250.");

} // namespace

// units_ is given its full capacity at once and is not resized in this file. Rows are copied into
// its front part, and unitsCount_ tells how many of them count.
frmAttrTwoStage::frmAttrTwoStage() : units_(kMaximumTwoStageUnits) {
    setWindowTitle(QStringLiteral("Attribute - Two Stage Unrestricted"));
    ui::resizeTwips(*this, 8400, 6960);

    inputLabel(this, QStringLiteral("Label1"), QStringLiteral("Name of Audit/Review"), 120, 240,
               1335, 495);
    txtauditname_ = new QLineEdit(this);
    txtauditname_->setObjectName(QStringLiteral("txtauditname"));
    txtauditname_->setToolTip(QStringLiteral("Enter the title of this audit/review"));
    ui::setGeometryTwips(*txtauditname_, 1560, 330, 4215, 285);
    ui::installKeyFilter(*txtauditname_, ui::KeyFilterMode::AuditName);

    inputLabel(this, QStringLiteral("Label2"),
               QStringLiteral("Number of primary units in the sample:"), 120, 840, 2175, 495);
    txtpu_ = countBox(this, QStringLiteral("txtpu"),
                      QStringLiteral("The number of primary units in the sample"), 2400, 900, 855);
    inputLabel(this, QStringLiteral("Label3"),
               QStringLiteral("Number of primary units in the universe:"), 3600, 840, 2295, 495);
    txtPUuniv_ =
        countBox(this, QStringLiteral("txtPUuniv"),
                 QStringLiteral("The number of primary units in the universe"), 6000, 900, 1215);
    inputLabel(this, QStringLiteral("lblsu"),
               QStringLiteral("Number of secondary units in the universe (if known):") +
                   QString(11, ' ') + QStringLiteral("(Enter zero (0) if unknown)"),
               120, 1440, 2775, 735);
    txtsu_ = countBox(this, QStringLiteral("txtsu"),
                      QStringLiteral("The number of secondary units in the universe (may not be "
                                     "known)"),
                      3000, 1560, 1215);

    lblcreate_ = inputLabel(this, QStringLiteral("lblcreate"),
                            QStringLiteral("Have you created a data file for this appraisal?"),
                            4440, 1440, 1935, 495);
    fradatafile_ = new QGroupBox(this);
    fradatafile_->setObjectName(QStringLiteral("fradatafile"));
    fradatafile_->setToolTip(QStringLiteral("Data may be entered from a disk file or the screen"));
    ui::setGeometryTwips(*fradatafile_, 6480, 1380, 1575, 615);
    optyes_ = new QRadioButton(QStringLiteral("Yes"), fradatafile_);
    optyes_->setObjectName(QStringLiteral("optyes"));
    optyes_->setToolTip(QStringLiteral("Data will be entered from a text file"));
    optno_ = new QRadioButton(QStringLiteral("No"), fradatafile_);
    optno_->setObjectName(QStringLiteral("optno"));
    optno_->setToolTip(QStringLiteral("Data will be entered from the screen"));
    auto* yesNo = new QHBoxLayout(fradatafile_);
    yesNo->addWidget(optyes_);
    yesNo->addWidget(optno_);

    // Shares its strip of the form with Label5_ (both have top 2160 and their widths overlap), so
    // cmdcontinue_Click hides the button before it shows the label.
    cmdcontinue_ = placedButton(this, QStringLiteral("cmdcontinue"), QStringLiteral("CONTINUE"),
                                3000, 2160, 1335, 375);
    Label5_ = inputLabel(
        this, QStringLiteral("Label5"),
        QString(12, ' ') + QStringLiteral("The data file can be edited on the screen.") +
            QString(18, ' ') +
            QStringLiteral("NOTE: Do not highlight a cell unless all grid lines are visible."),
        600, 2160, 5895, 435);

    grid_ = new ui::EditableGrid(this);
    grid_->setObjectName(QStringLiteral("MSFlexGrid1"));
    grid_->setCols(4);
    grid_->setRows(5);
    grid_->setFormatString(kGridFormat);
    ui::setGeometryTwips(*grid_, kGridLeft, kGridTop, 6060, 1588);
    Text1_ = new QLineEdit(this);
    Text1_->setObjectName(QStringLiteral("Text1"));
    ui::setGeometryTwips(*Text1_, kParkingTwips.x(), kParkingTwips.y(), 975, 285);
    ui::installKeyFilter(*Text1_, ui::KeyFilterMode::Digits);
    // The editor works on the form's own grid and text box and does not replace them: it moves
    // Text1_ to the cell being edited and back to the parking place.
    editor_ = std::make_unique<ui::GridCellEditor>(
        grid_, Text1_,
        QPoint(ui::twipsToPixels(kParkingTwips.x()), ui::twipsToPixels(kParkingTwips.y())));
    cmdDONE_ =
        doneButton(this, QStringLiteral("Click here when finished entering or editing your data."),
                   6840, 2640, 1335, 1575);

    auto* help =
        placedButton(this, QStringLiteral("cmdHELP"), QStringLiteral("HELP"), 120, 4560, 1335, 375);
    help->setToolTip(QStringLiteral("Show the help screen"));
    ui::setBackColor(*help, ui::HelpButtonColor);
    auto* mainMenu = placedButton(this, QStringLiteral("Command6"), QStringLiteral("Main Menu"),
                                  120, 5160, 1335, 375);
    ui::setBackColor(*mainMenu, ui::MainMenuButtonColor);
    auto* exit = placedButton(this, QStringLiteral("Command5"), QStringLiteral("EXIT"), 120, 5760,
                              1335, 375);
    ui::setBackColor(*exit, ui::ExitButtonColor);

    CommonDialog1_ = new ui::CommonDialog(this, QStringLiteral("CommonDialog1"));
    CommonDialog2_ = new ui::CommonDialog(this, QStringLiteral("CommonDialog2"));
    CommonDialog3_ = new ui::CommonDialog(this, QStringLiteral("CommonDialog3"));
    CommonDialog4_ = new ui::CommonDialog(this, QStringLiteral("CommonDialog4"));
    // CommonDialog4_ serves both this choice and cmdPrintData_Click, so a change to its setup
    // affects the report's printer as well as the printing of the input data.
    outputChoice_ =
        createOutputChoice(*this, *CommonDialog2_, *CommonDialog4_, 1680, 4440, 2655, 1695);

    cmdSaveData_ = placedButton(this, QStringLiteral("cmdSaveData"),
                                QStringLiteral("Save Input Data"), 4560, 4560, 1695, 375);
    cmdPrintData_ = placedButton(this, QStringLiteral("cmdPrintData"),
                                 QStringLiteral("Print Input Data"), 6480, 4560, 1695, 375);
    // The label is the coloured surround of the second CONTINUE. It must be created before
    // Command7_, because sibling widgets stack in order of creation and the button would otherwise
    // lie beneath it.
    Label4_ = inputLabel(this, QStringLiteral("Label4"), QString(), 5400, 5280, 1815, 735);
    Label4_->setAutoFillBackground(true);
    ui::setBackColor(*Label4_, ui::ContinueStepLabelColor);
    Command7_ = placedButton(this, QStringLiteral("Command7"), QStringLiteral("CONTINUE"), 5640,
                             5460, 1335, 375);
    Command7_->setToolTip(QStringLiteral("Continue processing"));

    // Hidden explicitly, these stay out of sight when the form itself is shown. They appear step
    // by step: the grid and the Yes/No choice after the first CONTINUE, the rest as data are
    // edited and stored.
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{lblcreate_, fradatafile_, Label5_, grid_, Text1_, cmdDONE_,
                                         cmdSaveData_, cmdPrintData_, Label4_, Command7_}) {
        hidden->hide();
    }

    ui::onLostFocus(*txtpu_, [this] { txtpu_LostFocus(); });
    ui::onLostFocus(*txtPUuniv_, [this] { txtPUuniv_LostFocus(); });
    ui::onLostFocus(*txtsu_, [this] { txtsu_LostFocus(); });
    connect(cmdcontinue_, &QPushButton::clicked, this, &frmAttrTwoStage::cmdcontinue_Click);
    // clicked is not emitted by setChecked(), so code that selects Yes or No itself must also call
    // the slot, as cmdcontinue_Click and optyes_Click do for No.
    connect(optyes_, &QRadioButton::clicked, this, &frmAttrTwoStage::optyes_Click);
    connect(optno_, &QRadioButton::clicked, this, &frmAttrTwoStage::optno_Click);
    connect(grid_, &ui::EditableGrid::Click, this, &frmAttrTwoStage::MSFlexGrid1_Click);
    connect(grid_, &ui::EditableGrid::LeaveCell, this, &frmAttrTwoStage::MSFlexGrid1_LeaveCell);
    connect(grid_, &ui::EditableGrid::LostFocus, this, &frmAttrTwoStage::MSFlexGrid1_LostFocus);
    connect(grid_, &ui::EditableGrid::Scroll, this, &frmAttrTwoStage::MSFlexGrid1_Scroll);
    connect(cmdDONE_, &QPushButton::clicked, this, &frmAttrTwoStage::cmdDONE_Click);
    connect(cmdSaveData_, &QPushButton::clicked, this, &frmAttrTwoStage::cmdSaveData_Click);
    connect(cmdPrintData_, &QPushButton::clicked, this, &frmAttrTwoStage::cmdPrintData_Click);
    connect(Command7_, &QPushButton::clicked, this, &frmAttrTwoStage::Command7_Click);
    connect(mainMenu, &QPushButton::clicked, this, &frmAttrTwoStage::Command6_Click);
    connect(exit, &QPushButton::clicked, this, &frmAttrTwoStage::Command5_Click);
    connect(help, &QPushButton::clicked, this, &frmAttrTwoStage::cmdHELP_Click);
}

// Defined here, where GridCellEditor is a complete type, as deleting the editor requires. The
// editor goes before the base class deletes the child widgets it works on.
frmAttrTwoStage::~frmAttrTwoStage() = default;

void frmAttrTwoStage::Form_Load() {
    // Row 0 and column 0 hold the headings and the unit numbers, so (1, 1) is the first cell that
    // takes data.
    grid_->setCurrentCellAt(1, 1);
    outputChoice_->chooseScreenOnly();
}

void frmAttrTwoStage::Form_Activate() {
    grid_->setFormatString(kGridFormat);
    // Each activation puts the output back to the screen alone; a printer or file chosen earlier
    // has to be chosen again.
    outputChoice_->chooseScreenOnly();
}

// The form refuses to be unloaded and is only hidden by its own buttons, so its widgets and stored
// units last from one showing to the next.
void frmAttrTwoStage::Form_QueryUnload(bool& cancel) {
    cancel = true;
}

// Copies the live part of units_. The entries behind unitsCount_ are spare capacity and must not
// reach a file, a print or the appraisal.
std::vector<UnitCounts> frmAttrTwoStage::storedUnits() const {
    return {units_.begin(), units_.begin() + unitsCount_};
}

// Zeroes the whole store, not just the first count entries, so no unit of a longer earlier sample
// can return when the count grows. The file names go too, as they described the old units. The
// count must not exceed kMaximumTwoStageUnits; callers check this first.
void frmAttrTwoStage::recreateData(int count) {
    std::fill(units_.begin(), units_.end(), UnitCounts{});
    unitsCount_ = count;
    dataFileRead_.clear();
    dataFileSaved_.clear();
}

void frmAttrTwoStage::txtpu_LostFocus() {
    const std::optional<std::int64_t> n = countIn(txtpu_);
    if (!n) {
        return;
    }
    // Refused before anything is changed: the stored units and their count stay as they were, and
    // the size of units_ is never exceeded.
    if (*n > kMaximumTwoStageUnits) {
        showMessage(kAtMost250);
        return;
    }
    // A new count starts new data; leaving the box with the count unchanged keeps them.
    if (*n != unitsCount_) {
        recreateData(static_cast<int>(*n));
        editor_->endEdit();
        for (QWidget* hidden :
             std::initializer_list<QWidget*>{cmdSaveData_, cmdPrintData_, Label4_, Command7_}) {
            hidden->hide();
        }
        // While the grid is still hidden there is nothing to size; the first CONTINUE does that
        // later through optno_Click.
        if (grid_->isVisible()) {
            sizeGrid(unitsCount_);
        }
    }
    if (*n < 2) {
        showMessage(kAtLeastTwo);
    }
}

void frmAttrTwoStage::txtPUuniv_LostFocus() {
    const std::optional<std::int64_t> universe = countIn(txtPUuniv_);
    const std::optional<std::int64_t> sample = countIn(txtpu_);
    // A universe equal to the sample is accepted. With 40 in the sample and 30 in the universe
    // both boxes are emptied, but the stored units are left alone: entering 40 again finds the
    // count unchanged and keeps them.
    if (universe && sample && *universe < *sample) {
        txtPUuniv_->clear();
        txtpu_->clear();
        showMessage(QStringLiteral("The number of primary units in the universe must be at least "
                                   "as large as the number in the sample.  Re-enter both values."));
        txtpu_->setFocus();
    }
}

void frmAttrTwoStage::txtsu_LostFocus() {
    if (const std::optional<std::int64_t> value = countIn(txtsu_)) {
        // 12345 becomes 12,345. The grouped text stays in the box and is what countIn reads when
        // the appraisal is run, so the picture and parseCountText must agree.
        txtsu_->setText(ui::pictured(static_cast<double>(*value), "###,##0"));
    }
}

// Gives the grid one row per unit below the headings, numbers them and blanks all data cells.
// Callers that want stored values shown must write them afterwards.
void frmAttrTwoStage::sizeGrid(int count) {
    grid_->setRows(count + 1);
    for (int i = 1; i <= count; ++i) {
        grid_->setTextMatrix(i, 0, QString::number(i));
        for (int c = 1; c <= 3; ++c) {
            grid_->setTextMatrix(i, c, QString());
        }
    }
    // Each row takes 253 twips and the frame 70. Five units give 6 * 253 + 70 = 1588, which fits;
    // six give 1841, so the height stops at 1745 and the grid is widened.
    double height = (count + 1) * 253.0 + 70;
    double width = 6060;
    if (height > 1745) {
        height = 1745; // the grid scrolls; room for its scroll bar
        width = 6300;
    }
    ui::setGeometryTwips(*grid_, kGridLeft, kGridTop, width, height);
}

void frmAttrTwoStage::cmdcontinue_Click() {
    if (txtpu_->text().isEmpty() || txtsu_->text().isEmpty() || txtPUuniv_->text().isEmpty()) {
        showMessage(QStringLiteral("You must fill in all three of the boxes above."));
        return;
    }
    const std::optional<std::int64_t> n = countIn(txtpu_);
    // An unreadable count is turned away with the same message as one that is too large, because
    // sizing the grid needs a number within the capacity.
    if (!n || *n > kMaximumTwoStageUnits) {
        showMessage(kAtMost250);
        return;
    }
    // Usually txtpu_LostFocus has done this already. The comparison covers a press of the button
    // without that event, and leaves the store alone when the count is the same.
    if (*n != unitsCount_) {
        recreateData(static_cast<int>(*n));
    }
    cmdcontinue_->hide();
    fradatafile_->show();
    lblcreate_->show();
    grid_->show();
    // Screen entry is the starting choice. It empties the grid, and a click on Yes can still fill
    // it from a file.
    optno_->setChecked(true);
    optno_Click();
    Label5_->show();
}

void frmAttrTwoStage::optno_Click() {
    // Screen entry: an empty numbered grid; the stored units stay until DONE replaces them.
    grid_->show();
    if (!txtpu_->text().isEmpty()) {
        sizeGrid(unitsCount_);
    }
    // Any edit in progress belongs to a cell that has just been blanked, so it is ended too.
    editor_->endEdit();
}

// Rows are numbered from 1 as in the grid, the store from 0: row 1 shows units_[0]. The picture
// decides the look only, "0" for plain digits or a grouped one after DONE.
void frmAttrTwoStage::writeRowFromStore(int row, const char* picture) {
    const UnitCounts& u = units_[static_cast<std::size_t>(row - 1)];
    grid_->setTextMatrix(row, 1, ui::pictured(u.universe, picture));
    grid_->setTextMatrix(row, 2, ui::pictured(u.sample, picture));
    grid_->setTextMatrix(row, 3, ui::pictured(u.items, picture));
}

// The state in which grid and store agree: the second CONTINUE and printing are offered and DONE
// is put away. Saving is left to the caller, and only cmdDONE_Click turns it on.
void frmAttrTwoStage::showCommitted() {
    Label4_->show();
    Command7_->show();
    cmdDONE_->hide();
    cmdPrintData_->show();
}

void frmAttrTwoStage::optyes_Click() {
    CommonDialog1_->Filter = QStringLiteral("(*.txt) or (*.dat)|*.txt;*.dat|All files|*.*");
    const bool chosen = CommonDialog1_->ShowOpen();
    grid_->show();
    cmdDONE_->show();
    // A cancelled dialog never reads the file chosen the time before.
    if (!chosen || CommonDialog1_->FileName.isEmpty()) {
        return;
    }
    // The reader is told the expected number of units and reports a mismatch as an error. The copy
    // below relies on this, since unitsCount_ is not changed to suit the file.
    const TwoStageFileRead read =
        readTwoStageAttributeFile(CommonDialog1_->FileName.toStdString(), unitsCount_);
    if (const auto* error = std::get_if<TwoStageFileError>(&read)) {
        showMessage(QString::fromStdString(error->message));
        if (error->problem == TwoStageFileProblem::CountMismatch) {
            // Nothing of the file is taken: screen entry for the sample's count.
            optno_->setChecked(true);
            optno_Click();
            cmdDONE_->hide();
        }
        return;
    }
    const auto& units = std::get<std::vector<UnitCounts>>(read);
    std::copy(units.begin(), units.end(), units_.begin());
    dataFileRead_ = CommonDialog1_->FileName;
    // The units now come from the file just read, so a name under which earlier units were saved
    // no longer applies.
    dataFileSaved_.clear();
    editor_->endEdit();
    sizeGrid(unitsCount_);
    for (int i = 1; i <= unitsCount_; ++i) {
        writeRowFromStore(i, "0");
    }
    showCommitted();
}

// Opening a cell may put the grid ahead of the store. Saving and the second CONTINUE read the
// store, so both are withdrawn until DONE has taken the edited rows.
void frmAttrTwoStage::MSFlexGrid1_Click() {
    cmdSaveData_->hide();
    editor_->startEdit();
    Label4_->hide();
    Command7_->hide();
    cmdDONE_->show();
    Text1_->setFocus();
}

void frmAttrTwoStage::MSFlexGrid1_LeaveCell(int row, int col) {
    editor_->leaveCell(row, col);
}

void frmAttrTwoStage::MSFlexGrid1_LostFocus() {
    editor_->gridLostFocus();
}

void frmAttrTwoStage::MSFlexGrid1_Scroll() {
    // The edit so far goes into its cell; no other cell is touched.
    editor_->commitToCurrentCell();
    // Text1_ is a child of the form, not of the grid, so it would stay in place while the rows
    // move beneath it and seem to belong to another cell.
    editor_->park();
    Text1_->hide();
}

void frmAttrTwoStage::cmdDONE_Click() {
    editor_->park();
    // The text still in Text1_ must reach its cell before the rows are read, or the last edit
    // would be missed.
    editor_->commitToCurrentCell();
    // Every row is checked before any is stored, so a refused DONE keeps the units stored before.
    std::vector<UnitCounts> entered;
    for (int i = 1; i <= unitsCount_; ++i) {
        std::int64_t values[3] = {};
        for (int c = 1; c <= 3; ++c) {
            const std::optional<std::int64_t> value =
                parseCountText(grid_->textMatrix(i, c).toStdString());
            // Checking stops at the first cell that gives no count, so a sample with gaps in rows
            // 3 and 7 names row 3 first. DONE returns with the next click in the grid.
            if (!value) {
                editor_->endEdit();
                cmdDONE_->hide();
                showMessage(QStringLiteral("There is data missing in row ") + QString::number(i) +
                            QStringLiteral("."));
                return;
            }
            // UnitCounts is filled with 32-bit values. 3,000,000,000 can be parsed but is above
            // 2,147,483,647, so it is refused here before the casts below could change it.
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
    // The store may now differ from the file saved last, so its name must not be given as the
    // source of these units.
    dataFileSaved_.clear();
    if (!optyes_->isChecked()) {
        dataFileRead_.clear(); // typed on the screen, not a data file edited there
    }
    // Writing the rows back shows what was stored, with grouping: 1500 appears as 1,500. A later
    // DONE parses this grouped text again.
    for (int i = 1; i <= unitsCount_; ++i) {
        writeRowFromStore(i, "###,###,##0");
    }
    editor_->endEdit();
    showCommitted();
    cmdSaveData_->show();
}

void frmAttrTwoStage::cmdSaveData_Click() {
    CommonDialog3_->Filter =
        QStringLiteral("Data Files (*.dat)|*.dat|Text Files (*.txt)|*.txt|All files (*.*)|*.*");
    CommonDialog3_->Flags = ui::CommonDialog::OverwritePrompt;
    // A cancelled dialog never writes to a name chosen earlier.
    if (!CommonDialog3_->ShowSave() || CommonDialog3_->FileName.isEmpty()) {
        return;
    }
    // A failed write leaves dataFileSaved_ unchanged and the button visible, so the user can try
    // again under another name.
    if (Status saved = writeUnitCountsFile(CommonDialog3_->FileName.toStdString(), storedUnits());
        !saved) {
        showMessage(QString::fromStdString(saved.error()));
        return;
    }
    dataFileSaved_ = CommonDialog3_->FileName;
    cmdSaveData_->hide();
    showMessage(QStringLiteral("Data file ") + CommonDialog3_->FileName +
                QStringLiteral(" was saved."));
}

void frmAttrTwoStage::cmdPrintData_Click() {
    // A cancelled printer dialog prints nothing.
    if (!CommonDialog4_->ShowPrinter()) {
        return;
    }
    // Prints from the store, so an edit not yet taken by DONE does not appear on the paper.
    printGridData(ui::currentPrinter(), storedUnits());
}

void frmAttrTwoStage::Command7_Click() {
    ui::setMousePointer(ui::MousePointer::Hourglass);
    TwoStageAttributeInputs inputs;
    inputs.sampleUnits = countIn(txtpu_);
    inputs.universeUnits = countIn(txtPUuniv_);
    inputs.secondaryUniverse = countIn(txtsu_);
    // The counts above are read from the boxes at this moment, while the units are those of the
    // last DONE or file read.
    inputs.units = storedUnits();
    const Result<TwoStageAttributeAppraisal> appraisal = appraiseTwoStageAttribute(inputs);
    if (!appraisal) {
        ui::setMousePointer(ui::MousePointer::Arrow);
        // An empty error text means that the run ends without a message.
        if (!appraisal.error().empty()) {
            showMessage(QString::fromStdString(appraisal.error()));
        }
        return;
    }
    if (Status report = outputChoice_->checkReport(); !report) {
        showMessage(QString::fromStdString(report.error()));
        return;
    }
    TwoStageReportRequest request;
    request.device = outputChoice_->device();
    request.auditName = txtauditname_->text().toStdString();
    request.dataFileName = dataFileRead_.toStdString();
    request.reportFileName = outputChoice_->reportFileName().toStdString();
    request.printer = &ui::currentPrinter();
    if (Status written = writeTwoStageReport(request, appraisal.value()); !written) {
        showMessage(QString::fromStdString(written.error()));
        return;
    }

    // The program state is changed only after the appraisal and the report have succeeded, so a
    // run stopped earlier leaves the previous results there intact.
    state::ProgramState& program = state::programState();
    program.OutputDevice = request.device;
    storeTwoStageResults(appraisal.value(), program.attribute);
    state::MultistageAttributeRun& run = program.attribute.TwoStageRun;
    run.auditName = request.auditName;
    run.sampleUnitsText = txtpu_->text().toStdString();
    run.universeUnits = appraisal->N;
    run.secondaryUniverse = appraisal->M;
    // The saved name goes before the one that was read. After reading a.txt, editing it and saving
    // as b.dat, the results carry b.dat, while the report request above names a.txt.
    run.inputFileName = (dataFileSaved_.isEmpty() ? dataFileRead_ : dataFileSaved_).toStdString();

    ui::forms::hide(*this);
    ui::setMousePointer(ui::MousePointer::Arrow);
    ui::forms::show<frmOutAttrTwoStage>();
}

// Puts the stored units back in plain digits over whatever the grid shows. It does not size the
// grid, which must already have unitsCount_ rows below the headings.
void frmAttrTwoStage::refillGridFromStore() {
    cmdSaveData_->hide();
    cmdPrintData_->hide();
    for (int i = 1; i <= unitsCount_; ++i) {
        writeRowFromStore(i, "0");
    }
}

// Returns the form to its first state without leaving it. Clearing txtpu_ raises no lost-focus
// event, so the stored units have to be reset here explicitly.
void frmAttrTwoStage::resetForMainMenu() {
    for (QLineEdit* box : {txtauditname_, txtpu_, txtPUuniv_, txtsu_}) {
        box->clear();
    }
    deselect(optno_);
    deselect(optyes_);
    editor_->endEdit();
    grid_->hide();
    // Back to the constructor's five rows: the headings and four empty ones. Column 0 is blanked
    // too, because sizeGrid wrote unit numbers there.
    grid_->setRows(5);
    for (int i = 1; i <= 4; ++i) {
        grid_->setTextMatrix(i, 0, QString());
        for (int c = 1; c <= 3; ++c) {
            grid_->setTextMatrix(i, c, QString());
        }
    }
    ui::setGeometryTwips(*grid_, kGridLeft, kGridTop, 6060, 1588);
    Text1_->clear();
    outputChoice_->chooseScreenOnly();
    cmdcontinue_->show();
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{cmdDONE_, cmdSaveData_, cmdPrintData_, Label4_, Command7_,
                                         lblcreate_, fradatafile_, Label5_}) {
        hidden->hide();
    }
    // Forgets the file names of the finished appraisal, so that the next one does not begin with
    // them in the open and save dialogs.
    CommonDialog1_->FileName.clear();
    CommonDialog3_->FileName.clear();
    // The next appraisal starts from no data at all, whatever count it is given.
    recreateData(0);
}

void frmAttrTwoStage::Command6_Click() {
    resetForMainMenu();
    // The results form exists only once an appraisal has been shown, so it is hidden only if it
    // has been loaded.
    if (ui::forms::isLoaded(QStringLiteral("frmOutAttrTwoStage"))) {
        ui::forms::hide<frmOutAttrTwoStage>();
    }
    ui::forms::hide(*this);
    shell::ShowMainMenu();
}

void frmAttrTwoStage::Command5_Click() {
    shell::EndProgram();
}

void frmAttrTwoStage::cmdHELP_Click() {
    shell::UserGuideHelp();
}

} // namespace tolvane::appraisal::attribute
