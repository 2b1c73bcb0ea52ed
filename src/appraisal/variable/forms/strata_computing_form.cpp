/*
 * Builds the computing form that asks for a stratum count before its input file, and moves it
 * between its steps. The constructor lays out the controls at positions fixed here, with names,
 * messages and key limits taken from the design. Form_Load then hides the steps after the input
 * button; showContinueStep reveals them together, and offerInputAgain withdraws CONTINUE alone
 * after a cancelled read.
 */
#include "appraisal/variable/forms/strata_computing_form.h"

#include "platform/ui/colors.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/key_filter.h"
#include "platform/ui/message_box.h"
#include "state/program_state.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tolvane::appraisal::variable::forms {

using ui::placeControl;

StrataComputingForm::StrataComputingForm(const StrataFormDesign& design)
    : VariableComputingForm(design.name, design.title, 9840, 7440),
      DataFormatCaller(static_cast<ui::TolvaneForm&>(*this)), caller_(design.caller) {
    createAuditNameRow(6600, design.auditNameKeys);
    placeControl<QLabel>(this, "Label3", QStringLiteral("Number of Strata"), 240, 840, 2400, 285);
    txtstrata = placeControl<QLineEdit>(this, "txtstrata", 2760, 840, 960, 315);
    txtstrata->setToolTip(QStringLiteral("Number of strata in the universe"));
    Command1 = placeControl<QPushButton>(this, "Command1", QStringLiteral("Specify Input File"),
                                         4320, 780, 2400, 480);
    ui::setBackColor(*Command1, ui::FileStepLabelColor);

    createDataFormatChoice(240, 1440, design.accessSource);

    const ReportExtentFrame extent = createReportExtentFrame(*this, {.left = 6960, .top = 1440});
    fraoutform = extent.frame;
    optcomplete = extent.optcomplete;
    optsummary = extent.optsummary;

    createLeaveButtons(LeaveButtonsPlace::column(240, 4080, 840));
    createOutputTo(design.output, {2400, 4080, 4320, 2160});
    createContinueStep({7080, 4320, 2400, 1200}, {7320, 4680});
    // Needs Frame1 and the output options in place, hence after createOutputTo.
    createOutputChoice();

    // Copied out of the design because the key filter runs after the constructor's reference to it
    // may have ended; the message is only a pointer, so its text must outlive the form.
    const int most = design.strataMostKeys;
    const char* message = design.strataKeyMessage;
    // The size is taken before the key goes in: with a limit of 2, one digit lets the next in (1 >
    // 1 fails) and two digits refuse it (2 > 1). Backspace must pass, or a full box could not be
    // shortened.
    ui::installKeyFilter(*txtstrata, ui::KeyFilterMode::Digits, [this, most, message](int& key) {
        // A key the digit filter discarded counts as no Backspace either.
        if (txtstrata->text().size() > most - 1 && key != 8) {
            ui::msgBox(QString::fromLatin1(message));
            key = 0;
        }
    });
    connect(Command1, &QPushButton::clicked, this, &StrataComputingForm::Command1_Click);
}

void StrataComputingForm::setLaterStepsVisible(bool visible) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{fradata, fraoutform, Frame1, Label4, Command7}) {
        w->setVisible(visible);
    }
}

void StrataComputingForm::offerInputAgain() {
    auto& state = state::programState();
    state.variable.DataFileChosen = false;
    state.stratified.UniverseFileChosen = false;
    showInputStepAgain({Command1});
}

void StrataComputingForm::Form_Load() {
    setLaterStepsVisible(false);
    optexam->setChecked(true);
    optcomplete->setChecked(true);
    outputChoice_->chooseScreenOnly();
    auto& state = state::programState();
    state.variable.DataFileChosen = false;
    state.InputCaller = caller_;
}

void StrataComputingForm::showContinueStep() {
    setLaterStepsVisible(true);
}

} // namespace tolvane::appraisal::variable::forms
