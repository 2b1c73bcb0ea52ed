// What the attribute results forms (single stage, stratified, two-stage, three-stage, stratified
// cluster and RHC) do alike: the heading block, the buttons along the bottom with "EXIT" and
// "HELP", the row "Name of Input File:", and the way back to the main menu by "Main Menu" or by
// the exit question's No.
#pragma once

#include "appraisal/attribute/forms/attribute_form_controls.h"
#include "platform/ui/form.h"
#include "platform/ui/form_controls.h"

#include <initializer_list>

namespace tolvane::appraisal::attribute::forms {

class AttributeResultsForm : public ui::TolvaneForm {
    Q_OBJECT

public:
    void Form_QueryUnload(bool& cancel) override; // the exit question; No returns to the menu

    // Controls, named as the designs name them; lblFileName and txtFileName only where the
    // form has the row "Name of Input File:".
    QLineEdit* txtdate = nullptr;
    QLineEdit* txttime = nullptr;
    QLineEdit* txtauditname = nullptr;
    QLabel* lblFileName = nullptr;
    QLineEdit* txtFileName = nullptr;

public slots:
    void Command1_Click();             // "EXIT"
    void Command2_Click();             // "Main Menu"
    virtual void Command4_Click() = 0; // "Previous Screen"
    void cmdHELP_Click();

protected:
    // The form with its caption and size in twips.
    AttributeResultsForm(const QString& caption, double width, double height);

    // The heading block of the narrow forms (createResultsHeading), kept in the members above.
    void createHeading(const QString& method, double fileNameWidth = 0, bool fileNameShown = false);

    // The bottom row at `top` twips, connected to the handlers above; HELP gets its tool tip
    // where helpTip.
    ResultButtons createButtons(double top, bool helpTip);

    // Shows the row "Name of Input File:" with the last of the names that is not empty, or hides
    // it when all are empty (the box then keeps its text).
    void showInputFileName(std::initializer_list<QString> names);

    // Resets the input form for the next appraisal, hides it and this form and shows the main
    // menu; afterExitQuestion tells that the exit question's No, not "Main Menu", led here.
    virtual void returnToMainMenu(bool afterExitQuestion) = 0;
};

} // namespace tolvane::appraisal::attribute::forms
