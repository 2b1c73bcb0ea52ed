/*
 * Collects the inputs of an attribute sample-size run, hands them over as one request and acts on
 * the outcome. The boxes are passed as text and judged by the run, which names the box at fault;
 * the key filters only limit what can be typed. A refused or stopped run leaves this form open
 * with a message, and a computed one hides it and shows the results form. That form reads the
 * level boxes here, so they must still be as the run left them. Lines reported by the run are kept
 * and painted on the form itself.
 */
#include "samplesize/forms/frmAttrSampleSize.h"

#include "datasources/numeric_text.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/colors.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/control_events.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/key_filter.h"
#include "platform/ui/message_box.h"
#include "platform/ui/number_text.h"
#include "platform/ui/printer.h"
#include "samplesize/attribute_run.h"
#include "samplesize/decimal_key_filter.h"
#include "samplesize/forms/frmAttrSampleOutput.h"
#include "samplesize/forms/sample_size_controls.h"
#include "shell/forms/end_program.h"
#include "shell/forms/frmTOLVANE.h"
#include "shell/forms/user_guide_help.h"
#include "state/program_state.h"

#include <QCheckBox>
#include <QFont>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace tolvane::samplesize::forms {

TOLVANE_REGISTER_FORM(frmAttrSampleSize)

namespace {

const QString kRateHelp = QStringLiteral(
    " The \"anticipated rate of occurrence\" should    be entered as a percentage; that is, "
    "enter 10   for 10%, 20 for 20%, and so on.                        The most conservative "
    "value is 50.                  The minimum value is 0.5% and the                  maximum "
    "value is 98%.");
const QString kRangeHelp = QStringLiteral(
    " The \"desired precision range\" for the universe error rate is the   desired width of the "
    "confidence interval.  For example, if the      confidence interval 10% to 16% satisfies "
    "your precision              requirements, enter \"6\" (16% - 10%) in the box.             "
    "              The minimum value is 1% and the maximum value is 99%.");

// The decimal key filter of a rate or range box, counting with the state's two variables.
void installThreeDecimalFilter(QLineEdit& box, bool state::SampleSizeState::*pointTyped,
                               int state::SampleSizeState::*decimals) {
    // The member pointers let one filter serve both boxes, each with its own pair of variables in
    // the state. Mixing up the pairs would make typing in one box count against the other.
    ui::installKeyFilter(box, ui::KeyFilterMode::None, [&box, pointTyped, decimals](int& key) {
        state::SampleSizeState& sizes = state::programState().sampleSize;
        DecimalKeyCount count{sizes.*pointTyped, sizes.*decimals};
        // The counts live in the state and do not follow from the text: clearing a box in code
        // does not pass through this filter. Whether the box is empty is therefore told with each
        // key.
        const KeyDecision decision = filterDecimalKey(count, box.text().isEmpty(), key);
        // Written back whatever the decision was, and before the message box opens, so the state
        // is settled while the message is up.
        sizes.*pointTyped = count.pointTyped;
        sizes.*decimals = count.decimals;
        if (decision != KeyDecision::Pass) {
            // Every decision other than Pass zeroes the key; the warning is an addition for
            // DiscardAndWarn alone.
            key = 0;
        }
        if (decision == KeyDecision::DiscardAndWarn) {
            ui::msgBox(QString::fromLatin1(kThreeDecimalsMessage));
        }
    });
}

} // namespace

