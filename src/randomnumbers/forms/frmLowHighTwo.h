// The frame entry pages of the frames sets-of-two form.
#pragma once

#include "randomnumbers/forms/frame_entry_pages.h"

namespace tolvane::randomnumbers::forms {

class frmLowHighTwo : public FrameEntryPages {
    Q_OBJECT

public:
    frmLowHighTwo();
};

} // namespace tolvane::randomnumbers::forms
