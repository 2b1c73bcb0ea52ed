/*
 * Collects a point estimate and standard error for each stratum, then checks, appraises and
 * reports them and hands the results to the results form. The pairs live in entries_, while the
 * two boxes show only the stratum numbered currentStratum_, so whatever changes the stratum must
 * store the boxes first and refill them afterwards. The number of strata comes first: choosing
 * screen or file entry is refused without it, and the entry controls stay hidden until that choice
 * is made. Results reach the shared program state only after the report has been written.
 */
#include "appraisal/variable/stratified_multistage/forms/frmVarStratMulti.h"

#include "appraisal/variable/forms/variable_results_controls.h"
#include "appraisal/variable/stratified_multistage/forms/frmOutVarStratMulti.h"
#include "appraisal/variable/stratified_multistage/multistage_appraisal.h"
#include "appraisal/variable/stratified_multistage/multistage_report.h"
#include "appraisal/variable/stratified_multistage/multistage_value_file.h"
#include "platform/format/number_picture.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/colors.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/control_events.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/key_filter.h"
#include "platform/ui/message_box.h"
#include "platform/ui/number_text.h"
#include "platform/ui/printer.h"
#include "reports/forms/output_device_choice.h"
#include "reports/report_writer.h"
#include "shell/forms/end_program.h"
#include "shell/forms/show_main_menu.h"
#include "state/program_state.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tolvane::appraisal::variable::forms {

using ui::placeControl;

TOLVANE_REGISTER_FORM(frmVarStratMulti)

namespace {

constexpr int kBackspace = 8;
const QColor kGrey(224, 224, 224);
const QString kEnterStrata = QStringLiteral("Enter the number of strata.");
const QString kMaximumStrata = QStringLiteral("The maximum number of strata is 500.");
const QString kMissingInCurrent =
    QStringLiteral("There is information missing in the current stratum.");

// Qt does not let the checked button of an auto-exclusive group be unchecked by setChecked(false),
// so exclusivity is lifted for that one call. Without this the option would stay marked.
void deselect(QRadioButton& option) {
    option.setAutoExclusive(false);
    option.setChecked(false);
    option.setAutoExclusive(true);
}

// The pointer goes back to the arrow first because CONTINUE may have set the hourglass before the
// step that failed, and its error path returns right after this message.
void message(const QString& text) {
    ui::setMousePointer(ui::MousePointer::Arrow);
    ui::msgBox(text);
}

} // namespace

