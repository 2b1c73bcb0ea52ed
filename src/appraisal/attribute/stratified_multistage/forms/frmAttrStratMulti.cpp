/*
 * Collects a percentage, a standard error and a universe size for each stratum and hands them to
 * the multistage run. The number of strata comes first, then the data-file question: optno_Click
 * prepares the grid for typing, optyes_Click fills it from a file. Grid cells are only a draft;
 * the values that are saved, printed and run are those in entries_, which cmdDONE_Click or a file
 * read fills after checking. CONTINUE is therefore shown only once one of these two has succeeded,
 * and it is hidden again when a cell is clicked, the grid is rebuilt or the count changes.
 */
#include "appraisal/attribute/stratified_multistage/forms/frmAttrStratMulti.h"

#include "appraisal/attribute/count_text.h"
#include "appraisal/attribute/forms/attribute_form_controls.h"
#include "appraisal/attribute/grid_data_print.h"
#include "appraisal/attribute/stratified_multistage/forms/frmBothLines.h"
#include "appraisal/attribute/stratified_multistage/forms/frmOutAttrStratMulti.h"
#include "appraisal/attribute/stratified_multistage/multistage_attribute_file.h"
#include "appraisal/attribute/stratified_multistage/multistage_attribute_run.h"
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
#include "platform/ui/twips.h"
#include "platform/ui/wrapping_button.h"
#include "reports/forms/output_device_choice.h"
#include "state/program_state.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

namespace tolvane::appraisal::attribute::forms {

using ui::placeCaption;
using ui::placeControl;

TOLVANE_REGISTER_FORM(frmAttrStratMulti)

namespace {

// The four headings match setCols(4). Column 0 holds the stratum number, and columns 1 to 3 are
// the values that cmdDONE_Click reads, so their order must not change on its own.
const QString kGridFormat =
    QStringLiteral("^ Stratum |^ Estimate |^ Standard Error |^ Universe Size  ");
// Where the cell editor rests while it is not over a cell; the same point is its first position
// and its parking place.
constexpr double kParkLeft = 6240;
constexpr double kParkTop = 4680;
constexpr double kGridLeft = 1440;
constexpr double kGridTop = 2760;
constexpr const char* kTooManyStrata = "The number of strata must be less than or equal to 500.";

// The data-file question after a count it cannot take: the option stays chosen only for a count
// below 2, which the box itself warned of.
void deselectUnlessBelowTwo(QRadioButton* option, const QString& strataText) {
    const auto value = parseCountText(strataText.toStdString());
    if (!(value && *value < 2)) {
        deselect(option);
    }
}

// The number a grid cell of a file's estimate or standard error shows: the general number form.
QString generalNumber(double value) {
    return QString::fromStdString(platform::formatGeneralNumber(value));
}

} // namespace

// entries_ gets its full length at once, so stratum h can be stored at index h - 1 for any count
// that strataInBox accepts.
frmAttrStratMulti::frmAttrStratMulti() : entries_(kMaxMultistageAttributeStrata) {
    setObjectName(QStringLiteral("frmAttrStratMulti"));
    setWindowTitle(QStringLiteral("Attribute - Stratified Multistage"));
    ui::resizeTwips(*this, 8400, 7080);

    createAuditName({120, 240, 1800, 285}, {2040, 240, 4200, 285});
    placeCaption(this, QStringLiteral("Label2"),
                 QStringLiteral("Number of strata for this appraisal"), 120, 720, 2880, 285);
    txtstrata = placeControl<QLineEdit>(this, QStringLiteral("txtstrata"), 3120, 720, 735, 285);
    txtstrata->setToolTip(QStringLiteral("Number of strata in the universe"));
    createDataFileQuestion({4080, 600, 2280, 495}, {6480, 480, 1575, 615},
                           QStringLiteral("Data will be entered from a disk file"));

    createEditNote({600, 1200, 5295, 425});
    Label3 =
        placeCaption(this, QStringLiteral("Label3"),
                     QStringLiteral(" NOTE: Stratum estimates and standard errors") +
                         QString(16, ' ') + QStringLiteral("are entered as percentages") +
                         QString(30, ' ') + QStringLiteral("(e.g., enter 5 for 5% -- not .05)."),
                     1320, 1800, 4200, 735);
    Label3->setAutoFillBackground(true);
    ui::setBackColor(*Label3, QColor(192, 255, 255));

    MSFlexGrid1 = placeControl<ui::EditableGrid>(this, QStringLiteral("MSFlexGrid1"), kGridLeft,
                                                 kGridTop, 4005, 855);
    MSFlexGrid1->setCols(4);
    MSFlexGrid1->setRows(3);
    MSFlexGrid1->setFormatString(kGridFormat);
    for (int h = 1; h <= 2; ++h) {
        MSFlexGrid1->setTextMatrix(h, 0, QString::number(h));
    }
    createCellEditor({kParkLeft, kParkTop, 975, 285}, {kParkLeft, kParkTop},
                     ui::KeyFilterMode::Decimal);
    cmdDONE = placeControl<ui::WrappingButton>(
        this, QStringLiteral("cmdDONE"),
        QStringLiteral("Click here when finished entering or editing your data."), 5880, 2760, 2040,
        975);

    // The dialogs and the audit name box must exist before createOutputChoice, which is handed
    // references to them.
    createDialogs();
    outputChoice_ = createOutputChoice(*this, *CommonDialog2, *CommonDialog4, *txtauditname, 120,
                                       4440, 2655, 1695, {}, QStringLiteral("fraOutput"));
    const reports::forms::OutputToFrame& frame = outputChoice_->frame();
    fraOutput = frame.frame;
    optScreen = frame.optScreen;
    optPrinter = frame.optPrinter;
    optDisk = frame.optDisk;
    optAll = frame.optAll;

    createSaveAndPrintButtons({3000, 4560, 1575, 375}, {3000, 5040, 1575, 375});
    createContinueStep({4800, 4440, 2160, 735}, {4920, 4560, 1920, 495});
    createNavigationButtons({120, 6360, 1560, 375}, {1920, 6360, 1560, 375},
                            {3720, 6360, 1560, 375});

    // These controls wait for the user's progress: Label5 appears after a count is entered, the
    // grid and the output frame after the data-file question, and the buttons as values are edited
    // or taken.
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{Label3, Label5, MSFlexGrid1, Text1, cmdDONE, fraOutput,
                                         Label4, Command7, cmdSaveData, cmdPrintData}) {
        hidden->hide();
    }

