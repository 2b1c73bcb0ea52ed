/*
 * Registers frmOutFour, which is RandomSetSummary set up for four numbers.
 */
#include "randomnumbers/forms/frmOutFour.h"

#include "platform/ui/form_registry.h"

namespace tolvane::randomnumbers::forms {

TOLVANE_REGISTER_FORM(frmOutFour)

} // namespace tolvane::randomnumbers::forms
