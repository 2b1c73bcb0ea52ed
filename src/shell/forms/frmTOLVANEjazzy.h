// The title form the program starts on: the title picture, CONTINUE and EXIT.  Each time it
// becomes active it grows from nothing to its full size in 200 steps.
#pragma once

#include "platform/ui/form.h"
#include "platform/ui/form_controls.h"

namespace tolvane::shell::forms {

class frmTOLVANEjazzy : public ui::TolvaneForm {
    Q_OBJECT

public:
    frmTOLVANEjazzy();

    void Form_Activate() override; // the growth

    // How many growth steps have run since the form was loaded.
    int growthStepsRun() const { return growthStepsRun_; }

public slots:
    void Command1_Click(); // "CONTINUE": unload this form, load and show the main menu
    void Command2_Click(); // "EXIT": end the program at once

private:
    int growthStepsRun_ = 0;
};

} // namespace tolvane::shell::forms