    // The text before the key is judged: a count above 500 of three digits or more is refused.
    ui::installKeyFilter(*txtstrata, ui::KeyFilterMode::Digits, [this](int& key) {
        const QString before = txtstrata->text();
        const auto value = parseCountText(before.toStdString());
        // A box holding 501 is cleared at the next key. A box holding 500 passes this test, so a
        // further digit can make 5001, which txtstrata_LostFocus then refuses.
        if (value && *value > kMaxMultistageAttributeStrata && before.size() > 2) {
            showMessage(QString::fromLatin1(kTooManyStrata));
            txtstrata->clear();
            key = 0;
        }
    });
    ui::onLostFocus(*txtstrata, [this] { txtstrata_LostFocus(); });
    ui::onMouseDown(*txtstrata, [this] {
        txtstrata_Click();
        return false;
    });

    connect(optyes, &QRadioButton::clicked, this, &frmAttrStratMulti::optyes_Click);
    connect(optno, &QRadioButton::clicked, this, &frmAttrStratMulti::optno_Click);
    connectGridDataControls(*this);
}

frmAttrStratMulti::~frmAttrStratMulti() = default;

void frmAttrStratMulti::Form_Load() {
    state::programState().attribute.CurrentInputStratum = 1;
    setContinueShown(false);
}

// Runs on every activation, so the output choice is set back each time the user returns to the
// form, while the entries and the grid's cells are left alone.
void frmAttrStratMulti::Form_Activate() {
    state::programState().attribute.CurrentInputStratum = 1;
    outputChoice_->chooseScreenOnly();
    MSFlexGrid1->setFormatString(kGridFormat);
}

// Label4 and Command7 are switched together. Pass true only when entries_ has just been filled
// from checked values, because Command7_Click sends entries_ and does not look at the grid.
void frmAttrStratMulti::setContinueShown(bool shown) {
    Label4->setVisible(shown);
    Command7->setVisible(shown);
}

