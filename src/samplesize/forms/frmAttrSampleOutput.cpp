/*
 * Shows the outcome of an attribute run from the shared program state, together with the rate,
 * range and universe it was computed for. Everything is filled in on activation, and which levels
 * appear depends on the check boxes of the input form, so that form must keep its ticks until this
 * one has been filled. The size texts are also written back to the state. Leaving by the main menu
 * clears both forms, while going back keeps the inputs.
 */
#include "samplesize/forms/frmAttrSampleOutput.h"

#include "platform/format/number_picture.h"
#include "platform/ui/colors.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/number_text.h"
#include "platform/ui/read_only_box_guard.h"
#include "samplesize/forms/frmAttrSampleSize.h"
#include "samplesize/forms/sample_size_controls.h"
#include "samplesize/size_texts.h"
#include "shell/forms/end_program.h"
#include "shell/forms/exit_confirmation.h"
#include "shell/forms/frmTOLVANE.h"
#include "shell/forms/user_guide_help.h"
#include "state/program_state.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tolvane::samplesize::forms {

TOLVANE_REGISTER_FORM(frmAttrSampleOutput)

namespace {

const QString kNote = QStringLiteral(
    " NOTE (*): One or more sample       sizes were under 30. The               generated "
    "sample sizes were         the result of mathematical              formulas and did not "
    "incorporate    management decisions                  concerning the purpose of the       "
    "sample or current organizational     sampling policies.  You may           need to "
    "increase the sample          sizes in order to be in compliance  with organizational "
    "objectives.");

// The results are right-aligned so that their digits end at the same edge whatever their length.
QLineEdit* resultBox(QWidget* parent, const char* name, double left, double top, double width) {
    auto* box = ui::placeControl<QLineEdit>(parent, name, left, top, width, 375);
    box->setAlignment(Qt::AlignRight);
    return box;
}

} // namespace

frmAttrSampleOutput::frmAttrSampleOutput() {
    setWindowTitle(QStringLiteral("Attribute Sample Size Output"));
    ui::resizeTwips(*this, 6420, 4800);

    ui::placeControl<QLabel>(this, "Label1", QStringLiteral("Confidence Level"), 2400, 120, 1935,
                             285);
    Label2 = ui::placeControl<QLabel>(this, "Label2", QStringLiteral("80%"), 1800, 480, 495, 285);
    Label3 = ui::placeControl<QLabel>(this, "Label3", QStringLiteral("90%"), 2760, 480, 495, 285);
    Label4 = ui::placeControl<QLabel>(this, "Label4", QStringLiteral("95%"), 3720, 480, 495, 285);
    Label5 = ui::placeControl<QLabel>(this, "Label5", QStringLiteral("99%"), 4680, 480, 495, 285);
    ui::placeControl<QLabel>(this, "Label6", QStringLiteral("Sample Size"), 120, 840, 1200, 285);
    txt11 = resultBox(this, "txt11", 1440, 780, 900);
    txt12 = resultBox(this, "txt12", 2400, 780, 900);
    txt13 = resultBox(this, "txt13", 3360, 780, 900);
    txt14 = resultBox(this, "txt14", 4320, 780, 900);

    ui::placeControl<QLabel>(this, "Label13", QStringLiteral("Anticipated Rate of Occurrence"), 120,
                             1500, 2640, 285);
    txtRate = resultBox(this, "txtRate", 2880, 1440, 1200);
    txtRate->setToolTip(QStringLiteral("Anticipated error rate"));
    ui::placeControl<QLabel>(this, "Label14", QStringLiteral("Desired Precision Range"), 120, 1980,
                             2640, 285);
    txtRange = resultBox(this, "txtRange", 2880, 1920, 1200);
    txtRange->setToolTip(QStringLiteral("Desired  precision range"));
    ui::placeControl<QLabel>(this, "Label15", QStringLiteral("Universe Size"), 120, 2460, 2640,
                             285);
    txtUnivSize = resultBox(this, "txtUnivSize", 2880, 2400, 1800);
    txtUnivSize->setToolTip(QStringLiteral("Size of the universe"));

    lblNOTE = ui::placeCaption(this, "lblNOTE", kNote, 6420, 360, 1800, 3000);
    ui::setBackColor(*lblNOTE, QColor(192, 255, 192));
    // Form_Activate decides for each run whether the note is needed.
    lblNOTE->setVisible(false);

    const OutputFormButtons bottom = placeOutputFormButtons(this, 3600, {120, 1320, 2520, 4320});
    cmdHELP = bottom.cmdHELP;
    cmdExit = bottom.cmdExit;
    cmdBack = bottom.cmdBack;
    Command1 = bottom.Command1;

    ui::guardReadOnlyBoxes({txt11, txt12, txt13, txt14, txtRate, txtRange, txtUnivSize}, *Command1);
    connect(cmdBack, &QPushButton::clicked, this, &frmAttrSampleOutput::cmdBack_Click);
    connect(Command1, &QPushButton::clicked, this, &frmAttrSampleOutput::Command1_Click);
    connect(cmdHELP, &QPushButton::clicked, this, &frmAttrSampleOutput::cmdHELP_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmAttrSampleOutput::cmdExit_Click);
}

