/*
 * Supplies the shared frame generator with the limits and words for sets of two, and opens
 * frmOutFrameTwo as its summary.
 */
#include "randomnumbers/forms/frmFrameTwo.h"

#include "platform/ui/form_registry.h"
#include "randomnumbers/forms/frmLowHighTwo.h"
#include "randomnumbers/forms/frmOutFrameTwo.h"

namespace tolvane::randomnumbers::forms {

TOLVANE_REGISTER_FORM(frmFrameTwo)

namespace {
// The limit of 51 stands in the number, the refusal and the prompt, so all three must change
// together.
const FrameGeneratorDesign design = {
    "Frames - Sets of Two Numbers",
    FrameItemRule::SubFrames,
    51,
    "Number of frames must be less than or equal to 51 -- Renter",
    "Enter the number of frames in your universe (Max = 51)",
    "Flat file",
    "frmLowHighTwo",
    state::FileNamesFramesCaller::FrameTwo,
    true,
};
} // namespace

const FrameGeneratorDesign& frameTwoDesign() {
    return design;
}

frmFrameTwo::frmFrameTwo() : FrameGeneratorForm(design) {}

void frmFrameTwo::showSummary() {
    ui::forms::show(ui::forms::get<frmOutFrameTwo>());
}

} // namespace tolvane::randomnumbers::forms