frmAttrSampleSize::frmAttrSampleSize() {
    setWindowTitle(QStringLiteral("Attribute Sample Size Determination"));
    ui::resizeTwips(*this, 9600, 7200);

    ui::placeControl<QLabel>(this, "Label3", QStringLiteral("Anticipated Rate of Occurrence"), 240,
                             240, 2640, 285);
    txtRate = ui::placeControl<QLineEdit>(this, "txtRate", 240, 600, 1200, 315);
    txtRate->setToolTip(QStringLiteral("Anticipated error rate"));
    ui::placeCaption(this, "Label7", kRateHelp, 3000, 240, 3000, 1500);

    ui::placeCaption(this, "Label6", QStringLiteral("Desired Precision         Range"), 240, 1920,
                     1800, 500);
    txtRange = ui::placeControl<QLineEdit>(this, "txtRange", 240, 2460, 1200, 315);
    txtRange->setToolTip(QStringLiteral("Desired precision range"));
    ui::placeCaption(this, "Label5", kRangeHelp, 3000, 1920, 4200, 1500);

    ui::placeControl<QLabel>(this, "Label4", QStringLiteral("Universe Size"), 240, 3600, 1800, 285);
    txtUnivSize = ui::placeControl<QLineEdit>(this, "txtUnivSize", 240, 3960, 1800, 315);
    txtUnivSize->setToolTip(QStringLiteral("Size of the universe"));

    // The check boxes below are children of the frame, so their positions count from its corner
    // and not from the form's.
    auto* frame2 = ui::placeControl<QGroupBox>(this, "Frame2", 2400, 3600, 2160, 2160);
    frame2->setTitle(QStringLiteral("Confidence Level"));
    frame2->setToolTip(QStringLiteral("Confidence level for intervals"));
    chk80 =
        ui::placeControl<QCheckBox>(frame2, "chk80", QStringLiteral("80%"), 240, 300, 1200, 285);
    chk90 =
        ui::placeControl<QCheckBox>(frame2, "chk90", QStringLiteral("90%"), 240, 640, 1200, 285);
    chk95 =
        ui::placeControl<QCheckBox>(frame2, "chk95", QStringLiteral("95%"), 240, 980, 1200, 285);
    chk99 =
        ui::placeControl<QCheckBox>(frame2, "chk99", QStringLiteral("99%"), 240, 1320, 1200, 285);
    chkAll1 =
        ui::placeControl<QCheckBox>(frame2, "chkAll1", QStringLiteral("All"), 240, 1660, 1200, 285);

    const auto outputFrame = createSampleSizeOutputFrame(
        *this, QStringLiteral("Select one or more output options"),
        QStringLiteral("Output to text file"), QStringLiteral("Output to text file and printer"));
    ui::setGeometryTwips(*outputFrame.frame, 4800, 3600, 3000, 2160);
    optOutScreen = outputFrame.optScreen;
    optOutDisk = outputFrame.optDisk;
    optOutPrinter = outputFrame.optPrinter;
    optOutAll = outputFrame.optAll;

    // Label2 is a coloured field behind the OK button. It has to be created first, because a later
    // sibling is stacked on top and the label would otherwise cover the button.
    Label2 = ui::placeControl<QLabel>(this, "Label2", 7920, 3960, 1440, 840);
    ui::setBackColor(*Label2, QColor(192, 255, 192));
    cmdOK = placeOkButton(this, 8040, 4080, 1200, 4);

    const MenuHelpExitButtons bottom = placeMenuHelpExitButtons(this, "cmdExit");
    Command6 = bottom.mainMenu;
    cmdHELP = bottom.help;
    cmdExit = bottom.exit;

    CommonDialog1 = new ui::CommonDialog(this, QStringLiteral("CommonDialog1"));
    CommonDialog2 = new ui::CommonDialog(this, QStringLiteral("CommonDialog2"));
    CommonDialog2->DialogTitle = QStringLiteral("Disk Output File");
    // Comes after the frame and both dialogs because it is built from them. From here on the form
    // asks it for the device instead of reading the option buttons.
    outputChoice_ =
        new reports::forms::OutputDeviceChoice(outputFrame, *CommonDialog1, *CommonDialog2);

    connectAllBox({chk80, chk90, chk95, chk99}, *chkAll1, true);
    installThreeDecimalFilter(*txtRate, &state::SampleSizeState::AnticipatedRatePointTyped,
                              &state::SampleSizeState::AnticipatedRateDecimals);
    installThreeDecimalFilter(*txtRange, &state::SampleSizeState::PrecisionRangePointTyped,
                              &state::SampleSizeState::PrecisionRangeDecimals);
    // The filter works on keys, so the grouping commas that txtUnivSize_LostFocus puts in by code
    // are not stopped by it.
    ui::installKeyFilter(*txtUnivSize, ui::KeyFilterMode::Digits);
    ui::onLostFocus(*txtUnivSize, [this] { txtUnivSize_LostFocus(); });
    connect(cmdOK, &QPushButton::clicked, this, &frmAttrSampleSize::cmdOK_Click);
    connect(Command6, &QPushButton::clicked, this, &frmAttrSampleSize::Command6_Click);
    connect(cmdHELP, &QPushButton::clicked, this, &frmAttrSampleSize::cmdHELP_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmAttrSampleSize::cmdExit_Click);
}

void frmAttrSampleSize::Form_Load() {
    state::ProgramState& program = state::programState();
    program.sampleSize.SampleSizeFormTag = std::string(1, 'A'); // (GCC 12 misreads = "A")
    // The destination starts at the screen alone, as it does after resetInputs.
    outputChoice_->chooseScreenOnly();
    // The shared state is told which form is asking for input, and both file-name callers are set
    // to None so that no value from another form remains.
    program.InputCaller = state::InputCallerCode::AttributeSampleSize;
    program.FileNamesCallerRandom = state::FileNamesRandomCaller::None;
    program.FileNamesCallerFrames = state::FileNamesFramesCaller::None;
}

void frmAttrSampleSize::Form_QueryUnload(bool& cancel) {
    // Refused without condition, so the form is left through its buttons, which reset or hide it
    // as needed.
    cancel = true;
}

void frmAttrSampleSize::txtUnivSize_LostFocus() {
    // An empty box stays empty here; cmdOK_Click is what turns it into 0.
    if (txtUnivSize->text().isEmpty()) {
        return;
    }
    // Only pasted text can be other than digits; it stays for OK's checks to refuse.
    if (const auto value = datasources::parseNumericText(txtUnivSize->text().toStdString())) {
        // For example, 1234567 becomes 1,234,567. The run receives the text with its commas, since
        // cmdOK_Click passes on what the box shows.
        txtUnivSize->setText(ui::pictured(*value, "###,###,###"));
    }
}

