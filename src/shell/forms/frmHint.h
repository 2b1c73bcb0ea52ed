// The "Helpful Hint" dialog.  Nothing in the program shows it.
#pragma once

#include "shell/forms/hint_dialog.h"

namespace tolvane::shell::forms {

class frmHint : public HintDialog {
    Q_OBJECT

public:
    frmHint();
};

} // namespace tolvane::shell::forms