frmVarStratMulti::frmVarStratMulti() {
    setObjectName(QStringLiteral("frmVarStratMulti"));
    setWindowTitle(QStringLiteral("Variable - Stratified Multistage"));
    ui::resizeTwips(*this, 9600, 6960);

    placeControl<QLabel>(this, "Label1", QStringLiteral("Name of Audit/Review"), 240, 240, 2400,
                         315);
    txtauditname = placeControl<QLineEdit>(this, "txtauditname", 2760, 240, 6480, 315);
    txtauditname->setToolTip(QStringLiteral("Enter the title of this audit/review"));
    placeControl<QLabel>(this, "Label2", QStringLiteral("Number of strata for this appraisal"), 240,
                         840, 2400, 480)
        ->setWordWrap(true);
    txtstrata = placeControl<QLineEdit>(this, "txtstrata", 2760, 840, 840, 315);
    txtstrata->setToolTip(QStringLiteral("Number of strata in the universe"));
    lblcreate = placeControl<QLabel>(
        this, "lblcreate", QStringLiteral("Have you created a text data file for this appraisal?"),
        3960, 720, 3240, 600);
    lblcreate->setWordWrap(true);
    fradatafile = placeControl<QGroupBox>(this, "fradatafile", 7320, 660, 1920, 600);
    fradatafile->setToolTip(QStringLiteral("Data may be entered from a disk file or the screen"));
    optyes = new QRadioButton(QStringLiteral("Yes"), fradatafile);
    optyes->setObjectName(QStringLiteral("optyes"));
    optyes->setToolTip(QStringLiteral("Data will be entered from a disk file"));
    optno = new QRadioButton(QStringLiteral("No"), fradatafile);
    optno->setObjectName(QStringLiteral("optno"));
    optno->setToolTip(QStringLiteral("Data will be entered from the screen"));
    auto* yesNo = new QHBoxLayout(fradatafile);
    // The frame is two lines high: the options keep a line's height inside it.
    yesNo->setContentsMargins(9, 0, 9, 0);
    yesNo->addWidget(optyes);
    yesNo->addWidget(optno);

    const reports::forms::OutputToFrame outputTo = reports::forms::createOutputToFrame(
        *this, screenLastOutputDesign(QStringLiteral("fraOutput")));
    fraOutput = takeOutputOptions(outputTo);
    ui::setGeometryTwips(*fraOutput, 240, 1680, 3360, 1920);

    lblStratum = placeControl<QLabel>(this, "lblStratum", QStringLiteral(" Stratum 1"), 3960, 1680,
                                      2880, 315);
    ui::setBackColor(*lblStratum, QColor(255, 255, 192));
    lblratio = placeControl<QLabel>(this, "lblratio", QStringLiteral("Point Estimate:"), 3960, 2160,
                                    1560, 315);
    txtptest = placeControl<QLineEdit>(this, "txtptest", 5520, 2160, 1560, 315);
    txtptest->setToolTip(QStringLiteral("Stratum point estimate"));
    lblstanerror = placeControl<QLabel>(this, "lblstanerror", QStringLiteral("Standard Error:"),
                                        3960, 2640, 1560, 315);
    txtstanerror = placeControl<QLineEdit>(this, "txtstanerror", 5520, 2640, 1560, 315);
    txtstanerror->setToolTip(QStringLiteral("Stratum standard error"));
    Command4 = placeControl<QPushButton>(
        this, "Command4", QStringLiteral("Click here to save the data set"), 3960, 3240, 3120, 480);
    Command4->setToolTip(
        QStringLiteral("Save the data set if values were entered from the screen"));
    ui::setBackColor(*Command4, QColor(255, 255, 128));

    Command1 = placeControl<QPushButton>(this, "Command1", QStringLiteral("Next Stratum"), 7320,
                                         1680, 1920, 480);
    ui::setBackColor(*Command1, kGrey);
    Command2 = placeControl<QPushButton>(this, "Command2", QStringLiteral("Previous Stratum"), 7320,
                                         2280, 1920, 480);
    ui::setBackColor(*Command2, kGrey);
    // The coloured panel behind CONTINUE. It is created before the button, so the button is
    // stacked on top of it, with a margin of 240 twips on each side: 7440 - 7200 across and 4200 -
    // 3960 down.
    Label4 = placeControl<QLabel>(this, "Label4", 7200, 3960, 2160, 960);
    ui::setBackColor(*Label4, QColor(128, 255, 128));
    Command7 = placeControl<QPushButton>(this, "Command7", QStringLiteral("CONTINUE"), 7440, 4200,
                                         1680, 480);
    Command7->setToolTip(QStringLiteral("Continue processing"));

    cmdHELP =
        placeControl<QPushButton>(this, "cmdHELP", QStringLiteral("HELP"), 240, 6120, 1800, 480);
    ui::setBackColor(*cmdHELP, ui::HelpButtonColor);
    Command5 =
        placeControl<QPushButton>(this, "Command5", QStringLiteral("EXIT"), 2280, 6120, 1800, 480);
    ui::setBackColor(*Command5, ui::ExitButtonColor);
    Command6 = placeControl<QPushButton>(this, "Command6", QStringLiteral("Main Menu"), 4320, 6120,
                                         1800, 480);
    ui::setBackColor(*Command6, ui::MainMenuButtonColor);

    CommonDialog1 = new ui::CommonDialog(this, QStringLiteral("CommonDialog1"));
    CommonDialog2 = new ui::CommonDialog(this, QStringLiteral("CommonDialog2"));
    CommonDialog3 = new ui::CommonDialog(this, QStringLiteral("CommonDialog3"));
    CommonDialog4 = new ui::CommonDialog(this, QStringLiteral("CommonDialog4"));
    outputChoice_ =
        new reports::forms::OutputDeviceChoice(outputTo, *CommonDialog2, *CommonDialog4);
    // The name is read from the box each time it is asked for, so it follows what the user types
    // after the form is built.
    outputChoice_->setReportName([this] { return txtauditname->text(); });
    // Hides the entry part until Yes or No is answered. The call has to come after the controls it
    // lists are created, since it uses each pointer unchecked.
    showEntryControls(false);
    // The array order is the keyboard order. Neighbours are linked pair by pair from the front, so
    // a new control only needs its place in the array, but it must exist by this point.
    QWidget* tabOrder[] = {txtauditname, txtstrata, optyes,   optno,    txtptest,   txtstanerror,
                           Command1,     Command2,  Command4, optDisk,  optPrinter, optAll,
                           optScreen,    Command5,  Command6, Command7, cmdHELP};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i) {
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    }

    // The length is tested before the key is added: with "500" in the box a fourth digit is
    // dropped, while backspace still works. The filter limits only the number of digits, so 999
    // can be typed and is caught later by the count checks.
    ui::installKeyFilter(*txtstrata, ui::KeyFilterMode::Digits, [this](int& key) {
        if (txtstrata->text().size() > 2 && key != kBackspace) {
            ui::msgBox(QStringLiteral("The number of strata must be less than or equal to 500."));
            key = 0;
        }
    });
    ui::installKeyFilter(*txtptest, ui::KeyFilterMode::Decimal);
    ui::installKeyFilter(*txtstanerror, ui::KeyFilterMode::Decimal);
    // Leaving a box is what moves its text into entries_. The buttons call the two value handlers
    // again themselves, which does no harm because an unchanged text is not stored twice.
    ui::onLostFocus(*txtstrata, [this] { txtstrata_LostFocus(); });
    ui::onLostFocus(*txtptest, [this] { txtptest_LostFocus(); });
    ui::onLostFocus(*txtstanerror, [this] { txtstanerror_LostFocus(); });
    // A click runs the option's handler also when it is chosen already (to read a file again).
    connect(optyes, &QRadioButton::clicked, this, &frmVarStratMulti::optyes_Click);
    connect(optno, &QRadioButton::clicked, this, &frmVarStratMulti::optno_Click);
    connect(Command1, &QPushButton::clicked, this, &frmVarStratMulti::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmVarStratMulti::Command2_Click);
    connect(Command4, &QPushButton::clicked, this, &frmVarStratMulti::Command4_Click);
    connect(Command7, &QPushButton::clicked, this, &frmVarStratMulti::Command7_Click);
    connect(Command5, &QPushButton::clicked, this, &frmVarStratMulti::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &frmVarStratMulti::Command6_Click);
    connect(cmdHELP, &QPushButton::clicked, this, &frmVarStratMulti::cmdHELP_Click);
}

