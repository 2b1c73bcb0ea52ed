// The superseded frames forms: earlier versions of the frames forms (frames of items, frames of
// sub-frames), opened by no menu item, that run with their variant (superseded_runs.h) and end
// on the current forms' summaries.
#pragma once

#include "randomnumbers/forms/frame_generator_form.h"

namespace tolvane::randomnumbers::forms {

class frmFrameOneOld : public FrameGeneratorForm {
    Q_OBJECT

public:
    frmFrameOneOld();

protected:
    void showSummary() override;
};

class frmFrameTwoOld : public FrameGeneratorForm {
    Q_OBJECT

public:
    frmFrameTwoOld();

protected:
    void showSummary() override;
};

} // namespace tolvane::randomnumbers::forms
