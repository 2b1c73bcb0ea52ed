// "P. U. / S. U. Access File": the RHC three-stage primary-unit / secondary-unit table and the
// names of its six fields (generic or picked from the table).  An accepted OK hides the dialog;
// the caller reads the table from cboTblNames.  Reached through the form registry.
#pragma once

#include "datasources/forms/unit_table_picker.h"

namespace tolvane::datasources::forms {

class frmPUAccess3Stg : public UnitTablePicker {
    Q_OBJECT

public:
    frmPUAccess3Stg();

    QRadioButton* optfirst;
    QRadioButton* optsecond;
};

} // namespace tolvane::datasources::forms
