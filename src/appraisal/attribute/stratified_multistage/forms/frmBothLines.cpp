/*
 * Collects the wording, title, colours and check box name of a hint dialog in one local function
 * and passes them to the HintDialog base when the form is constructed; no further behaviour is
 * defined here.
 */
#include "appraisal/attribute/stratified_multistage/forms/frmBothLines.h"

#include "platform/ui/form_registry.h"

namespace tolvane::appraisal::attribute::forms {

TOLVANE_REGISTER_FORM(frmBothLines)

namespace {

shell::forms::HintDesign bothLinesDesign() {
    shell::forms::HintDesign design;
    design.title = QStringLiteral("Hint");
    // The runs of blanks break the hint into its lines.
    design.hint = QStringLiteral(
        " When clicking on a cell within this grid, be      sure that BOTH blue horizontal lines "
        "are         visible within the grid.  If both lines are not      visible, scroll up or "
        "down until they are.");
    // This repeats the opening of the hint text, so a change to that wording must be made in both
    // places.
    design.firstLine = QStringLiteral(" When clicking on a cell within this grid, be  ");
    design.checkBoxName = QStringLiteral("chkbothlines");
    design.hintColor = QColor(255, 255, 128);
    design.buttonColor = QColor(128, 255, 128);
    design.closeBox = false;
    return design;
}

} // namespace

frmBothLines::frmBothLines() : HintDialog(bothLinesDesign()) {}

} // namespace tolvane::appraisal::attribute::forms
