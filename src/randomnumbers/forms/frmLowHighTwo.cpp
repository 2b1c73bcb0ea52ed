/*
 * Sets up the shared frame entry pages for sets of two: their caption, the sub-frame rule and the
 * name of the generator form.
 */
#include "randomnumbers/forms/frmLowHighTwo.h"

#include "platform/ui/form_registry.h"

namespace tolvane::randomnumbers::forms {

TOLVANE_REGISTER_FORM(frmLowHighTwo)

namespace {
const FrameEntryDesign design = {"Low and High Values for Frames - Sets of Two",
                                 FrameItemRule::SubFrames, "frmFrameTwo"};
} // namespace

frmLowHighTwo::frmLowHighTwo() : FrameEntryPages(design) {}

} // namespace tolvane::randomnumbers::forms
