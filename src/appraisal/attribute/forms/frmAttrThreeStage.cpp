/*
 * Runs the input form of the three-stage attribute appraisal, from reading a data file to opening
 * the results. cmdReadFile_Click fills sample_, which the grid shows row by row and the panel one
 * primary unit at a time. Grid edits reach sample_ through cmdDONE_Click, panel edits when a box
 * loses focus; saving, printing and CONTINUE take sample_, not the grid. panelUnit_ is the number
 * of the unit in the panel, counted from 1. Command7_Click appraises the sample, writes the
 * report, stores the results in the program state and shows frmOutAttrThreeStage.
 */
#include "appraisal/attribute/forms/frmAttrThreeStage.h"

#include "appraisal/attribute/count_text.h"
#include "appraisal/attribute/forms/attribute_form_controls.h"
#include "appraisal/attribute/forms/frmOutAttrThreeStage.h"
#include "appraisal/attribute/three_stage_appraisal.h"
#include "appraisal/attribute/three_stage_attribute_file.h"
#include "appraisal/attribute/three_stage_data_listing.h"
#include "appraisal/attribute/three_stage_report.h"
#include "datasources/numeric_text.h"
#include "platform/format/number_picture.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/colors.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/control_events.h"
#include "platform/ui/editable_grid.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/key_filter.h"
#include "platform/ui/number_text.h"
#include "platform/ui/printer.h"
#include "platform/ui/read_only_box_guard.h"
#include "platform/ui/twips.h"
#include "reports/forms/output_device_choice.h"
#include "shell/forms/end_program.h"
#include "shell/forms/show_main_menu.h"
#include "shell/forms/user_guide_help.h"
#include "state/program_state.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <limits>

