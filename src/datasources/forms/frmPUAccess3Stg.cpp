/*
 * Sets up UnitTablePicker for a table of six fields, with two options: ready names or names
 * selected by the user.
 */
#include "datasources/forms/frmPUAccess3Stg.h"

#include "datasources/forms/frmInputFileRHC3Stage.h"
#include "platform/ui/form_registry.h"

namespace tolvane::datasources::forms {

TOLVANE_REGISTER_FORM(frmPUAccess3Stg)

namespace {

UnitTablePickerLayout unitTableLayout() {
    // The field count of 6 matches the six generic names. The final null means no action follows
    // an accepted OK, so the caller carries on by itself.
    return {
        "frmPUAccess3Stg",
        "P. U. / S. U. Access File",
        6,
        3975,
        {120, 3240, 3375, 1335},
        {{"optfirst",
          "Field names are Field1, ..., Field6.",
          {240, 360, 2895, 375},
          {"Field1", "Field2", "Field3", "Field4", "Field5", "Field6"}},
         {"optsecond", "Select the field names.", {240, 840, 2775, 255}, {}}},
        2640,
        3240,
        6700,
        5520,
        "Enter the field names for all six fields.",
        // The earlier RHC three-stage File Information form names the P.U./S.U. database with
        // its second file dialog.
        [] { return ui::forms::get<frmInputFileRHC3Stage>().CommonDialog2->FileName; },
        nullptr,
    };
}

} // namespace

// Both pointers depend on the order of the options in the layout.
frmPUAccess3Stg::frmPUAccess3Stg()
    : UnitTablePicker(unitTableLayout()), optfirst(options[0]), optsecond(options[1]) {}

} // namespace tolvane::datasources::forms