// The audit name, the strata box and the Yes/No question are not in this list, so they stay usable
// while the entry part is hidden.
void frmVarStratMulti::showEntryControls(bool visible) {
    for (QWidget* w : std::initializer_list<QWidget*>{Label4, lblStratum, lblratio, lblstanerror,
                                                      txtptest, txtstanerror, Command1, Command2,
                                                      Command4, Command7, fraOutput}) {
        w->setVisible(visible);
    }
}

// The remembered texts are cleared together with the boxes; if an old one stayed, typing the same
// value again would look unchanged and would not be stored. The file name is cleared too, since a
// cancelled open dialog reads the name it still holds.
void frmVarStratMulti::Form_Load() {
    currentStratum_ = 1;
    lblStratum->setText(QStringLiteral(" Stratum 1"));
    txtptest->clear();
    txtstanerror->clear();
    estimateShown_.clear();
    stdErrorShown_.clear();
    outputChoice_->chooseScreenOnly();
    CommonDialog1->FileName.clear();
}

// Goes back to stratum 1 on every activation and takes the values from entries_ instead of the box
// texts, which may belong to another stratum. A box that is empty is left empty.
void frmVarStratMulti::Form_Activate() {
    currentStratum_ = 1;
    lblStratum->setText(QStringLiteral("Stratum 1"));
    // Stratum 1 without thousands separators, every digit kept.
    const auto general = [this](EntryField field) {
        // An entry that was not given shows as a blank, so it cannot be mistaken for an entered
        // zero.
        if (!entries_.given(1, field)) {
            return QString();
        }
        const StratumPair& p = entries_.pair(1);
        return QString::fromStdString(
            platform::formatGeneralNumber(field == EntryField::Estimate ? p.estimate : p.stdError));
    };
    if (!txtptest->text().isEmpty()) {
        txtptest->setText(general(EntryField::Estimate));
        // Remembered as the program's own text, so leaving the box without typing does not store
        // it again.
        estimateShown_ = txtptest->text();
    }
    if (!txtstanerror->text().isEmpty()) {
        txtstanerror->setText(general(EntryField::StdError));
        stdErrorShown_ = txtstanerror->text();
    }
    txtauditname->setFocus();
}

