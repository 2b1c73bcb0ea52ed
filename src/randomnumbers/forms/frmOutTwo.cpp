/*
 * Registers frmOutTwo, which is RandomSetSummary set up for two numbers.
 */
#include "randomnumbers/forms/frmOutTwo.h"

#include "platform/ui/form_registry.h"

namespace tolvane::randomnumbers::forms {

TOLVANE_REGISTER_FORM(frmOutTwo)

} // namespace tolvane::randomnumbers::forms
