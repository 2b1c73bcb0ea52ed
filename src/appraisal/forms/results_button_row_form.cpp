/*
 * Ties the shared button row to a results form's way back to the main menu. placeResultsButtons
 * sets the pointers and connections; the Main Menu button and the confirmed close box then both
 * end in backToMainMenu, whose flag tells the derived form which one it was.
 */
#include "appraisal/forms/results_button_row_form.h"

#include "shell/forms/exit_confirmation.h"
#include "shell/forms/user_guide_help.h"

#include <QPushButton>

namespace tolvane::appraisal::forms {

ResultsButtons ButtonRowResultsForm::placeResultsButtons(const ResultsButtonsDesign& design) {
    const ResultsButtons buttons = createResultsButtons(*this, design);
    cmdHELP = buttons.cmdHELP;
    Command2 = buttons.Command2;
    connect(cmdHELP, &QPushButton::clicked, this, &ButtonRowResultsForm::cmdHELP_Click);
    connect(Command2, &QPushButton::clicked, this, &ButtonRowResultsForm::Command2_Click);
    return buttons;
}

void ButtonRowResultsForm::cmdHELP_Click() {
    shell::forms::UserGuideHelp();
}

void ButtonRowResultsForm::Command2_Click() {
    backToMainMenu(false);
}

void ButtonRowResultsForm::Form_QueryUnload(bool& cancel) {
    if (shell::forms::ExitConfirmation(cancel)) {
        backToMainMenu(true);
        // Without this flag, cancel keeps the value that ExitConfirmation gave it.
        if (closesOnConfirmedExit_) {
            cancel = false;
        }
    }
}

} // namespace tolvane::appraisal::forms