namespace tolvane::appraisal::attribute {

TOLVANE_REGISTER_FORM(frmAttrThreeStage)

namespace {

// Four bars divide the text into five columns, the same five that kRowOneHeadings, fillGrid and
// cmdDONE_Click use. In a FlexGrid format string the text also sets the column width, so the runs
// of spaces widen columns 1 and 4.
const QString kGridFormat = QStringLiteral("^ Primary |<") + QString(38, ' ') +
                            QStringLiteral("|^ 3rd Stage |^ 3rd Stage  |^  Number with") +
                            QString(18, ' ');
// The second heading line, written into grid row 1 below the format string's row 0. Data therefore
// starts at row 2 throughout.
const QString kRowOneHeadings[5] = {QStringLiteral("  Unit"), QStringLiteral("Secondary Unit ID"),
                                    QStringLiteral("Universe Size"), QStringLiteral("Sample Size"),
                                    QStringLiteral("Characteristic of Interest")};
// Where Text1 waits between edits. The place lies inside the grid's rectangle (240 to 8055 twips
// across, 2880 to 5055 down), so MSFlexGrid1_Scroll hides the box after parking it.
constexpr QPoint kParkingTwips{6240, 4680};
constexpr double kGridLeft = 240;
constexpr double kGridTop = 2880;

QLineEdit* box(QWidget* form, const QString& name, double left, double top, double width,
               const QString& toolTip = {}) {
    auto* b = new QLineEdit(form);
    b->setObjectName(name);
    b->setToolTip(toolTip);
    ui::setGeometryTwips(*b, left, top, width, 285);
    return b;
}

// Gives no value when the text is not a count, so that callers can tell it from a real zero.
std::optional<std::int64_t> countIn(const QLineEdit* b) {
    return parseCountText(b->text().toStdString());
}

std::optional<double> numberIn(const QLineEdit* b) {
    return datasources::parseNumericText(b->text().toStdString());
}

} // namespace

frmAttrThreeStage::frmAttrThreeStage() {
    setWindowTitle(QStringLiteral("Attribute - Three Stage Unrestricted"));
    ui::resizeTwips(*this, 9720, 7560);

    inputLabel(this, QStringLiteral("Label1"), QStringLiteral("Name of Audit/Review"), 120, 240,
               1335, 495);
    txtauditname_ = box(this, QStringLiteral("txtauditname"), 1560, 330, 4215,
                        QStringLiteral("Enter the title of this audit/review"));
    ui::installKeyFilter(*txtauditname_, ui::KeyFilterMode::AuditName);
    inputLabel(this, QStringLiteral("lblpuuniv"),
               QStringLiteral("Number of primary units in the universe:"), 120, 840, 2295, 495);
    txtPUuniv_ = box(this, QStringLiteral("txtPUuniv"), 2520, 900, 1095,
                     QStringLiteral("The number of primary units in the universe"));
    ui::installKeyFilter(*txtPUuniv_, ui::KeyFilterMode::Digits);
    inputLabel(this, QStringLiteral("lblsu"),
               QStringLiteral("Number of third stage units in the universe (if known):") +
                   QString(11, ' ') + QStringLiteral("(Enter zero (0) if unknown)"),
               3840, 780, 3375, 735);
    txt3rd_ = box(this, QStringLiteral("txt3rd"), 7320, 900, 1335,
                  QStringLiteral("The number of third stage units in the universe (may not be "
                                 "known)"));
    ui::installKeyFilter(*txt3rd_, ui::KeyFilterMode::Digits);

    // Label2_ is a coloured frame around the read button, with 240 twips to spare left and right
    // and 180 above and below. It is created first so that the button lies on top. Both share
    // their place with the panel created next, which is why revealForEditing hides them when it
    // shows the panel.
    Label2_ = inputLabel(this, QStringLiteral("Label2"), QString(), 3720, 1560, 2175, 735);
    Label2_->setAutoFillBackground(true);
    ui::setBackColor(*Label2_, QColor(255, 255, 192));
    cmdReadFile_ = placedButton(this, QStringLiteral("cmdReadFile"),
                                QStringLiteral("Read Input File"), 3960, 1740, 1695, 375);
    cmdReadFile_->setToolTip(QStringLiteral("Read the input file"));

    lblpunumber_ = inputLabel(this, QStringLiteral("lblpunumber"),
                              QStringLiteral("Primary Unit Number"), 120, 1560, 1695, 285);
    txtpunumber_ = box(this, QStringLiteral("txtpunumber"), 1800, 1560, 615);
    lblid_ = inputLabel(this, QStringLiteral("lblid"), QStringLiteral("Primary Unit ID:"), 2640,
                        1560, 1335, 285);
    txtid_ = box(this, QStringLiteral("txtid"), 3960, 1560, 3015);
    txtid_->setMaxLength(25);
    lbluniverse_ = inputLabel(this, QStringLiteral("lbluniverse"),
                              QStringLiteral("Number of secondary stage units in universe:"), 120,
                              2040, 3345, 285); // up to its box, so that one line takes it
    txtuniverse_ = box(this, QStringLiteral("txtuniverse"), 3480, 2040, 1095);
    // This box takes decimals and the sample size only digits: the universe size is read as a
    // double by numberIn, the sample size as a whole count by countIn.
    ui::installKeyFilter(*txtuniverse_, ui::KeyFilterMode::Decimal);
    lblsample_ =
        inputLabel(this, QStringLiteral("lblsample"),
                   QStringLiteral("Secondary stage units in sample:"), 4800, 2040, 2415, 285);
    txtsample_ = box(this, QStringLiteral("txtsample"), 7320, 2040, 855);
    ui::installKeyFilter(*txtsample_, ui::KeyFilterMode::Digits);
    cmdinfo_ =
        placedButton(this, QStringLiteral("cmdinfo"), QStringLiteral("Info"), 7320, 1500, 855, 375);

    Label5_ = inputLabel(
        this, QStringLiteral("Label5"),
        QString(12, ' ') + QStringLiteral("The data file can be edited on the screen.") +
            QString(18, ' ') +
            QStringLiteral("NOTE: Do not highlight a cell unless all grid lines are visible."),
        600, 2400, 6495, 435);

    grid_ = new ui::EditableGrid(this);
    grid_->setObjectName(QStringLiteral("MSFlexGrid1"));
    grid_->setCols(5);
    // Six rows are the least the grid has: two of headings and four for data. fillGrid and
    // resetForMainMenu keep to the same minimum.
    grid_->setRows(6);
    writeGridHeadings();
    ui::setGeometryTwips(*grid_, kGridLeft, kGridTop, 7815, 2175);
    Text1_ = new QLineEdit(this);
    Text1_->setObjectName(QStringLiteral("Text1"));
    Text1_->setMaxLength(24);
    ui::setGeometryTwips(*Text1_, kParkingTwips.x(), kParkingTwips.y(), 975, 285);
    ui::installKeyFilter(*Text1_, ui::KeyFilterMode::Digits);
    // The editor is given the grid and Text1_, so both are created before it. The signals whose
    // handlers use editor_ are connected only at the end of the constructor.
    editor_ = std::make_unique<ui::GridCellEditor>(
        grid_, Text1_,
        QPoint(ui::twipsToPixels(kParkingTwips.x()), ui::twipsToPixels(kParkingTwips.y())));
    cmdDONE_ = doneButton(this, QStringLiteral("Click here when finished editing your data."), 8160,
                          2880, 1335, 1575);
    ui::setBackColor(*cmdDONE_, QColor(192, 255, 192));

    auto* help =
        placedButton(this, QStringLiteral("cmdHELP"), QStringLiteral("HELP"), 120, 5280, 1335, 375);
    help->setToolTip(QStringLiteral("Show the help screen"));
    ui::setBackColor(*help, ui::HelpButtonColor);
    auto* mainMenu = placedButton(this, QStringLiteral("Command6"), QStringLiteral("Main Menu"),
                                  120, 5880, 1335, 375);
    ui::setBackColor(*mainMenu, ui::MainMenuButtonColor);
    auto* exit = placedButton(this, QStringLiteral("Command5"), QStringLiteral("EXIT"), 120, 6480,
                              1335, 375);
    ui::setBackColor(*exit, ui::ExitButtonColor);

    CommonDialog1_ = new ui::CommonDialog(this, QStringLiteral("CommonDialog1"));
    CommonDialog2_ = new ui::CommonDialog(this, QStringLiteral("CommonDialog2"));
    CommonDialog3_ = new ui::CommonDialog(this, QStringLiteral("CommonDialog3"));
    CommonDialog4_ = new ui::CommonDialog(this, QStringLiteral("CommonDialog4"));
    // The callback looks up Label4_ and Command7_ when it runs, not now. Both are created further
    // down, so no output choice may be made before that.
    outputChoice_ =
        createOutputChoice(*this, *CommonDialog2_, *CommonDialog3_, 1680, 5160, 2655, 1695, [this] {
            // Before the first CONTINUE after a read, a choice
            // of output brings CONTINUE back.
            if (!continueRun_) {
                Label4_->show();
                Command7_->show();
            }
        });
    cmdSaveData_ = placedButton(this, QStringLiteral("cmdSaveData"),
                                QStringLiteral("Save Input Data"), 4560, 5280, 1695, 375);
    cmdPrintData_ = placedButton(this, QStringLiteral("cmdPrintData"),
                                 QStringLiteral("Print Input Data"), 6480, 5280, 1695, 375);
    Label4_ = inputLabel(this, QStringLiteral("Label4"), QString(), 5400, 6000, 1815, 735);
    Label4_->setAutoFillBackground(true);
    ui::setBackColor(*Label4_, ui::ContinueStepLabelColor);
    Command7_ = placedButton(this, QStringLiteral("Command7"), QStringLiteral("CONTINUE"), 5640,
                             6180, 1335, 375);

    // Until a file is read the user sees only the top boxes, the read button and the three buttons
    // at the left. revealForEditing shows most of the rest; DONE comes with a click in the grid,
    // and "Save Input Data" with DONE.
    setPanelVisible(false);
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             cmdinfo_, Label5_, grid_, Text1_, cmdDONE_, outputChoice_->frame().frame, cmdSaveData_,
             cmdPrintData_, Label4_, Command7_}) {
        hidden->hide();
    }

    // The panel's sizes may be corrected by keyboard, not clicked into.
    ui::ReadOnlyGuard panelGuard;
    panelGuard.message = QStringLiteral("This box is Read Only. No changes can be made.");
    // The unit number only displays panelUnit_ and is never read back, so its box is guarded
    // before keyboardEditable is switched on for the other two.
    ui::guardReadOnlyBox(*txtpunumber_, *mainMenu, panelGuard);
    panelGuard.keyboardEditable = true;
    ui::guardReadOnlyBoxes({txtsample_, txtuniverse_}, *mainMenu, panelGuard);

    ui::onLostFocus(*txtid_, [this] { txtid_LostFocus(); });
    ui::onLostFocus(*txtuniverse_, [this] { txtuniverse_LostFocus(); });
    ui::onLostFocus(*txtsample_, [this] { txtsample_LostFocus(); });
    ui::onLostFocus(*txtPUuniv_, [this] { txtPUuniv_LostFocus(); });
    ui::onLostFocus(*txt3rd_, [this] { txt3rd_LostFocus(); });
    connect(txtuniverse_, &QLineEdit::textChanged, this, &frmAttrThreeStage::txtuniverse_Change);
    ui::onMouseDown(*outputChoice_->frame().frame, [this] {
        Frame1_Click();
        return false;
    });
    connect(cmdReadFile_, &QPushButton::clicked, this, &frmAttrThreeStage::cmdReadFile_Click);
    connect(grid_, &ui::EditableGrid::Click, this, &frmAttrThreeStage::MSFlexGrid1_Click);
    connect(grid_, &ui::EditableGrid::LeaveCell, this, &frmAttrThreeStage::MSFlexGrid1_LeaveCell);
    connect(grid_, &ui::EditableGrid::LostFocus, this, &frmAttrThreeStage::MSFlexGrid1_LostFocus);
    connect(grid_, &ui::EditableGrid::Scroll, this, &frmAttrThreeStage::MSFlexGrid1_Scroll);
    connect(cmdDONE_, &QPushButton::clicked, this, &frmAttrThreeStage::cmdDONE_Click);
    connect(cmdSaveData_, &QPushButton::clicked, this, &frmAttrThreeStage::cmdSaveData_Click);
    connect(cmdPrintData_, &QPushButton::clicked, this, &frmAttrThreeStage::cmdPrintData_Click);
    connect(cmdinfo_, &QPushButton::clicked, this, &frmAttrThreeStage::cmdinfo_Click);
    connect(Command7_, &QPushButton::clicked, this, &frmAttrThreeStage::Command7_Click);
    connect(mainMenu, &QPushButton::clicked, this, &frmAttrThreeStage::Command6_Click);
    connect(exit, &QPushButton::clicked, this, &frmAttrThreeStage::Command5_Click);
    connect(help, &QPushButton::clicked, this, &frmAttrThreeStage::cmdHELP_Click);
}

