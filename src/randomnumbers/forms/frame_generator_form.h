// The generator form of random numbers over frames: the audit name, the two quantities, the
// number of frames with the button that opens the frame entry pages, the seed and the output
// channels; CONTINUE runs the draw over the frames.  frmFrameOne (frames of items) and
// frmFrameTwo (frames of sub-frames) are this form with their design.
#pragma once

#include "randomnumbers/forms/random_generator_form.h"
#include "randomnumbers/frames_run.h"

namespace tolvane::randomnumbers::forms {

// Where the two frames forms differ.
struct FrameGeneratorDesign {
    const char* caption;
    FrameItemRule rule;
    int maxFrames;             // the count box refuses more
    const char* tooManyFrames; // its message
    const char* countCaption;  // the caption over the count box
    const char* flatCaption;   // the flat-file box
    const char* pagesForm;     // the frame entry pages
    state::FileNamesFramesCaller caller;
    bool mainMenuClearsFrames; // "Main Menu" empties the count and frames 1 to 5
};

class FrameGeneratorForm : public RandomGeneratorForm {
    Q_OBJECT

public:
    void Form_Load() override;
    void Form_Activate() override;

    // What the form holds, as the run reads it.
    FramesInputs gatherInputs() const;

public slots:
    void txtframes_LostFocus();
    void txtseqorder_LostFocus();
    void txtspares_LostFocus();
    void txtspares_Change();
    void Command4_Click(); // "Enter or View low/high values"
    void cmdcontinue_Click();

protected:
    // `variant` and `seedRule` say how an earlier version of the form runs.
    explicit FrameGeneratorForm(const FrameGeneratorDesign& design,
                                const FramesRunVariant& variant = {},
                                SeedRule seedRule = SeedRule::TwoDecimals);

    void clearRange(int) override {}
    void clearRanges() override;

public:
    QLineEdit* txtframes = nullptr;
    QPushButton* Command4 = nullptr;

private:
    void build();

    const FrameGeneratorDesign& design_;
    const FramesRunVariant variant_;
    const SeedRule seedRule_;
};

} // namespace tolvane::randomnumbers::forms
