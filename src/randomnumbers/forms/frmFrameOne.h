// The frames single-stage form: random numbers over up to 50 frames of item numbers.
#pragma once

#include "randomnumbers/forms/frame_generator_form.h"

namespace tolvane::randomnumbers::forms {

// The design of the form, which its earlier version shares.
const FrameGeneratorDesign& frameOneDesign();

class frmFrameOne : public FrameGeneratorForm {
    Q_OBJECT

public:
    frmFrameOne();

protected:
    void showSummary() override;
};

} // namespace tolvane::randomnumbers::forms