// Members are destroyed before the base class, so editor_ goes while the grid and Text1_, children
// of the form, still exist.
frmAttrThreeStage::~frmAttrThreeStage() = default;

void frmAttrThreeStage::Form_Load() {
    txtid_->clear();
    txtuniverse_->clear();
    txtsample_->clear();
    grid_->setCurrentCellAt(1, 1);
    // The choice comes before the two hides: should it run the output callback, CONTINUE might be
    // shown, and it has no place on the form until a file is read.
    outputChoice_->chooseScreenOnly();
    Label4_->hide();
    Command7_->hide();
}

void frmAttrThreeStage::Form_Activate() {
    cmdReadFile_->show();
    writeGridHeadings();
}

void frmAttrThreeStage::Form_QueryUnload(bool& cancel) {
    cancel = true;
}

void frmAttrThreeStage::writeGridHeadings() {
    grid_->setFormatString(kGridFormat);
    for (int c = 0; c < 5; ++c) {
        grid_->setTextMatrix(1, c, kRowOneHeadings[c]);
    }
}

void frmAttrThreeStage::setPanelVisible(bool visible) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{lblpunumber_, txtpunumber_, lblid_, txtid_, lbluniverse_,
                                         txtuniverse_, lblsample_, txtsample_}) {
        w->setVisible(visible);
    }
}

