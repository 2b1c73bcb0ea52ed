// "Variable Appraisal with Unknown Universe Size": the computing form of the appraisal that
// estimates the universe size from a first sample and the total from a second one.  It holds
// the audit name and the output choice; the figures are typed on frmInputUnknownUniv.
#pragma once

#include "appraisal/variable/forms/computing_form_base.h"

namespace tolvane::appraisal::variable::forms {

class frmUnknownUniv : public ComputingFormBase {
    Q_OBJECT

public:
    frmUnknownUniv();

    void Form_Activate() override;

    // "Main Menu" of the results form: "Screen Only", the audit name and the figures emptied.
    void resetForMainMenu();

    QPushButton* Command1 = nullptr; // "Specify Input Information"
    QPushButton* Command3 = nullptr; // "Main Menu"
    QPushButton* Command2 = nullptr; // "EXIT"
    QGroupBox* Frame1 = nullptr;
    QLabel* Label6 = nullptr;
    QPushButton* Command4 = nullptr; // "CONTINUE"
    ui::CommonDialog* CommonDialog1 = nullptr;
    ui::CommonDialog* CommonDialog2 = nullptr;

public slots:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
};

} // namespace tolvane::appraisal::variable::forms
