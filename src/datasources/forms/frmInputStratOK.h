// "Data File Summary" of the stratified appraisal: the member of the data-summary family whose
// figures are the totals over all strata.
#pragma once

#include "datasources/forms/frmInputOK.h"

namespace tolvane::datasources::forms {

class frmInputStratOK : public frmInputOK {
    Q_OBJECT

public:
    frmInputStratOK();
};

} // namespace tolvane::datasources::forms