// Finds the primary unit, counted from 1, whose block of rows holds the given grid row. The blocks
// follow each other from row 2 in the order of sample_, one row per secondary unit. With units of
// 3 and 2 secondary units, row 5 misses the first block (2 to 4), first moves on to 5, and the
// result is 2. Rows 0 and 1 and the blank rows after the last block give no value; a primary unit
// without secondary units has no row at all.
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

// Lays the rows out in the order that unitOfRow and cmdDONE_Click count on: the secondary units of
// the first primary unit from row 2, then those of the second. Units of 3 and 2 secondary units
// need 2 + 5 = 7 rows. A single secondary unit needs 3 and gets the minimum of 6, the last three
// blank.
void frmAttrThreeStage::fillGrid() {
    int rows = 2;
    for (const ThreeStagePrimaryUnit& u : sample_) {
        rows += static_cast<int>(u.secondary.size());
    }
    grid_->setRows(std::max(rows, 6));
    // Old text is cleared first, since a shorter sample or an incomplete line would otherwise
    // leave earlier values standing.
    for (int r = 2; r < grid_->rows(); ++r) {
        for (int c = 0; c < 5; ++c) {
            grid_->setTextMatrix(r, c, QString());
        }
    }
    int row = 2;
    for (std::size_t i = 0; i < sample_.size(); ++i) {
        for (const ThreeStageSecondaryUnit& s : sample_[i].secondary) {
            grid_->setTextMatrix(row, 0, QString::number(i + 1));
            // A line that did not give every number shows an empty row for DONE to name.
            if (s.universe >= 0) {
                grid_->setTextMatrix(row, 1, QString::fromStdString(s.id));
                grid_->setTextMatrix(row, 2, QString::number(s.universe));
                grid_->setTextMatrix(row, 3, QString::number(s.sample));
                grid_->setTextMatrix(row, 4, QString::number(s.items));
            }
            // The row advances for an incomplete line too, so that grid rows and secondary units
            // stay in step.
            ++row;
        }
    }
}

