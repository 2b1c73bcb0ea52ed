// "Variable - Poststratified Appraisal": the computing form of the poststratified variable
// appraisal.
#pragma once

#include "appraisal/variable/forms/strata_computing_form.h"

namespace tolvane::appraisal::variable::forms {

class frmVarPostStrat : public StrataComputingForm {
    Q_OBJECT

public:
    frmVarPostStrat();

    void Form_Activate() override;

    // The reset of "Main Menu" here and on the results form: boxes emptied, the first format
    // and "Screen Only" chosen, the steps after "Specify Input File" hidden.
    void resetForMainMenu();

public slots:
    void Command1_Click() override;
    void Command6_Click() override;
    void Command7_Click() override;
};

} // namespace tolvane::appraisal::variable::forms