// The vector keeps its full length, with each entry reset, so the index h - 1 stays valid. The
// count drops to 0, and a caller that stores new entries must set entriesCount_ again.
void frmAttrStratMulti::clearEntries() {
    entries_.assign(static_cast<std::size_t>(kMaxMultistageAttributeStrata), {});
    entriesCount_ = 0;
}

std::optional<int> frmAttrStratMulti::strataInBox() {
    const auto value = parseCountText(txtstrata->text().toStdString());
    if (!value) {
        showMessage(QStringLiteral("Enter the number of strata."));
        return std::nullopt;
    }
    if (*value > kMaxMultistageAttributeStrata) {
        showMessage(QString::fromLatin1(kTooManyStrata));
        return std::nullopt;
    }
    if (*value < 2) {
        return std::nullopt;
    }
    // The count is between 2 and 500 here, so the conversion to int loses nothing, and callers may
    // use it to index entries_.
    return static_cast<int>(*value);
}

// Stops at the first gap, so one message appears at a time. The count must not exceed the length
// of entries_, which strataInBox ensures. After a change of count all entries are blank, so the
// message then names stratum 1.
std::optional<std::vector<stats::PercentStratum>> frmAttrStratMulti::enteredStrata(int count) {
    std::vector<stats::PercentStratum> strata;
    for (int h = 1; h <= count; ++h) {
        const MultistageAttributeEntry& e = entries_[static_cast<std::size_t>(h - 1)];
        if (!e.entered) {
            showMessage(QStringLiteral("There is a value missing for stratum ") +
                        QString::number(h));
            return std::nullopt;
        }
        strata.push_back(e.values);
    }
    return strata;
}

// Brings the entries into line with the count when the box is left. A count below 2 is reported
// but still goes on to the comparison below, while one above 500 returns before it and leaves the
// entries as they are.
void frmAttrStratMulti::txtstrata_LostFocus() {
    const QString text = txtstrata->text();
    const auto value = parseCountText(text.toStdString());
    if (!text.isEmpty() && value && *value < 2) {
        showMessage(QStringLiteral("The number of strata must be at least two."));
        deselect(optno);
        deselect(optyes);
        txtstrata->setFocus();
    }
    if (value && *value > kMaxMultistageAttributeStrata) {
        // The key filter judges the text before each key, so 1234 can reach here.
        showMessage(QString::fromLatin1(kTooManyStrata));
        txtstrata->clear();
        deselect(optno);
        deselect(optyes);
        txtstrata->setFocus();
        return;
    }
    // An empty or unreadable box counts as 0, which equals entriesCount_ after clearEntries, so
    // leaving an untouched blank box clears nothing. With entries taken for 5 strata, a change to
    // 6 discards them all and hides CONTINUE.
    const int count = value ? static_cast<int>(*value) : 0;
    // Only a new count clears the entries (leaving the box unchanged keeps them); the entries
    // of another count must be taken again, through DONE or the data-file question.
    if (count != entriesCount_) {
        clearEntries();
        // The new count is recorded although no entry exists for it yet, so that leaving the box
        // again with the same number is not taken for another change.
        entriesCount_ = count;
        setContinueShown(false);
    }
    if (!text.isEmpty()) {
        Label5->show();
    }
}

// A mouse press in the box withdraws the answer to the data-file question, so it can be answered
// again for the count about to be typed.
void frmAttrStratMulti::txtstrata_Click() {
    deselect(optno);
    deselect(optyes);
}

// Rebuilds the grid for the count and fits its height to the rows. At 250 twips a row, 4 strata
// need 4 * 250 + 335 = 1335 and the width is 4000; 5 strata need 1585, which is cut to 1500, and
// the width becomes cappedWidth.
void frmAttrStratMulti::sizeGrid(int count, double rowTwips, double cappedWidth) {
    MSFlexGrid1->setRows(3); // rows 1 and 2 keep their text
    MSFlexGrid1->setRows(count + 1);
    // Stratum numbers are written again because the rows from 3 on were just created.
    for (int h = 1; h <= count; ++h) {
        MSFlexGrid1->setTextMatrix(h, 0, QString::number(h));
    }
    double width = count <= 4 ? 4000 : 4240;
    double height = count * rowTwips + 335;
    if (height > 1500) {
        height = 1500;
        width = cappedWidth;
    }
    ui::setGeometryTwips(*MSFlexGrid1, kGridLeft, kGridTop, width, height);
    ui::setGeometryTwips(*Label3, 1320, 1800, 4200, 735);
}