// The unit counts from 1 and must lie within sample_, as nothing here checks it. panelUnit_ tells
// the lost-focus handlers which unit the boxes belong to, so it has to change together with their
// text. Setting the universe size also runs txtuniverse_Change, which puts in the separators.
void frmAttrThreeStage::showUnitInPanel(int unit) {
    panelUnit_ = unit;
    const ThreeStagePrimaryUnit& u = sample_[static_cast<std::size_t>(unit - 1)];
    txtid_->setText(QString::fromStdString(u.id));
    txtuniverse_->setText(QString::fromStdString(platform::formatGeneralNumber(u.universe)));
    txtsample_->setText(QString::number(u.sample));
    txtpunumber_->setText(QString::number(unit));
}

// CONTINUE is offered at once, so a file that needs no editing can be appraised without DONE.
void frmAttrThreeStage::revealForEditing() {
    setPanelVisible(true);
    for (QWidget* shown :
         std::initializer_list<QWidget*>{cmdPrintData_, cmdinfo_, outputChoice_->frame().frame,
                                         Command7_, Label4_, Label5_, grid_}) {
        shown->show();
    }
    cmdReadFile_->hide();
    Label2_->hide();
}

void frmAttrThreeStage::cmdReadFile_Click() {
    // An edit still open belongs to the old grid contents, so it ends before anything new is read.
    editor_->endEdit();
    // Lets the output callback show CONTINUE again until the next run.
    continueRun_ = false;
    if (txtPUuniv_->text().isEmpty() || txt3rd_->text().isEmpty()) {
        showMessage(QStringLiteral("You have missing information in these boxes."));
        return;
    }
    CommonDialog1_->FileName.clear();
    CommonDialog1_->Filter = QStringLiteral("(*.txt) or (*.dat)|*.txt;*.dat|All files|*.*");
    if (!CommonDialog1_->ShowOpen() || CommonDialog1_->FileName.isEmpty()) {
        showMessage(QStringLiteral("Data file not found.  Re-enter."));
        return;
    }
    // Text that is not a count is handed to the reader as 0, the same value the user enters for an
    // unknown number of third stage units.
    const ThreeStageFileRead read =
        readThreeStageAttributeFile(CommonDialog1_->FileName.toStdString(),
                                    countIn(txtPUuniv_).value_or(0), countIn(txt3rd_).value_or(0));
    // On failure the earlier sample, grid and file names stay as they were. For a blank line
    // CONTINUE is taken away as well.
    if (const auto* error = std::get_if<ThreeStageFileError>(&read)) {
        if (error->blankLine) {
            Label4_->hide();
            Command7_->hide();
        }
        showMessage(QString::fromStdString(error->message));
        return;
    }
    // The sample is taken whole: the grid shows it and the panel its first primary unit.
    sample_ = std::get<ThreeStageAttributeSample>(read);
    dataFileRead_ = CommonDialog1_->FileName;
    // A file saved from the previous sample does not describe this one, so its name is dropped.
    dataFileSaved_.clear();
    writeGridHeadings();
    fillGrid();
    grid_->setCurrentCellAt(1, 1);
    revealForEditing();
    showUnitInPanel(1);
}

void frmAttrThreeStage::MSFlexGrid1_Click() {
    const std::optional<int> unit = unitOfRow(grid_->row());
    if (!unit) {
        return; // a heading row, or a row of no secondary unit
    }
    showUnitInPanel(*unit);
    editor_->startEdit();
    // Typing changes only the grid until DONE, while CONTINUE takes sample_. CONTINUE is therefore
    // hidden and DONE offered instead.
    Label4_->hide();
    Command7_->hide();
    cmdDONE_->show();
    Text1_->setFocus();
}

