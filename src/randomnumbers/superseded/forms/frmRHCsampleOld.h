// The superseded RHC selection form: an earlier version of "RHC Sample Selection", opened by no
// menu item, with every step's button shown from the start; it runs with its variant
// (superseded_runs.h) and ends on the current results screen.
#pragma once

#include "randomnumbers/forms/frmRHCsample.h"

namespace tolvane::randomnumbers::forms {

class frmRHCsampleOld : public frmRHCsample {
    Q_OBJECT

public:
    frmRHCsampleOld();

    void Form_Load() override;

protected:
    // Asked in a message box, without the preview.
    bool askLabelsInRow1(const std::array<std::string, 3>& previewRows) override;
};

} // namespace tolvane::randomnumbers::forms
