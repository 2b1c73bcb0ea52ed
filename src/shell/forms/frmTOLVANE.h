// The main menu: five menus whose items open the methods, HELP and EXIT.  An item whose form is
// not built into the program is shown disabled.
#pragma once

#include "platform/ui/form.h"

namespace tolvane::shell::forms {

class frmTOLVANE : public ui::TolvaneForm {
    Q_OBJECT

public:
    frmTOLVANE();

    void Form_Load() override;     // AppFolder = the current folder
    void Form_Activate() override; // clears the file-name caller flags, hides frmInputFile
    void Form_QueryUnload(bool& cancel) override; // ExitConfirmation

public slots:
    void mnuvarsrs_Click();    // frmVarSRS with its "Specify Input File" visible
    void mnuRHCsample_Click(); // frmRHCsample with its CONTINUE visible
    void mnuattrrhc2_Click();  // frmAttrRHC2Stage set for a data file and the screen
    void HelpTopics_Click();
    void About_Click();
    void Command1_Click(); // "EXIT"
    void Command2_Click(); // "HELP"

    // Every other method item: hide the main menu, show the method's form modeless.
    void openMethodForm(const QString& formName);
};

} // namespace tolvane::shell::forms
