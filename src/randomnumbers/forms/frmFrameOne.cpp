#include "randomnumbers/forms/frmFrameOne.h"

#include "platform/ui/form_registry.h"
#include "randomnumbers/forms/frmOutFrameOne.h"

namespace tolvane::randomnumbers::forms {

TOLVANE_REGISTER_FORM(frmFrameOne)

namespace {
// The entry pages hold 50 frames; the count box refuses more with the pages' own words.
const FrameGeneratorDesign design = {
    "Frames - Single Stage",
    FrameItemRule::ItemRange,
    50,
    "The maximum number of frames is 50.",
    "Enter the number of frames in your universe (Max = 50)",
    "Flat File",
    "frmLowHighOne",
    state::FileNamesFramesCaller::FrameOne,
    false,
};
} // namespace

const FrameGeneratorDesign& frameOneDesign() {
    return design;
}

frmFrameOne::frmFrameOne() : FrameGeneratorForm(design) {}

void frmFrameOne::showSummary() {
    ui::forms::show(ui::forms::get<frmOutFrameOne>());
}

} // namespace tolvane::randomnumbers::forms