// Reads the leading digits only: "12a" gives 12, while an empty box or "a1" gives nothing. Zero is
// returned as a count, so callers test for it themselves. Stopping after nine digits keeps the
// result at 999999999 or less, which fits a 32-bit int.
std::optional<int> frmVarStratMulti::strataCount() const {
    const QString text = txtstrata->text();
    int count = 0;
    int digits = 0;
    for (const QChar c : text) {
        if (!c.isDigit() || digits >= 9) {
            break;
        }
        count = count * 10 + c.digitValue();
        ++digits;
    }
    if (digits == 0) {
        return std::nullopt;
    }
    return count;
}

// Zero is treated like an empty box. Either failure puts the focus back in the strata box, so the
// caller only has to return.
std::optional<int> frmVarStratMulti::checkedStrataCount() {
    const std::optional<int> count = strataCount();
    if (!count || *count == 0) {
        message(kEnterStrata);
        txtstrata->setFocus();
        return std::nullopt;
    }
    if (*count > kMaxMultistageStrata) {
        message(kMaximumStrata);
        txtstrata->setFocus();
        return std::nullopt;
    }
    return count;
}

// Tells entries_ the new count and tidies the text, so "012" becomes "12" and a text without
// leading digits becomes empty. A count above the maximum is left as typed for the option or
// button that needs it to report. An empty box does not reach countEntered, so the strata are not
// touched then.
void frmVarStratMulti::txtstrata_LostFocus() {
    const std::optional<int> count = strataCount();
    if (count && *count > kMaxMultistageStrata) {
        return;
    }
    if (count && entries_.countEntered(*count)) {
        // The shown stratum was cleared with the others: its boxes show it empty.
        txtptest->clear();
        txtstanerror->clear();
        estimateShown_.clear();
        stdErrorShown_.clear();
    }
    txtstrata->setText(count ? ui::pictured(*count, "###,###,###") : QString());
}

// The clicked option is already marked when this runs, so a refusal has to take the mark back.
// With no count only that option is cleared; with a count above the maximum both are, and the
// question stands unanswered again.
bool frmVarStratMulti::checkOption(QRadioButton& clicked) {
    const std::optional<int> count = strataCount();
    if (!count || *count == 0) {
        deselect(clicked);
        message(kEnterStrata);
        txtstrata->setFocus();
        return false;
    }
    if (*count > kMaxMultistageStrata) {
        deselect(*optno);
        deselect(*optyes);
        message(kMaximumStrata);
        txtstrata->setFocus();
        return false;
    }
    return true;
}

// Boxes and remembered texts are set from the same strings, so storeBox can tell a shown value
// from a typed one. Whatever was in the boxes is overwritten, so callers that leave a stratum must
// have stored it before.
void frmVarStratMulti::showStratum(int h, bool leadingBlank) {
    currentStratum_ = h;
    lblStratum->setText((leadingBlank ? QStringLiteral(" Stratum ") : QStringLiteral("Stratum ")) +
                        QString::number(h));
    estimateShown_ = QString::fromStdString(entryTextOf(entries_, h, EntryField::Estimate));
    stdErrorShown_ = QString::fromStdString(entryTextOf(entries_, h, EntryField::StdError));
    txtptest->setText(estimateShown_);
    txtstanerror->setText(stdErrorShown_);
}

// Starts screen entry at stratum 1 with blank boxes. entries_ itself is not cleared: pairs held
// from before stay until they are typed over or the count clears them, because an empty box stores
// nothing.
void frmVarStratMulti::optno_Click() {
    if (!checkOption(*optno)) {
        return;
    }
    currentStratum_ = 1;
    showEntryControls(true);
    txtptest->clear();
    txtstanerror->clear();
    estimateShown_.clear();
    stdErrorShown_.clear();
    lblStratum->setText(QStringLiteral(" Stratum 1"));
    txtptest->setFocus();
}

