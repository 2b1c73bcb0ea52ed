// "Data File Summary" of the poststratified appraisal: the member of the data-summary family
// whose figures are the totals over all strata; closing its window goes on like "OK".
#pragma once

#include "datasources/forms/frmInputOK.h"

namespace tolvane::datasources::forms {

class frmInputPostStratOK : public frmInputOK {
    Q_OBJECT

public:
    frmInputPostStratOK();

    void Form_QueryUnload(bool& cancel) override;
};

} // namespace tolvane::datasources::forms