void frmAttrThreeStage::MSFlexGrid1_LeaveCell(int row, int col) {
    editor_->leaveCell(row, col);
}

void frmAttrThreeStage::MSFlexGrid1_LostFocus() {
    editor_->gridLostFocus();
}

void frmAttrThreeStage::MSFlexGrid1_Scroll() {
    // The edit so far goes into its cell; no other cell is touched.
    editor_->commitToCurrentCell();
    // Scrolling moves the cells under the floating box; left in place, it would stand over a
    // different cell.
    editor_->park();
    Text1_->hide();
}

void frmAttrThreeStage::cmdDONE_Click() {
    editor_->park();
    // The checks below read the grid, so text still in Text1_ has to reach its cell first.
    editor_->commitToCurrentCell();
    // Every row is checked before any is stored, so a refused DONE keeps the sample as it was.
    ThreeStageAttributeSample edited = sample_;
    // Rows are walked in the order fillGrid wrote them, one for each secondary unit, so row and s
    // belong together.
    int row = 2;
    for (std::size_t i = 0; i < edited.size(); ++i) {
        for (ThreeStageSecondaryUnit& s : edited[i].secondary) {
            const QString unit = QString::number(i + 1);
            std::optional<std::int64_t> values[3];
            for (int c = 2; c <= 4; ++c) {
                values[c - 2] = parseCountText(grid_->textMatrix(row, c).toStdString());
            }
            // An empty ID or a cell that is not a count refuses the whole grid. Rows that fillGrid
            // left blank for incomplete lines stop here, since their ID is empty, and the message
            // gives the number of the primary unit.
            if (grid_->textMatrix(row, 1).isEmpty() || !values[0] || !values[1] || !values[2]) {
                editor_->endEdit();
                showMessage(
                    QStringLiteral("There is a missing value in the grid for primary unit ") +
                    unit);
                return;
            }
            for (const std::optional<std::int64_t>& v : values) {
                // All three values are present here, as the check above has returned otherwise.
                // The largest count accepted is 2147483647; 2147483648 is refused.
                if (*v > std::numeric_limits<std::int32_t>::max()) {
                    editor_->endEdit();
                    showMessage(QStringLiteral("A value entered for primary unit ") + unit +
                                QStringLiteral(" exceeds the maximum allowable value."));
                    return;
                }
            }
            s.id = grid_->textMatrix(row, 1).toStdString();
            s.universe = *values[0];
            s.sample = *values[1];
            s.items = *values[2];
            ++row;
        }
    }
    sample_ = std::move(edited);
    // The sample may now differ from the file saved last, so that name is dropped and
    // Command7_Click falls back on the file that was read.
    dataFileSaved_.clear();
    // A second walk from row 2 rewrites the counts with separators, 12500 as 12,500. A later DONE
    // parses this text again, so the picture has to stay readable for parseCountText.
    row = 2;
    for (const ThreeStagePrimaryUnit& u : sample_) {
        for (const ThreeStageSecondaryUnit& s : u.secondary) {
            grid_->setTextMatrix(row, 2,
                                 ui::pictured(static_cast<double>(s.universe), "###,###,##0"));
            grid_->setTextMatrix(row, 3,
                                 ui::pictured(static_cast<double>(s.sample), "###,###,##0"));
            grid_->setTextMatrix(row, 4, ui::pictured(static_cast<double>(s.items), "###,###,##0"));
            ++row;
        }
    }
    editor_->endEdit();
    Label4_->show();
    Command7_->show();
    cmdDONE_->hide();
    cmdSaveData_->show();
}

void frmAttrThreeStage::txtid_LostFocus() {
    // Keeps 0, the value after a reset, from becoming index -1. Whatever text the box holds is
    // taken as the ID, an empty one too.
    if (panelUnit_ > 0) {
        sample_[static_cast<std::size_t>(panelUnit_ - 1)].id = txtid_->text().toStdString();
        dataFileSaved_.clear();
    }
}

void frmAttrThreeStage::txtuniverse_LostFocus() {
    const std::optional<double> value = numberIn(txtuniverse_);
    if (panelUnit_ > 0 && value) {
        sample_[static_cast<std::size_t>(panelUnit_ - 1)].universe = *value;
        dataFileSaved_.clear();
        txtuniverse_->setText(ui::pictured(*value, "###,###,###"));
    }
}

