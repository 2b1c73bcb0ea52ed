/*
 * Sets up the shared frame entry pages for single-stage frames: their caption, the item-range rule
 * and the name of the generator form.
 */
#include "randomnumbers/forms/frmLowHighOne.h"

#include "platform/ui/form_registry.h"

namespace tolvane::randomnumbers::forms {

TOLVANE_REGISTER_FORM(frmLowHighOne)

namespace {
const FrameEntryDesign design = {"Low and High Values for Frames - Single Stage",
                                 FrameItemRule::ItemRange, "frmFrameOne"};
} // namespace

frmLowHighOne::frmLowHighOne() : FrameEntryPages(design) {}

} // namespace tolvane::randomnumbers::forms
