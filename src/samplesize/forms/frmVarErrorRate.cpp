/*
 * Collects the inputs for a sample size based on an error rate and passes them on as typed text;
 * runErrorRateSampleSize does the checking and the computing. cmdOK_Click is the centre: it builds
 * the request, runs it, and either reports the problem and returns to the box concerned or moves
 * on to frmVarSampleOutput. The form is hidden rather than closed when the user moves on, so its
 * inputs last until resetFromResults clears them.
 */
#include "samplesize/forms/frmVarErrorRate.h"

#include "datasources/numeric_text.h"
#include "platform/ui/colors.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/control_events.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/message_box.h"
#include "platform/ui/number_text.h"
#include "platform/ui/printer.h"
#include "samplesize/error_rate_inputs.h"
#include "samplesize/forms/frmVarSampleOutput.h"
#include "samplesize/forms/sample_size_controls.h"
#include "samplesize/variable_sample_size.h"
#include "shell/forms/end_program.h"
#include "shell/forms/exit_confirmation.h"
#include "shell/forms/frmTOLVANE.h"
#include "shell/forms/user_guide_help.h"
#include "state/program_state.h"

#include <QCheckBox>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tolvane::samplesize::forms {

TOLVANE_REGISTER_FORM(frmVarErrorRate)

frmVarErrorRate::frmVarErrorRate() {
    setWindowTitle(QStringLiteral("Variable Sample Size Using Estimated Error Rate"));
    ui::resizeTwips(*this, 9000, 7200);

    ui::placeControl<QLabel>(this, "Label1", QStringLiteral("Universe Size"), 240, 240, 1800, 285);
    txtPopSize = ui::placeControl<QLineEdit>(this, "txtPopSize", 2160, 240, 1800, 315);
    ui::placeControl<QLabel>(this, "Label2", QStringLiteral("Anticipated Error Rate"), 240, 720,
                             1800, 285);
    txtErrorRate = ui::placeControl<QLineEdit>(this, "txtErrorRate", 2160, 720, 720, 315);
    ui::placeControl<QLabel>(this, "Label8", QStringLiteral("%"), 2940, 720, 240, 285);
    ui::placeControl<QLabel>(this, "Label11",
                             QStringLiteral("NOTE: Enter 5 for 5%, 10 for 10%, etc."), 3360, 720,
                             3600, 285);
    ui::placeControl<QLabel>(this, "Label5", QStringLiteral("  Reported Amounts"), 240, 1200, 2400,
                             285);
    ui::placeControl<QLabel>(this, "Label6", QStringLiteral("Total Amount"), 480, 1560, 1680, 285);
    txtTotal = ui::placeControl<QLineEdit>(this, "txtTotal", 2160, 1560, 2400, 315);
    ui::placeControl<QLabel>(this, "Label7", QStringLiteral("Standard Deviation"), 480, 1980, 1680,
                             285);
    txtStdDev = ui::placeControl<QLineEdit>(this, "txtStdDev", 2160, 1980, 2400, 315);
    auto* line = ui::placeControl<QFrame>(this, "Line1", 240, 2460, 8400, 30);
    line->setFrameShape(QFrame::HLine);
    ui::placeControl<QLabel>(this, "Label3", 240, 2520, 100, 100);

    boxes_ = createGridFrames(*this, 240, 2640, 2880, 2640, false);

    const auto outputFrame =
        createSampleSizeOutputFrame(*this, QStringLiteral("Select one or more output devices"),
                                    QStringLiteral("Output to a text file"),
                                    QStringLiteral("Output to a text file and printer"));
    ui::setGeometryTwips(*outputFrame.frame, 4800, 2640, 3000, 2040);
    optOutScreen = outputFrame.optScreen;
    optOutDisk = outputFrame.optDisk;
    optOutPrinter = outputFrame.optPrinter;
    optOutAll = outputFrame.optAll;

    cmdOK = placeOkButton(this, 7920, 3240, 900, 0);
    const MenuHelpExitButtons bottom = placeMenuHelpExitButtons(this, "Command1");
    Command6 = bottom.mainMenu;
    cmdHELP = bottom.help;
    Command1 = bottom.exit;

    CommonDialog1 = new ui::CommonDialog(this, QStringLiteral("CommonDialog1"));
    CommonDialog2 = new ui::CommonDialog(this, QStringLiteral("CommonDialog2"));
    CommonDialog3 = new ui::CommonDialog(this, QStringLiteral("CommonDialog3"));
    // The choice object is given the frame's controls and two of the dialogs, so all of these must
    // exist first. CommonDialog2 is also where cmdOK_Click finds the path of the text file.
    outputChoice_ =
        new reports::forms::OutputDeviceChoice(outputFrame, *CommonDialog2, *CommonDialog3);

    // The error rate box is left out on purpose of these three calls: its text stays as typed, 5
    // meaning 5%.
    reformatOnLeaving(*txtPopSize, "###,###,###");
    reformatOnLeaving(*txtTotal, "###,###,###,###.00");
    reformatOnLeaving(*txtStdDev, "###,##0.00");
    connect(cmdOK, &QPushButton::clicked, this, &frmVarErrorRate::cmdOK_Click);
    connect(Command6, &QPushButton::clicked, this, &frmVarErrorRate::Command6_Click);
    connect(cmdHELP, &QPushButton::clicked, this, &frmVarErrorRate::cmdHELP_Click);
    connect(Command1, &QPushButton::clicked, this, &frmVarErrorRate::Command1_Click);
}

