// The frame entry pages of the frames single-stage form.
#pragma once

#include "randomnumbers/forms/frame_entry_pages.h"

namespace tolvane::randomnumbers::forms {

class frmLowHighOne : public FrameEntryPages {
    Q_OBJECT

public:
    frmLowHighOne();
};

} // namespace tolvane::randomnumbers::forms
