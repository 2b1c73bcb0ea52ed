// The About box: the title picture, the name, the version and what the program is.
#pragma once

#include "platform/ui/form.h"

namespace tolvane::shell::forms {

class frmAbout : public ui::TolvaneForm {
    Q_OBJECT

public:
    frmAbout();

public slots:
    void Command1_Click(); // "OK": hide the box, show the main menu again
};

} // namespace tolvane::shell::forms
