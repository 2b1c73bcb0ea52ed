/*
 * Describes the primary-unit table dialog as data and leaves its behaviour to UnitTablePicker. The
 * layout supplies captions, positions, the field names of each option, the source of the database
 * name and the action that follows an accepted OK.
 */
#include "datasources/forms/frmPUAccess.h"

#include "datasources/forms/frmInputFileRHC23Stage.h"
#include "datasources/forms/return_to_rhc_two_stage.h"
#include "platform/ui/form_registry.h"

namespace tolvane::datasources::forms {

TOLVANE_REGISTER_FORM(frmPUAccess)

namespace {

UnitTablePickerLayout primaryUnitLayout() {
    // The first two options carry five ready names each, matching the field count of 5; the third
    // has an empty list because its names are picked from the table.
    return {
        "frmPUAccess",
        "Primary Unit Access File",
        5,
        3855,
        {120, 2880, 3375, 2055},
        {{"optfirst",
          "Field names are Field1, ..., Field5.",
          {240, 360, 2895, 375},
          {"Field1", "Field2", "Field3", "Field4", "Field5"}},
         {"optsecond",
          "Field names are those in the Access table created by the RHC sample selection "
          "program.",
          {240, 840, 2895, 615},
          {"Primary-Unit-ID", "Secondary-Universe", "Primary-Unit-Size", "Group-Size",
           "Units-In-Group"}},
         {"optthird", "Select the field names.", {240, 1560, 2775, 255}, {}}},
        2760,
        3360,
        6540,
        5280,
        "Enter the field names for all five fields.",
        [] { return ui::forms::get<frmInputFileRHC23Stage>().CommonDialog2->FileName; },
        returnToRhcTwoStage,
    };
}

} // namespace

// The named pointers follow the order of the options in the layout, so reordering that list would
// change what they point to.
frmPUAccess::frmPUAccess()
    : UnitTablePicker(primaryUnitLayout()), optfirst(options[0]), optsecond(options[1]),
      optthird(options[2]) {}

void frmPUAccess::resetIfLoaded() {
    if (auto* picker =
            qobject_cast<frmPUAccess*>(ui::forms::loadedInstance(QStringLiteral("frmPUAccess")))) {
        picker->resetChoices();
    }
}

} // namespace tolvane::datasources::forms
