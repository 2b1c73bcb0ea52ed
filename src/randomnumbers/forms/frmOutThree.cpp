/*
 * Registers frmOutThree, which is RandomSetSummary set up for three numbers.
 */
#include "randomnumbers/forms/frmOutThree.h"

#include "platform/ui/form_registry.h"

namespace tolvane::randomnumbers::forms {

TOLVANE_REGISTER_FORM(frmOutThree)

} // namespace tolvane::randomnumbers::forms
