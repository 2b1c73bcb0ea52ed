/*
 * Derives the sets-of-two frames summary from the single-stage design and builds the form from the
 * result.
 */
#include "randomnumbers/forms/frmOutFrameTwo.h"

#include "platform/ui/form_registry.h"
#include "randomnumbers/forms/frmOutFrameOne.h"

namespace tolvane::randomnumbers::forms {

TOLVANE_REGISTER_FORM(frmOutFrameTwo)

namespace {

// The single-stage frames summary with its own words, a legend of one line more and the
// buttons further out.
SummaryDesign setsOfTwoDesign() {
    // A copy, so the changes below leave the single-stage design alone; whatever is not set here
    // keeps its single-stage value.
    SummaryDesign d = singleStageFramesDesign();
    d.caption = "Output Summary for Frames (Sets of Two)  Random Numbers";
    d.generator = "frmFrameTwo";
    d.clientHeight = 5655;
    d.title = "Windows TOLVANE\nStatistical Software\nFrames - Sets of Two Random Number Generator";
    d.legend = "The numbers are in the following format in your file:\n"
               "Positions 1 through 6 -- Order of Selection\n"
               "Positions 7 through 20 -- Random Number\n"
               "Positions 21 through 29 -- Frame Number\n"
               "Positions 30 through 42 -- Sub-Frame Number\n"
               "Positions 43 through 55 -- Item Number Within the Sub-Frame\n"
               "Each column is right justified.";
    d.Label1 = {525, 240, 615, 255};
    // The legend's extra line takes 120 twips more, 1455 against 1335. It ends at 4080 + 1455 =
    // 5535, within the client height of 5655.
    d.lblLocation = {1800, 4080, 5655, 1455};
    d.cmdExit = {360, 4440, 1095, 375};
    d.cmdBack = {7800, 4440, 1335, 375};
    // These repeat the left edges of cmdExit and cmdBack above, so each pair should change
    // together.
    d.fileExitLeft = 360;
    d.fileBackLeft = 7800;
    d.fileTop = 1080;
    d.shortHeight = 4700;
    d.withoutFile.formTop = 2300;
    d.universeTop = 1920;
    d.entryPages = "frmLowHighTwo";
    d.groupedByRoutine = true;
    d.zeroFramesOneToFive = true;
    return d;
}

const SummaryDesign design = setsOfTwoDesign();

} // namespace

frmOutFrameTwo::frmOutFrameTwo() : RandomSetSummary(design) {}

} // namespace tolvane::randomnumbers::forms