// Prepares the grid for typing without touching entries_. DONE stays hidden until a cell is
// clicked, since MSFlexGrid1_Click is what shows it.
void frmAttrStratMulti::optno_Click() {
    const std::optional<int> count = strataInBox();
    if (!count) {
        deselectUnlessBelowTwo(optno, txtstrata->text());
        return;
    }
    MSFlexGrid1->show();
    fraOutput->show();
    Label3->show();
    setContinueShown(false);
    editor_->endEdit();
    sizeGrid(*count, 250, 4240);
    // The grid was rebuilt: only DONE takes its values, and only then may they be saved.
    cmdPrintData->hide();
    cmdSaveData->hide();
    cmdDONE->hide();
    // What the grid already holds is shown with its separators; DONE takes it over.
    for (int h = 1; h <= *count; ++h) {
        const QString universe = MSFlexGrid1->textMatrix(h, 3);
        if (universe.isEmpty()) {
            continue;
        }
        // Only a readable, positive whole number is rewritten: 12500 becomes 12,500. A cell that
        // is empty or unreadable is passed over and left to the check in cmdDONE_Click, while 12.5
        // ends the loop with a message, so later rows keep their text.
        const auto value = datasources::parseNumericText(universe.toStdString());
        if (!value) {
            continue;
        }
        if (std::floor(*value) != *value) {
            showMessage(QStringLiteral("The universe size for stratum ") + QString::number(h) +
                        QStringLiteral(" is not an integer. Re-enter this value."));
            return;
        }
        if (*value > 0) {
            MSFlexGrid1->setTextMatrix(h, 3, ui::pictured(*value, "###,###,##0"));
        }
    }
}

// Replaces entries and grid with the strata of a file, but only after the read has succeeded. The
// count in the box is passed to the read, so it must be entered first.
void frmAttrStratMulti::optyes_Click() {
    const std::optional<int> count = strataInBox();
    if (!count) {
        deselectUnlessBelowTwo(optyes, txtstrata->text());
        return;
    }
    ui::setGeometryTwips(*Label3, 1320, 1800, 4200, 735);
    CommonDialog1->Filter = QStringLiteral("(*.txt) or (*.dat)|*.txt;*.dat|All files|*.*");
    // There is no early return after a cancel: the read is still called, with an empty name, and
    // an error from it is reported by the branch below.
    if (!CommonDialog1->ShowOpen()) {
        CommonDialog1->FileName.clear(); // a cancelled dialog names no file
    }
    const MultistageFileRead read =
        readMultistageAttributeFile(CommonDialog1->FileName.toStdString(), *count);
    if (const auto* error = std::get_if<MultistageFileError>(&read)) {
        // A file that fails leaves the entries, the grid and the buttons as they were.
        showMessage(QString::fromStdString(error->message));
        // A wrong count has to be corrected in the box, so the question is reopened; after other
        // errors the option stays chosen.
        if (error->problem == MultistageFileProblem::StrataCountMismatch) {
            deselect(optyes);
            deselect(optno);
        }
        return;
    }
    const auto& strata = std::get<std::vector<stats::PercentStratum>>(read);
    // Clearing first removes the entries of an earlier, longer set: going from 8 strata to 5 would
    // otherwise leave strata 6 to 8 marked as entered.
    clearEntries();
    entriesCount_ = *count;
    const int k = static_cast<int>(strata.size());
    for (int h = 1; h <= k; ++h) {
        entries_[static_cast<std::size_t>(h - 1)] = {strata[static_cast<std::size_t>(h - 1)], true};
    }
    editor_->endEdit();
    MSFlexGrid1->show();
    sizeGrid(k, 240, 4125);
    for (int h = 1; h <= k; ++h) {
        const stats::PercentStratum& s = strata[static_cast<std::size_t>(h - 1)];
        MSFlexGrid1->setTextMatrix(h, 1, generalNumber(s.percent));
        MSFlexGrid1->setTextMatrix(h, 2, generalNumber(s.stdError));
        // "0" rather than an empty cell, so that DONE after an edit takes the same value back.
        MSFlexGrid1->setTextMatrix(h, 3, ui::pictured(s.universe, "###,###,##0"));
    }
    Text1->clear();
    Text1->hide();
    cmdDONE->hide();
    fraOutput->show();
    Label3->show();
    // No DONE is needed after a read, because the entries were stored and marked as entered above.
    setContinueShown(true);
    cmdPrintData->show();
}

