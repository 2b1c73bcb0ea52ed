#include "randomnumbers/forms/frmOutFrameTwo.h"

#include "platform/ui/form_registry.h"

namespace tolvane::randomnumbers::forms {

TOLVANE_REGISTER_FORM(frmOutFrameTwo)

namespace {
const SummaryDesign design = {
    "Output Summary for Frames (Sets of Two)  Random Numbers",
    "frmFrameTwo",
    9480,
    5655,
    "Windows TOLVANE\nStatistical Software\nFrames - Sets of Two Random Number Generator",
    "The numbers are in the following format in your file:\n"
    "Positions 1 through 6 -- Order of Selection\n"
    "Positions 7 through 20 -- Random Number\n"
    "Positions 21 through 29 -- Frame Number\n"
    "Positions 30 through 42 -- Sub-Frame Number\n"
    "Positions 43 through 55 -- Item Number Within the Sub-Frame\n"
    "Each column is right justified.",
    {1920, 240, 5535, 855},
    {525, 240, 615, 255},
    {2280, 1200, 1335, 255},
    {3600, 1200, 3015, 285},
    {2760, 2640, 2175, 255},
    {5040, 2640, 4095, 375},
    {1920, 3240, 3015, 255},
    {5040, 3240, 1815, 375},
    {1800, 4080, 5655, 1455},
    {360, 4440, 1095, 375},
    {7800, 4440, 1335, 375},
    3240,
    3240,
    360,
    7800,
    4440,
    6060,
    1080,
    4700,
    {2640, 3300, 5000, 3400, 2300},
    0,
    1920,
    "frmLowHighTwo",
    true,
    true,
};
} // namespace

frmOutFrameTwo::frmOutFrameTwo() : RandomSetSummary(design) {}

} // namespace tolvane::randomnumbers::forms
