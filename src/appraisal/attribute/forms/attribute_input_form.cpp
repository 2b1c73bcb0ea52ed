/*
 * Creates the controls common to the attribute input forms with a grid and carries out the steps
 * around a run that are the same for each of them. A derived form sets outputChoice_ and calls the
 * create functions with its own places. For CONTINUE it has reportReady to test the output,
 * writeReport, which ends in keepOutputDevice, and showResults to change forms. leaveForMainMenu
 * is meant to follow the form's own reset.
 */
#include "appraisal/attribute/forms/attribute_input_form.h"

#include "appraisal/attribute/forms/attribute_form_controls.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/colors.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "shell/forms/end_program.h"
#include "shell/forms/show_main_menu.h"
#include "shell/forms/user_guide_help.h"
#include "state/program_state.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

namespace tolvane::appraisal::attribute::forms {

namespace {

QPushButton* coloredButton(QWidget* form, const QString& name, const QString& caption,
                           const TwipsBox& box, const QColor& color) {
    auto* button = ui::placeControl<QPushButton>(form, name, caption, box.left, box.top, box.width,
                                                 box.height);
    ui::setBackColor(*button, color);
    return button;
}

} // namespace

AttributeInputForm::AttributeInputForm() = default;

AttributeInputForm::~AttributeInputForm() = default;

void AttributeInputForm::Form_QueryUnload(bool& cancel) {
    // Setting cancel refuses the close box, so the user leaves by the form's buttons and their
    // handlers run.
    cancel = true;
}

void AttributeInputForm::createAuditName(const TwipsBox& label, const TwipsBox& box,
                                         ui::KeyPressHook hook) {
    ui::placeCaption(this, QStringLiteral("Label1"), QStringLiteral("Name of Audit/Review"),
                     label.left, label.top, label.width, label.height);
    txtauditname = ui::placeControl<QLineEdit>(this, QStringLiteral("txtauditname"), box.left,
                                               box.top, box.width, box.height);
    txtauditname->setToolTip(QStringLiteral("Enter the title of this audit/review"));
    ui::installKeyFilter(*txtauditname, ui::KeyFilterMode::AuditName, std::move(hook));
}

void AttributeInputForm::createDialogs() {
    CommonDialog1 = new ui::CommonDialog(this, QStringLiteral("CommonDialog1"));
    CommonDialog2 = new ui::CommonDialog(this, QStringLiteral("CommonDialog2"));
    CommonDialog3 = new ui::CommonDialog(this, QStringLiteral("CommonDialog3"));
    CommonDialog4 = new ui::CommonDialog(this, QStringLiteral("CommonDialog4"));
}

void AttributeInputForm::createHelpButton(const TwipsBox& box, bool helpTip) {
    cmdHELP = coloredButton(this, QStringLiteral("cmdHELP"), QStringLiteral("HELP"), box,
                            ui::HelpButtonColor);
    if (helpTip) {
        cmdHELP->setToolTip(QStringLiteral("Show the help screen"));
    }
    connect(cmdHELP, &QPushButton::clicked, this, &AttributeInputForm::cmdHELP_Click);
}

void AttributeInputForm::createMenuButtons(const TwipsBox& mainMenu, const TwipsBox& exit) {
    Command6 = coloredButton(this, QStringLiteral("Command6"), QStringLiteral("Main Menu"),
                             mainMenu, ui::MainMenuButtonColor);
    Command5 = coloredButton(this, QStringLiteral("Command5"), QStringLiteral("EXIT"), exit,
                             ui::ExitButtonColor);
    // Command6_Click is pure virtual here. Connecting the base member still calls the derived
    // form's override, so a form implements it and need not connect it again.
    connect(Command6, &QPushButton::clicked, this, &AttributeInputForm::Command6_Click);
    connect(Command5, &QPushButton::clicked, this, &AttributeInputForm::Command5_Click);
}

void AttributeInputForm::createNavigationButtons(const TwipsBox& help, const TwipsBox& mainMenu,
                                                 const TwipsBox& exit) {
    // Qt's default tab order follows the order in which widgets are created, so these two calls
    // also settle how the Tab key moves through the buttons.
    createHelpButton(help, true);
    createMenuButtons(mainMenu, exit);
}

void AttributeInputForm::createContinueStep(const TwipsBox& label, const TwipsBox& button) {
    // The label is created before the button: in Qt a later child lies above an earlier one, and
    // the other order would let the filled label cover CONTINUE.
    Label4 = ui::placeCaption(this, QStringLiteral("Label4"), QString(), label.left, label.top,
                              label.width, label.height);
    // A QLabel leaves its background unpainted unless this is set, so the colour would not show.
    Label4->setAutoFillBackground(true);
    ui::setBackColor(*Label4, ui::ContinueStepLabelColor);
    Command7 =
        ui::placeControl<QPushButton>(this, QStringLiteral("Command7"), QStringLiteral("CONTINUE"),
                                      button.left, button.top, button.width, button.height);
    connect(Command7, &QPushButton::clicked, this, &AttributeInputForm::Command7_Click);
}

bool AttributeInputForm::reportReady() {
    // outputChoice_ starts as null, so the form has to set it before this runs.
    if (Status report = outputChoice_->checkReport(); !report) {
        showMessage(QString::fromStdString(report.error()));
        return false;
    }
    return true;
}

bool AttributeInputForm::keepOutputDevice(const Status& written, state::OutputDeviceLetter device) {
    // writeReport calls write first and passes its result in, so the device becomes the program's
    // output device only for a report that was written; after a failure the earlier choice stays.
    if (!written) {
        showMessage(QString::fromStdString(written.error()));
        return false;
    }
    state::programState().OutputDevice = device;
    return true;
}

// showResults calls this before it shows the results form, so this form is hidden and the pointer
// is an arrow again by the time the results appear.
void AttributeInputForm::hideForResults() {
    ui::forms::hide(*this);
    ui::setMousePointer(ui::MousePointer::Arrow);
}

void AttributeInputForm::leaveForMainMenu(const QString& resultsForm) {
    // The pointer is null when the results form is not loaded, and then only this form has to be
    // hidden.
    if (ui::TolvaneForm* results = ui::forms::loadedInstance(resultsForm)) {
        ui::forms::hide(*results);
    }
    ui::forms::hide(*this);
    shell::forms::ShowMainMenu();
}

void AttributeInputForm::Command5_Click() {
    shell::forms::EndProgram();
}

void AttributeInputForm::cmdHELP_Click() {
    shell::forms::UserGuideHelp();
}

} // namespace tolvane::appraisal::attribute::forms