// Starting an edit makes the cells differ from entries_, so Save and CONTINUE disappear until DONE
// has taken the values.
void frmAttrStratMulti::MSFlexGrid1_Click() {
    cmdSaveData->hide();
    editor_->startEdit();
    cmdDONE->show();
    setContinueShown(false);
    int& hideHint = state::programState().multistage.HideBothLinesHint;
    // The hint is for grids of five strata or more, the size at which sizeGrid caps the height. It
    // returns at each click until its box is ticked, which sets HideBothLinesHint to 1; an
    // unreadable count is treated as 0 and shows no hint.
    if (parseCountText(txtstrata->text().toStdString()).value_or(0) > 4 && hideHint == 0) {
        auto& hint = ui::forms::get<frmBothLines>();
        ui::forms::showModal(hint);
        hideHint = hint.checkBox()->isChecked() ? 1 : 0;
    }
    // Focus is set last, because the modal hint would take it away from the editor.
    Text1->setFocus();
}

void frmAttrStratMulti::MSFlexGrid1_LostFocus() {
    // An empty editor never blanks a cell.
    editor_->commitToCurrentCell();
}

// The editor floats over the grid and would otherwise stand over a different cell once the rows
// move, so its text is stored and it is hidden.
void frmAttrStratMulti::MSFlexGrid1_Scroll() {
    editor_->park();
    editor_->commitToCurrentCell();
    Text1->hide();
}

// The text still in the editor is committed before the cells are read; without this the value
// typed last would be missing from the check.
void frmAttrStratMulti::cmdDONE_Click() {
    editor_->park();
    editor_->commitToCurrentCell();
    const std::optional<int> count = strataInBox();
    if (!count) {
        return;
    }
    std::vector<MultistageGridRow> rows;
    for (int h = 1; h <= *count; ++h) {
        MultistageGridRow row;
        // Grid columns 1 to 3 go to positions 0 to 2 of the row, since column 0 only holds the
        // stratum number.
        for (int c = 1; c <= 3; ++c) {
            row[static_cast<std::size_t>(c - 1)] =
                MSFlexGrid1->textMatrix(h, c).trimmed().toStdString();
        }
        rows.push_back(row);
    }
    // Every cell is checked before any is taken, so a refused DONE changes no entry.
    const auto checked = checkMultistageGridRows(rows);
    // DONE stays visible after a refusal, so the cell can be corrected and the button pressed
    // again.
    if (!checked) {
        Text1->hide();
        showMessage(QString::fromStdString(checked.error()));
        return;
    }
    clearEntries();
    // Recording the count keeps txtstrata_LostFocus from discarding these entries when the box is
    // left with the same number.
    entriesCount_ = *count;
    for (int h = 1; h <= *count; ++h) {
        const stats::PercentStratum& s = (*checked)[static_cast<std::size_t>(h - 1)];
        entries_[static_cast<std::size_t>(h - 1)] = {s, true};
        MSFlexGrid1->setTextMatrix(h, 3, ui::pictured(s.universe, "###,###,###,##0"));
    }
    editor_->endEdit();
    setContinueShown(true);
    cmdDONE->hide();
    cmdSaveData->show();
    cmdPrintData->show();
}

std::optional<std::vector<stats::PercentStratum>> frmAttrStratMulti::strataOfBox() {
    const std::optional<int> count = strataInBox();
    if (!count) {
        return std::nullopt;
    }
    return enteredStrata(*count);
}