// Puts back the inputs, the destination and the OK button with its background. The typing counts
// in the state and the lines on the face of the form are not touched.
void frmAttrSampleSize::resetInputs() {
    txtRate->clear();
    txtRange->clear();
    txtUnivSize->clear();
    for (QCheckBox* box : {chk80, chk90, chk95, chk99, chkAll1}) {
        box->setChecked(false);
    }
    Label2->setVisible(true);
    cmdOK->setVisible(true);
    outputChoice_->chooseScreenOnly();
}

void frmAttrSampleSize::Command6_Click() {
    resetInputs();
    // The results form can still be open, since its Back button shows this form without hiding
    // itself.
    ui::forms::hide<frmAttrSampleOutput>();
    ui::forms::hide(*this);
    ui::forms::show<shell::forms::frmTOLVANE>();
}

void frmAttrSampleSize::cmdHELP_Click() {
    shell::forms::UserGuideHelp();
}

void frmAttrSampleSize::cmdExit_Click() {
    shell::forms::EndProgram();
}

namespace {

// The busy pointer goes up when the computation starts; OK puts the arrow back at its end.
class AttributeFormWindows : public SampleSizeRunWindows {
public:
    void computing() override { ui::setMousePointer(ui::MousePointer::Hourglass); }
};

} // namespace

void frmAttrSampleSize::cmdOK_Click() {
    // Empty boxes read as 0, so that the checks name them.
    for (QLineEdit* box : {txtRate, txtRange, txtUnivSize}) {
        if (box->text().isEmpty()) {
            box->setText(QStringLiteral("0"));
        }
    }
    AttributeRunRequest request;
    request.rateText = txtRate->text().toStdString();
    request.rangeText = txtRange->text().toStdString();
    request.universeText = txtUnivSize->text().toStdString();
    for (std::size_t i = 0; i < 4; ++i) {
        // Counted from 0 in the order 80, 90, 95, 99 percent, the order levelBoxes gives and the
        // results form relies on.
        request.levels[i] = levelBoxes()[i]->isChecked();
    }
    request.allLevels = chkAll1->isChecked();
    request.device = outputChoice_->device();
    // Passed on whichever device is chosen; it is the name held by the dialog at this moment.
    request.textFilePath = CommonDialog1->FileName.toStdString();

    AttributeFormWindows windows;
    const AttributeRunOutcome outcome =
        runAttributeSampleSize(request, windows, &ui::currentPrinter(), state::programState());
    // A refused input ends the run here: the box is emptied if asked, the message is shown, and
    // the focus goes to that box for a new value. The other boxes keep their contents.
    if (outcome.problem) {
        QLineEdit* box = outcome.problem->box == AttributeBox::Rate    ? txtRate
                         : outcome.problem->box == AttributeBox::Range ? txtRange
                                                                       : txtUnivSize;
        if (outcome.problem->clearBox) {
            box->clear();
        }
        ui::msgBox(QString::fromStdString(outcome.problem->message));
        box->setFocus();
        return;
    }
    // The results form shows only ticked levels, so a run over every level is carried back into
    // the boxes.
    if (outcome.everyLevelTicked) {
        if (!chkAll1->isChecked()) {
            chkAll1->setChecked(true); // ticks the four levels
        }
        // Needed beside the All box: setting a box that is already checked sends no signal, so
        // with All ticked and 90% unticked before the run, the 90% box would stay unticked.
        for (QCheckBox* box : levelBoxes()) {
            box->setChecked(true);
        }
    }
    // Put back before the message boxes below, so they do not appear under a busy pointer.
    ui::setMousePointer(ui::MousePointer::Arrow);
    // Without sizes there is nothing to show. The form stays open with its inputs, and the stop
    // message says why.
    if (!outcome.computed) {
        ui::msgBox(QString::fromStdString(outcome.stopMessage));
        return;
    }
    if (!outcome.diagnostics.empty()) {
        for (const std::string& line : outcome.diagnostics) {
            // Added after the lines of earlier runs, which stay for as long as the form exists.
            faceLines_.append(QString::fromStdString(line));
        }
        // Only asks for a repaint. The drawing is left to paintEvent because Qt lets a widget be
        // painted only there.
        update();
    }
    // This message does not hold back the results; the form goes on to show them after it.
    if (!outcome.reportMessage.empty()) {
        ui::msgBox(QString::fromStdString(outcome.reportMessage));
    }
    ui::forms::hide(*this);
    ui::forms::show<frmAttrSampleOutput>();
}

// The base class paints first, so that its drawing cannot cover the lines.
void frmAttrSampleSize::paintEvent(QPaintEvent* event) {
    TolvaneForm::paintEvent(event);
    if (faceLines_.isEmpty()) {
        return;
    }
    QPainter painter(this);
    const int lineHeight = painter.fontMetrics().height();
    // drawText takes the baseline, not the top, of a line. Starting at 0 would put the first line
    // above the visible area; with a line height of 16 the baselines are 16, 32, 48 and so on.
    int y = lineHeight;
    for (const QString& line : faceLines_) {
        painter.drawText(ui::twipsToPixels(240), y, line);
        y += lineHeight;
    }
}

} // namespace tolvane::samplesize::forms
