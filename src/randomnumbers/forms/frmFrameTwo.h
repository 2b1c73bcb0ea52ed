// The frames sets-of-two form: random numbers over up to 51 frames of sub-frames, each number
// turned into its frame, sub-frame and item.
#pragma once

#include "randomnumbers/forms/frame_generator_form.h"

namespace tolvane::randomnumbers::forms {

// The design of the form, which its earlier version shares.
const FrameGeneratorDesign& frameTwoDesign();

class frmFrameTwo : public FrameGeneratorForm {
    Q_OBJECT

public:
    frmFrameTwo();

protected:
    void showSummary() override;
};

} // namespace tolvane::randomnumbers::forms