void frmAttrThreeStage::txtsample_LostFocus() {
    const std::optional<std::int64_t> value = countIn(txtsample_);
    if (panelUnit_ > 0 && value) {
        sample_[static_cast<std::size_t>(panelUnit_ - 1)].sample = *value;
        dataFileSaved_.clear();
        txtsample_->setText(ui::pictured(static_cast<double>(*value), "###,###,###"));
    }
    const std::optional<double> universe = numberIn(txtuniverse_);
    // Compares the two boxes as they stand, and only when both hold numbers. A sample of 50 from a
    // universe of 40 empties both boxes and sends the user to the universe size; 40 from 40
    // passes.
    if (value && universe && static_cast<double>(*value) > *universe) {
        txtsample_->clear();
        txtuniverse_->clear();
        showMessage(QStringLiteral("The sample size must be less than the universe size.  Re-enter "
                                   "both values"));
        txtuniverse_->setFocus();
    }
}

void frmAttrThreeStage::txtuniverse_Change() {
    if (const std::optional<double> value = numberIn(txtuniverse_)) {
        // setText emits textChanged and so enters this handler again. That ends by itself, since
        // QLineEdit sends no signal when the text stays the same: 1234 becomes 1,234, and the
        // second call changes nothing.
        txtuniverse_->setText(ui::pictured(*value, "###,###,###"));
    }
}

void frmAttrThreeStage::txtPUuniv_LostFocus() {
    // Text that is not a count stays in the box as typed. Nothing is stored here, because the read
    // and CONTINUE take the value from the box itself.
    if (const std::optional<std::int64_t> value = countIn(txtPUuniv_)) {
        txtPUuniv_->setText(ui::pictured(static_cast<double>(*value), "###,##0"));
    }
}

void frmAttrThreeStage::txt3rd_LostFocus() {
    if (const std::optional<std::int64_t> value = countIn(txt3rd_)) {
        txt3rd_->setText(ui::pictured(static_cast<double>(*value), "###,###,##0"));
    }
}

void frmAttrThreeStage::Frame1_Click() {
    // A click on the output frame brings CONTINUE back whether or not a run was made, unlike the
    // callback of the output choice, which does so only before one.
    Label4_->show();
    Command7_->show();
}

void frmAttrThreeStage::cmdinfo_Click() {
    showMessage(QStringLiteral(
        "To view information on another primary unit using the above four boxes, scroll down to "
        "this primary unit and click inside any row for this primary unit.  Be sure to click the "
        "green button before proceding."));
}

void frmAttrThreeStage::cmdSaveData_Click() {
    CommonDialog3_->Filter =
        QStringLiteral("Data Files (*.dat)|*.dat|Text Files (*.txt)|*.txt|All files (*.*)|*.*");
    CommonDialog3_->Flags = ui::CommonDialog::OverwritePrompt;
    // A cancelled dialog never writes to a name chosen earlier.
    if (!CommonDialog3_->ShowSave() || CommonDialog3_->FileName.isEmpty()) {
        return;
    }
    if (Status saved =
            writeThreeStageAttributeFile(CommonDialog3_->FileName.toStdString(), sample_);
        !saved) {
        showMessage(QString::fromStdString(saved.error()));
        return;
    }
    // Kept only after a successful write. Command7_Click then gives this name to the results,
    // until an edit or a new read clears it.
    dataFileSaved_ = CommonDialog3_->FileName;
    cmdSaveData_->hide();
    showMessage(QStringLiteral("Data file ") + CommonDialog3_->FileName +
                QStringLiteral(" was saved."));
}

void frmAttrThreeStage::cmdPrintData_Click() {
    // A cancelled printer dialog prints nothing.
    if (!CommonDialog4_->ShowPrinter()) {
        return;
    }
    printThreeStageDataListing(ui::currentPrinter(), sample_);
}

