// "Variable - Three-Stage Unrestricted": the computing form of the three-stage variable
// appraisal.
#pragma once

#include "appraisal/variable/forms/data_format_caller.h"
#include "appraisal/variable/forms/variable_computing_form.h"

namespace tolvane::appraisal::variable::forms {

class frmVar3Stage : public VariableComputingForm, public DataFormatCaller {
    Q_OBJECT

public:
    frmVar3Stage();

    void Form_Load() override;

    // What the File Information form asks of this form beyond DataFormatCaller.
    void showContinueStep() override;
    // The input step again after a read the user cancelled.
    void offerInputAgain() override;

    // The boxes emptied, the first options chosen and every step after the counts hidden: what
    // "Main Menu" of this form and of the results form do.
    void resetForMainMenu();
    // "Previous Screen" of the results form: "Specify Input Information" back, CONTINUE hidden.
    void showSpecifyStep();

    QLabel* Label3;
    QLabel* Label5;
    QLineEdit* txtUnivSize;
    QLabel* Label6;
    QLineEdit* txtSampleSize;
    QLabel* Label2;
    QPushButton* cmdspecify;
    QGroupBox* Frame3;
    QRadioButton* optcomplete;
    QRadioButton* optsummary;

public slots:
    void cmdspecify_Click();
    void Command7_Click() override;
    void Command6_Click() override;
    void txtSampleSize_GotFocus();
    void txtSampleSize_LostFocus();
};

} // namespace tolvane::appraisal::variable::forms