void frmAttrSampleOutput::Form_Activate() {
    state::SampleSizeState& sizes = state::programState().sampleSize;
    const bool note = sizes.UnderThirtyFlag;
    // The note starts at 6420 twips, just where the narrow window ends, and is 1800 wide. It
    // therefore ends at 8220, which the wide window of 8310 takes in.
    ui::resizeTwips(*this, note ? 8310 : 6420, 4800);
    // The wide window starts further left to make room for the note; its height on the screen is
    // kept.
    move(ui::twipsToPixels(note ? 1785 : 3200), y());
    lblNOTE->setVisible(note);

    txtRate->setText(QString::fromStdString(platform::formatGeneralNumber(sizes.AnticipatedRate)) +
                     QStringLiteral("%"));
    txtRange->setText(QString::fromStdString(platform::formatGeneralNumber(sizes.PrecisionRange)) +
                      QStringLiteral("%"));
    txtUnivSize->setText(ui::pictured(sizes.SampleSizeUniverse, "###,###,###,###"));

    // The ticks are read from the live input form, not from the state. Resetting that form before
    // this point would leave all four levels hidden.
    auto& input = ui::forms::get<frmAttrSampleSize>();
    const auto boxes = sizeBoxes();
    const auto labels = levelLabels();
    const auto ticks = input.levelBoxes();
    // Boxes, labels and ticks share the order 80, 90, 95, 99 percent, counted from 0, while the
    // arrays in the state are used from 1. The 95 percent level is thus i = 2 here and element 3
    // there.
    for (std::size_t i = 0; i < 4; ++i) {
        boxes[i]->setText(QString::fromStdString(attributeSizeText(sizes.AttrSampleSize[i + 1])));
        // The All box counts for each level, even if that level's own box is not ticked.
        const bool shown = ticks[i]->isChecked() || input.chkAll1->isChecked();
        boxes[i]->setVisible(shown);
        labels[i]->setVisible(shown);
        // Stored for hidden levels too, so the state has a text in each of the four places after
        // an activation.
        sizes.AttrSampleSizeText[i + 1] = boxes[i]->text().toStdString();
    }
}

// Nothing is reset here, so the user finds the inputs of the last run and can change just one of
// them.
void frmAttrSampleOutput::cmdBack_Click() {
    ui::forms::show<frmAttrSampleSize>();
}

// The way to the main menu: the same reset as the input form's own menu button, then both forms
// are hidden before the main form is shown. The input form is included because it may have been
// brought up again by cmdBack.
void frmAttrSampleOutput::Command1_Click() {
    for (QLineEdit* box : sizeBoxes()) {
        box->clear();
    }
    auto& input = ui::forms::get<frmAttrSampleSize>();
    input.resetInputs();
    ui::forms::hide(input);
    ui::forms::hide(*this);
    ui::forms::show<shell::forms::frmTOLVANE>();
}

// Closing the window goes through the confirmation, which gets the cancel flag by reference and so
// can refuse the close. When it returns true, the form is left by the main menu steps, so the
// inputs are reset as well.
void frmAttrSampleOutput::Form_QueryUnload(bool& cancel) {
    if (shell::forms::ExitConfirmation(cancel)) {
        Command1_Click();
    }
}

void frmAttrSampleOutput::cmdHELP_Click() {
    shell::forms::UserGuideHelp();
}

void frmAttrSampleOutput::cmdExit_Click() {
    shell::forms::EndProgram();
}

} // namespace tolvane::samplesize::forms