void frmVarStratMulti::optyes_Click() {
    if (!checkOption(*optyes)) {
        return;
    }
    CommonDialog1->Filter = QStringLiteral("(*.txt) or (*.dat)|*.txt;*.dat|All files|*.*");
    CommonDialog1->ShowOpen();
    // A cancelled dialog keeps the name chosen before, which is then read again.
    const auto read = readMultistageValueFile(CommonDialog1->FileName.toStdString());
    if (!read) {
        message(QString::fromStdString(read.error()));
        // setChecked does not emit clicked, so the handler connected to that signal has to be
        // called directly on the next line.
        optno->setChecked(true); // screen entry; the strata keep what they held
        optno_Click();
        return;
    }
    // Reached only after the whole file was read without an error, so a file that fails to read
    // leaves the earlier entries in place.
    entries_.takePairs(read.value());
    showStratum(1, true);
    showEntryControls(true);
    fradatafile->setVisible(true);
    lblcreate->setVisible(true);
    deselect(*optno);
    txtptest->setFocus();
}

// There are three outcomes. An empty or unchanged text leaves the entry alone, a number replaces
// it, and any other text withdraws it, so that an old value does not stay behind an unreadable
// one. The target is currentStratum_, so this must run before the stratum changes.
void frmVarStratMulti::storeBox(QLineEdit& box, EntryField field, QString& shown) {
    const QString text = box.text();
    if (text.isEmpty() || text == shown) {
        return;
    }
    if (const std::optional<double> value = entryValue(text.toStdString())) {
        entries_.store(currentStratum_, field, *value);
        shown = text;
    } else {
        entries_.withdraw(currentStratum_, field);
    }
}

void frmVarStratMulti::txtptest_LostFocus() {
    storeBox(*txtptest, EntryField::Estimate, estimateShown_);
}

void frmVarStratMulti::txtstanerror_LostFocus() {
    storeBox(*txtstanerror, EntryField::StdError, stdErrorShown_);
}

// Looks at the shown stratum only. The blank test comes first and puts the focus in the estimate
// box whichever of the two is empty; the number test then names the box at fault and puts the
// focus there.
bool frmVarStratMulti::shownBoxesRead() {
    if (txtptest->text().isEmpty() || txtstanerror->text().isEmpty()) {
        message(kMissingInCurrent);
        txtptest->setFocus();
        return false;
    }
    const std::pair<QLineEdit*, const char*> boxes[] = {{txtptest, "point estimate"},
                                                        {txtstanerror, "standard error"}};
    for (const auto& [box, what] : boxes) {
        if (!entryValue(box->text().toStdString())) {
            message(QStringLiteral("The ") + QString::fromLatin1(what) +
                    QStringLiteral(" of stratum ") + QString::number(currentStratum_) +
                    QStringLiteral(" is not a number."));
            box->setFocus();
            return false;
        }
    }
    return true;
}

void frmVarStratMulti::Command1_Click() {
    // Leaving a box by a click stores it first, as the focus moves before the click acts.
    txtptest_LostFocus();
    txtstanerror_LostFocus();
    // On the last stratum nothing happens: with 5 strata and stratum 5 shown, 5 <= 5 returns
    // without a message. A missing count ends the same way.
    const std::optional<int> count = strataCount();
    if (!count || *count <= currentStratum_) {
        return;
    }
    if (!shownBoxesRead()) {
        return;
    }
    // strataCount does not apply the maximum, so a count such as 600 can still be in the box here.
    // The limit then holds the form at stratum 500 when 501 would be next.
    showStratum(std::min(currentStratum_ + 1, kMaxMultistageStrata), true);
    txtptest->setFocus();
}

// Unlike the step forward, going back does not ask for complete boxes, so a half-filled stratum
// can be left; what was typed as a number has been stored by then.
void frmVarStratMulti::Command2_Click() {
    txtptest_LostFocus();
    txtstanerror_LostFocus();
    if (currentStratum_ <= 1) {
        return;
    }
    showStratum(currentStratum_ - 1, true);
    txtptest->setFocus();
}