void frmAttrThreeStage::Command7_Click() {
    // Set before the checks, so that after a refused run too the output callback leaves CONTINUE
    // alone; the next read clears it.
    continueRun_ = true;
    ui::setMousePointer(ui::MousePointer::Hourglass);
    ThreeStageAttributeInputs inputs;
    // A box that holds no count goes in as no value rather than as 0, and the appraisal decides
    // whether to accept it.
    inputs.universeUnits = countIn(txtPUuniv_);
    inputs.thirdStageUniverse = countIn(txt3rd_);
    inputs.sample = sample_;
    const Result<ThreeStageAttributeAppraisal> appraisal = appraiseThreeStageAttribute(inputs);
    if (!appraisal) {
        showMessage(QString::fromStdString(appraisal.error()));
        return;
    }
    if (Status report = outputChoice_->checkReport(); !report) {
        showMessage(QString::fromStdString(report.error()));
        return;
    }
    ThreeStageReportRequest request;
    request.device = outputChoice_->device();
    request.auditName = txtauditname_->text().toStdString();
    request.dataFileName = dataFileRead_.toStdString();
    request.reportFileName = outputChoice_->reportFileName().toStdString();
    request.printer = &ui::currentPrinter();
    if (Status written = writeThreeStageReport(request, appraisal.value()); !written) {
        showMessage(QString::fromStdString(written.error()));
        return;
    }

    // Reached only once the report is written: each failed step above returns before this form
    // stores anything in the program state or hides itself.
    state::ProgramState& program = state::programState();
    program.OutputDevice = request.device;
    storeThreeStageResults(appraisal.value(), program.attribute);
    state::MultistageAttributeRun& run = program.attribute.ThreeStageRun;
    run.auditName = request.auditName;
    run.universeUnits = appraisal->N;
    // Prefers the file saved last, as it holds the sample just appraised. Read a.txt and save
    // b.dat, and b.dat is named; edit a unit afterwards and dataFileSaved_ is empty, so a.txt is
    // named.
    run.inputFileName = (dataFileSaved_.isEmpty() ? dataFileRead_ : dataFileSaved_).toStdString();

    ui::forms::hide(*this);
    ui::setMousePointer(ui::MousePointer::Arrow);
    ui::forms::show<frmOutAttrThreeStage>();
}

void frmAttrThreeStage::showFirstUnitAgain() {
    cmdSaveData_->hide();
    cmdPrintData_->hide();
    // showUnitInPanel indexes sample_ without a check, so an empty sample has to skip it.
    if (!sample_.empty()) {
        showUnitInPanel(1);
    }
}

void frmAttrThreeStage::resetForMainMenu() {
    for (QLineEdit* b :
         {txtauditname_, txtPUuniv_, txt3rd_, txtid_, txtuniverse_, txtsample_, txtpunumber_}) {
        b->clear();
    }
    editor_->endEdit();
    // Back to the six rows of the constructor. Rows 0 and 1 hold headings, so only rows 2 to 5 are
    // emptied.
    grid_->setRows(6);
    for (int r = 2; r <= 5; ++r) {
        for (int c = 0; c < 5; ++c) {
            grid_->setTextMatrix(r, c, QString());
        }
    }
    Text1_->clear();
    // Comes before CONTINUE is hidden below, since the callback of the output choice shows it
    // while continueRun_ is false.
    outputChoice_->chooseScreenOnly();
    setPanelVisible(false);
    outputChoice_->frame().frame->hide();
    Label2_->show();
    cmdReadFile_->show();
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{Label4_, Label5_, Command7_, grid_, cmdSaveData_,
                                         cmdPrintData_, Text1_, cmdinfo_, cmdDONE_}) {
        hidden->hide();
    }
    CommonDialog1_->FileName.clear();
    CommonDialog3_->FileName.clear();
    // The next appraisal starts from no sample at all.
    sample_.clear();
    // With the sample empty, 0 keeps the lost-focus handlers from writing to a unit that is gone.
    panelUnit_ = 0;
    // Stops the output callback from showing CONTINUE before the next file is read.
    continueRun_ = true;
    dataFileRead_.clear();
    dataFileSaved_.clear();
}

void frmAttrThreeStage::Command6_Click() {
    resetForMainMenu();
    // Asked first, because the user may come here without having run an appraisal.
    if (ui::forms::isLoaded(QStringLiteral("frmOutAttrThreeStage"))) {
        ui::forms::hide<frmOutAttrThreeStage>();
    }
    ui::forms::hide(*this);
    shell::ShowMainMenu();
}

void frmAttrThreeStage::Command5_Click() {
    shell::EndProgram();
}

void frmAttrThreeStage::cmdHELP_Click() {
    shell::UserGuideHelp();
}

} // namespace tolvane::appraisal::attribute
