// The "Helpful Hint" dialog.  Nothing in the program shows it.
#pragma once

#include "platform/ui/form.h"

namespace tolvane::shell::forms {

class frmHint : public ui::TolvaneForm {
    Q_OBJECT

public:
    frmHint();

public slots:
    void Command1_Click(); // "OK": hide the dialog
};

} // namespace tolvane::shell::forms
