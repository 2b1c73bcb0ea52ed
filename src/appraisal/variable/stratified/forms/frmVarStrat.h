// "Variable - Stratified Appraisal": the computing form of the stratified variable appraisal.
#pragma once

#include "appraisal/variable/forms/strata_computing_form.h"

namespace tolvane::appraisal::variable::forms {

class frmVarStrat : public StrataComputingForm {
    Q_OBJECT

public:
    frmVarStrat();

    // "Main Menu" of this form and of the results form: the form as loaded, boxes emptied.
    void resetForMainMenu();
    // "Previous Screen" of the results form: "Screen Only" chosen again.
    void chooseScreenOnly();

public slots:
    void Command1_Click() override;
    void Command6_Click() override;
    void Command7_Click() override;
    void txtstrata_LostFocus();
};

} // namespace tolvane::appraisal::variable::forms