// Writes entries_ and not the cells, so the file holds the values last taken by DONE or by a read.
// If a stratum is missing, enteredStrata has already shown the message and no file is written.
void frmAttrStratMulti::cmdSaveData_Click() {
    if (!askDataFileToSave(*CommonDialog3) || CommonDialog3->FileName.isEmpty()) {
        return; // a cancelled dialog writes nothing
    }
    const auto strata = strataOfBox();
    if (!strata) {
        return;
    }
    if (Status saved = writeMultistageAttributeFile(CommonDialog3->FileName.toStdString(), *strata);
        !saved) {
        CommonDialog3->FileName.clear(); // no file of that name holds the entries
        showMessage(QString::fromStdString(saved.error()));
        return;
    }
    showDataFileSaved(CommonDialog3->FileName);
}

// The entries are checked before the printer dialog opens, so a missing stratum is reported
// without asking for a printer first.
void frmAttrStratMulti::cmdPrintData_Click() {
    const auto strata = strataOfBox();
    if (!strata) {
        return;
    }
    if (!CommonDialog4->ShowPrinter({}, txtauditname->text())) {
        return; // a cancelled printer dialog prints nothing
    }
    printInputListing(ui::currentPrinter(), multistageAttributeListing(*strata));
}

void frmAttrStratMulti::Command7_Click() {
    MultistageAttributeRequest request;
    request.device = outputChoice_->device();
    request.names.auditName = txtauditname->text().toStdString();
    // The data file's name goes into the report names only while optyes is chosen, whereas
    // dataFileRead below is filled whichever option is set.
    if (optyes->isChecked()) {
        request.names.dataFileName = CommonDialog1->FileName.toStdString();
    }
    request.names.outputFileName = outputChoice_->reportFileName().toStdString();
    // The limit is applied before the conversion to int, so a very long number cannot overflow:
    // 1234 is sent as 501. An unreadable box is sent as 0.
    const auto typed = parseCountText(txtstrata->text().toStdString());
    // Any count above 500 is refused by the run with the count's own message.
    request.strataCount =
        typed ? static_cast<int>(std::min<std::int64_t>(*typed, kMaxMultistageAttributeStrata + 1))
              : 0;
    request.entries = entries_;
    request.dataFileRead = CommonDialog1->FileName.toStdString();
    request.dataFileSaved = CommonDialog3->FileName.toStdString();
    auto run =
        runStratifiedMultistageAttribute(request, &ui::currentPrinter(), state::programState());
    // After a failed run the form stays open with its entries, so the user can correct them; the
    // results form is shown only after success.
    if (!run) {
        showMessage(QString::fromStdString(run.error()));
        return;
    }
    ui::forms::hide(*this);
    ui::forms::show(ui::forms::get<frmOutAttrStratMulti>());
}

void frmAttrStratMulti::resetForMainMenu(bool full) {
    txtauditname->clear();
    txtstrata->clear();
    MSFlexGrid1->hide();
    deselect(optno);
    deselect(optyes);
    Label3->hide();
    fraOutput->hide();
    cmdSaveData->hide();
    setContinueShown(false);
    // Editing ends before the grid shrinks, so the editor is not left open on a row that is about
    // to go.
    editor_->endEdit();
    MSFlexGrid1->setRows(3);
    MSFlexGrid1->setCols(4);
    // Rows 1 and 2 keep their text when the row count changes, so they are blanked by hand;
    // otherwise optno_Click would offer old values to the next appraisal.
    for (int h = 1; h <= 2; ++h) {
        for (int c = 1; c <= 3; ++c) {
            MSFlexGrid1->setTextMatrix(h, c, QString());
        }
    }
    Text1->clear();
    deselect(optDisk);
    deselect(optScreen);
    deselect(optPrinter);
    if (full) {
        Label5->hide();
        ui::setGeometryTwips(*MSFlexGrid1, kGridLeft, kGridTop, 4000, 855);
        cmdPrintData->hide();
        CommonDialog1->FileName.clear();
        CommonDialog3->FileName.clear();
    }
    // The next appraisal starts from no entries at all.
    clearEntries();
}

void frmAttrStratMulti::Command6_Click() {
    resetForMainMenu(true);
    leaveForMainMenu(QStringLiteral("frmOutAttrStratMulti"));
}

} // namespace tolvane::appraisal::attribute::forms
