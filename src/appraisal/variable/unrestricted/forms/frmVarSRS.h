// "Variable - Unrestricted (SRS)": the computing form of the unrestricted variable appraisal.
#pragma once

#include "appraisal/variable/forms/data_format_caller.h"
#include "appraisal/variable/forms/variable_computing_form.h"

namespace tolvane::appraisal::variable::forms {

class frmVarSRS : public VariableComputingForm, public DataFormatCaller {
    Q_OBJECT

public:
    frmVarSRS();

    void Form_Load() override;

    // What the File Information forms ask of this form beyond DataFormatCaller.
    void showContinueStep() override;
    // The input step again after a read the user cancelled.
    void offerInputAgain() override;

    // "Main Menu" of the results form: back to the state after loading, boxes emptied.
    void resetForMainMenu();

    QLineEdit* txtsize = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdread = nullptr;

public slots:
    void cmdOK_Click();
    void Command6_Click() override;
    void Command7_Click() override;
    void txtsize_LostFocus();
};

} // namespace tolvane::appraisal::variable::forms