// The handler refers to the box itself and keeps only the pointer to the picture, so the picture
// must outlive the form; string literals do. Leaving txtTotal with 1234.567 turns it into
// 1,234.57. OK sends the text of the box, so the run works from the reformatted amount, and the
// separators must be readable by the parser each time the focus leaves again.
void frmVarErrorRate::reformatOnLeaving(QLineEdit& box, const char* picture) {
    ui::onLostFocus(box, [&box, picture] {
        // A text that is not a number stays as typed, for OK to name.
        if (const auto value = datasources::parseNumericText(box.text().toStdString())) {
            box.setText(ui::pictured(*value, picture));
        }
    });
}

// While another form is visible, cancel is left untouched and the close goes ahead. Otherwise
// ExitConfirmation receives the flag by reference and can refuse the close.
void frmVarErrorRate::Form_QueryUnload(bool& cancel) {
    // Closing the only visible form would end the program: it asks first, as the menu does.
    if (ui::forms::isOnlyVisibleForm(*this)) {
        shell::forms::ExitConfirmation(cancel);
    }
}

void frmVarErrorRate::Form_Load() {
    outputChoice_->chooseScreenOnly();
}

// Needed because a hidden form keeps its contents: without it, the next showing would bring back
// the old ticks, device and amounts. Emptying a box from code is not a focus loss, so no
// reformatting is set off.
void frmVarErrorRate::resetFromResults() {
    untickGridBoxes(boxes_);
    outputChoice_->chooseScreenOnly();
    for (QLineEdit* box : {txtPopSize, txtErrorRate, txtTotal, txtStdDev}) {
        box->clear();
    }
}

// The results form is hidden along with this one, so that the main menu does not appear beside
// results whose inputs have just been cleared.
void frmVarErrorRate::Command6_Click() {
    resetFromResults();
    ui::forms::hide<frmVarSampleOutput>();
    ui::forms::hide(*this);
    ui::forms::show<shell::forms::frmTOLVANE>();
}

void frmVarErrorRate::cmdHELP_Click() {
    shell::forms::UserGuideHelp();
}

void frmVarErrorRate::Command1_Click() {
    shell::forms::EndProgram();
}

void frmVarErrorRate::cmdOK_Click() {
    // The texts go in unparsed, which leaves the judging of empty or unreadable input to the run
    // and its message. The file path is passed along whatever the output device.
    ErrorRateRunRequest request;
    request.universeText = txtPopSize->text().toStdString();
    request.errorRateText = txtErrorRate->text().toStdString();
    request.totalText = txtTotal->text().toStdString();
    request.stdDevText = txtStdDev->text().toStdString();
    request.grid = gridChoiceOf(boxes_);
    request.device = outputChoice_->device();
    request.textFilePath = CommonDialog2->FileName.toStdString();

    const VariableRunOutcome outcome =
        runErrorRateSampleSize(request, &ui::currentPrinter(), state::programState());
    // Done before the outcome is tested, so a failed run also updates the grid and the user sees
    // the choices it worked with.
    takeGridDefaults(boxes_, outcome);
    if (!outcome.computed) {
        ui::msgBox(QString::fromStdString(outcome.message));
        // A failure need not belong to a box; without one, the focus is left alone.
        if (outcome.box) {
            // Three boxes are tested by name and whatever remains falls to txtStdDev. A new
            // ErrorRateBox value needs its own branch here, or its message would lead to the
            // standard deviation.
            QLineEdit* box = *outcome.box == ErrorRateBox::Universe    ? txtPopSize
                             : *outcome.box == ErrorRateBox::ErrorRate ? txtErrorRate
                             : *outcome.box == ErrorRateBox::Total     ? txtTotal
                                                                       : txtStdDev;
            // Set after the message, which would otherwise take the focus away from the box again.
            box->setFocus();
        }
        return;
    }
    // Reached only after a computed run. The form is hidden without a reset, so its inputs are
    // still in place if it is shown again.
    showReportMessage(outcome);
    ui::forms::hide(*this);
    ui::forms::show<frmVarSampleOutput>();
}

} // namespace tolvane::samplesize::forms
