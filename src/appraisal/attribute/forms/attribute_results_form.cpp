/*
 * Supplies the shared behaviour of the attribute results forms: caption and size, heading, bottom
 * buttons and the ways out. A derived form calls createHeading and createButtons with its own
 * measures, and showInputFileName needs the heading's label and box to exist. Both "Main Menu" and
 * a No to the exit question end in the derived form's returnToMainMenu, whose argument tells the
 * two apart.
 */
#include "appraisal/attribute/forms/attribute_results_form.h"

#include "platform/ui/twips.h"
#include "shell/forms/end_program.h"
#include "shell/forms/exit_confirmation.h"
#include "shell/forms/user_guide_help.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tolvane::appraisal::attribute::forms {

AttributeResultsForm::AttributeResultsForm(const QString& caption, double width, double height) {
    setWindowTitle(caption);
    ui::resizeTwips(*this, width, height);
}

void AttributeResultsForm::createHeading(const QString& method, double fileNameWidth,
                                         bool fileNameShown) {
    const ResultsHeading heading = createResultsHeading(this, method, fileNameWidth, fileNameShown);
    txtdate = heading.txtdate;
    txttime = heading.txttime;
    txtauditname = heading.txtauditname;
    lblFileName = heading.lblFileName;
    txtFileName = heading.txtFileName;
}

ResultButtons AttributeResultsForm::createButtons(double top, bool helpTip) {
    const ResultButtons buttons = createResultButtons(this, top);
    if (helpTip) {
        buttons.cmdHELP->setToolTip(QStringLiteral("Show the help screen"));
    }
    connect(buttons.cmdHELP, &QPushButton::clicked, this, &AttributeResultsForm::cmdHELP_Click);
    connect(buttons.Command1, &QPushButton::clicked, this, &AttributeResultsForm::Command1_Click);
    // Command4_Click is pure virtual here, so the click runs the derived form's override.
    connect(buttons.Command4, &QPushButton::clicked, this, &AttributeResultsForm::Command4_Click);
    connect(buttons.Command2, &QPushButton::clicked, this, &AttributeResultsForm::Command2_Click);
    return buttons;
}

void AttributeResultsForm::showInputFileName(std::initializer_list<QString> names) {
    lblFileName->hide();
    txtFileName->hide();
    // Each name that is not empty overwrites the one before: {"a.dat", "b.dat"} shows b.dat and
    // {"a.dat", ""} keeps a.dat. With all names empty the row stays hidden by the two calls above.
    for (const QString& name : names) {
        if (!name.isEmpty()) {
            lblFileName->show();
            txtFileName->show();
            txtFileName->setText(name);
        }
    }
}

void AttributeResultsForm::Command2_Click() {
    returnToMainMenu(false);
}

void AttributeResultsForm::Form_QueryUnload(bool& cancel) {
    // No returns to the main menu with the input form reset, its file names included, so that
    // the next appraisal never names this one's data file.
    if (shell::forms::ExitConfirmation(cancel)) {
        returnToMainMenu(true);
    }
}

void AttributeResultsForm::Command1_Click() {
    shell::forms::EndProgram();
}

void AttributeResultsForm::cmdHELP_Click() {
    shell::forms::UserGuideHelp();
}

} // namespace tolvane::appraisal::attribute::forms
