// "Variable - RHC Two-Stage": the computing form of the RHC two-stage variable appraisal.  The
// user names the audit, the number of primary units in the sample and, on the RHC File
// Information form, the data and the primary units; CONTINUE runs the appraisal.
#pragma once

#include "appraisal/variable/forms/data_format_caller.h"
#include "appraisal/variable/forms/variable_computing_form.h"

namespace tolvane::appraisal::variable::forms {

class frmVarRHC2Stage : public VariableComputingForm, public DataFormatCaller {
    Q_OBJECT

public:
    frmVarRHC2Stage();

    void Form_Load() override;

    // What the File Information form asks of this form beyond the data format: the output
    // choice and CONTINUE.
    void showContinueStep() override;
    // The input step again after a read the user cancelled.
    void offerInputAgain() override;

    // What "Main Menu" of this form and of the results form reset: the boxes emptied, the first
    // options chosen, "Specify Input Information" and the data formats shown, the output and
    // CONTINUE hidden.
    void resetForMainMenu();
    // "Previous Screen" of the results form: "Specify Input Information" hidden.
    void hideSpecifyStep();

    QLabel* Label3;
    QLineEdit* txtprimsamp;
    QLabel* Label2;
    QPushButton* cmdspecify;
    QPushButton* cmdread;

public slots:
    void cmdspecify_Click();
    void Command7_Click() override;
    void Command6_Click() override;
    void txtprimsamp_Change();
};

} // namespace tolvane::appraisal::variable::forms
