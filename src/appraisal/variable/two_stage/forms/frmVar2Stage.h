// "Variable --- Two-Stage Unrestricted": the computing form of the two-stage variable
// appraisal.  The user types the audit name and the primary-unit counts, names the data and
// the universe sizes through "Specify Input Information", says whether the number of secondary
// units in the universe is known, and runs the appraisal with CONTINUE.
#pragma once

#include "appraisal/variable/forms/data_format_caller.h"
#include "appraisal/variable/forms/variable_computing_form.h"

namespace tolvane::appraisal::variable::forms {

class frmVar2Stage : public VariableComputingForm, public DataFormatCaller {
    Q_OBJECT

public:
    frmVar2Stage();

    void Form_Load() override;

    // What the File Information form asks of this form beyond DataFormatCaller.
    // The secondary-units frame is shown and hidden with the data-format frame.
    void setDataFormatChoiceShown(bool shown) override;
    void showContinueStep() override;
    // The input step again after a read the user cancelled.
    void offerInputAgain() override;

    // Steps 1 and 2 of "Main Menu", which the results form runs too: boxes emptied, "Examined
    // Values", "Screen Only" and "Unknown" chosen, every step after the counts hidden.
    void resetForMainMenu();

    QLineEdit* txtPUuniv;
    QLineEdit* txtPUsample;
    QLabel* lblspecify;
    QPushButton* cmdspecify;
    QGroupBox* frasecondary;
    QRadioButton* optKnown;
    QRadioButton* optUnknown;
    QLabel* lblsuuniv;
    QLineEdit* txtSUuniv;

public slots:
    void cmdspecify_Click();
    void Command6_Click() override;
    void Command7_Click() override;
    void txtPUsample_GotFocus();
    void txtPUuniv_LostFocus();
    void txtSUuniv_LostFocus();
    void optKnown_Click();
    void optUnknown_Click();

private:
    void setSpecifyVisible(bool visible);
    void setSecondaryCountVisible(bool visible);
};

} // namespace tolvane::appraisal::variable::forms
