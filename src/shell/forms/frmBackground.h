// A form that nothing loads; loading it would show the main menu.
#pragma once

#include "platform/ui/form.h"

namespace tolvane::shell::forms {

class frmBackground : public ui::TolvaneForm {
    Q_OBJECT

public:
    frmBackground();
    void Form_Load() override;
};

} // namespace tolvane::shell::forms
