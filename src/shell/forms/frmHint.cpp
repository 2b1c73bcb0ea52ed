#include "shell/forms/frmHint.h"

#include "platform/ui/form_registry.h"

namespace tolvane::shell::forms {

TOLVANE_REGISTER_FORM(frmHint)

namespace {

HintDesign hintDesign() {
    HintDesign design;
    design.title = QStringLiteral("Helpful Hint");
    // The blanks after "maximize" push the rest of the caption onto a second line.
    design.hint = QStringLiteral("For best results, maximize        each help screen.");
    design.firstLine = QStringLiteral("For best results, maximize  ");
    design.checkBoxName = QStringLiteral("chkmessage");
    return design;
}

} // namespace

frmHint::frmHint() : HintDialog(hintDesign()) {}

} // namespace tolvane::shell::forms