void frmVarStratMulti::Command4_Click() {
    txtptest_LostFocus();
    txtstanerror_LostFocus();
    // The dialog object is reused, so the name of an earlier save is cleared; otherwise it would
    // still be there for the test for an empty name below.
    CommonDialog3->Filter.clear();
    CommonDialog3->FileName.clear();
    // The overwrite prompt keeps an existing file from being replaced unasked.
    CommonDialog3->Flags = ui::CommonDialog::OverwritePrompt;
    if (!CommonDialog3->ShowSave() || CommonDialog3->FileName.isEmpty()) {
        return;
    }
    // The count is checked only after a file has been chosen, but before anything is written. It
    // also sets how many strata go into the file: 12 in the box asks entries_ for 12 pairs.
    const std::optional<int> count = checkedStrataCount();
    if (!count) {
        return;
    }
    if (Status saved =
            writeMultistageValueFile(CommonDialog3->FileName.toStdString(), entries_.pairs(*count));
        !saved) {
        message(QString::fromStdString(saved.error()));
    }
}

// Runs the appraisal in a fixed order: store the boxes, check the shown stratum and the count,
// compute, check the report request, write the report, store the results, switch forms. Each
// failure shows its message and returns with this form still open, and the results of the previous
// run stay in the program state because they are replaced only near the end.
void frmVarStratMulti::Command7_Click() {
    txtptest_LostFocus();
    txtstanerror_LostFocus();
    reports::setReportFont(ui::currentPrinter());
    if (!shownBoxesRead()) {
        return;
    }
    const std::optional<int> count = checkedStrataCount();
    if (!count) {
        return;
    }
    const auto appraisal = appraiseStratifiedMultistage(entries_, *count);
    if (!appraisal) {
        message(QString::fromStdString(appraisal.error()));
        return;
    }
    MultistageReportRequest request;
    request.device = outputChoice_->device();
    request.auditName = txtauditname->text().toStdString();
    // The dialog keeps its file name after the user turns to screen entry, so the name counts as
    // the source of the data only while Yes is chosen.
    request.dataFileName = optyes->isChecked() ? CommonDialog1->FileName.toStdString() : "";
    request.reportFileName = outputChoice_->reportFileName().toStdString();
    request.printer = &ui::currentPrinter();
    // Checked before the hourglass and before any output, so a request that cannot be carried out
    // stops here with nothing written.
    if (Status ready = reports::checkReportRequest(multistageReportRequest(request)); !ready) {
        message(QString::fromStdString(ready.error()));
        return;
    }
    state::ProgramState& program = state::programState();
    program.OutputDevice = request.device;
    ui::setMousePointer(ui::MousePointer::Hourglass);
    if (Status written = writeMultistageReport(request, *appraisal); !written) {
        message(QString::fromStdString(written.error()));
        return;
    }
    // The figures and the labels of the same run are stored together. The results form reads its
    // audit name, count and file name from here, so they still match the figures if the boxes on
    // this form are changed later.
    storeMultistageResults(*appraisal, program.attribute, program.multistage);
    program.multistage.RunAuditName = request.auditName;
    program.multistage.RunStrataCount = *count;
    program.multistage.RunDataFileName = request.dataFileName;
    ui::setMousePointer(ui::MousePointer::Arrow);
    ui::forms::hide(*this);
    // Must follow the storing above, since the results form fills itself from the program state
    // when it becomes active.
    ui::forms::show(ui::forms::get<frmOutVarStratMulti>());
}

// Also called by the results form on its way to the menu, so it only resets and leaves showing and
// hiding to the caller. The value boxes are hidden here, not emptied; they are cleared when the
// next count is entered.
void frmVarStratMulti::resetForMainMenu() {
    txtauditname->clear();
    txtstrata->clear();
    showEntryControls(false);
    deselect(*optno);
    deselect(*optyes);
    outputChoice_->chooseScreenOnly();
    // The next appraisal's count clears the strata, even when it is the same count.
    entries_.forgetCount();
}

void frmVarStratMulti::Command6_Click() {
    resetForMainMenu();
    // The results form exists only after a successful CONTINUE, so it is looked up and hidden only
    // when it is loaded.
    if (ui::forms::isLoaded(QStringLiteral("frmOutVarStratMulti"))) {
        ui::forms::hide(ui::forms::get<frmOutVarStratMulti>());
    }
    ui::forms::hide(*this);
    shell::forms::ShowMainMenu();
}

void frmVarStratMulti::Command5_Click() {
    shell::forms::EndProgram();
}

} // namespace tolvane::appraisal::variable::forms
