// "Primary Unit Access File": the RHC two-stage primary-unit table and the names of its five
// fields (generic, as the RHC sample selection writes them, or picked from the table).  An
// accepted OK returns to the RHC two-stage appraisal.  Reached through the form registry.
#pragma once

#include "datasources/forms/unit_table_picker.h"

namespace tolvane::datasources::forms {

class frmPUAccess : public UnitTablePicker {
    Q_OBJECT

public:
    frmPUAccess();

    // The RHC two-stage "Main Menu": the dialog, once loaded, forgets its choices.  A dialog
    // never loaded is left unloaded.
    static void resetIfLoaded();

    QRadioButton* optfirst;
    QRadioButton* optsecond;
    QRadioButton* optthird;
};

} // namespace tolvane::datasources::forms
