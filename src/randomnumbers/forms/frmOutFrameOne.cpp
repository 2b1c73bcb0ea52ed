/*
 * Holds the layout and words of the single-stage frames summary and builds the form from them; the
 * sets-of-two summary copies the same design and changes parts of it.
 */
#include "randomnumbers/forms/frmOutFrameOne.h"

#include "platform/ui/form_registry.h"

namespace tolvane::randomnumbers::forms {

TOLVANE_REGISTER_FORM(frmOutFrameOne)

const SummaryDesign& singleStageFramesDesign() {
    // Built on the first call, so frmOutFrameTwo.cpp can copy it while its own globals are being
    // set up, whatever the link order. The values bind by position: a member added in the middle
    // of SummaryDesign needs its value at the same place here.
    static const SummaryDesign design = {
        "Output Summary for Frames -Single Stage Random Numbers",
        "frmFrameOne",
        9480,
        5610,
        "Windows TOLVANE\nStatistical Software\nFrames - Single Stage Random Number Generator",
        "The numbers are in the following format in your file:\n"
        "Positions 1 through 6 -- Order of Selection\n"
        "Positions 7 through 20 -- Random Number\n"
        "Positions 21 through 29 -- Frame Number\n"
        "Positions 30 through 42 -- Item Number Within Frame\n"
        "Each column is right justified.",
        {1920, 240, 5535, 855},
        {530, 240, 615, 255},
        {2280, 1200, 1335, 255},
        {3600, 1200, 3960, 285},
        {2760, 2640, 2175, 255},
        {5040, 2640, 4095, 375},
        {1920, 3240, 3015, 255},
        {5040, 3240, 1815, 375},
        {2280, 4080, 4815, 1335},
        {480, 4440, 1095, 375},
        {7680, 4440, 1335, 375},
        3240,
        3240,
        480,
        7680,
        4440,
        6060,
        -1,
        5000,
        {2640, 3300, 5000, 3400, -1},
        0,
        1800,
        "frmLowHighOne",
        false,
        false,
    };
    return design;
}

frmOutFrameOne::frmOutFrameOne() : RandomSetSummary(singleStageFramesDesign()) {}

} // namespace tolvane::randomnumbers::forms
