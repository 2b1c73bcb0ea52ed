// "Data File Suumary" of the two-stage appraisal: the poststratified summary with the audited
// sum under its own name; its figures are the totals over all primary units.
#pragma once

#include "datasources/forms/frmInputPostStratOK.h"

namespace tolvane::datasources::forms {

class frmInput2StageOK : public frmInputPostStratOK {
    Q_OBJECT

public:
    frmInput2StageOK();
};

} // namespace tolvane::datasources::forms
