// The single-stage random numbers form: the audit name, the range, the two quantities, the
// seed and the output channels; CONTINUE runs the draw, "File Name(s)" chooses the output files
// and "Check File Names" lists them.
#pragma once

#include "randomnumbers/forms/random_generator_form.h"
#include "randomnumbers/single_stage_run.h"

namespace tolvane::randomnumbers::forms {

class frmSingleStage : public RandomGeneratorForm {
    Q_OBJECT

public:
    frmSingleStage();

    void Form_Activate() override;

    // What the form holds, as the run reads it.
    SingleStageInputs gatherInputs() const;

    // The seed of the last run: the typed seed or the clock reading.
    double SeedValue = 0.0;

public slots:
    void txtlow_LostFocus();
    void txtspares_LostFocus();
    void txthigh_LostFocus();
    void txtseqorder_LostFocus();
    void txtspares_Change();
    void Frame2_DragDrop();
    void cmdcontinue_Click();

protected:
    void clearRange(int range) override;
    void clearRanges() override;
    void showSummary() override;

private:
    static QString separated(const QString& box);

    QLineEdit* txtlow = nullptr;
    QLineEdit* txthigh = nullptr;
};

} // namespace tolvane::randomnumbers::forms
