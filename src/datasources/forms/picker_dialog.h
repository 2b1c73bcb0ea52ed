// The database pickers' way back: a picker whose database offers nothing to choose must not
// leave the user only EXIT.  Its close box is answered like a Cancel: the picker hides itself,
// its caller learns that nothing was chosen and keeps its earlier choice.
#pragma once

#include "platform/ui/form.h"

namespace tolvane::datasources::forms {

class PickerDialog : public ui::TolvaneForm {
    Q_OBJECT

public:
    PickerDialog();

    // True when the last showing ended by the close box instead of OK.
    bool closedWithoutChoice() const { return closedWithoutChoice_; }

    // The close box: the picker hides (it is never unloaded, so the caller can read it).
    void Form_QueryUnload(bool& cancel) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool closedWithoutChoice_ = false;
};

} // namespace tolvane::datasources::forms
