// A results form with the row of results buttons along its bottom (createResultsButtons):
// "HELP" opens the user guide, "Main Menu" and the close box (once the user confirms) go back
// to the main menu through the form.  "EXIT" and "Previous Screen" keep the form's own names
// and handlers.
#pragma once

#include "appraisal/forms/results_form_controls.h"
#include "platform/ui/form.h"

class QPushButton;

namespace tolvane::appraisal::forms {

class ButtonRowResultsForm : public ui::TolvaneForm {
    Q_OBJECT

public:
    void Form_QueryUnload(bool& cancel) override;

    QPushButton* cmdHELP = nullptr;
    QPushButton* Command2 = nullptr; // "Main Menu"

public slots:
    void cmdHELP_Click();
    void Command2_Click();

protected:
    // Makes the row and connects HELP and Main Menu; the form connects EXIT and Previous Screen.
    ResultsButtons placeResultsButtons(const ResultsButtonsDesign& design);

    // Back to the main menu: from "Main Menu", or from the close box once the user confirmed.
    virtual void backToMainMenu(bool fromCloseBox) = 0;

    // The confirmed close box lets the form close (the next use loads it afresh).
    bool closesOnConfirmedExit_ = false;
};

} // namespace tolvane::appraisal::forms
